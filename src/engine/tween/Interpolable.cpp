/*
 * Runs a tween as a coroutine that waits out the delay, steps through the passes and finally
 * terminates the tween, which hands it to the host for recycling. Reset raises use_, and a runner
 * carries the count it began with, so it stops touching the tween once the two differ. Callbacks
 * may end, restart or reset the tween, which is why its state is checked again after they run.
 */
#include "engine/tween/Interpolable.h"

#include "engine/editor/EditorRoutine.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/host/Quillon.h"

namespace zephyrant {

namespace {

Routine Pause(float seconds, bool inEditor) {
    if (inEditor)
        co_await EditorWaitForSeconds(seconds);
    else
        co_await WaitRealSeconds(seconds);
}

float FrameSeconds(bool inEditor, bool disableOnPause) {
    if (inEditor)
        return Quillon::EditorDeltaTime();
    // A delta of zero counts as paused game time; a tween that is not to stand still then moves by
    // the unscaled clock.
    return GameClock().Delta() == 0 && !disableOnPause ? GameClock().UnscaledDelta() : GameClock().Delta();
}

} // namespace

void Interpolable::Reset(float duration) {
    ++use_;
    settings_ = {.Duration = duration};
    object_.reset();
    started_ = playing_ = terminated_ = false;
    TimeScale = 1;
    StartCallback = UpdateCallback = PauseCallback = TerminateCallback = nullptr;
    CompleteCallbacks.clear();
}

Interpolable& Interpolable::OnComplete(Callback action) {
    CompleteCallbacks.push_back(std::move(action));
    return *this;
}

Interpolable& Interpolable::Start() {
    if (settings_.EaseType == EaseTypes::Custom && !settings_.CustomEase) {
        Debugger::LogError("Animation Curve cannot be null for EaseType.Custom.");
        return *this;
    }
    started_ = true;
    // Clearing terminated_ is also how Terminate notices that its callback has started the tween
    // again.
    terminated_ = playing_ = false;
    Quillon::StartInterpolation(*this);
    return *this;
}

Interpolable& Interpolable::Terminate() {
    // The flags below change before the callback runs, so a call to Terminate from within it
    // returns here and cannot notify or recycle twice.
    if (!started_ || terminated_)
        return *this;
    terminated_ = true;
    playing_ = started_ = false;
    Notify(TerminateCallback);
    if (terminated_) // Unless the callback started it again.
        Quillon::RecycleInterpolation(*this);
    return *this;
}

void Interpolable::Notify(Callback callback) { // A copy: it may replace itself.
    if (callback)
        callback(*this);
}

bool Interpolable::CanBeInterpolated() {
    const SceneObject* object = GetSceneObject();
    playing_ = !settings_.IsDisableOnHide || !object ||
               (object->IsActive() && TransformExtensions::TrueForAllParent(*object, &SceneObject::IsActive));
    return playing_;
}

// The pointer is taken by value, so the coroutine keeps the tween and the settings it refers to
// alive across its waits.
Routine Interpolable::Run(std::shared_ptr<Interpolable> tween, unsigned use, bool inEditor) {
    const Settings& settings = tween->settings_;
    co_await Pause(settings.StartDelay, inEditor);
    if (use == tween->use_)
        tween->Notify(tween->StartCallback);
    for (int pass = 0; use == tween->use_;) {
        // With a RepeatCount of 2, passes 0, 1 and 2 run and the tween ends when `pass` is 3,
        // after the interval that follows the last pass.
        if (settings.RepeatCount != ForEver && pass > settings.RepeatCount) {
            tween->Terminate();
            break;
        }
        co_await tween->RunPass(use, inEditor);
        // A pass that was cut short by an end or a reset does not count as complete.
        if (!tween->IsRunning(use))
            break;
        pass += settings.RepeatCount == ForEver ? 0 : 1;
        if (settings.LoopType == LoopTypes::Reverse)
            tween->Reverse();
        // Goes through a copy, since a callback may add to the list or clear it by a reset.
        for (const Callback& complete : std::vector(tween->CompleteCallbacks))
            tween->Notify(complete);
        // A pass of no length must still take a turn, or one that repeats for ever would never give way.
        if (inEditor && settings.Duration <= 0)
            co_await NextFrame();
        co_await Pause(settings.RepeatInterval, inEditor);
    }
}

Routine Interpolable::RunPass(unsigned use, bool inEditor) {
    for (float timer = 0; timer < settings_.Duration && IsRunning(use);) {
        // A tween that was never given an object must not be taken for one whose object is gone.
        if (HasSceneObject() && !GetSceneObject()) {
            Terminate();
            break;
        }
        if (CanBeInterpolated()) {
            timer += FrameSeconds(inEditor, settings_.IsDisableOnPause) * TimeScale;
            // The loop's condition rules out a Duration of zero here. The last fraction may exceed
            // 1: 0.51 seconds into a pass of 0.5 make 1.02.
            Interpolate(timer / settings_.Duration);
            Notify(UpdateCallback);
        }
        co_await NextFrame();
    }
}

} // namespace zephyrant
