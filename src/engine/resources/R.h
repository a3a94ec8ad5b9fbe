/*
 * Gives compile-time names to resource keys, layer masks and tags, so that a misspelt one fails to
 * compile. Constants for sounds, fonts, templates and text files are small callables that hold a
 * name and ask VelkResource::Find when called. Those in xmls read instead from one shared
 * Documents object that is filled once. Layers and tags are plain values and need no call. A group
 * also carries its entries as one comma-separated text, so a new key has to go into both places.
 */
#pragma once

#include "engine/resources/VelkResource.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Application.h"
#include "platform/base/DataNode.h"
#include "platform/render/Font.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Template.h"

/// The index of the registry's keys: `R::sound::Bite()` looks the sound up. Each group's `Names` lists its keys.
/// A test holds this file and "templates/VelkResourcePrefab.xml" to each other.
namespace zephyrant::R {

// The kind is part of the type and the name is the only data, so a key is a compile-time constant
// that can be declared and passed around without touching the registry; only the call does that. T
// fixes what the call returns: a font key gives an optional, which the caller has to test before
// use.
template <class T, Res Kind>
struct Key {
    // A view and not a copy, so the text has to outlive the key. The literals below do, as they
    // last for the whole program.
    std::string_view Name;
    // Nothing is kept here: calling the same key twice makes two lookups.
    T operator()() const { return VelkResource::Find<T>(Kind, Name); }
};

using SoundKey = Key<AudioClip, Res::Sound>;
using FontKey = Key<std::optional<FontFace>, Res::Font>;
using TemplateKey = Key<Template, Res::Template>;
using TextFileKey = Key<TextFile, Res::TextFile>;

namespace sound {
// A constant is named after the last part of its key, with a capital first letter:
// "Sounds/Hero/HeroShot" becomes HeroShot and "Sounds/DeathUnits/death" becomes Death. Two keys
// with the same last part would therefore clash within a group. The entries follow the
// alphabetical order of the whole key, regardless of case, which puts the Hero folder between
// HeavyBoss and MetalGrinder.
inline constexpr SoundKey ArrowShot{"Sounds/ArrowShot"};
inline constexpr SoundKey Bite{"Sounds/Bite"};
inline constexpr SoundKey BoarAttack{"Sounds/BoarAttack"};
inline constexpr SoundKey Button{"Sounds/Button"};
inline constexpr SoundKey Chestopen{"Sounds/chestopen"};
inline constexpr SoundKey CraterBatAttack{"Sounds/CraterBat/CraterBatAttack"};
inline constexpr SoundKey CraterBatBombs{"Sounds/CraterBat/CraterBatBombs"};
inline constexpr SoundKey CraterBatIdle{"Sounds/CraterBat/CraterBatIdle"};
inline constexpr SoundKey DamageTaken{"Sounds/DamageTaken"};
inline constexpr SoundKey Death{"Sounds/DeathUnits/death"};
inline constexpr SoundKey ElectricAttack{"Sounds/ElectricAttack"};
inline constexpr SoundKey ElectricAttack2{"Sounds/ElectricAttack2"};
inline constexpr SoundKey ElectricAttack3{"Sounds/ElectricAttack3"};
inline constexpr SoundKey ElectricExplosion{"Sounds/ElectricExplosion"};
inline constexpr SoundKey ElectricExplosion2{"Sounds/ElectricExplosion2"};
inline constexpr SoundKey ElectricShock{"Sounds/ElectricShock"};
inline constexpr SoundKey EnemyShot{"Sounds/EnemyShot"};
inline constexpr SoundKey Explosion{"Sounds/Explosion"};
inline constexpr SoundKey FirstExperimentAttack{"Sounds/FirstExperiment/FirstExperimentAttack"};
inline constexpr SoundKey FirstExperimentRoar{"Sounds/FirstExperiment/FirstExperimentRoar"};
inline constexpr SoundKey FluteAttack{"Sounds/FluteAttack"};
inline constexpr SoundKey HeavyBoss{"Sounds/HeavyBoss"};
inline constexpr SoundKey GauntletAbility4{"Sounds/Hero/GauntletAbility4"};
// The numbers have gaps: the gun has 1, 3 and 4, the hammer 1, 2, 3 and 5, and only the sword runs
// from 1 to 5. Names put together by counting would ask for keys that are not listed.
inline constexpr SoundKey GunAbility1{"Sounds/Hero/GunAbility1"};
inline constexpr SoundKey GunAbility3{"Sounds/Hero/GunAbility3"};
inline constexpr SoundKey GunAbility4{"Sounds/Hero/GunAbility4"};
inline constexpr SoundKey HammerAbility1{"Sounds/Hero/HammerAbility1"};
inline constexpr SoundKey HammerAbility2{"Sounds/Hero/HammerAbility2"};
inline constexpr SoundKey HammerAbility3{"Sounds/Hero/HammerAbility3"};
inline constexpr SoundKey HammerAbility5{"Sounds/Hero/HammerAbility5"};
inline constexpr SoundKey HammerAttack{"Sounds/Hero/HammerAttack"};
inline constexpr SoundKey HeroJumping{"Sounds/Hero/HeroJumping"};
inline constexpr SoundKey HeroShot{"Sounds/Hero/HeroShot"};
inline constexpr SoundKey ShieldAbility1{"Sounds/Hero/ShieldAbility1"};
inline constexpr SoundKey SwordAbility1{"Sounds/Hero/SwordAbility1"};
inline constexpr SoundKey SwordAbility2{"Sounds/Hero/SwordAbility2"};
inline constexpr SoundKey SwordAbility3{"Sounds/Hero/SwordAbility3"};
inline constexpr SoundKey SwordAbility4{"Sounds/Hero/SwordAbility4"};
inline constexpr SoundKey SwordAbility5{"Sounds/Hero/SwordAbility5"};
inline constexpr SoundKey SwordAttack{"Sounds/Hero/SwordAttack"};
inline constexpr SoundKey MetalGrinder{"Sounds/MetalGrinder"};
inline constexpr SoundKey MonsterTrap{"Sounds/MonsterTrap"};
inline constexpr SoundKey PickUpLoot{"Sounds/PickUpLoot"};
// The spelling is part of the key, and Names repeats it, so the constant, its text and the list
// can only change together with the registry's entry.
inline constexpr SoundKey QuestComplite{"Sounds/QuestComplite"};
inline constexpr SoundKey RobotWalk{"Sounds/RobotWalk"};
inline constexpr SoundKey Seweragewater{"Sounds/seweragewater"};
inline constexpr SoundKey SlimeAttack{"Sounds/SlimeAttack"};
inline constexpr SoundKey SDMeleeAttack{"Sounds/Spaceshipdefender/SDMeleeAttack"};
inline constexpr SoundKey SDRangeAttack{"Sounds/Spaceshipdefender/SDRangeAttack"};
inline constexpr SoundKey SDWalk{"Sounds/Spaceshipdefender/SDWalk"};
inline constexpr SoundKey Vomit{"Sounds/Vomit"};
// Adjacent literals join with nothing between them, so "Sounds/CraterBat/" and "CraterBatAttack"
// make one key. A break may fall inside a key, but a stray space there would alter the key, and a
// lost comma would fuse two. A key can't contain a comma itself.
inline constexpr std::string_view Names =
    "Sounds/ArrowShot,Sounds/Bite,Sounds/BoarAttack,Sounds/Button,Sounds/chestopen,Sounds/CraterBat/"
    "CraterBatAttack,Sounds/CraterBat/CraterBatBombs,Sounds/CraterBat/CraterBatIdle,Sounds/DamageTaken,Sounds/"
    "DeathUnits/death,Sounds/ElectricAttack,Sounds/ElectricAttack2,Sounds/ElectricAttack3,Sounds/"
    "ElectricExplosion,Sounds/ElectricExplosion2,Sounds/ElectricShock,Sounds/EnemyShot,Sounds/Explosion,Sounds/"
    "FirstExperiment/FirstExperimentAttack,Sounds/FirstExperiment/FirstExperimentRoar,Sounds/FluteAttack,Sounds/"
    "HeavyBoss,Sounds/Hero/GauntletAbility4,Sounds/Hero/GunAbility1,Sounds/Hero/GunAbility3,Sounds/Hero/"
    "GunAbility4,Sounds/Hero/HammerAbility1,Sounds/Hero/HammerAbility2,Sounds/Hero/HammerAbility3,Sounds/Hero/"
    "HammerAbility5,Sounds/Hero/HammerAttack,Sounds/Hero/HeroJumping,Sounds/Hero/HeroShot,Sounds/Hero/"
    "ShieldAbility1,Sounds/Hero/SwordAbility1,Sounds/Hero/SwordAbility2,Sounds/Hero/SwordAbility3,Sounds/Hero/"
    "SwordAbility4,Sounds/Hero/SwordAbility5,Sounds/Hero/SwordAttack,Sounds/MetalGrinder,Sounds/MonsterTrap,Sounds/"
    "PickUpLoot,Sounds/QuestComplite,Sounds/RobotWalk,Sounds/seweragewater,Sounds/SlimeAttack,Sounds/Spaceshipdefender/"
    "SDMeleeAttack,Sounds/Spaceshipdefender/SDRangeAttack,Sounds/Spaceshipdefender/SDWalk,Sounds/Vomit";
} // namespace sound

namespace font {
inline constexpr FontKey AnonymousPro{"AnonymousPro"};
inline constexpr std::string_view Names = "AnonymousPro";
} // namespace font

// `template` itself is a keyword.
namespace template_ {
// Coin and Gem have no folder in their keys, while the other templates begin with "Prefabs/", so
// that prefix can't be put before every name.
inline constexpr TemplateKey Coin{"Coin"};
inline constexpr TemplateKey Gem{"Gem"};
inline constexpr TemplateKey ArmorerInTrouble{"Prefabs/ArmorerInTrouble"};
inline constexpr TemplateKey BackHome{"Prefabs/BackHome"};
inline constexpr TemplateKey BashBullet{"Prefabs/BashBullet"};
inline constexpr TemplateKey CraterCoal{"Prefabs/CraterCoal"};
inline constexpr TemplateKey CrushingWaveBullet{"Prefabs/CrushingWaveBullet"};
// A sound has the same constant name, and only the namespaces keep them apart: this one asks for
// "Prefabs/DamageTaken", the other for "Sounds/DamageTaken".
inline constexpr TemplateKey DamageTaken{"Prefabs/DamageTaken"};
inline constexpr TemplateKey EnergyGrenadeBullet{"Prefabs/EnergyGrenadeBullet"};
inline constexpr TemplateKey EnergyGrenadeBulletExplosion{"Prefabs/EnergyGrenadeBulletExplosion"};
inline constexpr TemplateKey EnergyMine{"Prefabs/EnergyMine"};
inline constexpr TemplateKey EnergyMineExplosion{"Prefabs/EnergyMineExplosion"};
inline constexpr TemplateKey EnergyShotBullet{"Prefabs/EnergyShotBullet"};
inline constexpr TemplateKey EngineersBullet{"Prefabs/EngineersBullet"};
inline constexpr TemplateKey FindZaru{"Prefabs/FindZaru"};
inline constexpr TemplateKey GiantAnnihilation{"Prefabs/GiantAnnihilation"};
inline constexpr TemplateKey HelloWreckage{"Prefabs/HelloWreckage"};
inline constexpr TemplateKey LazerShotBullet{"Prefabs/LazerShotBullet"};
inline constexpr TemplateKey Medicine{"Prefabs/Medicine"};
inline constexpr TemplateKey MysticHead{"Prefabs/MysticHead"};
inline constexpr TemplateKey OilProblem{"Prefabs/OilProblem"};
inline constexpr TemplateKey PikeShotBullet{"Prefabs/PikeShotBullet"};
inline constexpr TemplateKey PowerShotBullet{"Prefabs/PowerShotBullet"};
inline constexpr TemplateKey PowerWaveBullet{"Prefabs/PowerWaveBullet"};
inline constexpr TemplateKey PulseRifleBullet{"Prefabs/PulseRifleBullet"};
inline constexpr TemplateKey Revenge{"Prefabs/Revenge"};
inline constexpr TemplateKey RifleBullet{"Prefabs/RifleBullet"};
inline constexpr TemplateKey Roboparts{"Prefabs/Roboparts"};
inline constexpr TemplateKey ScenePortal{"Prefabs/ScenePortal"};
inline constexpr TemplateKey ShroomKeeper{"Prefabs/ShroomKeeper"};
inline constexpr TemplateKey SlowShotBullet{"Prefabs/SlowShotBullet"};
inline constexpr TemplateKey SpiritualSwordBullet{"Prefabs/SpiritualSwordBullet"};
inline constexpr TemplateKey ToxicMedicine{"Prefabs/ToxicMedicine"};
// To look for a key in this list, compare whole entries: "Prefabs/EnergyMine" is also the
// beginning of "Prefabs/EnergyMineExplosion".
inline constexpr std::string_view Names =
    "Coin,Gem,Prefabs/ArmorerInTrouble,Prefabs/BackHome,Prefabs/BashBullet,Prefabs/CraterCoal,Prefabs/"
    "CrushingWaveBullet,Prefabs/DamageTaken,Prefabs/EnergyGrenadeBullet,Prefabs/EnergyGrenadeBulletExplosion,Prefabs/"
    "EnergyMine,Prefabs/EnergyMineExplosion,Prefabs/EnergyShotBullet,Prefabs/EngineersBullet,Prefabs/FindZaru,Prefabs/"
    "GiantAnnihilation,Prefabs/HelloWreckage,Prefabs/LazerShotBullet,Prefabs/Medicine,Prefabs/MysticHead,Prefabs/"
    "OilProblem,Prefabs/PikeShotBullet,Prefabs/PowerShotBullet,Prefabs/PowerWaveBullet,Prefabs/"
    "PulseRifleBullet,Prefabs/Revenge,Prefabs/RifleBullet,Prefabs/Roboparts,Prefabs/ScenePortal,Prefabs/"
    "ShroomKeeper,Prefabs/SlowShotBullet,Prefabs/SpiritualSwordBullet,Prefabs/ToxicMedicine";
} // namespace template_

namespace textfile {
// The three descriptor names appear again in xmls. There they are looked up as Res::XmlDocument
// and give a DataNode; here they are looked up as Res::TextFile and give a TextFile. Localization
// is offered only as text.
inline constexpr TextFileKey EnemyDescriptors{"EnemyDescriptors"};
inline constexpr TextFileKey ItemDescriptors{"ItemDescriptors"};
inline constexpr TextFileKey Localization{"Localization"};
inline constexpr TextFileKey QuestDescriptors{"QuestDescriptors"};
inline constexpr std::string_view Names = "EnemyDescriptors,ItemDescriptors,Localization,QuestDescriptors";
} // namespace textfile

/// All three are looked up at the first use of any, and kept.
namespace xmls {
// The member initialisers do the lookups, in the order of declaration, so the registry has to be
// ready before the first use of any document. One more document needs a member here, a Kept
// constant and an entry in Names.
struct Documents {
    using Document = std::optional<DataNode>;
    Document EnemyDescriptors = VelkResource::Find<Document>(Res::XmlDocument, "EnemyDescriptors");
    Document ItemDescriptors = VelkResource::Find<Document>(Res::XmlDocument, "ItemDescriptors");
    Document QuestDescriptors = VelkResource::Find<Document>(Res::XmlDocument, "QuestDescriptors");
};

// A pointer to member is known at compile time, whereas the Documents object comes into being only
// when first asked for. That is what lets these constants be constexpr: the call fetches the
// shared object and picks one member of it.
struct Kept {
    Documents::Document Documents::*Member;
    // This is a reference to the shared optional, where Key returns by value: what one caller
    // changes or resets, the others see. The optional can be empty, so test it before use.
    Documents::Document& operator()() const { return Service<Documents>().*Member; }
};

inline constexpr Kept EnemyDescriptors{&Documents::EnemyDescriptors};
inline constexpr Kept ItemDescriptors{&Documents::ItemDescriptors};
inline constexpr Kept QuestDescriptors{&Documents::QuestDescriptors};
inline constexpr std::string_view Names = "EnemyDescriptors,ItemDescriptors,QuestDescriptors";
} // namespace xmls

namespace layers {
// The cast keeps the bit pattern, so a 32-bit mask with its top bit set comes out negative. Test a
// result of & against zero with != and not with >.
constexpr std::int32_t MaskOf(Layer layer) {
    return static_cast<std::int32_t>(LayerMask(layer).Bits);
}

// These are masks and not layer numbers, so they combine with |: Ground | Walls | Platforms covers
// all three. Being constexpr, they can also form part of other constants.
inline constexpr std::int32_t Default = MaskOf(Layer::Default);
inline constexpr std::int32_t TransparentFX = MaskOf(Layer::TransparentFX);
inline constexpr std::int32_t IgnoreRaycast = MaskOf(Layer::IgnoreRaycast);
inline constexpr std::int32_t Water = MaskOf(Layer::Water);
inline constexpr std::int32_t UI = MaskOf(Layer::UI);
inline constexpr std::int32_t Ground = MaskOf(Layer::Ground);
inline constexpr std::int32_t Walls = MaskOf(Layer::Walls);
inline constexpr std::int32_t Platforms = MaskOf(Layer::Platforms);
inline constexpr std::int32_t OneWayPlatforms = MaskOf(Layer::OneWayPlatforms);
inline constexpr std::int32_t Player = MaskOf(Layer::Player);
// Enemy, EnemyAlt, Enemies and EnemyMelee come from four separate enumerators, and this mask is
// made from the first alone. Code that means several of them has to combine them.
// PlayerProjectiles and Projectiles are likewise two constants.
inline constexpr std::int32_t Enemy = MaskOf(Layer::Enemy);
inline constexpr std::int32_t Item = MaskOf(Layer::Item);
inline constexpr std::int32_t EnemyAlt = MaskOf(Layer::EnemyAlt);
inline constexpr std::int32_t PlayerProjectiles = MaskOf(Layer::PlayerProjectiles);
inline constexpr std::int32_t MovingObjects = MaskOf(Layer::MovingObjects);
inline constexpr std::int32_t MovingPlatforms = MaskOf(Layer::MovingPlatforms);
inline constexpr std::int32_t Foreground = MaskOf(Layer::Foreground);
inline constexpr std::int32_t MovingOneWayPlatforms = MaskOf(Layer::MovingOneWayPlatforms);
inline constexpr std::int32_t NoCollision = MaskOf(Layer::NoCollision);
inline constexpr std::int32_t Background = MaskOf(Layer::Background);
inline constexpr std::int32_t Friendlies = MaskOf(Layer::Friendlies);
inline constexpr std::int32_t Invulnerable = MaskOf(Layer::Invulnerable);
inline constexpr std::int32_t Enemies = MaskOf(Layer::Enemies);
inline constexpr std::int32_t Ladders = MaskOf(Layer::Ladders);
inline constexpr std::int32_t LevelBounds = MaskOf(Layer::LevelBounds);
inline constexpr std::int32_t Volumes = MaskOf(Layer::Volumes);
inline constexpr std::int32_t Projectiles = MaskOf(Layer::Projectiles);
inline constexpr std::int32_t EnemyMelee = MaskOf(Layer::EnemyMelee);
inline constexpr std::int32_t PlatformsChecker = MaskOf(Layer::PlatformsChecker);
// The entries are the constants' own names, in the same order, and not the values of the masks.
inline constexpr std::string_view Names =
    "Default,TransparentFX,IgnoreRaycast,Water,UI,Ground,Walls,Platforms,OneWayPlatforms,Player,Enemy,Item,EnemyAlt,"
    "PlayerProjectiles,MovingObjects,MovingPlatforms,Foreground,MovingOneWayPlatforms,NoCollision,Background,"
    "Friendlies,Invulnerable,Enemies,Ladders,LevelBounds,Volumes,Projectiles,EnemyMelee,PlatformsChecker";
} // namespace layers

namespace tags {
// Each constant here is spelled exactly like its text, so an entry of Names is both the tag and
// the name of its constant.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
// layers::Player is a mask of bits, while this is a text. Enemy, Background and LevelBounds exist
// in both groups as well, so write the group's name with them.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view LevelBounds = "LevelBounds";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view SurvivalTimer = "SurvivalTimer";
inline constexpr std::string_view Smelly = "Smelly";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view CameraBounds = "CameraBounds";
inline constexpr std::string_view BuySellMenu = "BuySellMenu";
inline constexpr std::string_view LanguageSelectItem = "LanguageSelectItem";
inline constexpr std::string_view Names =
    "Untagged,Respawn,Finish,EditorOnly,MainCamera,Player,GameController,LevelBounds,Music,Background,SurvivalTimer,"
    "Smelly,Enemy,CameraBounds,BuySellMenu,LanguageSelectItem";
} // namespace tags

// Lets code read Names from a group without keys, since R::shader::Names is written alike for a
// struct and a namespace. The aliases below are all this one type, so they can't be told apart by
// overloads or specialisations. To give such a group a key, replace its alias with a namespace, as
// one name can't be both in the same scope.
struct EmptyGroup {
    static constexpr std::string_view Names{};
};

using animation = EmptyGroup;
using skin = EmptyGroup;
using material = EmptyGroup;
using mesh = EmptyGroup;
using physicsmaterial3d = EmptyGroup;
using physicsmaterial2d = EmptyGroup;
using shader = EmptyGroup;
using sprite = EmptyGroup;
using texture2d = EmptyGroup;
using strings = EmptyGroup;
using int32 = EmptyGroup;
using boolean = EmptyGroup;
using color = EmptyGroup;

} // namespace zephyrant::R
