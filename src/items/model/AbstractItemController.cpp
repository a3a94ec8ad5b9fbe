/*
 * Turns catalogue entries into live items. A name is looked up in the catalogue, and a random draw
 * picks from a kind's list sorted by level; both then pass through the same step, which makes an
 * object of the right class and fills it from the entry. Gold takes a separate path, since it
 * needs only a count. The catalogue is loaded when first needed and then kept for every later
 * call.
 */
#include "items/model/AbstractItemController.h"

#include "core/model/Catalogue.h"
#include "creatures/model/CreaturePropertiesController.h"
#include "items/model/ItemControllers.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"

namespace zephyrant {

namespace {

// The space at the end belongs to the test: a name such as "Goldring" still goes to the catalogue.
constexpr std::string_view GoldPrefix = "Gold ";

// What a random draw may give. Quest items, gems and resources are left out.
constexpr ItemType EquipmentKinds[] = {ItemType::Amulet,    ItemType::Armor, ItemType::Boots,     ItemType::Helmet,
                                       ItemType::PowerRune, ItemType::Ring,  ItemType::Shoulders, ItemType::Weapon};

ItemPtr CreateWeapon(const ItemDescriptor& entry) {
    auto weapon = Service<Container>().Create<WeaponViewModel>();
    weapon->WeaponType = entry.WeaponType;
    weapon->WeaponAttackType = entry.WeaponAttackType;
    weapon->WeaponAnimationType = entry.WeaponAnimationType;
    return weapon;
}

// Gives an object of the kind's own class with only the weapon or quest details set. Gems and
// resources have no maker here and end as null.
ItemPtr CreateOfKind(const ItemDescriptor& entry) {
    const Container& container = Service<Container>();
    switch (entry.ItemType) {
    case ItemType::Weapon:
        return CreateWeapon(entry);
    case ItemType::Armor:
        return container.Create<ArmorViewModel>();
    case ItemType::Shoulders:
        return container.Create<ShouldersViewModel>();
    case ItemType::Helmet:
        return container.Create<HelmetViewModel>();
    case ItemType::Boots:
        return container.Create<BootsViewModel>();
    case ItemType::Amulet:
        return container.Create<AmuletViewModel>();
    case ItemType::Ring:
        return container.Create<RingViewModel>();
    case ItemType::PowerRune:
        return container.Create<PowerRuneViewModel>();
    case ItemType::Quest:
        return container.Create<QuestItemViewModel>(entry.Name);
    case ItemType::PowerGem:
    case ItemType::Resource:
        break;
    }
    return nullptr;
}

} // namespace

AbstractItemController& AbstractItemController::Instance() {
    return Service<Container>().Require<AbstractItemController>();
}

// Asking for the quest entries loads the catalogue, so a DataError can already arise here.
void AbstractItemController::Setup() {
    ControllerOf::Setup();
    for (const ItemDescriptor& entry : GetDescriptors(ItemType::Quest))
        Service<Container>().Register(CreateItem(entry), entry.Name);
}

const ItemCatalogue& AbstractItemController::Descriptors() {
    if (!descriptors_)
        ReadItemDescriptors();
    return *descriptors_;
}

void AbstractItemController::ReadItemDescriptors() {
    descriptors_.emplace(Catalogue::Load("ItemDescriptors"));
}

ItemPtr AbstractItemController::CreateItem(std::string_view name) {
    // Tested before the catalogue, so an entry whose name starts this way cannot be reached by
    // name. When no number follows the prefix, the result is null.
    if (EqualsIgnoreCase(name.substr(0, GoldPrefix.size()), GoldPrefix)) {
        const auto count = ParseInt(name.substr(GoldPrefix.size()));
        return count ? GameResourceController::CreateResource(GameResourceType::Gold, *count) : nullptr;
    }
    const ItemDescriptor* entry = Descriptors().Find(name);
    return entry ? CreateItem(*entry) : nullptr;
}

ItemPtr AbstractItemController::CreateItem(const ItemDescriptor& entry) {
    ItemPtr item = CreateOfKind(entry);
    if (!item)
        return nullptr;
    item->Name = entry.Name;
    item->SpriteName = entry.SpriteName;
    // Quest items keep the defaults for level, quality and price, and get no bonus.
    if (entry.ItemType != ItemType::Quest) {
        item->MinLevel = entry.MinLevel;
        item->ItemQuality = entry.ItemQuality;
        item->Price = entry.Price;
        item->CreatureProperties = CreaturePropertiesController::CreateCreatureProperties(entry);
    }
    return item;
}

// Draws the kind first and the entry second, so a kind with two entries comes up as often as one
// with fifty. Kinds without entries are dropped beforehand, as drawing one would give null while
// others could still give an item.
ItemPtr AbstractItemController::CreateRandomItem(int minLevel, int maxLevel) {
    std::vector<ItemType> kinds;
    for (const ItemType kind : EquipmentKinds)
        if (!GetDescriptors(kind).empty())
            kinds.push_back(kind);
    if (kinds.empty())
        return nullptr;
    return CreateRandomItem(kinds[GameRandom().Range(0, static_cast<int>(kinds.size()))], minLevel, maxLevel);
}

ItemPtr AbstractItemController::CreateRandomItem(ItemType kind, int minLevel, int maxLevel) {
    const auto entries = GetDescriptors(kind);
    if (entries.empty())
        return nullptr;
    // Both searches rely on the list being sorted by level. For levels 1, 5, 5, 9 and a window of
    // 4 to 6, `reaching` is at index 1 and `beyond` at 3, so the draw is from indexes 1 to 2.
    const auto reaching = std::ranges::lower_bound(entries, minLevel, {}, &ItemDescriptor::MinLevel);
    const auto beyond = std::ranges::upper_bound(entries, maxLevel, {}, &ItemDescriptor::MinLevel);
    // A window below every entry leaves `beyond` at the start; the floor of 0 then picks the
    // lowest entry instead of index -1.
    const int last = std::max(0, static_cast<int>(beyond - entries.begin()) - 1);
    // A window above every entry draws from the whole list, and one in a gap takes the entry below it.
    const int first = reaching == entries.end() ? 0 : std::min(static_cast<int>(reaching - entries.begin()), last);
    return CreateItem(entries[GameRandom().Range(first, last + 1)]);
}

std::shared_ptr<GameResourceViewModel> AbstractItemController::CreateGold(int creatureLevel, int killerLevel,
                                                                          float luck) {
    // Luck counts twice: it lifts the lower end of the roll and multiplies the result. Creature
    // and killer at level 5 with a luck of 0.5 roll 7.5 to 20, which makes about 11 to 30 gold.
    const float fortune = luck + 1;
    // Summed in 64 bits, as two large levels could overflow an int.
    const auto most = static_cast<float>(2 * (std::int64_t{creatureLevel} + killerLevel));
    const float roll = GameRandom().Range(static_cast<float>(creatureLevel) * fortune, most);
    return GameResourceController::CreateResource(GameResourceType::Gold, RoundToInt(fortune * roll));
}

ItemPtr AbstractItemController::CreateRandomItemOrGold(int creatureLevel, int killerLevel, float luck) {
    constexpr int Sides = 99;
    // Luck shortens the range from the top, where the gold lies. At a killer level of 10, rolls up
    // to 25 give an item: 26 chances in 99 without luck, and 26 in 79 with a luck of 0.2.
    const int roll = GameRandom().Range(0, TruncateToInt(double{Sides} - RoundToInt(luck * Sides)));
    // Without luck the highest roll is 98, so from a killer level of 47 on, gold no longer drops.
    if (roll > 2 * std::int64_t{killerLevel} + 5)
        return CreateGold(creatureLevel, killerLevel, luck);
    const auto level = static_cast<float>(creatureLevel);
    // A window of a fifth either way, cut to whole levels: 8 to 12 for a creature of level 10, 3
    // to 4 for one of level 4.
    return CreateRandomItem(TruncateToInt(level * 0.8f), TruncateToInt(level * 1.2f));
}

} // namespace zephyrant
