#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// A panel that can stop the game and move the selection as it opens. Starting the game again is the HUD's work.
class EnableDisable : public Component {
public:
    bool PauseOnEnabled = false;
    bool DoSelect = false;
    Handle<SceneObject> SelectOnEnable, SelectOnDisable;
    SceneEvent OnEnableAction, OnDisableAction;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("PauseOnEnabled", &EnableDisable::PauseOnEnabled);
        type.Field("DoSelect", &EnableDisable::DoSelect);
        type.Field("SelectOnEnable", &EnableDisable::SelectOnEnable);
        type.Field("SelectOnDisable", &EnableDisable::SelectOnDisable);
        type.Field("OnEnableAction", &EnableDisable::OnEnableAction);
        type.Field("OnDisableAction", &EnableDisable::OnDisableAction);
        type.Operation("DoEnableDisable", &EnableDisable::DoEnableDisable);
    }

    void DoEnableDisable() { Object().SetActive(!Object().IsActive()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SelectLater();
};

} // namespace zephyrant
