/*
 * Reads the item document into one list per kind, then sorts each by level. The element's name
 * decides the kind and its attributes fill the entry. After construction the lists are only read,
 * which keeps the spans and pointers handed out valid while the catalogue stays in place.
 */
#include "items/model/ItemCatalogue.h"

#include "core/model/Catalogue.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace zephyrant {

namespace {

// Quest entries go by "QuestItem", so the enum's own "Quest" is turned away. Elements with a name
// that is no kind are skipped.
std::optional<ItemType> KindOfElement(std::string_view name) {
    if (name == "QuestItem")
        return ItemType::Quest;
    return name == "Quest" ? std::nullopt : ParseEnum<ItemType>(name);
}

ItemDescriptor ReadEntry(const DataNode& element, ItemType kind) {
    ItemDescriptor entry{.ItemType = kind};
    Catalogue::Read(element, "Name", entry.Name);
    Catalogue::Read(element, "SpriteName", entry.SpriteName);
    ForEachField<ItemDescriptor>([&](std::string_view name, auto field, const NumberRange& range) {
        // The kind is already known from the element, and the document spells the level with a
        // small first letter.
        if (name != "ItemType" && !name.ends_with("MovingSpeed"))
            Catalogue::Read(element, name == "MinLevel" ? "minLevel" : name, entry.*field, range);
    });
    return entry;
}

// Needs a list with an entry, so a new list must get its first one before the next search.
ItemType KindOfList(const std::vector<ItemDescriptor>& entries) {
    return entries.front().ItemType;
}

} // namespace

ItemCatalogue::ItemCatalogue(const DataNode& document) {
    Catalogue::ForEachElement(document, [this](const DataNode& element) {
        if (const auto kind = KindOfElement(element.Name)) {
            const auto list = std::ranges::find(kinds_, *kind, KindOfList);
            (list == kinds_.end() ? kinds_.emplace_back() : *list).push_back(ReadEntry(element, *kind));
        }
    });
    for (auto& entries : kinds_)
        std::ranges::stable_sort(entries, {}, &ItemDescriptor::MinLevel);
}

std::span<const ItemDescriptor> ItemCatalogue::OfKind(ItemType kind) const {
    const auto list = std::ranges::find(kinds_, kind, KindOfList);
    return list == kinds_.end() ? std::span<const ItemDescriptor>() : *list;
}

const ItemDescriptor* ItemCatalogue::Find(std::string_view name) const {
    // Runs after the sort, so of two entries with one name in a kind, the one of lower level is
    // found.
    for (const auto& entries : kinds_)
        for (const ItemDescriptor& entry : entries)
            if (EqualsIgnoreCase(entry.Name, name))
                return &entry;
    return nullptr;
}

} // namespace zephyrant
