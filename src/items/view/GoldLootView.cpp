#include "items/model/ItemControllers.h"
#include "items/view/AbstractItemView.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

/// A pile of gold placed in a level by hand, which makes its own item.
class GoldLootView : public AbstractItemView {
public:
    int Count = 1;

    static void Describe(auto& type) {
        AbstractItemView::Describe(type);
        type.Field("Count", &GoldLootView::Count).Within(NotNegative);
    }

protected:
    std::shared_ptr<ViewModel> FetchViewModel(const std::string&) override {
        return GameResourceController::CreateResource(GameResourceType::Gold, Count);
    }
};

ZEPHYRANT_COMPONENT(GoldLootView);

} // namespace zephyrant
