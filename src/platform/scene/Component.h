#pragma once

#include "platform/base/Application.h"
#include "platform/base/DataLimits.h" // the ranges that the fields of a Describe are held to
#include "platform/base/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace zephyrant {

class RunningRoutine;
struct DataNode;

/// An event whose listeners are set in scene data: any `Event` with at most one argument can be a field.
using SceneEvent = Event<>;

/// A piece of behaviour on a scene object. What a hook throws is logged with the object's path, and the frame goes on.
///
/// To be placed from scene data, a type lists its fields and operations in `Describe` (see TypeBuilder) and has
/// `ZEPHYRANT_COMPONENT(Type)` in its source file.
class Component : public HandleTarget {
public:
    virtual ~Component();

    static void Describe(auto& type) { type.Operation("SetEnabled", &Component::SetEnabled); }

    /// Not available in the constructor; use OnCreate.
    SceneObject& Object() const { return *object_; }
    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return object_->RequireComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes it off its object at once; its memory lasts until the end of the frame.
    void DestroyNow();

    /// Runs the routine up to its first wait. It is stopped when the component is destroyed or its object deactivated,
    /// and is not started on an inactive object.
    Handle<RunningRoutine> StartRoutine(Routine routine, std::string name = {});
    /// A routine that calls the function after so many seconds of game time.
    Handle<RunningRoutine> CallAfter(double seconds, std::function<void()> function, std::string name = {});
    void StopRoutine(const Handle<RunningRoutine>& routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Holds the subscription until the component is destroyed.
    void Keep(Subscription subscription);
    /// Holds the subscription until the next OnDisable.
    void KeepWhileEnabled(Subscription subscription);

    /// Runs `work` as a hook is run. For systems that call components back.
    template <class Work>
    void Guard(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

    /// Once, when the object first becomes active, even if the component is disabled. All fields are set by now, and
    /// everything that becomes active together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first physics step or update that finds the component enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. The rest of what is being destroyed can still be reached.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

protected:
    Component();

private:
    friend class ComponentScheduler;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    void Create();
    /// Enables or disables the component to match its switch and its object.
    void Refresh();
    void NotifyDestroy();
    void Retire();
    /// Once for each way of failing, so that a callback that fails again in every frame is told once.
    void LogFailure(const std::exception& error);

    SceneObject* object_ = nullptr;
    /// The scene data that set its fields, if any; its copies read it too.
    std::shared_ptr<const DataNode> data_;
    std::vector<Handle<RunningRoutine>> routines_;
    Subscriptions untilDestroyed_;
    Subscriptions whileEnabled_;
    FrameHooks hooks_;
    /// Of the failures told so far.
    std::vector<std::size_t> toldFailures_;
    /// Where the scheduler keeps this component, for each frame hook.
    std::array<std::uint32_t, 3> schedulePlaces_{};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    bool destroying_ = false;
};

} // namespace zephyrant
