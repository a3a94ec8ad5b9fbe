#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/EnemyView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "kits/behaviour/StateMachine.h"
#include "play/PlayTest.h"

namespace zephyrant {

/// The arena with a hero too healthy to die, whose wounds are counted.
class EnemyTest : public PlayTest {
protected:
    static constexpr float FloorY = 2;

    void Start(std::string_view objects = {}) {
        LaunchArena(objects);
        Hero().CreatureProperties()->MaxHealth = 1'000'000;
        Hero().Health = Hero().Stats().MaxHealth();
        Hero().AddDamage.Subscribe([this](const auto&) { ++HitsOnHero; }).Detach();
    }

    /// On the floor, with its record bound.
    EnemyView& Spawn(const std::string& name, float x) {
        SceneObject& object = SceneObjectExtensions::InstantiateInPool(Template::Parse("Enemies/" + name), {x, FloorY});
        RunFrames();
        return object.RequireComponent<EnemyView>();
    }

    int HitsOnHero = 0;
};

} // namespace zephyrant
