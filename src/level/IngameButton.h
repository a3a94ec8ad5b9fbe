#pragma once

#include "kits/mvvm/KernelComponent.h"
#include "platform/physics/ContactListener.h"

namespace zephyrant {

class CharacterView;

enum class CollisionKind { Enter, Exit, Stay };

using IngameButtonCharacterEvent = Event<CharacterView*>;

/// A trigger that fires when the hero steps in or out. With `Stay` it never does.
class IngameButton : public KernelComponent, public ContactListener {
public:
    /// Fires once in its whole life.
    bool Disposable = true;
    CollisionKind CollisionType = CollisionKind::Enter;
    SceneEvent Action;
    IngameButtonCharacterEvent CharacterAction;

    bool CanOpen(const Collider* collider) const;
    void Open(const Collider* collider);

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("Disposable", &IngameButton::Disposable);
        type.Field("CollisionType", &IngameButton::CollisionType);
        type.Field("Action", &IngameButton::Action);
        type.Field("CharacterAction", &IngameButton::CharacterAction);
    }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool isUsed_ = false;
};

} // namespace zephyrant
