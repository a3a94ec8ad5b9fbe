/*
 * Runs timed actions and tweens as routines on one host object, and controls pausing, slow motion
 * and delayed scene loading. The public calls wrap their arguments in one of the Run routines and
 * pass it to DORoutine, which starts it on the instance. Clear stops them all and is also
 * subscribed to the scene change event. Pausing, slow motion and level loading write the same game
 * clock, so the latest write wins.
 */
#include "engine/host/Quillon.h"

#include "engine/editor/EditorRoutine.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Quillon);

namespace {

using Action = Quillon::Action;

struct SceneChange {
    Event<> Changed;
};

// Calling an empty std::function throws, so callbacks that may be left out go through this test.
void Call(const Action& action) {
    if (action)
        action();
}

// The member pointer chooses the clock, so one loop serves game, unscaled and real time. The
// parameters are taken by value because the routine outlives the call that made it. The time is
// tested before the action, so a span that is already over runs the callback alone.
Routine RunFor(double (Clock::*now)() const, float duration, Action action, Action callback) {
    const double end = (GameClock().*now)() + duration;
    while (!HasReached((GameClock().*now)(), end)) {
        Call(action);
        co_await NextFrame();
    }
    Call(callback);
}

Routine RunAfter(Wait wait, Action action) {
    co_await wait;
    Call(action);
}

// The predicate is tested before the first action, so one that is false from the start leads
// straight to the callback. It must not be empty, since it is called without a test.
Routine RunWhile(Quillon::Predicate predicate, Action action, Action callback) {
    while (predicate()) {
        Call(action);
        co_await NextPhysicsStep();
    }
    Call(callback);
}

// Waits a frame before the first test, so the action never runs inside the call that starts the
// routine, even if the predicate already holds.
Routine RunWhen(Quillon::Predicate predicate, Action action) {
    do {
        co_await NextFrame();
    } while (!predicate());
    Call(action);
}

// The physics step shrinks and grows with the time scale: at a scale of 0.25 it is a quarter of
// the usual step.
void SetPace(float timeScale) {
    GameClock().SetTimeScale(timeScale);
    GameClock().SetPhysicsStep(timeScale * Clock::UsualPhysicsStep);
}

Routine RunSlowMotion(float duration, float factor, Action callback) {
    {
        // Also when the routine is stopped, or the next scene would stay slow for good.
        const ScopeExit restore([] { SetPace(1); });
        // RunFor counts game time here, which passes at 1 / factor of the real pace. For a
        // duration of 2 and a factor of 4 it runs 0.5 game seconds at quarter speed, about 2 real
        // seconds. The pace is set again in every frame, over whatever else changed it.
        Routine slowed = RunFor(&Clock::Time, duration / factor, [factor] { SetPace(1 / factor); }, {});
        co_await std::move(slowed);
    }
    // The inner scope has closed, so the usual pace is back before the callback runs.
    Call(callback);
}

} // namespace

Event<>& Quillon::OnSceneChanged() {
    return Service<SceneChange>().Changed;
}

void Quillon::StartEngine() {
    Quillon& host = Instance();
    // Only the first call goes on; a repeated one would subscribe Clear again.
    if (std::exchange(host.isStarted_, true))
        return;
    host.Keep(OnSceneChanged().Subscribe(Clear));
    host.Object().SetName(fmt::format("<---[Quillon Engine] version {0}--->", Version));
}

void Quillon::Clear() {
    Quillon& host = Instance();
    host.StopAllRoutines();
    host.tweens_.Clear();
}

void Quillon::DORoutine(Routine routine) {
    Instance().StartRoutine(std::move(routine));
}

std::shared_ptr<EditorRoutine> Quillon::DOEditorRoutine(Routine routine) {
    return EditorRoutine::Start(std::move(routine));
}

void Quillon::For(float duration, Action action, Action callback) {
    DORoutine(RunFor(&Clock::Time, duration, std::move(action), std::move(callback)));
}

void Quillon::ForRealTime(float duration, Action action, Action callback) {
    DORoutine(RunFor(&Clock::UnscaledTime, duration, std::move(action), std::move(callback)));
}

void Quillon::After(float delay, Action action) {
    DORoutine(RunAfter(WaitSeconds(delay), std::move(action)));
}

void Quillon::AfterRealTime(float delay, Action action) {
    DORoutine(RunAfter(WaitRealSeconds(delay), std::move(action)));
}

void Quillon::While(Predicate predicate, Action action, Action callback) {
    DORoutine(RunWhile(std::move(predicate), std::move(action), std::move(callback)));
}

void Quillon::When(Predicate predicate, Action action) {
    DORoutine(RunWhen(std::move(predicate), std::move(action)));
}

// Nothing is started here: the caller awaits the routine, which with two empty actions just lets
// frames pass until the time is over.
Routine Quillon::WaitFor(float delay) {
    return RunFor(&Clock::RealTime, delay, {}, {});
}

void Quillon::SlowMotion(float duration, int scaleFactor, Action callback) {
    // The test also keeps a zero factor out of the divisions in RunSlowMotion.
    if (scaleFactor > 0)
        DORoutine(RunSlowMotion(duration, static_cast<float>(scaleFactor), std::move(callback)));
}

// Clear runs before the load, and Raise runs it again after LoadScene through the subscription
// made in StartEngine. The delay counts real seconds, so it does not depend on the time scale.
void Quillon::LoadLevelAfterDelay(std::string level, float delay) {
    GameClock().SetTimeScale(1);
    AfterRealTime(delay, [level = std::move(level)] {
        Clear();
        Service<World>().LoadScene(level);
        OnSceneChanged().Raise();
    });
}

// The flag and the clock change before the callback, so IsPaused() called inside it gives the new
// state.
void Quillon::SetPaused(bool paused, const Action& then) {
    Instance().isPaused_ = paused;
    GameClock().SetTimeScale(paused ? 0 : 1);
    Call(then);
}

void Quillon::AddPauseListener(Button& toggle, Action onPauseIn, Action onPauseOut) {
    // Both arguments are evaluated before SetPaused changes the flag. During a pause they are
    // false and the resume action, otherwise true and the pause action.
    toggle.Keep(toggle.OnClick.Subscribe(
        [in = std::move(onPauseIn), out = std::move(onPauseOut)] { SetPaused(!IsPaused(), IsPaused() ? out : in); }));
}

void Quillon::AddPauseListener(Button& pause, Button& resume, Action onPauseIn, Action onPauseOut) {
    // The pause button's object is held by a Handle because it may be gone when either button is
    // clicked, or be destroyed by the action that runs just before the test.
    const auto listen = [shown = Handle<SceneObject>(pause.Object())](Button& button, bool paused, Action then) {
        button.Keep(button.OnClick.Subscribe([shown, paused, then = std::move(then)] {
            SetPaused(paused, then);
            if (shown)
                shown->SetActive(!paused);
        }));
    };
    listen(pause, true, std::move(onPauseIn));
    listen(resume, false, std::move(onPauseOut));
}

// The runner receives a shared pointer, so the tween can outlive the caller's own reference. In
// edit mode To makes tweens outside the pools, and marking them as cached keeps
// RecycleInterpolation from pushing them into one.
void Quillon::StartInterpolation(Interpolable& tween) {
    const bool inEditor = Editor::IsEditMode();
    Routine runner = Interpolable::Run(tween.shared_from_this(), tween.use_, inEditor);
    if (inEditor) {
        tween.SetCached();
        DOEditorRoutine(std::move(runner));
    } else {
        DORoutine(std::move(runner));
    }
}

void Quillon::RecycleInterpolation(Interpolable& tween) {
    if (!tween.IsCached())
        Instance().tweens_.Push(tween);
}

} // namespace zephyrant
