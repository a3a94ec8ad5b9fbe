/*
 * Pairs C++ names with the keys of translated text, so that a misspelt term fails to compile
 * instead of failing at run time. Each constant holds just its key; calling it hands that key to
 * Get, which returns the text as a new string. The constants keep no text, so a string that a
 * caller stores does not follow a later change of language, while calling the term again asks for
 * the text once more. The nested namespaces mirror the part of the key before the slash.
 */
#pragma once

#include <string>
#include <string_view>

/// The terms that code asks for by name. A term is its group, a slash and its name; every call translates anew.
namespace zephyrant::ScriptLocalization {

// The three options matter only to code that calls this directly, since a Term passes the key
// alone and so takes true, 0 and false. To set one for a named term, pass its key, as in
// Get(GUI::Pause.Key, false). A key without a constant is asked for here too, as AdviceAd does
// with Other/AdvertisementAdvice.
std::string Get(std::string_view term, bool FixForRTL = true, int maxLineLengthForRTL = 0, bool ignoreNumbers = false);

/// Calling it gives the translation: `ScriptLocalization::GUI::Pause()`.
struct Term {
    // A view that owns nothing: the constants below point at string literals, which last as long
    // as the program. A Term made from a temporary std::string would be left pointing at freed
    // characters.
    std::string_view Key;
    // Must be const, because the constants are constexpr and could not be called otherwise.
    // GUI::Pause() becomes Get("GUI/Pause", true, 0, false).
    std::string operator()() const { return Get(Key); }
};

namespace GUI {
// Being inline, each constant is one object shared by the files that include this header; being
// constexpr, its key is set before any code runs, so static initializers elsewhere can read it.
inline constexpr Term Apply{"GUI/Apply"};
inline constexpr Term Continue{"GUI/Continue"};
inline constexpr Term Default{"GUI/Default"};
inline constexpr Term DefeatAllMonsters{"GUI/DefeatAllMonsters"};
inline constexpr Term FindBossPortal{"GUI/FindBossPortal"};
inline constexpr Term Language{"GUI/Language"};
inline constexpr Term MainMenu{"GUI/MainMenu"};
// An identifier cannot hold a space, so an underscore stands for it here while the key keeps the
// space: New_game asks for "GUI/New game". Only the quoted text reaches Get.
inline constexpr Term More_games{"GUI/More games"};
inline constexpr Term New_game{"GUI/New game"};
inline constexpr Term Options{"GUI/Options"};
inline constexpr Term Pause{"GUI/Pause"};
inline constexpr Term Quit_game{"GUI/Quit game"};
inline constexpr Term ResumeGame{"GUI/ResumeGame"};
inline constexpr Term SETTINGS{"GUI/SETTINGS"};
inline constexpr Term Setup_controls{"GUI/Setup controls"};
inline constexpr Term Volume{"GUI/Volume"};
} // namespace GUI

namespace Items {
inline constexpr Term AttackRate{"Items/AttackRate"};
inline constexpr Term BlockChance{"Items/BlockChance"};
inline constexpr Term CriticalChance{"Items/CriticalChance"};
inline constexpr Term CriticalDamage{"Items/CriticalDamage"};
inline constexpr Term Damage{"Items/Damage"};
inline constexpr Term Defence{"Items/Defence"};
inline constexpr Term Dexterity{"Items/Dexterity"};
inline constexpr Term Healing{"Items/Healing"};
inline constexpr Term LifeSteal{"Items/LifeSteal"};
inline constexpr Term Luck{"Items/Luck"};
inline constexpr Term MaxEnergy{"Items/MaxEnergy"};
inline constexpr Term MaxHealth{"Items/MaxHealth"};
inline constexpr Term MinLevel{"Items/MinLevel"};
inline constexpr Term MovingSpeed{"Items/MovingSpeed"};
inline constexpr Term ParryChance{"Items/ParryChance"};
inline constexpr Term Price{"Items/Price"};
inline constexpr Term Science{"Items/Science"};
inline constexpr Term Strength{"Items/Strength"};
} // namespace Items

namespace Tutorial {
inline constexpr Term BuyAbilitiesTutorial{"Tutorial/BuyAbilitiesTutorial"};
inline constexpr Term CombatTutorial{"Tutorial/CombatTutorial"};
inline constexpr Term EquipmentTutorial{"Tutorial/EquipmentTutorial"};
inline constexpr Term HealTutorial{"Tutorial/HealTutorial"};
inline constexpr Term InventoryTutorial{"Tutorial/InventoryTutorial"};
inline constexpr Term JumpTutorial{"Tutorial/JumpTutorial"};
inline constexpr Term LootTutorial{"Tutorial/LootTutorial"};
inline constexpr Term MoveTutorial{"Tutorial/MoveTutorial"};
inline constexpr Term OpenAbilitiesTutorial{"Tutorial/OpenAbilitiesTutorial"};
inline constexpr Term OpenGameMapTutorial{"Tutorial/OpenGameMapTutorial"};
inline constexpr Term OpenQuestLogTutorial{"Tutorial/OpenQuestLogTutorial"};
inline constexpr Term SelectAbilitiesTutorial{"Tutorial/SelectAbilitiesTutorial"};
inline constexpr Term SelectWeaponTutorial{"Tutorial/SelectWeaponTutorial"};
inline constexpr Term TalkTutorial{"Tutorial/TalkTutorial"};
inline constexpr Term TravelTutorial{"Tutorial/TravelTutorial"};
} // namespace Tutorial

namespace Abilities {
// Each key in this group ends in Description, so the bare name of an ability, such as
// Abilities/DoubleJump, is not among them.
inline constexpr Term AccelerationDescription{"Abilities/AccelerationDescription"};
inline constexpr Term BleedingDescription{"Abilities/BleedingDescription"};
inline constexpr Term ChargeDescription{"Abilities/ChargeDescription"};
inline constexpr Term CrushingStrikeDescription{"Abilities/CrushingStrikeDescription"};
inline constexpr Term CrushingWaveDescription{"Abilities/CrushingWaveDescription"};
inline constexpr Term DefensiveTurretDescription{"Abilities/DefensiveTurretDescription"};
inline constexpr Term DoubleJumpDescription{"Abilities/DoubleJumpDescription"};
inline constexpr Term EnergyGrenadeDescription{"Abilities/EnergyGrenadeDescription"};
inline constexpr Term EnergyMineDescription{"Abilities/EnergyMineDescription"};
inline constexpr Term EnergyShieldDescription{"Abilities/EnergyShieldDescription"};
inline constexpr Term EnergyShotDescription{"Abilities/EnergyShotDescription"};
inline constexpr Term ExecuteEnemyDescription{"Abilities/ExecuteEnemyDescription"};
inline constexpr Term HealingTurretDescription{"Abilities/HealingTurretDescription"};
inline constexpr Term LazerShotDescription{"Abilities/LazerShotDescription"};
inline constexpr Term LuckDescription{"Abilities/LuckDescription"};
inline constexpr Term MedicineDescription{"Abilities/MedicineDescription"};
inline constexpr Term ParryDescription{"Abilities/ParryDescription"};
inline constexpr Term PikeShotDescription{"Abilities/PikeShotDescription"};
inline constexpr Term PowerGunDescription{"Abilities/PowerGunDescription"};
inline constexpr Term PowerShotDescription{"Abilities/PowerShotDescription"};
inline constexpr Term PowerStrikeDescription{"Abilities/PowerStrikeDescription"};
inline constexpr Term PowerWaveDescription{"Abilities/PowerWaveDescription"};
inline constexpr Term RingOfBladesDescription{"Abilities/RingOfBladesDescription"};
inline constexpr Term ShieldBashDescription{"Abilities/ShieldBashDescription"};
inline constexpr Term ShieldBlockDescription{"Abilities/ShieldBlockDescription"};
inline constexpr Term ShieldWallDescription{"Abilities/ShieldWallDescription"};
inline constexpr Term SlowShotDescription{"Abilities/SlowShotDescription"};
inline constexpr Term SpiritualSwordDescription{"Abilities/SpiritualSwordDescription"};
} // namespace Abilities

} // namespace zephyrant::ScriptLocalization
