#pragma once

#include "items/model/ItemDescriptor.h"

#include <span>
#include <string_view>
#include <vector>

namespace zephyrant {

struct DataNode;

/// Every item that the game can make, by kind.
class ItemCatalogue {
public:
    explicit ItemCatalogue(const DataNode& document);

    /// By ascending level; empty for a kind without entries.
    std::span<const ItemDescriptor> OfKind(ItemType kind) const;
    /// The first entry of that name in any letter case, the kinds taken in the order in which the text brings them.
    const ItemDescriptor* Find(std::string_view name) const;

private:
    /// No list is empty.
    std::vector<std::vector<ItemDescriptor>> kinds_;
};

} // namespace zephyrant
