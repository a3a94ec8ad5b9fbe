#include "abilities/model/CreatureAbilityController.h"
#include "kits/mvvm/KernelComponent.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

/// Shows its object, with the price in the text below it, until the ability that its parent is named after is owned.
class AbilityPriceTag : public KernelComponent {
public:
    void KernelLoaded() override {
        const AbilityPtr ability = CreatureAbilityController::FindAbility(Object().Parent()->Name());
        if (!ability)
            throw std::runtime_error("a price tag's parent must be named after an ability");
        Object().GetComponentInChildren<Text>(true)->Value = std::to_string(ability->Descriptor().GoldCost);
        const auto show = [this](bool isPurchased) { Object().SetActive(!isPurchased); };
        Keep(ability->IsPurchased.Subscribe(show));
        show(ability->IsPurchased());
    }
};

ZEPHYRANT_COMPONENT(AbilityPriceTag);

} // namespace zephyrant
