/*
 * Gathers the buttons below a panel into a map keyed by object name and routes their clicks to
 * OnButtonClick. Lookups go through Buttons(), which fills the map on first use, so they do not
 * depend on OnCreate having run. The picture each button starts with is kept apart from the one on
 * show, so it can still be had after SetButtonPicture has replaced it.
 */
#include "ui/hud/HeroButtonPanel.h"

#include "platform/ui/Image.h"

namespace zephyrant {

const HeroButtonPanel::ButtonMap& HeroButtonPanel::Buttons() {
    // An empty map counts as not gathered yet, so a panel without buttons searches again at each
    // call.
    if (buttons_.empty())
        InitializeButtons();
    return buttons_;
}

void HeroButtonPanel::InitializeButtons() {
    for (Button* button : Object().GetComponentsInChildren<Button>(true)) {
        const std::string& name = button->Object().Name();
        if (name == "CloseButton")
            continue;
        // Of two buttons with one name the first keeps the entry; the second is still painted, and
        // its click reports the same name.
        if (!buttons_.emplace(name, button).second)
            Log::Error("{}: two buttons are named \"{}\"", Object().Path(), name);
        Paint(*button, false);
        if (const auto* image = button->GetComponent<Image>())
            dataPictures_.emplace(name, image->Sprite);
        Keep(button->OnClick.Subscribe([this, name] { OnButtonClick(name); }));
    }
}

Sprite HeroButtonPanel::ButtonPicture(std::string_view name) {
    const Button* button = FindButton(name);
    return button ? button->RequireComponent<Image>().Sprite : Sprite();
}

Sprite HeroButtonPanel::DataPicture(std::string_view name) {
    // Called for its side effect: the pictures are gathered together with the buttons.
    Buttons();
    const auto found = dataPictures_.find(name);
    return found == dataPictures_.end() ? Sprite() : found->second;
}

Button* HeroButtonPanel::FindButton(std::string_view name) {
    const auto found = Buttons().find(name);
    return found == buttons_.end() ? nullptr : found->second.Get();
}

void HeroButtonPanel::SetButtonSelected(std::string_view name, bool selected) {
    if (Button* button = FindButton(name))
        Paint(*button, selected);
}

void HeroButtonPanel::SetButtonPicture(std::string_view name, Sprite picture, float alpha) {
    if (const Button* button = FindButton(name)) {
        auto& image = button->RequireComponent<Image>();
        image.Sprite = picture;
        image.Color.A = alpha;
    }
}

void HeroButtonPanel::Paint(Button& button, bool selected) const {
    button.Colors.Normal = selected ? ButtonPressedColor : ButtonNormalColor;
    button.Colors.Highlighted = selected ? ButtonPressedColor : ButtonHighlightedColor;
    button.Colors.Pressed = ButtonPressedColor;
    if (SceneObject* mark = button.Object().Find("Mark"))
        mark->SetActive(selected);
}

} // namespace zephyrant
