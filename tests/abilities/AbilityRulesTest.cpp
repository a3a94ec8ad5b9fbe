/*
 * Tests the hero's abilities, looked up by name, for slot fit, cooldown and stored text. SetUp
 * starts the rules before each test, because the lookup has nothing to find until the catalogues
 * are loaded.
 */
#include "abilities/model/CreatureAbilityController.h"
#include "core/RulesTest.h"
#include "kits/mvvm/RecordText.h"

namespace zephyrant {
namespace {

class AbilityRulesTest : public RulesTest {
protected:
    void SetUp() override { StartRules(); }

    static CreatureAbilityViewModel& Ability(std::string_view name) {
        // The lookup result is dereferenced unchecked, so the name must be in the loaded
        // catalogue.
        return *CreatureAbilityController::FindAbility(name);
    }
};

TEST_F(AbilityRulesTest, OnlyAnOwnedActiveAbilityOfTheWeaponsClassFitsASlot) {
    using enum WeaponAnimationType;
    // This must run before the loop marks abilities as purchased: the same pair fits afterwards,
    // so only ownership can explain the refusal.
    EXPECT_FALSE(Ability("ShieldBash").IsAbilitySelectable(ShieldSword));
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        ability->IsPurchased = true;
    const std::tuple<const char*, WeaponAnimationType, bool> cases[] = {
        {"ShieldBash", ShieldSword, true}, {"Bleeding", ShieldSword, true}, {"PowerShot", ShieldSword, false},
        {"ShieldBash", Sword, false},      {"PowerShot", None, false},      {"Luck", None, false},
    };
    for (const auto& [name, style, fits] : cases)
        EXPECT_EQ(Ability(name).IsAbilitySelectable(style), fits) << name;
}

TEST_F(AbilityRulesTest, APassiveHasNoCooldown) {
    Ability("Luck").Execute.Execute(Share(Hero()));
    EXPECT_TRUE(Ability("Luck").IsEnabled());
}

TEST_F(AbilityRulesTest, AnAbilityAndItsRowHaveStoredForms) {
    SerializerStream stream;
    Ability("PowerShot").Write(stream);
    EXPECT_THAT(stream.Text(), testing::HasSubstr(R"("IsEnabled":true, "IsPurchased":true})"));
    // Cleared after writing, so that a true value below can only come from the stream.
    Ability("PowerShot").IsPurchased = false;
    Ability("PowerShot").Read(stream);
    EXPECT_TRUE(Ability("PowerShot").IsPurchased());

    AbilityDescriptor row;
    // The name stays empty after the round trip, since a row's text does not carry it.
    Deserialize(row, Serialize(Ability("ShieldWall").Descriptor()));
    EXPECT_EQ(std::tuple(row.Name, row.ReloadTime, row.EnergyCost, row.GoldCost, row.WeaponAnimationType),
              std::tuple("", 25, 50, 300, WeaponAnimationType::Shield));
}

} // namespace
} // namespace zephyrant
