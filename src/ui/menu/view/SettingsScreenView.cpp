#include "ui/menu/view/SettingsScreenView.h"

#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "kits/localization/Localization.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SettingsScreenView);

void SettingsScreenView::OnEnable() {
    // The HUD's screen outlives visits to the main menu, where another volume may have been applied.
    if (IsBound())
        Model().Volume = SettingsService::Volume();
}

void SettingsScreenView::Bind() {
    SubScreenView::Bind();
    BindProperty("Volume", Model().Volume, &SettingsScreenView::ShowVolume);
    // The language is chosen on this screen, under the player's eyes.
    KeepWhileBound(Service<Localization>().LanguageChanged.Subscribe([this] { ShowVolume(); }));
    KeepWhileBound(VolumeSlider->OnValueChanged.Subscribe([this](float volume) { Model().Volume = volume; }));
    BindButton(ApplyButton, Model().Apply);
    BindButton(DefaultButton, Model().Default);
}

void SettingsScreenView::ShowVolume() {
    VolumeSlider->SetValue(Model().Volume());
    VolumeText->Value = fmt::format("{}: {}", ScriptLocalization::GUI::Volume(), TruncateToInt(Model().Volume() * 100));
}

} // namespace zephyrant
