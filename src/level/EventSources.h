#pragma once

#include "kits/mvvm/KernelComponent.h"
#include "platform/input/Key.h"

namespace zephyrant {

/// Fires when its key goes down; with no key, when any of the player's buttons does.
class KeyboardAction : public KernelComponent {
public:
    zephyrant::Key Key = zephyrant::Key::None;
    SceneEvent Action;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("Key", &KeyboardAction::Key);
        type.Field("Action", &KeyboardAction::Action);
    }

    void OnUpdate() override;
};

/// Scene events to fire by number, from an animation or another event: `<Event Do="Door:Play(Open)"/>` for each.
class EventExecuter : public Component {
public:
    struct Entry {
        SceneEvent Do;

        static void Describe(auto& type) { type.Field("Do", &Entry::Do); }
    };

    std::vector<Entry> Event;

    /// Does nothing for an index that has no event.
    void InvokeEvent(int index);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Event", &EventExecuter::Event);
        type.Operation("InvokeEvent", &EventExecuter::InvokeEvent);
    }
};

} // namespace zephyrant
