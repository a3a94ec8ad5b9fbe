#pragma once

#include "platform/ui/Button.h"
#include "ui/hud/HeroPanel.h"

namespace zephyrant {

/// A panel about the hero that works through buttons known by their objects' names, of which the player picks one.
/// A picked button takes the pressed colour and shows its child "Mark", if it has one.
class HeroButtonPanel : public HeroPanel {
public:
    using ButtonMap = StringMap<Handle<Button>>;

    Color ButtonNormalColor = ColorSet().Normal;
    Color ButtonHighlightedColor = ColorSet().Highlighted;
    Color ButtonPressedColor = ColorSet().Pressed;
    /// For sounds. A refusal is silent.
    SceneEvent OnEquipped, OnTraded;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("ButtonNormalColor", &HeroButtonPanel::ButtonNormalColor);
        type.Field("ButtonHighlightedColor", &HeroButtonPanel::ButtonHighlightedColor);
        type.Field("ButtonPressedColor", &HeroButtonPanel::ButtonPressedColor);
        type.Field("OnEquipped", &HeroButtonPanel::OnEquipped);
        type.Field("OnTraded", &HeroButtonPanel::OnTraded);
    }

    /// Every button below the panel but "CloseButton". Gathered on first use, also while the panel has never been
    /// shown.
    const ButtonMap& Buttons();
    /// Empty for a name without a button.
    Sprite ButtonPicture(std::string_view name);
    /// The picture that the data gave the button, whatever it shows now; empty for a name without a button.
    Sprite DataPicture(std::string_view name);

    void OnCreate() override { Buttons(); }

protected:
    /// The alpha of an empty slot's picture.
    static constexpr float EmptySlotAlpha = 25 / 255.0f;

    virtual void OnButtonClick(const std::string& name) = 0;

    Button* FindButton(std::string_view name);
    /// A name without a button is passed over.
    void SetButtonSelected(std::string_view name, bool selected);
    void SetButtonPicture(std::string_view name, Sprite picture, float alpha);

private:
    void InitializeButtons();
    void Paint(Button& button, bool selected) const;

    ButtonMap buttons_;
    StringMap<Sprite> dataPictures_;
};

} // namespace zephyrant
