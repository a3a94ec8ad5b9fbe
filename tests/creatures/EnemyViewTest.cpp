/*
 * Tests enemies as they act in the scene: the texts they show, their death and reuse from the
 * pool, their movement and attacks, and the state graph nodes and conditions that drive them. Most
 * tests spawn a puppet, a real enemy whose behaviour graph is replaced by a small one written for
 * the test, so nothing acts but what is being checked. The rest of the control comes from commands
 * on the enemy's model, and results are read from positions, graph variables, logged messages and
 * the components present in the world.
 */
#include "core/model/ZEFGameViewModel.h"
#include "creatures/EnemyTest.h"
#include "creatures/view/StatusTexts.h"
#include "creatures/view/TerrainSensors.h"
#include "items/model/AbstractItemController.h"
#include "items/view/AbstractItemView.h"
#include "level/UniversalBullet.h"
#include "platform/animation/Animator.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"

namespace zephyrant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class EnemyViewTest : public EnemyTest {
protected:
    /// An enemy that faces right and runs this graph instead of its own.
    EnemyView& Puppet(const std::string& name, float x, const std::string& graph = "<State name='Still'/>") {
        // A fresh number gives each puppet its own graph and template files. They must be written
        // before Spawn, which loads them by this name.
        const std::string puppet = "Puppet" + std::to_string(++puppets_);
        WriteData("graphs/" + puppet + ".xml", "<Graph>" + graph + "</Graph>");
        WriteData("templates/Enemies/" + puppet + ".xml",
                  fmt::format("<Object template='Enemies/{}'><StateMachine Graph='{}' Variables=''/></Object>", name,
                              puppet));
        return Spawn(puppet, x);
    }

    template <class T>
    static T Value(EnemyView& enemy, std::string_view variable) {
        // The variable must exist and hold exactly T; std::get throws on another type.
        return std::get<T>(enemy.RequireComponent<StateMachine>().FindVariable(variable)->Value);
    }

    template <class T>
    static std::vector<T*> All() {
        return Service<World>().FindComponents<T>();
    }

private:
    // Starts again in each test, so the first puppet is "Puppet1", a name that can be used to
    // spawn it again.
    int puppets_ = 0;
};

TEST_F(EnemyViewTest, ShowsEveryChangeOfHealthButTheFirstTheKillingHitAndTheRefill) {
    Start();
    EnemyView& enemy = Puppet("AlienGuard", 40);
    // A hit of 0 must still show its number, and the killing hit of 1000 must show none.
    enemy.ExecuteAddDamage({.Value = 5});
    enemy.ExecuteAddDamage({.Value = 0});
    enemy.Enemy().AddHealth.Execute(2);
    enemy.Enemy().Block.Execute();
    enemy.ExecuteAddDamage({.Value = 1000});

    std::vector<std::pair<std::string, Color>> shown;
    for (const WorldText* text : All<WorldText>())
        if (text->Object().Position().x > 30)
            shown.emplace_back(text->Text, text->Color);
    using testing::Pair;
    EXPECT_THAT(shown, ElementsAre(Pair("5", TextColors::Red), Pair("0", TextColors::Red), Pair("2", TextColors::Green),
                                   Pair("Block", TextColors::Yellow)));
}

TEST_F(EnemyViewTest, ADeathReportsItsBattleDropsGoldAndLeavesTheObjectReadyForItsNextLife) {
    // A wall from 38 to 39.5, just left of the enemy at 40, which has to flip to face it.
    Start(R"(<Object template="Terrain/Ground" Shape.Box="38,2,1.5,3"/>)");
    std::vector<float> battles;
    const Subscription watch = Service<LocalAnalytics>().Recorded.Subscribe([&](const auto& name, const auto& data) {
        if (name == "EnemyDeath")
            battles.push_back(std::get<float>(data.at(2).second));
    });
    EnemyView& enemy = Puppet("AlienGuard", 40);
    int deaths = 0;
    enemy.OnDeath.Subscribe([&] { ++deaths; }).Detach();
    enemy.Flip();
    enemy.ExecuteAddDamage({.Value = 1});
    // These two seconds are the battle's length, from the first wound to the kill, that the
    // analytics event must report.
    RunSeconds(2);
    ASSERT_TRUE(enemy.WallSensor().HasWalls());
    // Dies touching a wall and with a strong knockback, so both could leak into the next life.
    enemy.ExecuteAddDamage({.Value = 1000, .Knockback = 9});
    EXPECT_EQ(All<AbstractItemView>().size(), 1u);
    EXPECT_EQ(Game().Enemies.Snapshot().size(), 1u);

    RunFrames();
    // The same address proves the pool handed back the same object, without which the checks below
    // would say nothing about reuse.
    ASSERT_EQ(&Spawn("Puppet1", 50), &enemy);
    RunSeconds(0.5);
    EXPECT_EQ(enemy.Enemy().Health(), enemy.Enemy().Stats().MaxHealth());
    EXPECT_EQ(enemy.Object().LocalScale().x, enemy.Facing());
    // Any knockback left from the killing hit would have moved it off 50 by now.
    EXPECT_NEAR(enemy.Object().Position().x, 50, 0.01);
    EXPECT_FALSE(enemy.WallSensor().HasWalls());
    EXPECT_TRUE(enemy.PlatformSensor().HasPlatforms());

    // Without a template the second death drops nothing, so the count stays at the one item left
    // from the first.
    enemy.LootTemplate = {};
    enemy.ExecuteAddDamage({.Value = 1000}); // at one blow, so no battle began
    EXPECT_EQ(All<AbstractItemView>().size(), 1u);
    EXPECT_EQ(deaths, 2);
    EXPECT_THAT(battles, ElementsAre(testing::FloatNear(2, 0.05f)));
}

TEST_F(EnemyViewTest, TheGoldIsRolledWithTheKillersLevelAndLuckIfThereIsAKiller) {
    Start();
    Hero().Level = 40;
    Hero().AddTimedModifier(
        std::make_shared<PropertiesModifier>(PropertiesModifier{"Luck", 0, 2, PropertiesModifierType::Add}));
    for (const bool byHero : {true, false}) {
        EnemyView& enemy = Puppet("AlienGuard", 40);
        // Copies the generator, rolls the expected gold, then puts the generator back, so the kill
        // rolls the same numbers. This holds as long as the hit draws nothing before its loot.
        const Random dice = GameRandom();
        const auto expected =
            AbstractItemController::Instance().CreateGold(enemy.Enemy().Level(), byHero ? 40 : 1, byHero ? 2 : 0);
        GameRandom() = dice;
        enemy.ExecuteAddDamage({.Value = 1000, .Source = byHero ? Share(Hero()) : nullptr});
        AbstractItemView& loot = *All<AbstractItemView>().at(0);
        EXPECT_EQ(loot.Model().ToString(), expected->ToString());
        // Removed at once, so that at(0) finds the new loot on the second pass.
        loot.Object().DestroyNow();
    }
}

TEST_F(EnemyViewTest, ABossShakesTheCameraLongerThanAnyOtherEnemy) {
    Start();
    // Lets the camera settle, as its position here is the rest that shaking is measured from.
    RunSeconds(3);
    const SceneObject& camera = Camera::Main()->Object();
    const Vec2 rest = camera.Position();
    const auto shakesFor = [&](double seconds) {
        return RunUntil([&] { return glm::distance(camera.Position(), rest) > 0.005f; }, seconds);
    };
    // The longer shake begins at 1000, so 999 is the largest bonus that must still give the short
    // one.
    for (const int bonus : {999, 1000}) {
        EnemyView& enemy = Puppet("AlienGuard", 40);
        enemy.Enemy().ExperienceBonus = bonus;
        enemy.ExecuteAddDamage({.Value = 1000});
        EXPECT_TRUE(shakesFor(0.2));
        // By now the ordinary shake has ended and the boss's has not. The first pass thus also
        // leaves the camera at rest for the second.
        RunSeconds(0.35);
        EXPECT_EQ(shakesFor(0.2), bonus == 1000);
    }
}

TEST_F(EnemyViewTest, WalksAtItsSpeedIsKnockedBackwardsAndCharges) {
    Start();
    EnemyView& walker = Puppet("AlienGuard", 30,
                               "<State name='Go'><Move StartOrStop='true' Multiplier='2' everyFrame='true'/></State>");
    RunSeconds(2);
    // Two seconds at twice the speed cover 4 times MovingSpeed.
    EXPECT_NEAR(walker.Object().Position().x, 30 + 4 * walker.Enemy().Stats().MovingSpeed(), 0.2);

    EnemyView& enemy = Puppet("Lair giant", 20);
    // The giant faces right, so backwards is to the left of 20, and the charge then carries it
    // past 22.
    enemy.Enemy().Knockback.Execute(5.0f);
    RunSeconds(1);
    EXPECT_LT(enemy.Object().Position().x, 19.5f);
    enemy.Enemy().Charge.Execute();
    RunSeconds(1);
    EXPECT_GT(enemy.Object().Position().x, 22);
}

TEST_F(EnemyViewTest, TheAttackLoopKeepsItsRateHoweverOftenItIsRestartedAndASwingHitsOnce) {
    Start();
    EnemyView& enemy = Puppet("AlienGuard", 9);
    enemy.Enemy().CreatureProperties()->AttackRate = 0.5f;
    // The comma moves the hero back each time the condition is asked and then yields false, so
    // RunUntil runs its full time with the hero pinned in reach.
    const auto holdHero = [] { return HeroObject().SetPosition({10, FloorY}), false; };
    for (int restart = 0; restart < 5; ++restart) {
        enemy.Enemy().StartAttack.Execute();
        EXPECT_FALSE(RunUntil(holdHero, 1));
        enemy.Enemy().StopAttack.Execute();
    }
    // At half a swing a second, five seconds hold swings at about 0, 2 and 4. If a restart reset
    // the rate, each of the five would swing at once.
    EXPECT_EQ(HitsOnHero, 3);

    // A target out of reach is not swung at, though the hero stands in the way.
    enemy.SetTarget(&Puppet("AlienGuard", 40).Object());
    enemy.Enemy().StartAttack.Execute();
    EXPECT_FALSE(RunUntil(holdHero, 5));
    EXPECT_EQ(HitsOnHero, 3);
}

TEST_F(EnemyViewTest, ARepeatedAttackCountsDownInItsVariableAndRestoresIt) {
    Start();
    EnemyView& enemy = Puppet("Security robot", 40, R"(<Float name="Every" value="0.3"/>
        <State name="Fire"><RangeAttack Repeat="$Every"/><Goto state="Done" after="0.8"/></State><State name="Done"/>)");
    RunSeconds(0.2);
    // The variable itself is the countdown: 0.3 less the 0.2 that have passed. No shot falls
    // before it runs out.
    EXPECT_NEAR(Value<float>(enemy, "Every"), 0.1, 0.04);
    EXPECT_THAT(All<UniversalBullet>(), testing::IsEmpty());
    RunSeconds(1);
    // Compared exactly, since the original value is put back when the state is left.
    EXPECT_EQ(Value<float>(enemy, "Every"), 0.3f);
    EXPECT_EQ(All<UniversalBullet>().size(), 3u);
}

TEST_F(EnemyViewTest, BuffsLastOrGoWithTheirStateAndQueriesSeeThem) {
    Start();
    EnemyView& enemy = Puppet("AlienGuard", 40, R"(<Float name="Held"/><Float name="After"/><Bool name="Right"/>
        <State name="A">
          <AddBuff Name="MovingSpeed" Value="1" PropertiesModifierType="aDD" DeletionType="ondamage"/>
          <HoldBuff Name="MovingSpeed" Value="2"/><GetMovingSpeed store="$Held"/><Goto state="B"/>
        </State>
        <State name="B"><GetMovingSpeed store="$After"/><Flip/><FlipToTarget TargetPosition="99,0"/>
          <GetIsFacingRight store="$Right"/><SetTarget Target="$Player"/><Goto state="A" finished="true"/></State>)");
    RunFrames(10);
    const float speed = enemy.Enemy().CreatureProperties()->MovingSpeed();
    // The added 1 comes before the doubling: a speed of 3 would give (3 + 1) * 2 = 8, not 7.
    EXPECT_FLOAT_EQ(Value<float>(enemy, "Held"), (speed + 1) * 2);
    // The held buff went with state A, while the added one stays until a hit removes it.
    EXPECT_FLOAT_EQ(Value<float>(enemy, "After"), speed + 1); // B is never left: Flip does not finish
    EXPECT_TRUE(Value<bool>(enemy, "Right"));
    enemy.ExecuteAddDamage({.Value = 1});
    EXPECT_FLOAT_EQ(enemy.Enemy().Stats().MovingSpeed(), speed);
}

TEST_F(EnemyViewTest, ConditionsMeasureFromTheEnemyToTheHeroOrTheirSecondObject) {
    Start();
    // Pairs of positions bracket the ranges: the same enemy sees the hero from 20 but not from 22.
    // Result='false' inverts a condition, and a second object replaces the hero, so an enemy far
    // away at 40 is still in melee reach of its own head.
    const struct {
        const char* Enemy;
        float X;
        const char* Condition;
        bool Holds;
    } cases[] = {
        {"AlienGuard", 20, "<IsInSightDistance/>", true},
        {"AlienGuard", 22, "<IsInSightDistance Result='false'/>", true},
        {"AlienGuard", 12, "<IsInMeleeAttackDistance/>", true},
        {"AlienGuard", 13, "<IsInAttackDistance/>", false},
        {"Toxic ooze", 15, "<IsInAttackDistance/>", true},
        {"Toxic ooze", 18, "<IsInRangeAttackDistance/>", false},
        {"AlienGuard", 15, "<IsTargetOnOtherSide Result='false'/>", true},
        {"AlienGuard", 5, "<IsTargetOnOtherSide/>", false},
        {"AlienGuard", 40, "<IsInMeleeAttackDistance second='HeadPoint'/>", true},
        {"AlienGuard", 12, "<IsInSightDistance second='HeadPoint' secondPosition='99,0'/>", false},
    };
    for (const auto& test : cases) {
        EnemyView& enemy = Puppet(
            test.Enemy, test.X,
            fmt::format("<State name='Ask'><Goto state='Yes'>{}</Goto></State><State name='Yes'/>", test.Condition));
        RunFrames(3);
        EXPECT_EQ(enemy.RequireComponent<StateMachine>().CurrentState() == "Yes", test.Holds) << test.Condition;
    }
}

TEST_F(EnemyViewTest, NodesWithoutAnEnemySwitchThemselvesOffWithAWarning) {
    Start();
    // Covers both ways to lack an enemy: a variable that holds no object, and an object without an
    // EnemyView. The Goto waits 9 seconds, so the state is not left while the test runs.
    Puppet("AlienGuard", 40, R"(<Object name="Nobody"/><State name="A">
        <Stun EnemyObject="$Nobody"/><GetHasWallForwards EnemyObject="Rig" store="false" everyFrame="true"/>
        <Goto state="A" after="9"><IsInSightDistance first="$Nobody"/></Goto></State>)");
    RunFrames(3);
    EXPECT_THAT(Messages(), Contains(HasSubstr("Stun is null. If you assigned")));
    EXPECT_THAT(Messages(), Contains(HasSubstr("GetHasWallForwards requires the EnemyView component")));
    EXPECT_THAT(Messages(), Contains(HasSubstr("GameObject paramter Nobody in condition")));
}

// The first leapt with no speed upwards and endless speed across, which Box2D aborted on.
TEST_F(EnemyViewTest, ANodesNumberBeyondItsRangeIsRefusedByLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Leap Target='$Player' Height='0' Reach='5'/>", "Height: \"0\" is out of its range, from 0.1 to"},
        {"<Leap Target='$Player' Height='3' Reach='-1'/>", "Reach: \"-1\" is out of its range"},
        {"<Lob Target='$Player' Seconds='0'/>", "Seconds: \"0\" is out of its range, from 0.1 to 60"},
        {"<Move Multiplier='1e6'/>", "Multiplier: \"1e6\" is out of its range, from 0 to 100"},
    };
    Start();
    for (const auto& [node, says] : cases) {
        EXPECT_THAT([&] { Puppet("AlienGuard", 40, "\n<State name='A'>" + node + "</State>"); },
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr(".xml:2: "), HasSubstr(says))))
            << node;
    }
}

TEST_F(EnemyViewTest, AKillZoneTakesWhateverHealthIsLeftButNotAnImmortals) {
    Start(R"(<Object position="40,3"><BoxCollider Size="4,2" IsTrigger="true"/><DeathCollider/></Object>)");
    // The zone spans 38 to 42, so both enemies stand in it and differ only in immortality.
    EnemyView& immortal = Puppet("Jade warden", 39, "<State name='A'><SetImmortal StartOrStop='true'/></State>");
    EnemyView& mortal = Puppet("Jade warden", 41);
    RunSeconds(0.2);
    EXPECT_TRUE(immortal.Object().IsActive());
    EXPECT_FALSE(mortal.Object().IsActive());

    HeroObject().SetPosition({40, FloorY});
    RunSeconds(0.5);
    EXPECT_EQ(Hero().Health(), 0);
    // One hit took the hero's million health, and the rest of the half second inside added no
    // more.
    EXPECT_EQ(HitsOnHero, 1);
}

TEST_F(EnemyViewTest, WhatTouchesAPassThroughTriggerFallsThroughItsObject) {
    // The trigger reaches one unit above the solid box, so a falling body touches it first, at 7.5
    // instead of 6.5, and an ignored layer can be let through before it lands.
    Start(
        R"(<Object position="40,6" layer="Ground"><BoxCollider Size="10,1"/><BoxCollider Size="10,3" IsTrigger="true"/>
               <Collider2DSettings IgnoreLayers="Enemy"/></Object>
             <Object name="Foe" position="38,10" layer="Enemy"><RigidBody/><BoxCollider Size="1"/></Object>
             <Object name="Loot" position="42,10" layer="Item"><RigidBody/><BoxCollider Size="1"/></Object>)");
    RunSeconds(2);
    // The foe ends near the arena floor, while the loot, on another layer, rests on the platform.
    EXPECT_LT(At("Arena/Foe").Position().y, 3);
    EXPECT_GT(At("Arena/Loot").Position().y, 6);
}

TEST_F(EnemyViewTest, TheLowHealthWarningRunsBelowThirtyPercent) {
    Start(R"(<Object name="Warning"><Animator/><HealMonitor/></Object>)");
    // Brings the effective maximum to 100 whatever bonuses apply, so health reads as a percentage.
    // With a bonus of 20 the maximum is 1,000,020, the base becomes 80, and 80 + 20 = 100.
    Hero().CreatureProperties()->MaxHealth = 1'000'100 - Hero().Stats().MaxHealth();
    // Exactly 30 does not warn. The values alternate so that the animator has to be switched both
    // on and off.
    for (const auto& [health, warns] : {std::pair(29, true), {30, false}, {1, true}, {100, false}}) {
        Hero().Health = health;
        RunFrames(2);
        EXPECT_EQ(At<Animator>("Arena/Warning").IsEnabled(), warns) << health;
    }
}

} // namespace
} // namespace zephyrant
