/*
 * Gives tests a tiny world of items, enemies and quests, written as XML before the test body runs,
 * plus shortcuts for the objects they need. The constructor writes three catalogues through
 * WriteCatalogue, and their names refer to one another: a quest rewards the Ring and asks for
 * Bolt, Gear or a rat. Spawn and Kill drive enemies through EnemyController, so they are meant for
 * names from the enemy catalogue.
 */
#pragma once

#include "abilities/model/CreatureAbilityController.h"
#include "core/RulesTest.h"
#include "core/model/ScriptLocalization.h"
#include "platform/online/LocalAnalytics.h"

namespace zephyrant {

/// The rules on catalogues small enough to reason about.
class SmallCataloguesTest : public RulesTest {
protected:
    SmallCataloguesTest() {
        // Equal minimum and maximum values leave a roll one outcome: the Pulse gun deals 8, while
        // the Sword may deal 5 to 9.
        WriteCatalogue("ItemDescriptors", R"(
            <Weapon Name="Pulse gun" WeaponType="TwoHand" WeaponAnimationType="Rifle" MinDamage="8" MaxDamage="8" Price="30"/>
            <Weapon Name="Sword" WeaponType="LeftHand" WeaponAnimationType="Sword" MinDamage="5" MaxDamage="9" Price="100"/>
            <Weapon Name="Shield" WeaponType="RightHand" WeaponAnimationType="Shield" MinBlockChance="1" MaxBlockChance="1"/>
            <Weapon Name="Hammer" WeaponType="TwoHand" WeaponAnimationType="Hammer" Price="10"/>
            <Helmet Name="Plastic Helm" MinHealth="10" MaxHealth="10" Price="5"/>
            <Helmet Name="Crown" minLevel="3" Price="299"/>
            <Boots Name="Plastic Boots"/> <Armor Name="Plastic Armor"/> <Shoulders Name="Plastic Shoulders"/>
            <Ring Name="Ring" MinCriticalChance="0.1" MaxCriticalChance="0.2"/> <Amulet Name="Amulet"/> <PowerRune Name="Rune"/>
            <QuestItem Name="Bolt"/> <QuestItem Name="Gear"/>)");
        WriteCatalogue("EnemyDescriptors", R"(
            <Enemy Name="Rat" Level="1" Health="100" Damage="10" DistanceOfSight="1,2,3"/>
            <Enemy Name="King" Level="30" Health="100" ExperienceBonus="1000"/>)");
        // Lists inside one condition are split by ";;" and matched by position, so the first quest
        // wants 2 of Bolt and 1 of Gear.
        WriteCatalogue("QuestDescriptors", R"(
            <QuestGroup Name="Farm">
              <Quest Title="Bolts" RewardExperience="50" RewardItem="Ring">
                <QuestCondition Type="Meeting" Target="Farmer" ArrivalMessage="Hello"/>
                <QuestCondition Type="Collection" Target="Bolt;;Gear" AmountRequired="2;;1"/>
              </Quest>
              <Quest Title="Rats">
                <Description/><QuestCondition Type="Elimination" Target="rat" AmountRequired="2" SceneName="Barn"/>
                <QuestCondition Type="Goto" NeedUse="true"/>
              </Quest>
              <Quest Title="Rest"><QuestCondition Type="Goto"/></Quest>
            </QuestGroup>
            <QuestGroup Name="Mill">
              <Quest Title="Gears" RewardExperience="7"><QuestCondition Target="Gear" AmountRequired="3"/></Quest>
            </QuestGroup>)");
    }

    // The entries have no common parent, and an XML document may have just one root, so they are
    // wrapped in one here.
    void WriteCatalogue(const std::string& name, const std::string& entries) {
        WriteData("catalogues/" + name + ".xml", "<Catalogue>" + entries + "</Catalogue>");
    }

    /// An enemy that is made ready for reuse when it dies, as its view would.
    static std::shared_ptr<EnemyViewModel> Spawn(const std::string& name) {
        // The name has to be set before the properties are initialized, since it is what tells one
        // kind of enemy from another.
        auto enemy = EnemyController::Instance().Create();
        enemy->Name = name;
        EnemyController::Instance().InitializeEnemyProperties(*enemy);
        // The enemy keeps this subscription itself, so the lambda holds a plain reference; a
        // captured shared_ptr would form a cycle and the enemy would never be freed.
        enemy->Keep(enemy->CreatureState.Subscribe([&record = *enemy](CreatureState state) {
            if (state == CreatureState::Dead)
                EnemyController::Instance().InitializeEnemyProperties(record);
        }));
        return enemy;
    }

    // The damage of 1000 is ten times the 100 health of either enemy in the catalogue.
    static void Kill(const std::string& name) { Spawn(name)->AddDamage.Execute(Damage{.Value = 1000}); }
    static AbilityPtr Ability(std::string_view name) { return CreatureAbilityController::FindAbility(name); }
    static std::string Text(std::string_view term) { return ScriptLocalization::Get(term); }

    static PropertiesModifierPtr Modifier(std::string name, PropertiesModifierType type, float value,
                                          float seconds = 0) {
        // The fields are filled by position, with seconds before value, unlike the parameters
        // above. Both are floats, so swapping them would still compile.
        return std::make_shared<PropertiesModifier>(PropertiesModifier{std::move(name), seconds, value, type});
    }
};

} // namespace zephyrant
