#include "items/model/ItemCatalogue.h"

#include "core/model/Catalogue.h"

namespace zephyrant {

namespace {

std::optional<ItemType> KindOfElement(std::string_view name) {
    if (name == "QuestItem")
        return ItemType::Quest;
    return name == "Quest" ? std::nullopt : ParseEnum<ItemType>(name);
}

template <class T>
void ReadBounds(const DataNode& element, const std::string& stat, T& min, T& max) {
    Catalogue::Read(element, "Min" + stat, min);
    Catalogue::Read(element, "Max" + stat, max);
}

ItemDescriptor ReadEntry(const DataNode& element, ItemType kind) {
    ItemDescriptor entry{.ItemType = kind};
    Catalogue::Read(element, "Name", entry.Name);
    Catalogue::Read(element, "ItemQuality", entry.ItemQuality);
    Catalogue::Read(element, "minLevel", entry.MinLevel);
    Catalogue::Read(element, "SpriteName", entry.SpriteName);
    Catalogue::Read(element, "Price", entry.Price);
    Catalogue::Read(element, "WeaponType", entry.WeaponType);
    Catalogue::Read(element, "WeaponAttackType", entry.WeaponAttackType);
    Catalogue::Read(element, "WeaponAnimationType", entry.WeaponAnimationType);
    ReadBounds(element, "Strength", entry.MinStrength, entry.MaxStrength);
    ReadBounds(element, "Dexterity", entry.MinDexterity, entry.MaxDexterity);
    ReadBounds(element, "Science", entry.MinScience, entry.MaxScience);
    ReadBounds(element, "Defence", entry.MinDefence, entry.MaxDefence);
    ReadBounds(element, "Damage", entry.MinDamage, entry.MaxDamage);
    ReadBounds(element, "Health", entry.MinHealth, entry.MaxHealth);
    ReadBounds(element, "Energy", entry.MinEnergy, entry.MaxEnergy);
    ReadBounds(element, "CriticalChance", entry.MinCriticalChance, entry.MaxCriticalChance);
    ReadBounds(element, "CriticalDamage", entry.MinCriticalDamage, entry.MaxCriticalDamage);
    ReadBounds(element, "BlockChance", entry.MinBlockChance, entry.MaxBlockChance);
    ReadBounds(element, "ParryChance", entry.MinParryChance, entry.MaxParryChance);
    ReadBounds(element, "LifeSteal", entry.MinLifeSteal, entry.MaxLifeSteal);
    ReadBounds(element, "AttackRate", entry.MinAttackRate, entry.MaxAttackRate);
    return entry;
}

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
    for (const auto& entries : kinds_)
        for (const ItemDescriptor& entry : entries)
            if (EqualsIgnoreCase(entry.Name, name))
                return &entry;
    return nullptr;
}

} // namespace zephyrant
