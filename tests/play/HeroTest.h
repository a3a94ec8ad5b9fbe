/*
 * Puts a hero with known strength into the flat arena and gives the tests what they need for a
 * fight: weapons, a still enemy, hits, abilities and a search of the scene by name. SetUp launches
 * the scene and prepares the hero before each test. Wield and Dummy fix attack and defence, so a
 * test can work out the expected wounds, which Wounds and HeroWounds read as the difference from
 * full health.
 */
#pragma once

#include "abilities/model/CreatureAbilityController.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/EnemyView.h"
#include "kits/behaviour/StateMachine.h"
#include "play/PlayTest.h"

namespace zephyrant {

/// The shipped hero in the arena, with round numbers: a plain hit of 100 that is never critical.
class HeroTest : public PlayTest {
protected:
    static constexpr int DummyHealth = 5000;

    void SetUp() override {
        LaunchArena();
        RunSeconds(0.2);
        Hero().CreatureProperties()->CriticalChance = -1;
        Wield("Pulse gun");
        Hero().Ability1 = Own("PowerShot");
    }

    static void Wield(std::string_view left, std::string_view right = {}) {
        Equipment().WeaponRight = right.empty() ? nullptr : Item<WeaponViewModel>(right);
        Equipment().WeaponLeft = Item<WeaponViewModel>(left);
        CreaturePropertiesViewModel& base = *Hero().CreatureProperties();
        // Must follow the equipping, because the total contains what the weapons add. The base is
        // moved by what the total lacks to 100: with a base of 10 and a total of 35 it becomes 75.
        // The block chance is brought to a total of 0 in the same way.
        base.Damage = base.Damage() + 100 - Hero().Stats().Damage();
        base.BlockChance = base.BlockChance() - Hero().Stats().BlockChance();
    }

    /// An enemy so far ahead of the hero that faces it and stands still, and whose defence halves a hit.
    EnemyViewModel& Dummy(float distance, std::string_view name = "AlienGuard") {
        SceneObject& object = Template::Parse(fmt::format("Enemies/{}", name))
                                  .Instantiate({.Position = HeroObject().Position() + Vec2(distance, 0)});
        // Stopped before the first frame is run, so that the enemy's own behaviour cannot move it
        // from its place.
        object.RequireComponent<StateMachine>().SetEnabled(false);
        RunFrames(2);
        auto& view = object.RequireComponent<EnemyView>();
        if (view.IsTargetOnOtherSide(HeroObject().Position()))
            view.Flip();
        EnemyViewModel& enemy = view.Enemy();
        // The maximum is raised before the health, so that the health is not set above it.
        enemy.CreatureProperties()->MaxHealth = DummyHealth;
        enemy.CreatureProperties()->Defence = 100;
        enemy.Health = DummyHealth;
        return enemy;
    }

    // A plain hit of 100 on a dummy counts as 50 here, since the dummy's defence halves it.
    static int Wounds(const EnemyViewModel& dummy) { return DummyHealth - dummy.Health(); }
    static int HeroWounds() { return Hero().Stats().MaxHealth() - Hero().Health(); }

    static void HitHero(int value, AbstractCreatureViewModel* source = nullptr) {
        // The defence is ignored so that the value arrives whole whatever the hero wears: tests
        // expect HitHero(5) to show a 5.
        Hero().AddDamage.Execute(
            Damage{.Value = value, .Source = source ? Share(*source) : nullptr, .IgnoreDefence = 1});
    }

    static AbilityPtr Own(std::string_view name) {
        AbilityPtr ability = CreatureAbilityController::FindAbility(name);
        ability->IsPurchased = true;
        return ability;
    }

    /// Uses the ability from slot 1, whatever its cooldown and the hero's energy.
    static void Use(std::string_view name) {
        // The slot is assigned only when it holds another ability, so using the same one
        // repeatedly does not equip it anew.
        if (const AbilityPtr ability = Own(name); Hero().Ability1() != ability)
            Hero().Ability1 = ability;
        Hero().Ability1()->IsEnabled = true;
        Hero().Energy = Hero().Stats().MaxEnergy();
        Hero().ExecuteAbility.Execute(1);
    }

    /// The active objects of that name, at any depth.
    static std::vector<SceneObject*> Shown(std::string_view name) {
        // Finding nothing gives an empty list and no error. A caller that takes at(0) then gets
        // std::out_of_range, which fails its test.
        std::vector<SceneObject*> found;
        for (SceneObject* root : Service<World>().Roots())
            for (SceneObject* object : root->Subtree(false))
                if (object->Name() == name && object->IsActiveInHierarchy())
                    found.push_back(object);
        return found;
    }

    // Travels inside the running game, with no new launch. Objects of the old scene must be looked
    // up again afterwards.
    void ReloadArena() { Play("travel Arena\nwait 1"); }
};

} // namespace zephyrant
