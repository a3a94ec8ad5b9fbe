/*
 * Fills the panel that describes a picked item, and empties it again. Show and Clear set the same
 * four parts, so the instructions appear just when the description is gone.
 */
#include "items/view/ItemDetails.h"

#include "items/model/ItemText.h"
#include "items/view/AbstractItemView.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ItemDetails);

void ItemDetails::Show(const AbstractItemViewModel& item, int price) {
    Header->Value = ItemText::Header(item);
    Properties->Value = ItemText::CreaturePropertiesToText(item, price);
    Picture->Sprite = AbstractItemView::IconOf(item);
    Instructions->SetActive(false);
}

void ItemDetails::Clear() {
    Header->Value.clear();
    Properties->Value.clear();
    Picture->Sprite = {};
    Instructions->SetActive(true);
}

} // namespace zephyrant
