/*
 * Advances an image's fill, and a label if there is one, from a routine that adds up progress
 * frame by frame and raises OnEnd once it reaches 1. A pause leaves that routine running at a rate
 * of zero, so resuming only has to restore the rate, whereas a stop ends the routine itself. Tick
 * sets the rate as it begins, so an earlier pause does not carry over into a new run.
 */
#include "engine/shell/Timer.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Timer);

namespace {

/// The progress from which the image has its end colour.
constexpr float NearTheEnd = 0.75f;
/// A timer of no length ends with its first step.
constexpr float LeastSeconds = 1e-6f;

} // namespace

Timer& Timer::NewTimer(Image& progress, float maxValue, bool reverse) {
    return NewTimer(progress, maxValue, nullptr, reverse);
}

Timer& Timer::NewTimer(Image& progress, float maxValue, Text* label, bool reverse) {
    auto& timer = SceneObject::Create("Timer").AddComponent<Timer>();
    timer.MaxValue = maxValue;
    timer.ProgressBar = progress;
    timer.Label = label;
    timer.Reverse = reverse;
    return timer;
}

Timer& Timer::NewTimer(Image& progress, float maxValue, Text* label, std::function<void()> callback, bool reverse) {
    Timer& timer = NewTimer(progress, maxValue, label, reverse);
    // An empty std::function throws when it is called, so none is subscribed.
    if (callback)
        timer.Keep(timer.OnEnd.Subscribe(std::move(callback)));
    return timer;
}

void Timer::OnCreate() {
    ResetTimer();
    if (!StartOnCreation)
        return;
    if (AutoRestart)
        Keep(OnEnd.Subscribe([this] { RestartTimer(); }));
    StartTimer();
}

void Timer::RestartTimer() {
    StopTimer();
    ResetTimer();
    StartTimer();
}

void Timer::ResumeTimer() {
    // A MaxValue of 4 gives 0.25 for each second; the lower bound keeps a MaxValue of zero from
    // dividing by zero.
    rate_ = 1 / std::max(MaxValue, LeastSeconds);
}

void Timer::ResetTimer() {
    remainingTime_ = Reverse ? MaxValue : 0;
    Show(Reverse ? 1 : 0, fmt::format("{}", remainingTime_));
}

void Timer::ResetTimer(float maxValue) {
    MaxValue = maxValue;
    ResetTimer();
}

Routine Timer::Tick() {
    Tint(StartsColor);
    ResumeTimer();
    for (float progress = 0; progress < 1;) {
        progress += rate_ * GameClock().Delta();
        const float fill = Reverse ? 1 - Clamp01(progress) : Clamp01(progress);
        // Ten seconds at a progress of 0.37 give 3, or in reverse 6, from 0.63 * 10.
        remainingTime_ = std::trunc(fill * MaxValue);
        if (progress >= NearTheEnd)
            Tint(EndsColor);
        Show(fill, Type == TimerType::ProgressBar ? fmt::format("{}%", TruncateToInt(progress * 100))
                                                  : fmt::format("{}", remainingTime_));
        // The wait follows the drawing, so the finished state is set one frame before OnEnd is
        // raised.
        co_await NextFrame();
    }
    OnEnd.Raise();
}

void Timer::Show(float fill, std::string label) {
    if (ProgressBar)
        ProgressBar->FillAmount = fill;
    if (Label)
        Label->Value = std::move(label);
}

void Timer::Tint(Color color) {
    if (ChangeColor && ProgressBar)
        ProgressBar->Color = color;
}

} // namespace zephyrant
