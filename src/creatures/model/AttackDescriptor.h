#pragma once

#include "creatures/model/Modifiers.h"
#include "items/model/ItemEnums.h"
#include "platform/base/Handle.h"

namespace zephyrant {

class SceneObject;
struct AttackDescriptor;

using AttackDescriptorPtr = std::shared_ptr<const AttackDescriptor>;

/// How an attack differs from a plain one. What is left empty is the weapon's own.
struct AttackDescriptor {
    /// The one descriptor of plain attacks.
    static const AttackDescriptorPtr& DefaultInstance();

    float DamageBuff = 1;
    /// A template's key, such as "Prefabs/PowerShotBullet".
    std::string BulletTemplateOverride;
    /// Seconds; 0 is no limit.
    float BulletLifeTime = 0;
    float IgnoreDefence = 0;
    /// The bullet moves with its fire point.
    bool IsBulletChild = false;
    PropertiesModifierPtr PropertiesModifier;
    /// The animator state to play instead of "Attack".
    std::string AnimationOverride;
    WeaponAttackType AttackTypeOverride{};
    float KillMargin = 0;
    float Knockback = 0;
    Handle<SceneObject> FirePointOverride;

    static void Describe(auto& type) {
        type.Field("DamageBuff", &AttackDescriptor::DamageBuff);
        type.Field("BulletLifeTime", &AttackDescriptor::BulletLifeTime);
        type.Field("IgnoreDefence", &AttackDescriptor::IgnoreDefence);
        type.Field("IsBulletChild", &AttackDescriptor::IsBulletChild);
        type.Field("AttackTypeOverride", &AttackDescriptor::AttackTypeOverride);
        type.Field("KillMargin", &AttackDescriptor::KillMargin);
        type.Field("Knockback", &AttackDescriptor::Knockback);
    }
};

} // namespace zephyrant
