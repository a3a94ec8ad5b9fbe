#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/platformer/Motor.h"
#include "platform/scene/SceneObject.h"

namespace zephyrant {
class EnemyView;
}

/// What the scripted player can read off the screen. Nothing here changes the game.
namespace zephyrant::player {

inline constexpr Rect Everywhere{Vec2(-1000), Vec2(1000)};

const MyCharacterViewModel& HeroState();
/// Null between scenes and in the menu.
SceneObject* HeroBody();
const Motor& HeroMotor();
bool IsHeroDead();
/// The battle, village or menu scene that is showing; empty between two.
std::string CurrentScene();

/// The enemies that are alive, and those of them that are on the screen.
std::vector<EnemyView*> Enemies();
std::vector<EnemyView*> EnemiesInView();
bool IsInView(const Rect& box);
/// Whether a boss fight is on.
bool IsBossWounded();
/// The shots of enemies and hazards, also those that are only announced.
std::vector<SceneObject*> HostileShots();

/// Of the object's own first collider.
Rect BoundsOf(const SceneObject& object);
/// Where something dropped at that place would land.
Vec2 FloorUnder(Vec2 place);
/// The hero's box if the feet were there.
Rect HeroBoxAt(Vec2 feet);

} // namespace zephyrant::player
