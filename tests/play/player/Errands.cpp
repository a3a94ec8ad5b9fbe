/*
 * Turns the contents of the current level into a list of goals for the player. FindErrands gathers
 * enemies and the zones found by a physics query, sorts them into kinds, and drops those for which
 * IsOpen is false. Places then gives the test for where the hero's feet must be to deal with one.
 */
#include "play/player/Errands.h"

#include "core/model/ZEFGameViewModel.h"
#include "creatures/view/EnemyView.h"
#include "items/view/AbstractItemView.h"
#include "items/view/Chest.h"
#include "level/ActiveObject.h"
#include "level/IngameButton.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "play/player/Fighter.h"
#include "play/player/Sight.h"
#include "quests/model/CountingConditions.h"
#include "quests/view/QuestTriggerView.h"

namespace zephyrant::player {
namespace {

/// How far inside a zone the hero should be, in units.
constexpr float Inset = 0.15f;

bool IsSwitch(const SceneObject& object) {
    const auto* animator = object.GetComponent<Animator>();
    return animator && animator->Controller() == "Level/Switch";
}

// Quest items count only while a quest asks for them, and resources always do. Anything else needs
// an empty backpack slot, which is a null entry.
bool IsWorthTaking(const AbstractItemViewModel& item) {
    if (item.ItemType() == ItemType::Quest)
        return IsWantedForQuest(item.Name());
    return item.ItemType() == ItemType::Resource || std::ranges::count(HeroState().Backpack, nullptr) > 0;
}

} // namespace

Goal Errand::Places() const {
    if (What == Kind::Fight)
        return Fighter::StrikingPlaces(Target->RequireComponent<EnemyView>());
    // The bounds are copied when the goal is made, so it does not follow a target that moves
    // afterwards.
    return [zone = BoundsOf(*Target).Expanded(-Inset)](Vec2 feet) { return zone.Overlaps(HeroBoxAt(feet)); };
}

bool Errand::IsOpen() const {
    if (!Target || !Target->IsActiveInHierarchy())
        return false;
    // A quest trigger is decided here alone, even if the object carries an item too.
    if (const auto* trigger = Target->GetComponent<QuestTriggerView>())
        return trigger->IsWaiting();
    if (auto* item = Target->GetComponent<AbstractItemView>())
        return item->HasViewModel() && IsWorthTaking(item->Model());
    // Enemies, chests, switches and plates stay open for as long as their object is active.
    return true;
}

// Reads the target without checking it, so it is meant for errands that are open.
bool Errand::IsForQuest() const {
    auto* item = Target->GetComponent<AbstractItemView>();
    return item ? item->Model().ItemType() == ItemType::Quest : Target->GetComponent<QuestTriggerView>() != nullptr;
}

std::vector<Errand> FindErrands() {
    std::vector<Errand> errands;
    for (EnemyView* enemy : Enemies())
        errands.push_back({Errand::Kind::Fight, enemy->Object()});
    for (Collider* zone : Service<Physics>().FindOverlapping(Everywhere, {Layer::Volumes, Layer::Item})) {
        SceneObject& object = zone->Object();
        const auto* usable = object.GetComponent<ActiveObject>();
        const auto* plate = object.GetComponent<IngameButton>();
        // Touch is tested first, so an object that works on entering is not listed for use as
        // well, even if it is a chest or an item.
        if ((plate && plate->Disposable) || (usable && usable->ActivationType == ActiveObjectActivationType::OnEnter))
            errands.push_back({Errand::Kind::Touch, object});
        else if (IsSwitch(object) || object.GetComponent<Chest>() || object.GetComponent<AbstractItemView>() ||
                 object.GetComponent<QuestTriggerView>())
            errands.push_back({Errand::Kind::Use, object});
    }
    std::erase_if(errands, [](const Errand& errand) { return !errand.IsOpen(); });
    return errands;
}

std::vector<Errand> FindReusableSwitches() {
    std::vector<Errand> switches = FindErrands();
    std::erase_if(switches, [](const Errand& errand) {
        // The switch test comes first because the list also holds enemies and items, which need
        // not have an ActiveObject.
        return !IsSwitch(*errand.Target) || errand.Target->RequireComponent<ActiveObject>().Disposable;
    });
    return switches;
}

bool IsWantedForQuest(std::string_view itemName) {
    return std::ranges::any_of(ZEFGameViewModel::Instance().Quests, [&](const QuestPtr& quest) {
        // The cast gives null for a current condition of another type, and such a quest asks for
        // nothing here.
        const auto* task = dynamic_cast<const CollectionCondition*>(quest->CurrentCondition());
        return task && task->Asks(itemName) && quest->Active();
    });
}

} // namespace zephyrant::player
