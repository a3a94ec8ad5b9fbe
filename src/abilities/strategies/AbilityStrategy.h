#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

/// What an ability does. The creature is always the hero.
class IAbilityStrategy {
public:
    virtual void ExecuteAbility(AbstractCreatureViewModel& creature, CreatureAbilityViewModel& sender) = 0;
    /// The ability entered a slot or the list of passives.
    virtual void OnAbilitySelected(AbstractCreatureViewModel& /*creature*/, CreatureAbilityViewModel& /*sender*/) {}
    virtual void OnAbilityRemoved(AbstractCreatureViewModel& /*creature*/) {}

protected:
    ~IAbilityStrategy() = default;
};

/// The base of the strategies. Each sits below the hero's "AbilityStrategies", on an object named as its ability.
class AbilityStrategy : public ViewAttachment, public IAbilityStrategy {
public:
    /// After each use, for its look and sound.
    SceneEvent OnUsed;

    static void Describe(auto& type) {
        ViewAttachment::Describe(type);
        type.Field("OnUsed", &AbilityStrategy::OnUsed);
    }

    void ExecuteAbility(AbstractCreatureViewModel& creature, CreatureAbilityViewModel& sender) final;

protected:
    virtual void Perform(MyCharacterViewModel& hero) = 0;

    /// Throws std::bad_cast for any other creature.
    static MyCharacterViewModel& AsHero(AbstractCreatureViewModel& creature);
    static std::shared_ptr<AttackDescriptor> MakeAttack(AttackDescriptor descriptor);
    static PropertiesModifierPtr MakeModifier(PropertiesModifier modifier);
    /// A look change that shows the sprite in place of the left weapon.
    static ViewModifierPtr MakeWeaponLook(std::string sprite, float duration = 0);
};

/// An ability that is one special attack.
class AttackStrategy : public AbilityStrategy {
protected:
    explicit AttackStrategy(AttackDescriptor descriptor, std::string sound = {});
    void Perform(MyCharacterViewModel& hero) override;
    void SetFirePoint(Handle<SceneObject> point) { descriptor_->FirePointOverride = point; }

private:
    std::shared_ptr<AttackDescriptor> descriptor_;
    std::string sound_;
};

/// A special attack whose bullet leaves from a point of its own.
class LaunchStrategy : public AttackStrategy {
public:
    Handle<SceneObject> StartPoint;

    static void Describe(auto& type) {
        AttackStrategy::Describe(type);
        type.Field("StartPoint", &LaunchStrategy::StartPoint);
    }

protected:
    using AttackStrategy::AttackStrategy;
    void Perform(MyCharacterViewModel& hero) override;
};

/// A special blow for which the weapon changes its look.
class TransformedBlowStrategy : public AttackStrategy {
protected:
    TransformedBlowStrategy(AttackDescriptor descriptor, std::string sound, std::string sprite);
    void Perform(MyCharacterViewModel& hero) override;

private:
    ViewModifierPtr viewModifier_;
};

/// An ability that makes a chance certain until the hero is next hit.
class GuardStrategy : public AbilityStrategy {
protected:
    /// `info` is the state that the hero's info marker plays.
    GuardStrategy(std::string chance, std::string info, std::string sound);
    void Perform(MyCharacterViewModel& hero) override;

private:
    PropertiesModifierPtr modifier_;
    std::string info_;
    std::string sound_;
};

} // namespace zephyrant
