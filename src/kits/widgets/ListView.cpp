/*
 * Fills a column with rows copied from a template and empties it again.
 */
#include "kits/widgets/ListView.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ItemButton);
ZEPHYRANT_COMPONENT(ListView);

const std::string& ItemButton::LabelText() const {
    return Label->Value;
}

ItemButton& ListView::AddItem(std::string text) {
    // Holds the text by reference and moves it out, so it must run just once, within Instantiate.
    const auto prepare = [&](SceneObject& row) {
        row.SetName(fmt::format("Row{}", row.SiblingIndex()));
        row.RequireComponent<ItemButton>().Label->Value = std::move(text);
    };
    return Row.Instantiate({.Parent = Content.Get(), .Prepare = prepare}).RequireComponent<ItemButton>();
}

// References from AddItem and pointers from Items are dead after this.
void ListView::Clear() {
    for (SceneObject* row : Content->Children())
        row->DestroyNow();
    Content->SetLocalPosition(Vec2(0));
}

std::vector<ItemButton*> ListView::Items() const {
    return Content->GetComponentsInChildren<ItemButton>(true);
}

} // namespace zephyrant
