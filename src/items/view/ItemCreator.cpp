#include "items/model/AbstractItemController.h"
#include "items/view/AbstractItemView.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

/// Drops an item at its own place when a scene event asks for it.
class ItemCreator : public KernelComponent {
public:
    Template ItemTemplate;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("ItemTemplate", &ItemCreator::ItemTemplate);
        type.Operation("CreateItem", &ItemCreator::CreateItem);
    }

    /// A name that the catalogue lacks drops nothing.
    void CreateItem(const std::string& itemName) {
        if (const ItemPtr item = AbstractItemController::Instance().CreateItem(itemName))
            AbstractItemView::Drop(ItemTemplate, item, Object().Position());
    }
};

ZEPHYRANT_COMPONENT(ItemCreator);

} // namespace zephyrant
