#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Starts enabled components and calls the frame hooks of those that have them, in the order they were enabled.
class ComponentScheduler {
public:
    ComponentScheduler();

    void Add(Component& component);
    void Remove(Component& component);

private:
    struct HookList {
        bool FrameHooks::*IsWanted;
        void (Component::*Hook)();
        /// A component that left is null here until the list next runs.
        std::vector<Component*> Members;
    };

    void Schedule(Component& component);
    void StartPending();
    void Run(std::size_t listIndex);

    std::vector<Handle<Component>> pendingStart_;
    std::array<HookList, 3> lists_{{{&FrameHooks::PhysicsStep, &Component::OnPhysicsStep},
                                    {&FrameHooks::Update, &Component::OnUpdate},
                                    {&FrameHooks::LateUpdate, &Component::OnLateUpdate}}};
    Subscriptions phases_;
};

} // namespace zephyrant
