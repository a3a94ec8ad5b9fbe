#pragma once

#include "kits/mvvm/KernelComponent.h"
#include "platform/physics/ContactListener.h"

#include <limits>

namespace zephyrant {

class CharacterView;

enum class ActiveObjectActivationType { OnButton, OnEnter, OnExit };

/// Passes the hero's view, or null.
using ActiveObjectCharacterEvent = Event<CharacterView*>;

/// A trigger zone that fires when the hero presses the use button in it, enters it or leaves it. The zone is on only
/// while this component is.
class ActiveObject : public KernelComponent, public ContactListener {
public:
    /// Works without the hero in the zone.
    bool IsGlobal = false;
    /// Once fired, stays used until it is deactivated and activated again.
    bool Disposable = true;
    ActiveObjectActivationType ActivationType = ActiveObjectActivationType::OnButton;
    /// Seconds of real time after a firing in which the button is ignored.
    float InputDelay = 0.3f;
    std::string ButtonName = "Use";
    SceneEvent Action;
    /// After `Action`, with the hero in the zone.
    ActiveObjectCharacterEvent CharacterAction;

    bool CanOpen(ActiveObjectActivationType activationSource) const;
    /// Does nothing while the game is paused.
    void Open();
    static bool IsCharacter(const Component* component);

    void OnConversationStart() { SetEnabled(false); }
    void OnConversationEnd() { SetEnabled(true); }

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("IsGlobal", &ActiveObject::IsGlobal);
        type.Field("Disposable", &ActiveObject::Disposable);
        type.Field("ActivationType", &ActiveObject::ActivationType);
        type.Field("InputDelay", &ActiveObject::InputDelay).Within(TimeSpan);
        type.Field("ButtonName", &ActiveObject::ButtonName);
        type.Field("Action", &ActiveObject::Action);
        type.Field("CharacterAction", &ActiveObject::CharacterAction);
        type.Operation("Open", &ActiveObject::Open);
        type.Operation("OnConversationStart", &ActiveObject::OnConversationStart);
        type.Operation("OnConversationEnd", &ActiveObject::OnConversationEnd);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Reset(bool isZoneOn);
    void Release();
    void CountIntersection(int change) const;

    Handle<Collider> zone_;
    Handle<CharacterView> character_;
    double lastUse_ = std::numeric_limits<double>::lowest();
    bool isUsed_ = false;
};

} // namespace zephyrant
