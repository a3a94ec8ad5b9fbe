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
#include "platform/scene/World.h"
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

/// Bought, and picked in the open menu: what there is to do about an ability that the player owns already.
bool HasPickedOwnedAbility(const char* name) {
    const auto* menu = HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu");
    const AbilityPtr ability = CreatureAbilityController::FindAbility(name);
    return ability->IsPurchased() && menu && menu->Object().IsActive() && menu->SelectedAbility() == ability;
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

} // namespace

void TutorialChain::ShowTutorial() {
    SceneObject& level = Service<World>().Require(SceneNames::Wreckage);
    questTrigger_ = level.Require("MrQuozi/QuestTrigger").RequireComponent<BoxCollider>();
    chest_ = level.Require("Chest").RequireComponent<BoxCollider>();
    alienGuard_ = level.Require("AlienGuard");
    chest_->SetEnabled(false);
    alienGuard_->SetActive(false);

    tutorialProgress_ = 0;
    SetTutorialProgress();
    StartRoutine(Run());
}

void TutorialChain::ClearTutorial() {
    StopAllRoutines();
    ResetTutorialButtonEffects();
    loot_ = nullptr;
}

Routine TutorialChain::Run() {
    // Not sooner: the trigger switches itself on when its view is bound, at the start of the scene's first frame.
    co_await NextFrame();
    questTrigger_->SetEnabled(false);

    co_await Teach(Terms::MoveTutorial, {"Moves/LeftButton", "Moves/RightButton"},
                   [] { return KernelComponent::GetAxis("Horizontal") != 0; });
    co_await Teach(Terms::JumpTutorial, {"Abilities/JumpButton"}, Pressed("Jump"));

    co_await Begin(Terms::LootTutorial, {"Moves/ActionButton"});
    if (CarriesWeapon()) {
        co_await EndEarly();
        co_return;
    }
    chest_->SetEnabled(true);
    co_await Finish(CarriesWeapon);
    loot_ = WeaponCarried();

    co_await TeachEquipping();
    co_await TeachAbilities();
    co_await TeachFighting();
    co_await TeachQuests();
}

Routine TutorialChain::TeachEquipping() {
    co_await Teach(Terms::InventoryTutorial, {"MenuButtons/InventoryButton"}, Opened("Inventory"));

    // The slot that the loot went to; the hero's own kit may fill the ones before it. A step that the player has done
    // already, or made impossible by throwing the loot away, is passed at once.
    co_await Begin(Terms::SelectWeaponTutorial, {});
    if (const std::string slot = BackpackSlotOf(loot_); !slot.empty())
        SetTuturialButtonEffect("Inventory/" + slot);
    co_await Finish([this] { return HasSelectedInInventory(loot_) || BackpackSlotOf(loot_).empty(); });
    for (int press = 0; press < 2 && !BackpackSlotOf(loot_).empty(); ++press)
        HudObjects::Find<InventoryView>("Inventory")->ButtonPressed(BackpackSlotOf(loot_));

    co_await Begin(Terms::EquipmentTutorial, {"Inventory/WeaponLeft"});
    MarkHighlightedControls();
    co_await Finish([this] { return BackpackSlotOf(loot_).empty(); });
}

Routine TutorialChain::TeachAbilities() {
    co_await Teach(Terms::OpenAbilitiesTutorial, {"MenuButtons/AbilitiesButton"}, Opened("AbilitiesMenu"));

    // A new hero owns the first ability already, so what there is to do is to pick it.
    co_await Teach(Terms::BuyAbilitiesTutorial, {"AbilitiesMenu/PowerShot", "AbilitiesMenu/Buy"},
                   [] { return HasPickedOwnedAbility(FirstAbility); });
    for (int click = 0; click < 2; ++click)
        HudObjects::Find<AbilitiesMenuView>("AbilitiesMenu")->ButtonClicked(FirstAbility);

    // And it has a slot already, so the step waits for the player to put an ability into one.
    co_await Begin(Terms::SelectAbilitiesTutorial,
                   {"AbilitiesMenu/Ability1", "AbilitiesMenu/Ability2", "AbilitiesMenu/Ability3"});
    MarkHighlightedControls();
    bool isPlaced = false;
    std::vector<Subscription> slots;
    for (int slot = 1; slot <= MyCharacterViewModel::AbilitySlotCount; ++slot)
        slots.push_back(Hero().AbilitySlot(slot).Subscribe([&](const AbilityPtr& ability) { isPlaced |= !!ability; }));
    co_await Finish([&] { return isPlaced; });
}

Routine TutorialChain::TeachFighting() {
    constexpr int SlotsWithButtons = 3;
    co_await Begin(Terms::CombatTutorial, {"Abilities/AttackButton"});
    alienGuard_->SetActive(true);
    if (const int slot = FirstFilledAbilitySlot(SlotsWithButtons))
        SetTuturialButtonEffect(fmt::format("Abilities/Ability{}Button", slot));
    co_await Finish([before = Hero().Experience()] { return Hero().Experience() != before; });

    co_await Teach(Terms::HealTutorial, {"MedKit"}, Pressed("Heal"));
}

Routine TutorialChain::TeachQuests() {
    co_await Teach(Terms::OpenQuestLogTutorial, {"MenuButtons/QuestlogButton"}, Opened("Quests"));

    co_await Begin(Terms::TalkTutorial, {"Moves/ActionButton"});
    questTrigger_->SetEnabled(true);
    co_await Finish(IsFirstQuestFinished);

    co_await Begin(Terms::OpenGameMapTutorial, {});
    SceneFlowService::UnlockScene(SceneNames::Village, true);
    SetTuturialButtonEffect("PortalButton");
    co_await Finish(Opened("WorldMap"));
    if (auto* map = HudObjects::Find("WorldMap")->GetComponentInChildren<ScrollView>())
        map->Velocity = FlingToVillage;

    co_await Teach(Terms::TravelTutorial, {"WorldMap/Content/WorldMapContent/Village"},
                   [] { return ZEFGameViewModel::Instance().IsTutorialCompleted(); });
}

Routine TutorialChain::EndEarly() {
    ResetTutorialButtonEffects();
    GlobalGameService::SetText("");
    if (!IsFirstQuestFinished())
        questTrigger_->SetEnabled(true);
    co_await WaitUntil(IsFirstQuestFinished);
    SceneFlowService::UnlockScene(SceneNames::Village, true);
}

Routine TutorialChain::Teach(ScriptLocalization::Term term, Controls controls, std::function<bool()> isDone) {
    co_await Begin(term, controls);
    co_await Finish(std::move(isDone));
}

Routine TutorialChain::Begin(ScriptLocalization::Term term, Controls controls) {
    co_await WaitRealSeconds(Gap);
    SetTutorialProgress();
    GlobalGameService::SetText(term());
    for (const char* path : {controls.First, controls.Second, controls.Third})
        if (path)
            SetTuturialButtonEffect(path);
}

Routine TutorialChain::Finish(std::function<bool()> isDone) {
    // Tested at once, so that a step which the starting kit satisfies does not flash up for a frame.
    co_await WaitUntil(std::move(isDone));
    ResetTutorialButtonEffects();
    GlobalGameService::SetText("");
}

void TutorialChain::SetTutorialProgress() {
    Analytics::Instance().CustomEvent(
        "TutorialProgress", {{"Progress", tutorialProgress_++}, {"Time", static_cast<float>(GameClock().Time())}});
}

void TutorialChain::SetTuturialButtonEffect(std::string_view path) {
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
    button->Object().SetActive(true);
    button->SetEnabled(true);
    button->Interactable = true;
}

void TutorialChain::MarkHighlightedControls() {
    for (const Highlight& highlight : effects_)
        highlight.First->RequireComponent<Image>().OverrideSprite = AbstractItemView::LoadSubSprite("Armors", "Notify");
}

void TutorialChain::ResetTutorialButtonEffects() {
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
