/*
 * Decides what the hero wears, sells, buys and learns, and carries it out by clicking through the
 * game's panels. Everything rests on Worth, a single number for an item, and on Gain, which
 * compares it with what is worn in the same slot. Dress equips whatever gains and then trains;
 * Trade sells what does not gain before it buys, so that the gold and the free slots are there for
 * the store.
 */
#include "play/player/Outfitter.h"

#include "abilities/model/CreatureAbilityController.h"
#include "core/model/HudObjects.h"
#include "items/model/InventorySlots.h"
#include "items/view/InventoryView.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

using enum WeaponAnimationType;

/// By this much an item must beat the one it replaces to be worth its price.
constexpr float WorthBuying = 1.15f;
/// Of the purse, for any one ability.
constexpr float AbilityBudget = 0.5f;

/// For slots 1 to 3.
std::array<const char*, 3> AbilitiesFor(WeaponAnimationType style) {
    switch (style) {
    case Hammer:
        return {"CrushingStrike", "CrushingWave", "ExecuteEnemy"};
    case Sword:
        return {"PowerStrike", "Bleeding", "RingOfBlades"};
    case Shield:
        return {"PowerStrike", "Bleeding", "ShieldWall"};
    case Gauntlet:
        return {"DefensiveTurret", "EnergyGrenade", "EnergyShot"};
    default:
        return {"PowerShot", "PikeShot", "LazerShot"};
    }
}

// These are bought but not put into a slot.
constexpr const char* Passives[] = {"Medicine", "Acceleration", "Luck"};

/// In points of health, roughly.
float Worth(const ItemPtr& item) {
    if (!item || !item->CreatureProperties())
        return 0;
    const CreaturePropertiesViewModel& bonus = *item->CreatureProperties();
    // Damage 5 and defence 10 make 50 points. A critical chance of 0.05 adds 5 and science 8 adds
    // 2, for 57 in all.
    const int points = 8 * bonus.Damage() + bonus.Defence() + bonus.MaxHealth() + bonus.Strength() + bonus.Dexterity();
    const float shares =
        bonus.AttackRate() + bonus.BlockChance() + bonus.ParryChance() + bonus.CriticalChance() + 2 * bonus.LifeSteal();
    return static_cast<float>(points) + 100 * shares + static_cast<float>(bonus.Science() + bonus.MaxEnergy()) / 4;
}

ItemPtr Worn(std::string_view slot) {
    return InventorySlots(MyCharacterViewModel::Instance()).Get(slot);
}

} // namespace

// An empty result means that this style has no use for the item. The shield style takes a sword in
// the left slot and a shield in the right; for other styles shields have no slot.
std::string_view Outfitter::SlotFor(const AbstractItemViewModel& item) const {
    if (const auto* weapon = dynamic_cast<const WeaponViewModel*>(&item)) {
        const WeaponAnimationType kind = weapon->WeaponAnimationType();
        if (kind == Shield)
            return style_ == Shield ? "WeaponRight" : "";
        return kind == (style_ == Shield ? Sword : style_) ? "WeaponLeft" : "";
    }
    // The other slots are named after the kind that they hold.
    const auto slots = InventorySlots::EquipmentNames();
    const auto slot = std::ranges::find(slots, EnumName(item.ItemType()));
    return slot == slots.end() ? "" : *slot;
}

float Outfitter::Gain(const ItemPtr& item) const {
    const std::string_view slot = item ? SlotFor(*item) : "";
    if (slot.empty())
        return 0;
    // A weapon of another class counts for nothing.
    const ItemPtr worn = Worn(slot);
    return Worth(item) - (worn && SlotFor(*worn) == slot ? Worth(worn) : 0);
}

// Also compares with carried items that could be worn by the time this one can, and keeps the
// smallest gain. An item worth 60 against 40 worn and 55 carried gains 5, not 20. This also stops
// Buy from taking the same thing twice.
float Outfitter::GainFromBuying(const ItemPtr& item) const {
    float gain = Gain(item);
    for (const ItemPtr& carried : HeroState().Backpack)
        if (carried && SlotFor(*carried) == SlotFor(*item) &&
            carried->MinLevel() <= std::max(item->MinLevel(), HeroState().Level()))
            gain = std::min(gain, Worth(item) - Worth(carried));
    return gain;
}

bool Outfitter::CanWear(const ItemPtr& item) const {
    const WeaponPtr& inHand = HeroState().CreatureEquipment()->WeaponLeft();
    // A right-hand item needs a weapon of the left-hand type already in hand, so a shield may have
    // to wait until the sword is on.
    const bool wouldDisarm = SlotFor(*item) == "WeaponRight" && !IsWeaponOfType(inHand, WeaponType::LeftHand);
    return item->MinLevel() <= HeroState().Level() && !wouldDisarm;
}

void Outfitter::Dress() {
    const auto& backpack = HeroState().Backpack;
    const auto isBetter = [this](const ItemPtr& item) { return Gain(item) > 0 && CanWear(item); };
    // Avoids opening the inventory, and training, when there is nothing to change.
    if (std::ranges::none_of(backpack, isBetter))
        return;
    Hands::LetGo();
    hands_.Click("InventoryButton");
    // Searches from the start each time, because equipping changes the backpack and may make
    // another item wearable or no longer better.
    for (auto next = backpack.begin(); (next = std::ranges::find_if(backpack, isBetter)) != backpack.end();) {
        const ItemPtr item = *next;
        hands_.Click("Inventory/" + InventorySlots::SlotName(next - backpack.begin()));
        hands_.Click(fmt::format("Inventory/{}", SlotFor(*item)));
        // Without this check a refused item would be found again and the loop would not end.
        if (Worn(SlotFor(*item)) != item)
            throw Stuck("the inventory refuses to equip " + item->Name());
    }
    hands_.ClosePanels();
    Train();
}

// Expects the merchant's panel to be open already. It is opened again with Use between selling and
// buying.
void Outfitter::Trade() {
    // The merchant's panel closes when either of its choices opens.
    hands_.Click("BuySell/SellButton");
    Sell();
    hands_.ClosePanels();
    hands_.Press("Use");
    hands_.Click("BuySell/BuyButton");
    Buy();
    hands_.ClosePanels();
}

void Outfitter::Sell() {
    const auto& backpack = HeroState().Backpack;
    for (std::size_t slot = 0; slot < backpack.Count(); ++slot) {
        // An item with no slot for this style has a gain of 0, so it is sold too. Quest items
        // stay.
        if (backpack[slot] && backpack[slot]->ItemType() != ItemType::Quest && Gain(backpack[slot]) <= 0) {
            hands_.Click("Sell/" + InventorySlots::SlotName(slot));
            hands_.Click("Sell/DeleteButton");
        }
    }
}

/// The store seldom has the right weapon, so one of the next level is bought ahead.
void Outfitter::Buy() {
    InventoryView& store = *HudObjects::Find<InventoryView>("Buy");
    // Stops with one slot still free, which IsWorthTaking needs for picking up ordinary items.
    while (std::ranges::count(HeroState().Backpack, nullptr) > 1) {
        std::string best;
        float most = 0;
        for (std::size_t number = 0; number < StoreStock::Size; ++number) {
            const ItemPtr item = store.ItemIn(InventorySlots::SlotName(number));
            const int levelsAhead = item && item->ItemType() == ItemType::Weapon ? 1 : 0;
            if (!item || item->Price() > HeroState().Gold() || item->MinLevel() > HeroState().Level() + levelsAhead)
                continue;
            const float gain = GainFromBuying(item);
            // Worth minus gain is the value replaced. At a worth of 60, a gain of 10 passes, as
            // 1.15 * 50 is 57.5, but a gain of 5 does not, as 1.15 * 55 is 63.25.
            if (gain > most && Worth(item) > WorthBuying * (Worth(item) - gain)) {
                most = gain;
                best = InventorySlots::SlotName(number);
            }
        }
        if (best.empty())
            return;
        // Gold and backpack have changed after this, so the next round weighs the whole stock
        // anew.
        hands_.Click("Buy/" + best);
        hands_.Click("Buy/DeleteButton");
    }
}

void Outfitter::Train() {
    const auto pick = [this](const char* name) {
        if (!HudObjects::IsOpen("AbilitiesMenu"))
            hands_.Click("AbilitiesButton");
        hands_.Click(fmt::format("AbilitiesMenu/{}", name));
    };
    const auto acquire = [&](const char* name) {
        AbilityPtr ability = CreatureAbilityController::FindAbility(name);
        // Read anew for each ability: with 1000 gold one may cost 500, and after spending 400 the
        // next may cost 300.
        const float budget = AbilityBudget * static_cast<float>(HeroState().Gold());
        if (!ability->IsPurchased() && static_cast<float>(ability->Descriptor().GoldCost) <= budget) {
            pick(name);
            hands_.Click("AbilitiesMenu/Buy");
        }
        // Returned even if it was not bought; the caller checks whether it can be selected.
        return ability;
    };
    const MyCharacterViewModel& hero = HeroState();
    const AbilityPtr slotted[] = {hero.Ability1(), hero.Ability2(), hero.Ability3()};
    for (int slot = 0; const char* name : AbilitiesFor(style_)) {
        const AbilityPtr ability = acquire(name);
        // The increment moves slot on to the number from 1 to 3 that the button's name needs
        // below.
        if (slotted[slot++] != ability && ability->IsAbilitySelectable(hero.GetWeaponAnimationType())) {
            pick(name);
            hands_.Click(fmt::format("AbilitiesMenu/Ability{}", slot));
        }
    }
    // Passives come last, so they get only what the slotted abilities have left in the purse.
    for (const char* name : Passives)
        acquire(name);
    hands_.ClosePanels();
}

} // namespace zephyrant::player
