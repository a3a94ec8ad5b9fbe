#pragma once

#include "items/model/ItemCatalogue.h"
#include "items/model/ItemKinds.h"
#include "kits/mvvm/Controller.h"

#include <optional>

namespace zephyrant {

/// The item factory. Whatever cannot be made comes back as null.
class AbstractItemController : public ControllerOf<AbstractItemViewModel> {
public:
    static AbstractItemController& Instance();

    /// Registers one shared item for each quest item's name, for the item views placed in levels to find.
    void Setup() override;

    /// Read on first use. Throws DataError.
    const ItemCatalogue& Descriptors();
    std::span<const ItemDescriptor> GetDescriptors(ItemType kind) { return Descriptors().OfKind(kind); }

    /// By catalogue name in any letter case, with freshly rolled stats; "Gold 25" is that much gold.
    ItemPtr CreateItem(std::string_view name);
    ItemPtr CreateItem(const ItemDescriptor& entry);

    /// A piece of equipment of any kind, from the entries between the two levels.
    ItemPtr CreateRandomItem(int minLevel, int maxLevel);
    ItemPtr CreateRandomItem(ItemType kind, int minLevel, int maxLevel);

    std::shared_ptr<GameResourceViewModel> CreateGold(int creatureLevel, int killerLevel, float luck);
    ItemPtr CreateRandomItemOrGold(int creatureLevel, int killerLevel, float luck);

private:
    void ReadItemDescriptors();

    std::optional<ItemCatalogue> descriptors_;
};

} // namespace zephyrant
