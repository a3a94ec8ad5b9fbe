/*
 * Unfolds a list of toggles on activation and folds it once one of them changes. Activate builds
 * an item for each option, and the item's handler folds the list, selects the dropdown again and
 * sets the value.
 */
#include "platform/ui/Dropdown.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Dropdown);

void Dropdown::SetValue(int index) {
    if (index == value_)
        return;
    SetValueSilently(index);
    OnValueChanged.Raise(index);
}

void Dropdown::SetValueSilently(int index) {
    value_ = index;
    // An index outside the options, such as -1, is kept as the value but empties the caption.
    if (Caption)
        Caption->Value = index >= 0 && index < std::ssize(Options) ? Options[index] : "";
}

void Dropdown::OnEnable() {
    SetValueSilently(value_);
}

void Dropdown::Activate() {
    // Fold only hides the items, so those of the last unfolding are still here.
    for (SceneObject* old : List->Children())
        old->DestroyNow();
    Popup->SetActive(true);
    for (int index = 0; index < std::ssize(Options); ++index)
        AddItem(index);
}

void Dropdown::AddItem(int index) {
    SceneObject& item = Item.Instantiate({.Parent = List.Get()});
    item.SetName(Options[index]);
    item.RequireComponentInChildren<Text>().Value = Options[index];
    Toggle& toggle = item.RequireComponent<Toggle>();
    // Set before the handler below is subscribed, which takes any change as a choice.
    toggle.SetOnSilently(index == value_);
    if (index == value_)
        toggle.Select();
    // The new state is ignored: switching off the chosen option also folds the list, and SetValue
    // then finds no change.
    toggle.Keep(toggle.OnValueChanged.Subscribe([this, index](bool) {
        Fold();
        Select();
        SetValue(index);
    }));
}

void Dropdown::Fold() {
    if (Popup)
        Popup->SetActive(false);
}

} // namespace zephyrant
