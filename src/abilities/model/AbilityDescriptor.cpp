/*
 * Holds the fixed table of abilities and finds the text that describes them. The controller turns
 * each row into one record when its cache is first filled, and the row's name then leads to the
 * strategy that performs it. Reload times and costs are changed here.
 */
#include "abilities/model/AbilityDescriptor.h"

#include "core/model/ScriptLocalization.h"

namespace zephyrant {

// The term is built from the name: "PowerShot" asks for "Abilities/PowerShotDescription". Renaming
// an ability therefore needs a renamed term too.
std::string AbilityDescriptor::GetLocalizedDescription() const {
    return ScriptLocalization::Get("Abilities/" + Name + "Description");
}

// Builds a new vector at each call. Values go to the members by position, so the columns must keep
// the order of the struct's fields. "RingOfBlades" thus reloads for 30 seconds and costs 80 energy
// and 500 gold.
std::vector<AbilityDescriptor> AbilityCatalogue() {
    using enum WeaponAnimationType;
    // Rows that leave out the last column get false from the member's default.
    constexpr bool Passive = true;
    // clang-format off
    return {
        // name             class     reload energy gold
        {"PowerShot",       Rifle,     1,     30,     0},
        {"PikeShot",        Rifle,     1,     40,    50},
        {"SlowShot",        Rifle,     1,     20,   100},
        {"LazerShot",       Rifle,     1,     50,   300},
        {"PowerGun",        Rifle,     1,    100,   500},
        {"CrushingStrike",  Hammer,    1,     30,    10},
        {"Parry",           Hammer,    1,     70,    50},
        {"Charge",          Hammer,    1,     30,   100},
        {"CrushingWave",    Hammer,    1,     50,   300},
        {"ExecuteEnemy",    Hammer,    1,     50,   500},
        {"PowerStrike",     Sword,     1,     30,    10},
        {"PowerWave",       Sword,     1,     40,    50},
        {"Bleeding",        Sword,     1,     50,   100},
        {"SpiritualSword",  Sword,     1,     50,   300},
        {"RingOfBlades",    Sword,    30,     80,   500},
        {"DefensiveTurret", Gauntlet,  1,    100,    10},
        {"EnergyGrenade",   Gauntlet,  1,     14,    50},
        {"HealingTurret",   Gauntlet,  1,    100,   100},
        {"EnergyShot",      Gauntlet,  1,     25,   300},
        {"EnergyMine",      Gauntlet,  1,     30,   500},
        {"ShieldBlock",     Shield,    1,     60,    10},
        {"ShieldBash",      Shield,    1,     50,    50},
        {"ShieldWall",      Shield,   25,     50,   300},
        {"EnergyShield",    Shield,   45,     70,   500},
        {"DoubleJump",      None,      1,     10,    10, Passive},
        {"Medicine",        None,      1,     10,    50, Passive},
        {"Acceleration",    None,      1,     10,   100, Passive},
        {"Luck",            None,      1,     10,   500, Passive},
    };
    // clang-format on
}

} // namespace zephyrant
