/*
 * Declares the view that shows the volume and opens and closes the settings panel. SetActive only
 * writes the model's IsActive flag; the binding made in the base class then calls IsActiveChanged,
 * which shows or hides the panel. The flag and not the panel is therefore what IsOpen reports.
 */
#pragma once

#include "ui/menu/view/SubScreenView.h"

namespace zephyrant {

class Slider;
class Text;

/// The settings, in the main menu and in the HUD. Its own object stays active; the panel comes and goes.
class SettingsScreenView : public ViewOf<SettingsScreenViewModel, SubScreenView> {
public:
    Handle<SceneObject> SettingsPanel;
    Handle<Slider> VolumeSlider;
    Handle<Text> VolumeText;
    Handle<Button> ApplyButton, DefaultButton;

    static void Describe(auto& type) {
        SubScreenView::Describe(type);
        type.Field("SettingsPanel", &SettingsScreenView::SettingsPanel);
        type.Field("VolumeSlider", &SettingsScreenView::VolumeSlider);
        type.Field("VolumeText", &SettingsScreenView::VolumeText);
        type.Field("ApplyButton", &SettingsScreenView::ApplyButton);
        type.Field("DefaultButton", &SettingsScreenView::DefaultButton);
        type.Operation("SetActive", &SettingsScreenView::SetActive);
    }

    // Without a view model the answer is false, and Model() is not called.
    bool IsOpen() { return HasViewModel() && Model().IsActive(); }
    void SetActive(bool isActive) { Model().IsActive = isActive; }

    void OnEnable() override;

protected:
    void Bind() override;
    void IsActiveChanged(bool isActive) override { SettingsPanel->SetActive(isActive); }

private:
    // Runs on a change of volume and on a change of language, since the text contains both. The
    // percentage is cut, not rounded: 0.499 is shown as 49.
    void ShowVolume();
};

} // namespace zephyrant
