/*
 * Gathers the running game's state from the world, the game's view model and the hero into one
 * JSON object. The top-level members are laid down first with empty values, and the parts that
 * need the kernel are filled in only once it is loaded. Readers of the output therefore find the
 * same top-level members in the same order at any moment.
 */
#include "playtest/GameState.h"

#include "abilities/model/CreatureAbilityViewModel.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/GlobalGameService.h"
#include "creatures/model/CreatureEquipmentViewModel.h"
#include "creatures/model/CreaturePropertiesViewModel.h"
#include "creatures/model/EnemyViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/View.h"
#include "platform/scene/World.h"
#include "quests/model/QuestViewModel.h"

#include <nlohmann/json.hpp>

namespace zephyrant {

namespace {

using Json = nlohmann::ordered_json;

// An empty slot becomes JSON null, so its place in the output stays visible.
Json NameOf(const ItemPtr& item) {
    return item ? Json(item->Name()) : Json();
}

/// Without the noise of single precision.
double Rounded(float value) {
    // Three decimals are kept: 0.1f widens to 0.10000000149 and comes out as 0.1.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

Json DescribeHero(MyCharacterViewModel& hero) {
    // The hero's record can exist while no object tagged "Player" is in the world; the position is
    // then null and the rest is still reported.
    const SceneObject* body = Service<World>().FindWithTag("Player");
    Json json = {{"x", body ? Json(Rounded(body->Position().x)) : Json()},
                 {"y", body ? Json(Rounded(body->Position().y)) : Json()},
                 {"level", hero.Level()},
                 {"experience", hero.Experience()},
                 {"health", hero.Health()},
                 {"energy", hero.Energy()},
                 {"gold", hero.Gold()},
                 {"backpack", Json::array()}};
    for (const ItemPtr& item : hero.Backpack)
        json["backpack"].push_back(NameOf(item));
    // Slots count from 1 but the array from 0, so slot 1 is `abilities[0]`. Empty slots push null,
    // since skipping them would shift the later ones.
    for (int slot = 1; slot <= MyCharacterViewModel::AbilitySlotCount; ++slot) {
        const AbilityPtr& ability = hero.AbilitySlot(slot)();
        json["abilities"].push_back(ability ? Json(ability->Descriptor().Name) : Json());
    }
    // The callback gets each field's name and a pointer to that member, so a field added to the
    // view model's list appears here without further work.
    ForEachField<CreatureEquipmentViewModel>([&](std::string_view name, auto slot) {
        json["equipment"][std::string(name)] = NameOf((*hero.CreatureEquipment().*slot)());
    });
    ForEachField<CreaturePropertiesViewModel>([&](std::string_view name, auto stat) {
        const auto value = (hero.Stats().*stat)();
        // Whole numbers are written exactly, and only the others go through rounding. Both
        // branches are compiled for every type, hence the cast to float.
        json["stats"][std::string(name)] =
            std::is_integral_v<decltype(value)> ? Json(value) : Json(Rounded(static_cast<float>(value)));
    });
    return json;
}

Json DescribeEnemies() {
    Json enemies = Json::array();
    for (auto* view : Service<World>().FindComponents<ViewOf<EnemyViewModel>>()) {
        // An unbound view has no model to ask for a name or health.
        if (!view->IsBound())
            continue;
        const Vec2 position = view->Object().Position();
        enemies.push_back({{"name", view->Model().Name()},
                           {"health", view->Model().Health()},
                           {"x", Rounded(position.x)},
                           {"y", Rounded(position.y)}});
    }
    return enemies;
}

} // namespace

std::string DescribeGameState() {
    Json state = {{"scene", Service<World>().ActiveScene().Name},
                  {"timeScale", GameClock().TimeScale()},
                  {"message", GlobalGameService::MessageText()},
                  {"unlocked", Json::array()},
                  {"quests", Json::array()},
                  {"enemies", Json::array()},
                  {"hero", nullptr}};
    if (Kernel::IsLoaded()) {
        ZEFGameViewModel& game = ZEFGameViewModel::Instance();
        // Locations are listed only when enabled, whereas quests are all listed, with their
        // availability as a member.
        for (const auto& location : game.GameMaps)
            if (location->IsEnabled())
                state["unlocked"].push_back(location->Name());
        for (const QuestPtr& quest : game.Quests)
            state["quests"].push_back(
                {{"id", quest->Identifier}, {"available", quest->IsAvailable()}, {"progress", quest->Progress()}});
        state["enemies"] = DescribeEnemies();
        state["hero"] = DescribeHero(*game.Player());
    }
    // An indent of -1 keeps everything on one line. With the `replace` handler a badly encoded
    // name yields a replacement character; the default would throw and lose the whole answer.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zephyrant
