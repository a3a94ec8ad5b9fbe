#pragma once

#include "platform/ui/Selectable.h"

namespace zephyrant {

/// A horizontal slider over 0..1 that draws itself.
class Slider : public Selectable {
public:
    Sprite Track, Fill, Knob;
    Color FillColor;
    /// The change for one press of left or right.
    float Step = 0.05f;
    Event<float> OnValueChanged;

    static void Describe(auto& type) {
        Selectable::Describe(type);
        type.Field("Value", &Slider::value_);
        type.Field("Track", &Slider::Track);
        type.Field("Fill", &Slider::Fill);
        type.Field("Knob", &Slider::Knob);
        type.Field("FillColor", &Slider::FillColor);
        type.Field("Step", &Slider::Step).Within(NotNegative);
        type.Field("OnValueChanged", &Slider::OnValueChanged);
        type.Operation("SetValue", &Slider::SetValue);
    }

    float Value() const { return value_; }
    /// Raises OnValueChanged if that is a change.
    void SetValue(float value);

    void OnHeld(Vec2 screenPoint) override;
    bool KeepsDrags() const override { return true; }
    bool OnMove(Vec2 direction) override;
    void Draw(Batcher& batcher, const UiPlace& place, Color tint) override;

private:
    float value_ = 0;
};

} // namespace zephyrant
