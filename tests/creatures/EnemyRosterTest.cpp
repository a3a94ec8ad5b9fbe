/*
 * Sends the whole enemy catalogue through the real arena, so a new enemy is covered as soon as it
 * has a record. The hero is driven by scripted input, and the tests poll the running game until
 * hits, deaths or state changes appear or a time limit passes. Enemies take their turns in one
 * shared scene, so each must be gone, and the hero's position and hit count reset where they
 * matter, before the next one is judged.
 */
#include "creatures/EnemyTest.h"
#include "creatures/model/EnemyController.h"
#include "items/model/AbstractItemController.h"
#include "platform/render/SpriteRenderer.h"

#include <set>

namespace zephyrant {
namespace {

class EnemyRosterTest : public EnemyTest {
protected:
    // Sorted, so the roster runs in the same order whatever order the catalogue yields.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& row : EnemyController::Instance().Descriptors())
            names.push_back(row.first);
        std::ranges::sort(names);
        return names;
    }

    // Anything but Rifle gets the blade. The cast is unchecked, so both names must remain weapons.
    static void Wield(WeaponAnimationType kind) {
        const auto weapon = std::static_pointer_cast<WeaponViewModel>(AbstractItemController::Instance().CreateItem(
            kind == WeaponAnimationType::Rifle ? "Pulse gun" : "Hull shard"));
        Hero().CreatureEquipment()->WeaponRight = nullptr;
        Hero().CreatureEquipment()->WeaponLeft = weapon;
    }

    /// Walks at the enemy with the attack held, never jumping, until the condition holds.
    bool Assault(EnemyView& enemy, const std::function<bool()>& isDone) {
        Play("hold Fire");
        // At 0.05 seconds a turn this gives up after about 10 seconds.
        for (int turn = 0; turn < 200 && !isDone(); ++turn) {
            const float gap = enemy.Centre().x - HeroObject().Position().x;
            const std::string way = gap > 0 ? "Right" : "Left";
            // Within 1.8 the hero stands and attacks, pressing a direction just to turn round:
            // with the enemy 1.5 to the right and the hero facing left, Right is held for one
            // turn.
            const bool mustMove = std::abs(gap) > 1.8f || (gap > 0) != Hero().IsFacingRight();
            Play(mustMove ? "hold " + way + "\nwait 0.05\nrelease " + way : "wait 0.05");
        }
        Play("release Fire");
        // Asked once more, so success on the last turn still counts.
        return isDone();
    }

    void ResetArena() {
        RunSeconds(3); // for shots still in the air
        HeroObject().SetPosition({30, FloorY});
        // Zeroed after the wait, so late shots of the previous enemy are not credited to the next.
        HitsOnHero = 0;
    }
};

TEST_F(EnemyRosterTest, EveryEnemyHurtsAHeroWhoStandsStillAndFallsToEitherKindOfWeaponPayingOnce) {
    Start();
    // Guards against a catalogue that loads short, which would let the loops pass with little
    // tested.
    ASSERT_GE(Names().size(), 60u);
    for (const std::string& name : Names()) {
        SCOPED_TRACE(name);
        ResetArena();
        EnemyView& enemy = Spawn(name, 37);
        EXPECT_TRUE(RunUntil([&] { return HitsOnHero >= 2; }, 12));

        int payments = 0;
        const Subscription paid = Hero().AddExperience.Subscribe([&](const auto&) { ++payments; });
        Wield(WeaponAnimationType::Rifle);
        EXPECT_TRUE(Assault(enemy, [&] { return enemy.Enemy().Health() < enemy.Enemy().Stats().MaxHealth(); }));
        // Lets shots in flight land before the health drops to 1, so the kill is left to the
        // blade.
        RunSeconds(1);
        Wield(WeaponAnimationType::Sword);
        enemy.Enemy().Health = 1;
        EXPECT_TRUE(Assault(enemy, [&] { return !enemy.Object().IsActive(); }));
        // Gives a second payment time to show up.
        RunSeconds(1);
        EXPECT_EQ(payments, 1);
    }
}

TEST_F(EnemyRosterTest, EveryEnemyWearsOneSheetOfItsOwnAndHasAName) {
    Start();
    std::set<std::string> sheets;
    for (const std::string& name : Names()) {
        SceneObject& enemy = Spawn(name, 50).Object();
        // The sheet is the sprite's name up to its last slash, so "a/b/c" counts as "a/b". Two
        // enemies sharing a sheet make the set too small, an enemy using two makes it too large.
        for (const auto* part : enemy.Require("Rig").GetComponentsInChildren<SpriteRenderer>())
            sheets.emplace(part->Sprite.Name().substr(0, part->Sprite.Name().rfind('/')));
        EXPECT_EQ(enemy.RequireComponent<EnemyView>().Name, name);
        EXPECT_THAT(ReadFile(DataPath("text/Enemies.xml")), testing::Optional(testing::HasSubstr("/" + name + '"')));
        SceneObjectExtensions::Despawn(enemy);
    }
    EXPECT_EQ(sheets.size(), Names().size());
}

TEST_F(EnemyRosterTest, EachOfABossesAttacksLandsOnAHeroWhoStandsStillAndHalfItsHealthEnragesIt) {
    Start();
    for (const std::string& name : Names()) {
        if (EnemyController::Instance().Descriptors().at(name).ExperienceBonus < EnemyViewModel::BossExperienceBonus)
            continue;
        SCOPED_TRACE(name);
        ResetArena();
        EnemyView& boss = Spawn(name, 37);
        const auto reaches = [&](std::string_view state) {
            return RunUntil([&] { return boss.RequireComponent<StateMachine>().CurrentState() == state; }, 15);
        };
        // The count is zeroed on entering the attack and read on the return to Choose, so a hit
        // counts only if it lands in between.
        for (const char* attack : {"Far", "Strike", "Special"}) {
            ASSERT_TRUE(reaches(attack)) << attack;
            HitsOnHero = 0;
            ASSERT_TRUE(reaches("Choose")) << attack;
            EXPECT_GT(HitsOnHero, 0) << attack;
        }
        // A third is safely below the half at which the boss enrages.
        boss.Enemy().Health = boss.Enemy().Stats().MaxHealth() / 3;
        EXPECT_TRUE(reaches("Enrage") && reaches("Choose"));
        boss.ExecuteAddDamage({.Value = 100'000});
        EXPECT_FALSE(boss.Object().IsActive());
    }
}

TEST_F(EnemyRosterTest, NoWalkerLeavesItsLedgeOrStopsMovingWhileAHeroItCannotReachLooksOn) {
    // The enemy's ledge runs from 26 to 35 and the hero's from 20 to 23, both with their top at 4,
    // leaving a gap of 3 between them.
    Start(R"(<Object template="Terrain/Ground" Shape.Box="26,3.5,9,0.5"/>
             <Object template="Terrain/Ground" Shape.Box="20,3.5,3,0.5"/>)");
    for (const char* name : {"AlienGuard", "Scrap crawler", "Thorn tusker", "Dart hopper", "Toxic ooze", "Pale mutant",
                             "Jungle stalker", "Crystal crab", "Lair giant", "Security robot"}) {
        HeroObject().SetPosition({21, 4});
        SceneObject& enemy = Spawn(name, 32).Object();
        // Spawn puts it at floor height, so it is lifted onto the ledge afterwards.
        enemy.SetPosition({32, 4});
        EXPECT_FALSE(RunUntil([&] { return enemy.Position().y < 3.8f; }, 25)) << name;
        // Put back, as hits during the 25 seconds may have pushed the hero away.
        HeroObject().SetPosition({21, 4});
        HitsOnHero = 0;
        const Vec2 rest = enemy.Position();
        // Hitting, moving by more than 0.5 or already standing in melee reach all count as not
        // being stuck.
        EXPECT_TRUE(RunUntil([&] { return HitsOnHero > 0 || glm::distance(enemy.Position(), rest) > 0.5f; }, 6) ||
                    enemy.RequireComponent<EnemyView>().IsInMeleeDistance(HeroObject().Position()))
            << name;
        SceneObjectExtensions::Despawn(enemy);
    }
}

} // namespace
} // namespace zephyrant
