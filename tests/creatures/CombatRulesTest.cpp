/*
 * Checks the combat arithmetic of the view models: how stats are put together, what a hit takes
 * and leaves behind, what a kill pays, and how enemy records and their catalogue are read. The
 * fixture starts the rules and spawns one rat; many tests then send a Damage through AddDamage and
 * read back health, stats or the commands and events it set off. Properties are overwritten in
 * place and carry over to later statements, so the expected numbers depend on the order within a
 * test. Several of them also pin how fractions become whole numbers.
 */
#include "core/SmallCataloguesTest.h"
#include "core/model/GameEvents.h"
#include "kits/mvvm/EventBus.h"
#include "kits/mvvm/SerializerStream.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

using testing::ElementsAre;
using enum PropertiesModifierType;

class CombatRulesTest : public SmallCataloguesTest {
protected:
    CombatRulesTest() {
        StartRules();
        rat = Spawn("Rat");
    }

    // Leaves the attack type unset; a test that needs a melee hit sets it on the copy.
    Damage HeroHit(int value) { return {.Value = value, .Source = Share(Hero())}; }

    std::shared_ptr<EnemyViewModel> rat;
    // Keeps handlers subscribed beyond the statement that made them. They capture locals of the
    // test body, so nothing may fire them once the body has returned.
    Subscriptions held;
};

TEST_F(CombatRulesTest, EffectiveStatsAddUpBaseEquipmentModifiersAndAttributes) {
    const auto& stats = Hero().Stats();
    EXPECT_FLOAT_EQ(stats.AttackRate(), 1.025f);
    EXPECT_FLOAT_EQ(stats.CriticalChance(), 0.005f);
    EXPECT_FLOAT_EQ(stats.CriticalDamage(), 1.525f);
    EXPECT_THAT((std::array{stats.MaxHealth(), stats.MaxEnergy(), stats.Damage()}), ElementsAre(25, 105, 8));

    // This is the live record behind the stats reference taken above, so each write shows in the
    // next read.
    auto& base = *Hero().CreatureProperties();
    base.Dexterity = 10;
    base.Defence = 7;
    base.ParryChance = 1.3f;
    base.BlockChance = 1.3f;
    const auto haste = Modifier("AttackRate", Multiply, 2);
    for (const auto& modifier : {haste, Modifier("Defence", Multiply, 1.5f), Modifier("Damage", Add, 50)})
        Hero().PropertiesModifiers.Add(modifier);
    // Haste doubles the base rate but not the bonus from dexterity: 1 * 2 + 0.05 = 2.05, where
    // doubling the sum would give 2.1.
    EXPECT_FLOAT_EQ(stats.AttackRate(), 2.05f);
    // Defence is 7 * 1.5 = 10.5, cut to 10. The modifier of 50 on Damage does not show in this
    // stat, which stays at 8.
    EXPECT_THAT((std::array{stats.Defence(), stats.Damage()}), ElementsAre(10, 8));
    // Parrying is capped at 1, while blocking keeps its 1.3.
    EXPECT_THAT((std::array{stats.ParryChance(), stats.BlockChance()}), ElementsAre(1.0f, 1.3f));
    Hero().PropertiesModifiers.Remove(haste);
    EXPECT_FLOAT_EQ(stats.AttackRate(), 1.05f);
}

TEST_F(CombatRulesTest, OutgoingDamageRollsItsCriticalBeforeTheDescriptor) {
    Hero().CreatureProperties()->Damage = 2;
    Hero().CreatureProperties()->CriticalChance = 1;
    const auto buffed = std::make_shared<AttackDescriptor>(AttackDescriptor{.DamageBuff = 1.5f});
    const Damage plain = Hero().CalculateTotalDamage(WeaponAttackType::Melee);
    // The numbers fit a hit of 10: the critical makes it 10 * 1.525 = 15.25, cut to 15, and the
    // descriptor's 1.5 then gives 22.5, cut to 22.
    EXPECT_EQ(plain.Value, 15);
    EXPECT_EQ(plain.Knockback, 1);
    EXPECT_EQ(Hero().CalculateTotalDamage(WeaponAttackType::Melee, buffed).Value, 22);
    EXPECT_EQ(Hero().CalculateTotalDamage(WeaponAttackType::Melee, buffed).Knockback, 0);
    EXPECT_EQ(Hero().CalculateTotalDamage(WeaponAttackType::Range, nullptr, true).Value, 10);

    // A plain roll at 0.004 would give about 8 criticals in 2000 tries, so a run without one shows
    // that so small a chance does not count.
    Hero().CreatureProperties()->CriticalChance = 0.004f;
    for (int i = 0; i < 2000; ++i)
        ASSERT_FALSE(Hero().CalculateTotalDamage(WeaponAttackType::Range).IsCritical);
}

TEST_F(CombatRulesTest, HitsLoseWhatTheDefenceTakes) {
    // A defence of 50 takes 25 from a hit of 100; ignoring half of it leaves 87.5, cut to 87. The
    // last two rows sit on either side of the kill margin: at 30 health the hit takes everything
    // despite the defence, at 31 it does its ordinary 1.
    const struct {
        int Health, Defence;
        Damage Hit;
        int Taken;
    } cases[] = {{100, 1, {.Value = 10}, 9},
                 {100, 1, {.Value = 1}, 0},
                 {100, 50, {.Value = 100}, 75},
                 {100, 50, {.Value = 100, .IgnoreDefence = 0.5f}, 87},
                 {50, 300, {.Value = 100}, 0},
                 {30, 200, {.Value = 1, .KillMargin = 0.3f}, 30},
                 {31, 0, {.Value = 1, .KillMargin = 0.3f}, 1}};
    // Starts at a value no row expects. A hit that takes nothing must still send AddHealth, or the
    // second row would read the 9 of the first.
    int taken = -1;
    held += rat->AddHealth.Subscribe([&](const AddHealthCommand& change) { taken = -change.Argument; });
    for (const auto& example : cases) {
        // Set anew for each row, because the hit before has lowered it, in one row to nothing.
        rat->Health = example.Health;
        rat->CreatureProperties()->Defence = example.Defence;
        rat->AddDamage.Execute(example.Hit);
        EXPECT_EQ(taken, example.Taken) << example.Hit.Value << " against " << example.Defence;
    }
}

TEST_F(CombatRulesTest, LandedHitsStealLifeKnockBackAndBuildTheCombo) {
    std::vector<float> knockbacks;
    held += rat->Knockback.Subscribe([&](const auto& command) { knockbacks.push_back(command.Argument); });
    Hero().CreatureProperties()->LifeSteal = 0.5f;
    // Below the maximum of 25, so that stolen life has room to show.
    Hero().Health = 10;
    rat->AddDamage.Execute(HeroHit(1));
    EXPECT_EQ(Hero().Health(), 10);
    Damage melee = HeroHit(3);
    melee.WeaponAttackType = WeaponAttackType::Melee;
    rat->AddDamage.Execute(melee);
    // Half of 3 is 1.5 and comes back as 2 points.
    EXPECT_EQ(Hero().Health(), 12);
    EXPECT_THAT(knockbacks, ElementsAre(1));
    EXPECT_EQ(rat->LastAttacker().get(), &Hero());

    for (int i = 0; i < 6; ++i)
        rat->AddDamage.Execute(HeroHit(1));
    // Eight hits have landed by now, yet the count stands at 5.
    EXPECT_EQ(Hero().Combo(), 5);
    Hero().AddDamage.Execute(Damage{.Value = 1});
    // This is 0.2 above the 1.025 the hero starts with.
    EXPECT_FLOAT_EQ(Hero().Stats().AttackRate(), 1.225f);
    EXPECT_EQ(Notices.back(), Text("Other/Combo") + " x4");
}

TEST_F(CombatRulesTest, OnlyAShieldBlocksAndABlockedHitLeavesLittleTrace) {
    int events = 0;
    held += Service<EventBus>().Subscribe<CharacterDamagedEvent>([&](const auto&) { ++events; });
    Hero().CreatureProperties()->BlockChance = 1;
    Damage bite = rat->CalculateTotalDamage(WeaponAttackType::Melee);
    // Blocking is certain by the numbers, but without a shield the bite still costs 25 - 16 = 9.
    Hero().AddDamage.Execute(bite);
    EXPECT_EQ(Hero().Health(), 16);

    Equipment().WeaponRight = Item<WeaponViewModel>("Shield");
    // Two modifiers test the blocked hit: this one must be used up by it, while the one carried by
    // the bite must not stick.
    const auto fragile = Modifier("Luck", Add, 1);
    fragile->DeletionType = PropertiesModifierDeletionType::OnDamage;
    Hero().PropertiesModifiers.Add(fragile);
    bite.PropertiesModifier = Modifier("MovingSpeed", Multiply, 0.5f);
    // Cleared so that the check below proves the blocked hit itself recorded the target.
    rat->LastTarget = nullptr;
    Hero().AddDamage.Execute(bite);
    EXPECT_EQ(Hero().Health(), 16);
    EXPECT_THAT(Hero().PropertiesModifiers.Snapshot(), ElementsAre(Hero().ComboModifier));
    EXPECT_EQ(rat->LastTarget().get(), &Hero());

    // With the shield gone, only immortality can keep the health at 16.
    Equipment().WeaponRight = nullptr;
    Hero().SetImmortal.Execute(true);
    Hero().AddDamage.Execute(bite);
    EXPECT_EQ(Hero().Health(), 16);
    // The open, the blocked and the immortal hit each raised the event.
    EXPECT_EQ(events, 3);
}

TEST_F(CombatRulesTest, KillsPayByLevelAndBossesAreCheered) {
    std::vector<int> rewards;
    held += Hero().AddExperience.Subscribe([&](const auto& command) { rewards.push_back(command.Argument); });
    for (const int level : {1, 2, 3, 4, 5, 10, 20}) {
        const auto enemy = EnemyController::Instance().Create();
        enemy->Level = level;
        // A newly created enemy falls to a hit of zero, and the hero is paid although the hit
        // names no source.
        enemy->AddDamage.Execute(Damage{});
    }
    EXPECT_TRUE(Notices.empty());
    Kill("King");
    // The first seven fit 10 * 1.1^level rounded to the nearest: level 4 gives 14.64, so 15, and
    // level 20 gives 67.3, so 67.
    EXPECT_THAT(rewards, ElementsAre(11, 12, 13, 15, 16, 26, 67, 174));
    EXPECT_THAT(Notices, ElementsAre(testing::AnyOf(Text("Other/Glorious victory!"), Text("Other/Burn in hell!"))));
}

TEST_F(CombatRulesTest, BleedingTicksOnceForEachSecondAndTimedModifiersComeOff) {
    rat->AddDamage.Execute(Damage{.PropertiesModifier = Modifier("Health", AddPerSecond, -3.7f, 5)});
    rat->AddDamage.Execute(Damage{.PropertiesModifier = Modifier("Defence", Add, 9, 2)});
    RunFrames();
    // The first tick comes at once and its 3.7 is cut to 3.
    EXPECT_EQ(rat->Health(), 97);
    EXPECT_EQ(rat->Stats().Defence(), 9);
    RunSeconds(10);
    // Five ticks of 3 make 15. Adding up the fractions would have taken 18, and the 9 defence does
    // not soften the bleeding.
    EXPECT_EQ(rat->Health(), 85);
    EXPECT_EQ(rat->Stats().Defence(), 0);
}

TEST_F(CombatRulesTest, BleedingEndsAtDeathSoAPooledEnemyPaysOnce) {
    // At 60 a second the second tick kills, leaving most of the 9 seconds unspent; ticks that went
    // on would kill the refilled record again and pay again.
    const auto bleeding = Modifier("Health", AddPerSecond, -60, 9);
    rat->AddDamage.Execute(Damage{.PropertiesModifier = bleeding});
    RunSeconds(10);
    EXPECT_EQ(Hero().Experience(), 11);
    // Here the bleeding arrives with the killing blow itself and must not start on the next life.
    rat->AddDamage.Execute(Damage{.Value = 100, .PropertiesModifier = bleeding});
    RunSeconds(10);
    EXPECT_EQ(Hero().Experience(), 22);
    EXPECT_EQ(rat->Health(), 100);
}

TEST_F(CombatRulesTest, EnemiesAreStampedListedAndForgotten) {
    EXPECT_EQ(rat->DistanceOfSight(), Vec3(1, 2, 3));
    // Names are matched by case: no record is called "rat", so nothing is stamped on this enemy.
    EXPECT_EQ(Spawn("rat")->Health(), 0);
    rat->AddDamage.Execute(HeroHit(100));
    EXPECT_EQ(Game().Enemies.Count(), 2u);

    Game().Enemies.Clear();
    // The list and this pointer were the last owners, so the registry and the hero's LastTarget
    // must not keep an enemy alive.
    rat = nullptr;
    EXPECT_EQ(EnemyController::Instance().Registry().Count(), 0u);
    EXPECT_EQ(Hero().LastTarget(), nullptr);
}

TEST_F(CombatRulesTest, EnemyRecordReadsBack) {
    SerializerStream stream;
    rat->Write(stream);
    const auto copy = EnemyController::Instance().Create();
    copy->Read(SerializerStream::FromText(stream.Text()));
    EXPECT_EQ(copy->DistanceOfSight(), rat->DistanceOfSight());
    EXPECT_EQ(copy->Stats().Damage(), 10);
}

TEST_F(CombatRulesTest, MalformedEnemyCatalogueIsRefusedByNameAndLine) {
    // The numbers were taken, or became the field's default without a word.
    const std::pair<std::string, std::string> rows[] = {
        {"<Enemy/>", ""},
        {R"(<Enemy Name="A"/>)", ""},
        {R"(<Enemy Name="B" DistanceOfSight="1,2"/>)", ": DistanceOfSight: \"1,2\" is not three numbers"},
        {"<Enemy", ""},
        {R"(<Enemy Name="B" Health="NaN"/>)", ": Health: \"NaN\" is not an integer"},
        {R"(<Enemy Name="B" Damage="5abc"/>)", ": Damage: \"5abc\" is not an integer"},
        {R"(<Enemy Name="B" Level=""/>)", ": Level: \"\" is not an integer"},
        {R"(<Enemy Name="B" MovingSpeed="1e309"/>)", ": MovingSpeed: \"1e309\" is not a number"},
        {R"(<Enemy Name="B" Defence="0x10"/>)", ": Defence: \"0x10\" is not an integer"},
        {R"(<Enemy Name="B" MovingSpeed="1e6"/>)", ": MovingSpeed: \"1e6\" is out of its range, from 0 to 100"},
        {R"(<Enemy Name="B" AttackRate="1e6"/>)", ": AttackRate: \"1e6\" is out of its range, from 0 to 100"},
        {R"(<Enemy Name="B" Health="-1e6"/>)", ": Health: \"-1e6\" is not an integer"},
        {R"(<Enemy Name="B" Health="-1000000"/>)", ": Health: \"-1000000\" is out of its range, from 1 to"},
        {R"(<Enemy Name="B" DistanceOfSight="11,1e6,0"/>)", ": DistanceOfSight: \"11,1e6,0\" is out of its range"},
        {R"(<Enemy Name="B" IsFacingRight="yes"/>)", ": IsFacingRight: \"yes\" is not true or false"},
    };
    for (const auto& [row, says] : rows) {
        WriteCatalogue("EnemyDescriptors", "<Enemy Name=\"A\"/>\n" + row);
        // A controller of its own reads the catalogue just written. Where the expected text is
        // empty, only the file and line are checked.
        EXPECT_THAT([] { EnemyController().Descriptors(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("EnemyDescriptors.xml:2" + says)))
            << row;
    }
}

} // namespace zephyrant
