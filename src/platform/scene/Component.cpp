/*
 * Takes a component through creation, enabling and destruction. Create, SetEnabled and
 * NotifyDestroy change its flags, and Refresh turns them into a scheduler entry and the OnEnable
 * or OnDisable call. The hooks called here run under Guard, so a standard exception from one is
 * logged and the remaining steps still happen.
 */
#include "platform/scene/Component.h"

#include "platform/base/TypeName.h"
#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

// Takes the function by value so that the coroutine owns it throughout the wait.
Routine Delayed(double seconds, std::function<void()> function) {
    co_await WaitSeconds(seconds);
    function();
}

} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_)
        Refresh();
}

void Component::DestroyNow() {
    if (destroying_)
        return;
    // The order matters: the hooks run while handles and the object still work, then the handles
    // are invalidated, and only then does the object let go.
    NotifyDestroy();
    Retire();
    object_->Release(*this);
}

Handle<RunningRoutine> Component::StartRoutine(Routine routine, std::string name) {
    if (destroying_ || !object_->IsActiveInHierarchy())
        return {};
    return Service<RoutineRunner>().Start(std::move(routine), *this, std::move(name), routines_);
}

Handle<RunningRoutine> Component::CallAfter(double seconds, std::function<void()> function, std::string name) {
    return StartRoutine(Delayed(seconds, std::move(function)), std::move(name));
}

void Component::StopRoutine(const Handle<RunningRoutine>& routine) {
    if (routine)
        routine->Stop();
}

void Component::StopRoutines(std::string_view name) {
    // Walks a copy, so the loop stays valid if stopping a routine changes the list.
    for (const auto& routine : std::vector(routines_))
        if (routine && routine->Name() == name)
            routine->Stop();
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(routines_, {}))
        StopRoutine(routine);
}

void Component::Keep(Subscription subscription) {
    if (!IsDestroyed())
        untilDestroyed_ += std::move(subscription);
}

void Component::KeepWhileEnabled(Subscription subscription) {
    if (running_)
        whileEnabled_ += std::move(subscription);
}

void Component::Create() {
    if (created_ || destroying_ || !object_->IsActiveInHierarchy())
        return;
    // Set before the hook, so a nested call cannot create twice, and a component whose OnCreate
    // throws still gets OnDestroy.
    created_ = true;
    Guard([&] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldRun = created_ && enabled_ && !destroying_ && object_->IsActiveInHierarchy();
    if (shouldRun != running_) {
        // Set before the hooks, so KeepWhileEnabled already accepts subscriptions in OnEnable and
        // drops them in OnDisable. If OnEnable disables the component, the nested Refresh sees it
        // running and switches it off properly.
        running_ = shouldRun;
        if (running_) {
            Service<ComponentScheduler>().Add(*this);
            Guard([&] { OnEnable(); });
        } else {
            Service<ComponentScheduler>().Remove(*this);
            whileEnabled_.Dispose();
            Guard([&] { OnDisable(); });
        }
    }
}

void Component::NotifyDestroy() {
    if (std::exchange(destroying_, true))
        return;
    StopAllRoutines();
    // With destroying_ now set this can only disable, so a running component gets OnDisable before
    // OnDestroy.
    Refresh();
    if (created_)
        Guard([&] { OnDestroy(); });
}

void Component::Retire() {
    untilDestroyed_.Dispose();
    InvalidateHandles();
}

void Component::LogFailure(const std::exception& error) {
    // Failures are told apart by message text alone, so a message containing a changing number is
    // logged anew for each value.
    const std::size_t failure = std::hash<std::string_view>{}(error.what());
    if (std::find(toldFailures_.begin(), toldFailures_.end(), failure) != toldFailures_.end())
        return;
    toldFailures_.push_back(failure);
    Log::Error("{} ({}): {}", object_->Path(), TypeName(typeid(*this)), error.what());
}

} // namespace zephyrant
