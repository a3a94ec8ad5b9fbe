#pragma once

namespace zephyrant {

// Saved games hold these as numbers: add new members at the end.

enum class ItemType { Weapon, Armor, Shoulders, Helmet, Boots, Amulet, Ring, PowerRune, PowerGem, Resource, Quest };

enum class ItemQuality { Normal, Legendary };

/// The hand that a weapon may take. A two-hand weapon fills both.
enum class WeaponType { None, LeftHand, RightHand, TwoHand };

enum class WeaponAttackType { None, Range, Melee };

/// A fighting style: it picks the hero's animations and the abilities that fit.
enum class WeaponAnimationType { None, Rifle, Hammer, Shield, Sword, ShieldSword, Gauntlet };

enum class GameResourceType { Gold };

} // namespace zephyrant
