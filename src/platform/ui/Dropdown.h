#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Selectable.h"

namespace zephyrant {

class Text;

/// A choice among texts that unfolds into a list of toggles; see the template Ui/Dropdown.
class Dropdown : public Selectable {
public:
    std::vector<std::string> Options;
    /// Shows the chosen option; nothing for a value that is none of them.
    Handle<Text> Caption;
    /// Active while the list is unfolded.
    Handle<SceneObject> Popup;
    /// Gets a copy of Item, a toggle with a text below it, for each option.
    Handle<SceneObject> List;
    Template Item;
    Event<int> OnValueChanged;

    static void Describe(auto& type) {
        Selectable::Describe(type);
        type.Field("Options", &Dropdown::Options);
        type.Field("Value", &Dropdown::value_);
        type.Field("Caption", &Dropdown::Caption);
        type.Field("Popup", &Dropdown::Popup);
        type.Field("List", &Dropdown::List);
        type.Field("Item", &Dropdown::Item);
        type.Field("OnValueChanged", &Dropdown::OnValueChanged);
        type.Operation("Fold", &Dropdown::Fold);
    }

    int Value() const { return value_; }
    /// Raises OnValueChanged if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);
    void Fold();

    void OnEnable() override;
    void OnDisable() override { Fold(); }
    void Activate() override;

private:
    void AddItem(int index);

    int value_ = 0;
};

} // namespace zephyrant
