#pragma once

#include "platform/ui/Selectable.h"

namespace zephyrant {

class Toggle : public Selectable {
public:
    /// Active while the toggle is on.
    Handle<SceneObject> Checkmark;
    Event<bool> OnValueChanged;

    static void Describe(auto& type) {
        Selectable::Describe(type);
        type.Field("IsOn", &Toggle::isOn_);
        type.Field("Checkmark", &Toggle::Checkmark);
        type.Field("OnValueChanged", &Toggle::OnValueChanged);
        type.Operation("SetOn", &Toggle::SetOn);
    }

    bool IsOn() const { return isOn_; }
    /// Raises OnValueChanged if that is a change.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnCreate() override { SetOnSilently(isOn_); }
    void Activate() override { SetOn(!isOn_); }

private:
    bool isOn_ = false;
};

} // namespace zephyrant
