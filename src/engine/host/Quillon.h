#pragma once

#include "engine/editor/Editor.h"
#include "engine/host/Debugger.h"
#include "engine/host/Singleton.h"
#include "engine/tween/Interpolation.h"
#include "platform/base/TypeName.h"

#include <span>

namespace zephyrant {

class Button;
class EditorRoutine;

/// The host on which the engine library runs its timed actions and tweens. It makes itself when it is first needed.
/// A routine's first step runs inside the call that starts it; every callback may be left out.
class Quillon : public Singleton<Quillon>, public LogSettings {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;
    static constexpr std::string_view Version = "1.2.0";

    /// Raised by LoadLevelAfterDelay alone.
    static Event<>& OnSceneChanged();
    static Event<>& EditorUpdate() { return Service<Editor>().Updated; }

    /// Stops every routine of the host, without its callback, and empties the tween pools.
    static void Clear();
    static void DORoutine(Routine routine);
    static std::shared_ptr<EditorRoutine> DOEditorRoutine(Routine routine);

    /// The action in every frame of a span of game time.
    static void For(float duration, Action action, Action callback = {});
    static void ForRealTime(float duration, Action action, Action callback = {});
    static void After(float delay, Action action);
    static void AfterRealTime(float delay, Action action);
    /// The action at every physics step for as long as the predicate holds.
    static void While(Predicate predicate, Action action, Action callback = {});
    static void When(Predicate predicate, Action action);
    /// Real seconds, for a routine of the caller's own.
    static Routine WaitFor(float delay);
    /// Slows time by the factor for about `duration` real seconds. A factor below 1 does nothing at all.
    static void SlowMotion(float duration, int scaleFactor, Action callback = {});
    /// Unpauses at once; after real seconds, clears the host and loads the scene.
    static void LoadLevelAfterDelay(std::string level, float delay);

    /// By the pause buttons.
    static bool IsPaused() { return Instance().isPaused_; }
    /// By the pause buttons or by anything else that stopped time.
    static bool IsOnPause() { return IsPaused() || GameClock().TimeScale() == 0; }
    static void AddPauseListener(Button& toggle, Action onPauseIn, Action onPauseOut);
    /// The pause button is hidden during the pause.
    static void AddPauseListener(Button& pause, Button& resume, Action onPauseIn, Action onPauseOut);

    /// A tween that is not started yet. Throws std::invalid_argument for a type that cannot be eased.
    template <class T>
    static std::shared_ptr<Interpolation<T>> To(T start, T end, float duration,
                                                typename Interpolation<T>::Setter setter) {
        if (!Easable<T>)
            throw std::invalid_argument(TypeName(typeid(T)) + " type cannot be interpolated by QuillonEngine !");
        auto tween = Editor::IsEditMode() ? std::make_shared<Interpolation<T>>() : Instance().tweens_.Pop<T>();
        tween->Reset(start, end, duration, std::move(setter));
        return tween;
    }

    template <class T>
    static std::shared_ptr<Interpolation<T>> To(T start, typename Interpolation<T>::Setter setter, T end,
                                                float duration) {
        return To(start, end, duration, std::move(setter));
    }

    /// 0 outside the editor.
    static float EditorDeltaTime();
    static float EditorTimeSinceStartup();

    static Color RandomColor() { return RandomColor(1, 1, 1, 1); }
    static Color RandomColor(float maxR, float maxG, float maxB, float minA);
    /// From min to max, both included; 0 when there is no such number.
    static int RandomNumberLessValue(int min, int max, int prohibedValue);
    static int RandomNumberLessValues(int min, int max, std::span<const int> prohibedValues);
    /// "RRGGBB", with any "#" and whatever follows ignored; black when it is malformed.
    static Color HexToColor(std::string_view hex);
    /// Whole milliseconds.
    static float TestPerformance(int iteration, const Action& task);

    void OnCreate() override { StartEngine(); }

private:
    friend class Interpolable;

    static void StartEngine();
    static void SetPaused(bool paused, const Action& then);
    static void StartInterpolation(Interpolable& tween);
    static void RecycleInterpolation(Interpolable& tween);

    InterpolationManager tweens_;
    bool isStarted_ = false;
    bool isPaused_ = false;
};

} // namespace zephyrant
