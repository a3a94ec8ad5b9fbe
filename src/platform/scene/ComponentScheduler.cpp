/*
 * Keeps a list of components for each frame hook and calls them when the application reaches the
 * matching phase. Add queues a component that has not started, and StartPending later starts it
 * and enters it in the lists its hooks_ ask for. Remove leaves a null in its place, so the others
 * keep their recorded places even in the middle of a run; Run closes the gaps later.
 */
#include "platform/scene/ComponentScheduler.h"

namespace zephyrant {

namespace {
constexpr int MembersPerGap = 8;
}

ComponentScheduler::ComponentScheduler() {
    Application& application = Application::Current();
    phases_ += application.On(Phase::FrameStart).Subscribe([this] { StartPending(); });
    std::size_t list = 0;
    // This order gives the list indices: PhysicsStep 0, Update 1, LateUpdate 2. The entries of
    // lists_ must follow it.
    for (const Phase phase : {Phase::PhysicsStep, Phase::Update, Phase::LateUpdate})
        phases_ += application.On(phase).Subscribe([this, index = list++] { Run(index); });
}

void ComponentScheduler::Add(Component& component) {
    if (component.started_)
        Schedule(component);
    else
        pendingStart_.emplace_back(component);
}

void ComponentScheduler::Remove(Component& component) {
    // A component still waiting to start is left in the queue, where StartPending passes over it
    // if it is no longer running.
    if (!std::exchange(component.scheduled_, false))
        return;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (component.hooks_.*lists_[i].IsWanted)
            lists_[i].Members[component.schedulePlaces_[i]] = nullptr;
}

void ComponentScheduler::Schedule(Component& component) {
    component.scheduled_ = true;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (component.hooks_.*lists_[i].IsWanted) {
            component.schedulePlaces_[i] = static_cast<std::uint32_t>(lists_[i].Members.size());
            lists_[i].Members.push_back(&component);
        }
    }
}

void ComponentScheduler::StartPending() {
    while (!pendingStart_.empty()) {
        // Takes the whole batch out first, because OnStart may enable others and so add to the
        // queue; the outer loop repeats until none are left.
        for (const Handle<Component>& component : std::exchange(pendingStart_, {})) {
            // Skips destroyed and disabled components. One that was disabled and enabled again
            // while waiting is queued twice, and started_ stops the second start.
            if (!component || !component->running_ || std::exchange(component->started_, true))
                continue;
            Schedule(*component);
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void ComponentScheduler::Run(std::size_t listIndex) {
    StartPending();
    HookList& list = lists_[listIndex];
    // Closing gaps touches every member, so it waits until there are many.
    if (std::ranges::count(list.Members, nullptr) * MembersPerGap > std::ssize(list.Members)) {
        std::erase(list.Members, nullptr);
        for (std::size_t i = 0; i < list.Members.size(); ++i)
            list.Members[i]->schedulePlaces_[listIndex] = static_cast<std::uint32_t>(i);
    }
    // The count is fixed beforehand, so components added by a hook wait for the next run. Indexing
    // stays valid when such an addition reallocates the list, and the null check passes over those
    // removed earlier in this run.
    for (std::size_t i = 0, count = list.Members.size(); i < count; ++i)
        if (Component* component = list.Members[i])
            component->Guard([&] { (component->*list.Hook)(); });
}

} // namespace zephyrant
