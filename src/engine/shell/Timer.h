#pragma once

#include "engine/editor/InspectorAttributes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zephyrant {

enum class TimerType {
    Timer,       ///< The label shows seconds.
    ProgressBar, ///< The label shows a percentage.
};

/// Fills an image over a span of game time, and tells when that is over.
class Timer : public Component {
public:
    TimerType Type = TimerType::Timer;
    Handle<Image> ProgressBar;
    Handle<Text> Label;
    float MaxValue = 0;
    bool Reverse = false;
    bool StartOnCreation = false;
    bool AutoRestart = false;
    bool ChangeColor = true;
    Color StartsColor;
    Color EndsColor;
    SceneEvent OnEnd;

    static void Describe(auto& type) {
        Component::Describe(type);
        const auto field = [&type](std::string_view group, std::string_view name, auto member,
                                   std::string_view help) -> FieldInfo& {
            return type.Field(name, member).With(AccordionAttribute{group}).With(MessageAttribute{help});
        };
        type.With(OverrideInspectorAttribute{});
        field("Parameters", "Type", &Timer::Type, "What the label shows.").With(QuillonHeaderAttribute{});
        field("Parameters", "ProgressBar", &Timer::ProgressBar, "The image that is filled.");
        field("Parameters", "Label", &Timer::Label, "An optional text.");
        field("Parameters", "MaxValue", &Timer::MaxValue, "The duration in seconds.").Within(TimeSpan);
        field("Options", "Reverse", &Timer::Reverse, "Runs from full to empty.");
        field("Options", "StartOnCreation", &Timer::StartOnCreation, "Starts by itself.");
        field("Options", "AutoRestart", &Timer::AutoRestart, "Having started by itself, starts again at every end.");
        field("Options", "ChangeColor", &Timer::ChangeColor, "Tints the image.");
        field("Options", "StartsColor", &Timer::StartsColor, "The tint at first.")
            .With(VisibleIfAttribute{"ChangeColor"});
        field("Options", "EndsColor", &Timer::EndsColor, "The tint near the end.")
            .With(VisibleIfAttribute{"ChangeColor"});
        type.Field("OnEnd", &Timer::OnEnd);
        type.Operation("StartTimer", &Timer::StartTimer);
        type.Operation("StopTimer", &Timer::StopTimer);
        type.Operation("RestartTimer", &Timer::RestartTimer);
        type.Operation("PauseTimer", &Timer::PauseTimer);
        type.Operation("ResumeTimer", &Timer::ResumeTimer);
        type.Operation("ResetTimer", static_cast<void (Timer::*)()>(&Timer::ResetTimer));
    }

    /// A timer on a new object of its own, not yet started.
    static Timer& NewTimer(Image& progress, float maxValue, bool reverse);
    static Timer& NewTimer(Image& progress, float maxValue, Text* label, bool reverse);
    static Timer& NewTimer(Image& progress, float maxValue, Text* label, std::function<void()> callback, bool reverse);

    /// Whole seconds: those gone by, or in reverse those left.
    float RemainingTime() const { return remainingTime_; }

    /// A run that is under way goes on beside the new one.
    void StartTimer() { StartRoutine(Tick()); }
    void StopTimer() { StopAllRoutines(); }
    void RestartTimer();
    void PauseTimer() { rate_ = 0; }
    void ResumeTimer();
    void ResetTimer();
    void ResetTimer(float maxValue);

    void OnCreate() override;

private:
    Routine Tick();
    void Show(float fill, std::string label);
    void Tint(Color color);

    float remainingTime_ = 0;
    /// Progress for each second.
    float rate_ = 0;
};

} // namespace zephyrant
