/*
 * Plays the abilities in a real arena and checks what they do to the hero and to enemies that
 * stand at given distances. A table pairs each ability with a weapon, a distance and a method of
 * AbilityEffects; one parameterized test buys the ability through the menu, presses its button and
 * calls that method, which lets time pass and compares the wounds or stats. An active ability is
 * also held to its cost, sound and cooldown. The tests after it cover what outlives a single use:
 * scene changes, repeated use and slots that are emptied.
 */
#include "abilities/strategies/CreatureStrategiesView.h"
#include "abilities/strategies/HammerStrategies.h"
#include "platform/audio/Audio.h"
#include "play/HeroTest.h"

namespace zephyrant {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// What each ability does, seen from just after its button was pressed.
class AbilityEffects : public HeroTest {
public:
    /// The enemy that stood ahead.
    EnemyViewModel* Enemy = nullptr;

    // The damage is a template argument so that each instance is a plain method without
    // parameters, as the table's member pointers need.
    template <int Expected>
    void Hurts() {
        RunSeconds(0.9);
        EXPECT_EQ(Wounds(*Enemy), Expected);
    }

    template <int Expected>
    void HurtsAllInLine() {
        // The second enemy stands behind the first, farther off than the 3 or 4 units the table
        // gives for these abilities, so the hit has to pass through the first one.
        const EnemyViewModel& behind = Dummy(5.5f);
        Hurts<Expected>();
        EXPECT_EQ(Wounds(behind), Expected);
    }

    template <int Expected>
    void HurtsAndShoves() {
        // Taken before time runs, as the shove happens while Hurts waits.
        const float before = Shown("AlienGuard").at(0)->Position().x;
        Hurts<Expected>();
        EXPECT_GT(Shown("AlienGuard").at(0)->Position().x, before + 0.2f);
    }

    void Slows() {
        const float speed = Enemy->Stats().MovingSpeed();
        Hurts<50>();
        // After 0.9 seconds the slowing still holds; 2 seconds later it must be gone without a
        // trace.
        EXPECT_FLOAT_EQ(Enemy->Stats().MovingSpeed(), speed / 2);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(Enemy->Stats().MovingSpeed(), speed);
    }

    void Sprays() {
        Play("hold Fire\nwait 1\nrelease Fire\nwait 0.5");
        // The exact number of shots in a second may vary, so at least nine hits of 16 are asked
        // for, and the remainder shows that nothing else did harm.
        EXPECT_GE(Wounds(*Enemy), 9 * 16);
        EXPECT_EQ(Wounds(*Enemy) % 16, 0);
        EXPECT_FALSE(Hero().IsAbilitiesEnabled());
    }

    void StopsOneHit() {
        // The first hit is swallowed whole and the second of the same size goes through, so the
        // guard is spent by one hit.
        HitHero(5);
        EXPECT_EQ(HeroWounds(), 0);
        HitHero(5);
        EXPECT_EQ(HeroWounds(), 5);
    }

    void Executes() {
        // Multiplied before the division, so that integer arithmetic does not round 15 / 100 down
        // to 0.
        Enemy->Health = DummyHealth * 15 / 100;
        RunSeconds(0.5);
        EXPECT_THAT(Shown("AlienGuard"), IsEmpty());
    }

    void Bleeds() {
        RunSeconds(7);
        // The strike itself takes 50, then five bouts take 100 each: 550 in all.
        EXPECT_EQ(Wounds(*Enemy), 50 + 5 * 100);
    }

    void Circles() {
        // Long enough for the blades to be gone, which the last check relies on.
        RunSeconds(6.1);
        EXPECT_GE(Wounds(*Enemy), 55);
        EXPECT_EQ(Wounds(*Enemy) % 55, 0);
        EXPECT_THAT(Shown("Blade1"), IsEmpty());
    }

    void Shoots() {
        RunSeconds(2);
        EXPECT_EQ(Wounds(*Enemy), 3 * 30);
    }

    void Heals() {
        // Starts from 1 so that the maximum cannot cut the healing short: two pulses of 2 give 5.
        Hero().Health = 1;
        RunSeconds(2.5);
        EXPECT_EQ(Hero().Health(), 1 + 2 * 2);
    }

    void LiesInWait() {
        // The enemy at its distance is left alone; the mine goes off only once the enemy is moved
        // to the hero's place.
        Hurts<0>();
        Shown("AlienGuard").at(0)->SetPosition(HeroObject().Position());
        RunSeconds(0.2);
        EXPECT_EQ(Wounds(*Enemy), (Hero().Stats().Science() / 5 + 10) / 2);
    }

    void DoublesDefence() {
        // Read while the wall stands and compared after it has fallen, when Defence() gives the
        // plain value again.
        const int walled = Hero().Stats().Defence();
        RunSeconds(5);
        EXPECT_EQ(walled, 2 * Hero().Stats().Defence());
    }

    void Reflects() {
        HitHero(18, Enemy);
        // The hero still takes the full 18; the shield sends a part back and wards off nothing.
        EXPECT_EQ(HeroWounds(), 18);
        EXPECT_EQ(Wounds(*Enemy), 2);
    }

    void JumpsTwice() {
        // Jump must be released in between, since the second jump needs a new press.
        Play("hold Jump\nwait 0.35\nrelease Jump\nwait 0.05\nhold Jump\nwait 0.35");
        EXPECT_GT(HeroObject().Position().y, 2 + 4.5f);
    }

    void HealsMore() {
        Hero().Health = 1;
        Play("press Heal\nwait 0.1");
        EXPECT_EQ(Hero().Health(), 1 + Hero().Stats().MaxHealth() * 375 / 1000);
    }

    void RunsFaster() {
        // The first half second brings the hero up to speed and is not measured. Then 7 * 1.15 =
        // 8.05 is expected within 0.2, which the plain 7 would miss.
        Play("hold Right\nwait 0.5");
        const float from = HeroObject().Position().x;
        RunSeconds(1);
        EXPECT_NEAR(HeroObject().Position().x - from, 7 * 1.15f, 0.2f);
    }

    void IsLuckier() { EXPECT_FLOAT_EQ(Hero().Stats().Luck(), 0.1f); }
};

// The name serves both to find the ability and to name the test.
struct AbilityCase {
    const char* Name;
    const char* Weapon;
    float EnemyDistance;
    void (AbilityEffects::*Effect)();
};

// GoogleTest finds this overload by its argument's namespace and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const AbilityCase& ability, std::ostream* out) {
    *out << ability.Name;
}

constexpr const char* Rifle = "Pulse gun";
constexpr const char* Hammer = "Hull mallet";
constexpr const char* Sword = "Hull shard";
constexpr const char* Gauntlet = "Welding glove";
using Effect = AbilityEffects;

// A plain hit takes 50 from the enemy, and 100 if it ignores defence.
const AbilityCase Cases[] = {
    {"PowerShot", Rifle, 5, &Effect::Hurts<65>},
    {"PikeShot", Rifle, 3, &Effect::HurtsAllInLine<65>},
    {"SlowShot", Rifle, 5, &Effect::Slows},
    {"LazerShot", Rifle, 5, &Effect::Hurts<150>},
    {"PowerGun", Rifle, 5, &Effect::Sprays},
    {"CrushingStrike", Hammer, 1.8f, &Effect::Hurts<60>},
    {"Parry", Hammer, 5, &Effect::StopsOneHit},
    {"Charge", Hammer, 6, &Effect::Hurts<50>},
    {"CrushingWave", Hammer, 4, &Effect::HurtsAllInLine<65>},
    {"ExecuteEnemy", Hammer, 1.8f, &Effect::Executes},
    {"PowerStrike", Sword, 1.8f, &Effect::Hurts<65>},
    {"PowerWave", Sword, 4, &Effect::HurtsAllInLine<55>},
    {"Bleeding", Sword, 1.8f, &Effect::Bleeds},
    {"SpiritualSword", Sword, 1.8f, &Effect::Hurts<110>},
    {"RingOfBlades", Sword, 1.5f, &Effect::Circles},
    {"DefensiveTurret", Gauntlet, -5, &Effect::Shoots},
    {"EnergyGrenade", Gauntlet, 5, &Effect::HurtsAndShoves<55>},
    {"HealingTurret", Gauntlet, 5, &Effect::Heals},
    {"EnergyShot", Gauntlet, 5, &Effect::Hurts<100>},
    {"EnergyMine", Gauntlet, 5, &Effect::LiesInWait},
    {"ShieldBlock", Sword, 5, &Effect::StopsOneHit},
    {"ShieldBash", Sword, 2.2f, &Effect::HurtsAndShoves<25>},
    {"ShieldWall", Sword, 5, &Effect::DoublesDefence},
    {"EnergyShield", Sword, 5, &Effect::Reflects},
    {"DoubleJump", Rifle, 5, &Effect::JumpsTwice},
    {"Medicine", Rifle, 5, &Effect::HealsMore},
    {"Acceleration", Rifle, 5, &Effect::RunsFaster},
    {"Luck", Rifle, 5, &Effect::IsLuckier},
};

class EveryAbilityTest : public AbilityEffects, public testing::WithParamInterface<AbilityCase> {
protected:
    void BuyAndSlot(CreatureAbilityViewModel& ability) {
        const AbilityDescriptor& row = ability.Descriptor();
        // The ability is made unbought and the slot emptied, so that the clicks below have to do
        // both jobs.
        ability.IsPurchased = false;
        Hero().Ability1 = nullptr;
        // The 7 left over tells an exact payment from one that merely empties the purse.
        Hero().AddGold(row.GoldCost + 7);
        Play("click AbilitiesButton\nwait 0.3\nclick AbilitiesMenu/" + row.Name + "\nclick AbilitiesMenu/Buy");
        // A passive ability works without a slot, so buying it is enough.
        if (!row.IsPassive)
            Play("click AbilitiesMenu/Ability1");
        Play("press UICancel\nwait 0.3");
        EXPECT_EQ(Hero().Gold(), 7);
    }
};

TEST_P(EveryAbilityTest, IsBoughtSlottedAndHasItsEffectItsCostAndItsCooldown) {
    const AbilityPtr ability = CreatureAbilityController::FindAbility(GetParam().Name);
    const AbilityDescriptor& row = ability->Descriptor();
    Wield(GetParam().Weapon, row.WeaponAnimationType == WeaponAnimationType::Shield ? "Hatch cover" : "");
    // Raising health to the maximum comes after wielding, because equipment may change the stats.
    Hero().Health = Hero().Stats().MaxHealth();
    BuyAndSlot(*ability);
    Enemy = &Dummy(GetParam().EnemyDistance);
    // A passive ability has no button to press, so cost, sound and cooldown do not apply.
    if (row.IsPassive)
        return (this->*GetParam().Effect)();

    // These are declared before the subscriptions whose handlers write to them, so they are
    // destroyed after those.
    int paid = 0;
    int sounds = 0;
    std::vector<double> switchTimes;
    Subscriptions watching;
    // Energy is read once when subscribing and again when the ability executes, so what the hero
    // regains later does not blur the cost.
    watching +=
        ability->Execute.Subscribe([&, before = Hero().Energy()](const auto&) { paid = before - Hero().Energy(); });
    watching += ability->IsEnabled.Subscribe([&](bool) { switchTimes.push_back(GameClock().Time()); });
    watching += Service<Audio>().Played.Subscribe([&](const AudioClip& clip) {
        // The enemy's and the hit's sounds lie elsewhere.
        sounds += clip.Key().starts_with("Sounds/Hero/") || clip.Key() == "Sounds/ElectricAttack2" ||
                  clip.Key() == "Sounds/HeavyBoss";
    });
    Play("press Ability1");
    (this->*GetParam().Effect)();

    EXPECT_EQ(paid, row.EnergyCost);
    EXPECT_GT(sounds, 0);
    // The effect has already used up part of the cooldown, so one more ReloadTime is ample.
    ASSERT_TRUE(RunUntil([&] { return ability->IsEnabled(); }, row.ReloadTime));
    // The first switch turns the ability off and the last turns it on again; the time between them
    // is the cooldown.
    EXPECT_NEAR(switchTimes.back() - switchTimes.front(), row.ReloadTime, 0.02);
}

// GoogleTest demands unique names of letters and digits here, which the abilities' names must
// therefore be.
INSTANTIATE_TEST_SUITE_P(Abilities, EveryAbilityTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return std::string(test.param.Name); });

using AbilityLifeTest = HeroTest;

TEST_F(AbilityLifeTest, AShieldWallInTwoSlotsStandsTwiceAndFallsWithTheScene) {
    Wield(Sword, "Hatch cover");
    const int defence = Hero().Stats().Defence();
    Hero().Ability2 = Own("ShieldWall");
    Use("ShieldWall");
    // Each of the two slots doubles the defence: 2 * 2 = 4.
    EXPECT_EQ(Hero().Stats().Defence(), 4 * defence);
    ReloadArena();
    EXPECT_EQ(Hero().Stats().Defence(), defence);
}

TEST_F(AbilityLifeTest, PowerGunRunsOutInTheNextSceneAndPassivesDoNotStackThere) {
    const float rate = Hero().Stats().AttackRate();
    Own("Acceleration");
    Use("PowerGun");
    ReloadArena();
    // Applied once. A passive that stacked in the new scene would give 1.15 * 1.15 = 1.3225.
    EXPECT_FLOAT_EQ(Hero().Stats().MovingSpeed(), 1.15f);
    EXPECT_FLOAT_EQ(Hero().Stats().AttackRate(), rate + 4);
    // The spray's remaining time carries on across the reload, after which the rate, the attack
    // and the view must all be as before.
    RunSeconds(11.1);
    EXPECT_FLOAT_EQ(Hero().Stats().AttackRate(), rate);
    EXPECT_TRUE(Hero().IsAbilitiesEnabled() && !Hero().AttackDescriptorOverride() && Hero().ViewModifiers.IsEmpty());

    Hero().PassiveAbilities.Clear();
    EXPECT_FLOAT_EQ(Hero().Stats().MovingSpeed(), 1);
}

TEST_F(AbilityLifeTest, OnlyTheRememberedSpawnOfAMineIsTakenBack) {
    Wield(Gauntlet);
    const auto layAt = [&](float x) {
        HeroObject().SetPosition({x, 2});
        Use("EnergyMine");
        RunSeconds(0.2);
    };
    Dummy(0);
    layAt(10);
    ASSERT_THAT(Shown("EnergyMine"), SizeIs(1)) << "only the strategy's object is left: the mine went off";
    layAt(20); // The pool hands out the first mine again.
    layAt(30); // This takes the first place, which must not take the second mine with it.
    EXPECT_THAT(Shown("EnergyMine"), SizeIs(1 + 2));
    // A fourth mine appears and one is taken back, so the count stays at the strategy's object and
    // two mines.
    layAt(40);
    EXPECT_THAT(Shown("EnergyMine"), SizeIs(1 + 2));
}

TEST_F(AbilityLifeTest, ASecondTurretReplacesTheFirstAndStandsItsFullTime) {
    Wield(Gauntlet);
    Use("DefensiveTurret");
    RunSeconds(10);
    Use("DefensiveTurret");
    // About 31 seconds after the first turret, 21 after the second. A timer left over from the
    // first would have removed the second long before.
    RunSeconds(20.9);
    EXPECT_THAT(Shown("Mount"), SizeIs(1));
    RunSeconds(0.2);
    EXPECT_THAT(Shown("Mount"), IsEmpty());
}

TEST_F(AbilityLifeTest, ABladeCutsOnceASecondHoweverManyItTouches) {
    Wield(Sword);
    // Two enemies on each side, so that a blade touches a pair at once.
    const std::array enemies{&Dummy(1.2f), &Dummy(1.2f), &Dummy(-1.2f), &Dummy(-1.2f)};
    Use("RingOfBlades");
    RunSeconds(0.95);
    int wounds = 0;
    for (const EnemyViewModel* enemy : enemies)
        wounds += Wounds(*enemy);
    // Three cuts within the first second, each counted once although two enemies stand in its way:
    // 165 and not 330.
    EXPECT_EQ(wounds, 3 * 55);
}

TEST_F(AbilityLifeTest, TheEnergyShieldWearsOutOnHitsWithASourceAndGoesWithItsSlot) {
    Wield(Sword, "Hatch cover");
    CreaturePropertiesViewModel& base = *Hero().CreatureProperties();
    // Sets the hero's total defence to 5 by shifting the base by the difference, whatever the
    // equipment adds.
    base.Defence = base.Defence() + 5 - Hero().Stats().Defence(); // 12 points
    EnemyViewModel& enemy = Dummy(5);
    // Without defence the enemy takes the full amount that is sent back.
    enemy.CreatureProperties()->Defence = 0;
    Use("EnergyShield");
    // A hit without a source has nobody to send anything back to.
    HitHero(3);
    HitHero(2, &enemy);
    HitHero(13, &enemy);
    EXPECT_EQ(Wounds(enemy), 1 + 3);
    EXPECT_THAT(Shown("EnergyShield"), SizeIs(1));
    HitHero(2, &enemy);
    EXPECT_THAT(Shown("EnergyShield"), IsEmpty());

    Use("EnergyShield");
    Hero().Ability1 = nullptr;
    HitHero(2, &enemy);
    // The sum has not changed since the first two sourced hits, so neither the hit that wore out
    // the first shield nor this one, after the slot was emptied, sent anything back.
    EXPECT_EQ(Wounds(enemy), 1 + 3);
}

TEST_F(AbilityLifeTest, AViewOfAnAbilityExecutesItAndKeepsOneStrategyOfAKind) {
    auto& view = SceneObject::Create("Shrine").AddComponent<CreatureStrategiesView>();
    EXPECT_EQ(view.CreatureAbility(), nullptr);
    view.SetViewModel(Hero().Ability1());
    // Executes through the view alone, without a button press; the single bullet shows that it
    // fired once.
    view.ExecuteExecute(Share(Hero()));
    EXPECT_THAT(Shown("PowerShotBullet"), SizeIs(1));
    // Equal addresses show that the second request returns the strategy made by the first.
    EXPECT_EQ(&view.Strategy<CrushingWaveStrategy>(), &view.Strategy<CrushingWaveStrategy>());
}

} // namespace
} // namespace zephyrant
