#include "core/view/TutorialChain.h"

#include "abilities/model/CreatureAbilityController.h"
#include "abilities/view/AbilitiesMenuView.h"
#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/CreatureEquipmentViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/view/AbstractItemView.h"
#include "items/view/InventoryView.h"
#include "kits/widgets/GUIEffects.h"
#include "platform/online/Analytics.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

namespace {

namespace Terms = ScriptLocalization::Tutorial;

/// Real seconds before each step.
constexpr double Gap = 0.5;
/// Far beyond 1, so that the control is opaque whatever fades it.
constexpr float HighlightAlpha = 255;
constexpr Vec2 FlingToVillage{1350, -1350};
constexpr const char* FirstAbility = "PowerShot";
constexpr const char* WeaponSlot = "WeaponLeft";
constexpr const char* InventoryButton = "MenuButtons/InventoryButton";
constexpr const char* AbilitiesButton = "MenuButtons/AbilitiesButton";

MyCharacterViewModel& Hero() {
    return MyCharacterViewModel::Instance();
}

/// The first one in the backpack, or null.
ItemPtr WeaponCarried() {
    const auto isWeapon = [](const ItemPtr& item) {
        return dynamic_cast<const WeaponViewModel*>(item.get()) != nullptr;
    };
    const auto found = std::find_if(Hero().Backpack.begin(), Hero().Backpack.end(), isWeapon);
    return found == Hero().Backpack.end() ? nullptr : *found;
}

bool CarriesWeapon() {
    return WeaponCarried() != nullptr;
}

/// The name of the inventory's button for the backpack slot that holds it; empty when it is not in the backpack.
std::string BackpackSlotOf(const ItemPtr& item) {
    const auto found = std::find(Hero().Backpack.begin(), Hero().Backpack.end(), item);
    if (!item || found == Hero().Backpack.end())
        return {};
    return "Slot" + std::to_string(found - Hero().Backpack.begin());
}

bool HasSelectedInInventory(const ItemPtr& item) {
    const auto* inventory = HudObjects::Find<InventoryView>("Inventory");
    const std::string slot = BackpackSlotOf(item);
    return inventory && inventory->Object().IsActive() && !slot.empty() && inventory->GetSelectedSlot() == slot;
}

AbilityPtr FirstAbilityOwned() {
    return CreatureAbilityController::FindAbility(FirstAbility);
}

/// The ability picked in the open menu; null for none.
AbilityPtr PickedAbility() {
    const auto* menu = HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu");
    return menu && menu->Object().IsActive() ? menu->SelectedAbility() : nullptr;
}

/// Bought, and picked in the open menu: what there is to do about an ability that the player owns already.
bool HasPickedOwnedAbility(const AbilityPtr& ability) {
    return ability->IsPurchased() && PickedAbility() == ability;
}

bool Wears(const ItemPtr& item) {
    const CreatureEquipmentViewModel& equipment = *Hero().CreatureEquipment();
    return item && (equipment.WeaponLeft() == item || equipment.WeaponRight() == item);
}

/// What attacks: without it the hero cannot fight.
bool HoldsWeapon() {
    return Hero().CreatureEquipment()->WeaponLeft() != nullptr;
}

/// 1 to `lastSlot`, or 0 when they are all empty.
int FirstFilledAbilitySlot(int lastSlot) {
    for (int slot = 1; slot <= lastSlot; ++slot)
        if (Hero().AbilitySlot(slot)())
            return slot;
    return 0;
}

bool IsFirstQuestFinished() {
    return ZEFGameViewModel::Instance().Quests[0]->Finished();
}

std::function<bool()> Opened(const char* panel) {
    return [panel] { return HudObjects::IsOpen(panel); };
}

std::function<bool()> Pressed(const char* action) {
    return [action] { return KernelComponent::GetButtonDown(action); };
}

template <class... Path>
std::vector<std::string> PathsOf(Path... paths) {
    return {std::string(paths)...};
}

template <class... Path>
std::function<std::vector<std::string>()> Always(Path... paths) {
    return [controls = PathsOf(paths...)] { return controls; };
}

/// Those that have a button on the HUD, as paths below the ability menu.
std::vector<std::string> AbilitySlots() {
    return {"Ability1", "Ability2", "Ability3"};
}

std::vector<std::string> Below(const std::string& panel, const std::vector<std::string>& controls) {
    std::vector<std::string> paths;
    for (const std::string& control : controls)
        paths.push_back(panel + "/" + control);
    return paths;
}

/// The panel's controls while it is open; the button that opens it while it is not.
std::vector<std::string> InPanel(const std::string& panel, const char* opener,
                                 const std::vector<std::string>& controls) {
    return HudObjects::IsOpen(panel) ? Below(panel, controls) : std::vector<std::string>{opener};
}

/// The way to put on a weapon from the backpack: the inventory, the weapon's slot, then the weapon slot.
std::vector<std::string> WayToWear(const ItemPtr& weapon) {
    return InPanel("Inventory", InventoryButton,
                   PathsOf(HasSelectedInInventory(weapon) ? std::string(WeaponSlot) : BackpackSlotOf(weapon)));
}

} // namespace

void TutorialChain::ShowTutorial() {
    SceneObject& level = Object();
    questTrigger_ = level.Require("MrQuozi/QuestTrigger").RequireComponent<BoxCollider>();
    chest_ = level.Require("Chest").RequireComponent<BoxCollider>();
    alienGuard_ = level.Require("AlienGuard");
    chest_->SetEnabled(false);
    alienGuard_->SetActive(false);

    tutorialProgress_ = 0;
    SetTutorialProgress();
    StartRoutine(Run());
}

void TutorialChain::OnDestroy() {
    StopAllRoutines();
    ResetTutorialButtonEffects();
    if (std::exchange(isHintShown_, false))
        GlobalGameService::SetText("");
    loot_ = nullptr;
}

// Each step is held by name: GCC does not keep a braced temporary alive across a co_await.
Routine TutorialChain::Run() {
    // Not sooner: the trigger switches itself on when its view is bound, at the start of the scene's first frame.
    co_await NextFrame();
    questTrigger_->SetEnabled(false);

    const Step move{Terms::MoveTutorial, Always("Moves/LeftButton", "Moves/RightButton"),
                    [] { return KernelComponent::GetAxis("Horizontal") != 0; }};
    co_await Teach(move);
    const Step jump{Terms::JumpTutorial, Always("Abilities/JumpButton"), Pressed("Jump")};
    co_await Teach(jump);

    co_await Begin(Terms::LootTutorial);
    if (CarriesWeapon()) {
        co_await EndEarly();
        co_return;
    }
    chest_->SetEnabled(true);
    const Step loot{Terms::LootTutorial, Always("Moves/ActionButton"), CarriesWeapon};
    co_await Finish(loot);
    loot_ = WeaponCarried();

    co_await TeachEquipping();
    co_await TeachAbilities();
    co_await TeachFighting();
    co_await TeachQuests();
}

Routine TutorialChain::TeachEquipping() {
    const Step open{Terms::InventoryTutorial, Always(InventoryButton), Opened("Inventory")};
    co_await Teach(open);

    // The slot that the loot is in: the hero's own kit may fill the ones before it, and the player may move it. Once it
    // has left the backpack, the steps about it have nothing left to teach.
    const auto isGone = [this] { return BackpackSlotOf(loot_).empty(); };
    const Step select{
        .Term = Terms::SelectWeaponTutorial,
        .Controls = [this] { return InPanel("Inventory", InventoryButton, PathsOf(BackpackSlotOf(loot_))); },
        .IsDone = [this] { return HasSelectedInInventory(loot_); },
        .IsOutOfReach = isGone};
    co_await Teach(select);
    for (int press = 0; press < 2 && !isGone() && HudObjects::IsOpen("Inventory"); ++press)
        HudObjects::Find<InventoryView>("Inventory")->ButtonPressed(BackpackSlotOf(loot_));

    const Step wear{.Term = Terms::EquipmentTutorial,
                    .Controls = [this] { return WayToWear(loot_); },
                    .IsDone = [this] { return Wears(loot_); },
                    .IsOutOfReach = isGone,
                    .Marked = Below("Inventory", PathsOf(WeaponSlot))};
    co_await Teach(wear);
}

Routine TutorialChain::TeachAbilities() {
    const Step open{Terms::OpenAbilitiesTutorial, Always(AbilitiesButton), Opened("AbilitiesMenu")};
    co_await Teach(open);

    // A new hero owns the first ability already, so what there is to do is to pick it; "Buy" is pointed out only for a
    // hero who does not own it yet, once it is picked, since for an owned one it does nothing.
    const Step pick{Terms::BuyAbilitiesTutorial,
                    [] {
                        const AbilityPtr ability = FirstAbilityOwned();
                        const bool isToBuy = PickedAbility() == ability && !ability->IsPurchased();
                        return InPanel("AbilitiesMenu", AbilitiesButton, PathsOf(isToBuy ? "Buy" : FirstAbility));
                    },
                    [] { return HasPickedOwnedAbility(FirstAbilityOwned()); }};
    co_await Teach(pick);
    for (int click = 0; click < 2 && HudObjects::IsOpen("AbilitiesMenu"); ++click)
        HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu")->ButtonClicked(FirstAbility);

    // And it has a slot already, so the step waits for the player to put an ability into one: it points out the slots
    // once the ability is picked, the ability before. The ability fits only weapons of its kind.
    bool isPlaced = false;
    std::vector<Subscription> slots;
    for (int slot = 1; slot <= MyCharacterViewModel::AbilitySlotCount; ++slot)
        slots.push_back(Hero().AbilitySlot(slot).Subscribe([&](const AbilityPtr& ability) { isPlaced |= !!ability; }));
    const Step place{
        .Term = Terms::SelectAbilitiesTutorial,
        .Controls =
            [] {
                const bool isPicked = PickedAbility() == FirstAbilityOwned();
                return InPanel("AbilitiesMenu", AbilitiesButton, isPicked ? AbilitySlots() : PathsOf(FirstAbility));
            },
        .IsDone = [&] { return isPlaced; },
        .IsOutOfReach = [] { return !FirstAbilityOwned()->IsAbilitySelectable(Hero().GetWeaponAnimationType()); },
        .Marked = Below("AbilitiesMenu", AbilitySlots())};
    co_await Teach(place);
}

Routine TutorialChain::TeachFighting() {
    co_await Begin(Terms::CombatTutorial);
    alienGuard_->SetActive(true);
    // Without a weapon in hand the hero cannot fight, and is shown how to put one on from the backpack.
    const Step fight{.Term = Terms::CombatTutorial,
                     .Controls =
                         [] {
                             constexpr int SlotsWithButtons = 3;
                             if (!HoldsWeapon())
                                 return WayToWear(WeaponCarried());
                             const int slot = FirstFilledAbilitySlot(SlotsWithButtons);
                             return slot ? PathsOf("Abilities/AttackButton",
                                                   fmt::format("Abilities/Ability{}Button", slot))
                                         : PathsOf("Abilities/AttackButton");
                         },
                     .IsDone = [before = Hero().Experience()] { return Hero().Experience() != before; },
                     .IsOutOfReach = [] { return !HoldsWeapon() && !CarriesWeapon(); }};
    co_await Finish(fight);

    const Step heal{Terms::HealTutorial, Always("MedKit"), Pressed("Heal")};
    co_await Teach(heal);
}

Routine TutorialChain::TeachQuests() {
    const Step open{Terms::OpenQuestLogTutorial, Always("MenuButtons/QuestlogButton"), Opened("Quests")};
    co_await Teach(open);

    co_await Begin(Terms::TalkTutorial);
    questTrigger_->SetEnabled(true);
    const Step talk{Terms::TalkTutorial, Always("Moves/ActionButton"), IsFirstQuestFinished};
    co_await Finish(talk);

    co_await Begin(Terms::OpenGameMapTutorial);
    SceneFlowService::UnlockScene(SceneNames::Village, true);
    const Step openMap{Terms::OpenGameMapTutorial, Always("PortalButton"), Opened("WorldMap")};
    co_await Finish(openMap);
    if (auto* map = HudObjects::Find("WorldMap")->GetComponentInChildren<ScrollView>())
        map->Velocity = FlingToVillage;

    const Step travel{Terms::TravelTutorial,
                      [] { return InPanel("WorldMap", "PortalButton", PathsOf("Content/WorldMapContent/Village")); },
                      [] { return ZEFGameViewModel::Instance().IsTutorialCompleted(); }};
    co_await Teach(travel);
}

Routine TutorialChain::EndEarly() {
    ResetTutorialButtonEffects();
    GlobalGameService::SetText("");
    isHintShown_ = false;
    if (!IsFirstQuestFinished())
        questTrigger_->SetEnabled(true);
    co_await WaitUntil(IsFirstQuestFinished);
    SceneFlowService::UnlockScene(SceneNames::Village, true);
}

Routine TutorialChain::Teach(const Step& step) {
    co_await Begin(step.Term);
    co_await Finish(step);
}

Routine TutorialChain::Begin(ScriptLocalization::Term term) {
    co_await WaitRealSeconds(Gap);
    SetTutorialProgress();
    GlobalGameService::SetText(term);
    isHintShown_ = true;
}

Routine TutorialChain::Finish(const Step& step) {
    // Tested at once, so that a step which the starting kit satisfies does not flash up for a frame.
    while (!step.IsDone() && !step.IsOutOfReach()) {
        if (std::vector<std::string> controls = step.Controls(); controls != pointedOut_) {
            ResetTutorialButtonEffects();
            for (const std::string& path : controls)
                SetTuturialButtonEffect(path, std::ranges::find(step.Marked, path) != step.Marked.end());
            pointedOut_ = std::move(controls);
        }
        co_await NextFrame();
    }
    ResetTutorialButtonEffects();
    GlobalGameService::SetText("");
    isHintShown_ = false;
}

void TutorialChain::SetTutorialProgress() {
    Analytics::Instance().CustomEvent(
        "TutorialProgress", {{"Progress", tutorialProgress_++}, {"Time", static_cast<float>(GameClock().Time())}});
}

void TutorialChain::SetTuturialButtonEffect(std::string_view path, bool isMarked) {
    auto* button = HudObjects::Find<Button>(path);
    if (!button)
        return;
    effects_.push_back({button, button->Colors});
    button->Colors.Normal.A = HighlightAlpha;
    button->Object().AddComponent<GUIEffects>([](GUIEffects& effect) {
        effect.IgnoreTimeScale = effect.IsClickable = effect.IsDestroyOnDismiss = true;
        effect.IsPopUp = effect.IsBounceBackScaleEffect = true;
        effect.IsRotation = effect.IsContinuosRotation = effect.AxisZ = true;
    });
    if (isMarked)
        button->RequireComponent<Image>().OverrideSprite = AbstractItemView::LoadSubSprite("Armors", "Notify");
    button->Object().SetActive(true);
    button->SetEnabled(true);
    button->Interactable = true;
}

void TutorialChain::ResetTutorialButtonEffects() {
    pointedOut_.clear();
    for (const auto& [button, colors] : std::exchange(effects_, {})) {
        if (!button)
            continue;
        if (auto* effect = button->GetComponent<GUIEffects>())
            effect->DestroyNow();
        if (auto* image = button->GetComponent<Image>())
            image->OverrideSprite = {};
        button->Colors = colors;
    }
}

} // namespace zephyrant
