#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class Text;

/// A row of a ListView, beside the row's Button.
class ItemButton : public Component {
public:
    Handle<Text> Label;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Label", &ItemButton::Label);
    }

    const std::string& LabelText() const;
};

/// One column of clickable texts, as wide as the list; see the template Ui/List. The rows are named "Row0", "Row1"...
class ListView : public Component {
public:
    /// The parent of the rows.
    Handle<SceneObject> Content;
    /// Has an ItemButton.
    Template Row;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Content", &ListView::Content);
        type.Field("Row", &ListView::Row);
    }

    ItemButton& AddItem(std::string text);
    void Clear();
    std::vector<ItemButton*> Items() const;
};

} // namespace zephyrant
