/*
 * Turns the activation of a control into a scene event, described after the fields that Selectable
 * describes.
 */
#pragma once

#include "platform/ui/Selectable.h"

namespace zephyrant {

class Button : public Selectable {
public:
    SceneEvent OnClick;

    static void Describe(auto& type) {
        Selectable::Describe(type);
        type.Field("OnClick", &Button::OnClick);
    }

    void Activate() override { OnClick.Raise(); }
};

} // namespace zephyrant
