/*
 * Answers questions about the hero, the enemies, the shots and the floor by asking the running
 * game anew on each call, so no answer is kept between frames. HeroMotor builds on HeroBody, and
 * the view box on HeroMotor, so these and EnemiesInView need a hero in the scene.
 */
#include "play/player/Sight.h"

#include "core/model/SceneFlowService.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/view/CharacterView.h"
#include "creatures/view/EnemyView.h"
#include "kits/mvvm/SceneManagementService.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "level/UniversalBullet.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace zephyrant::player {
namespace {

// With the feet at (50, 3) the view spans x from 40 to 60 and y from -1 to 11.
constexpr Vec2 ViewSize{20, 12};
constexpr Vec2 ViewCentre{0, 2};

std::vector<EnemyView*> EnemiesIn(const Rect& box) {
    std::vector<EnemyView*> enemies;
    for (const Collider* collider : Service<Physics>().FindOverlapping(box, Layer::Enemy))
        if (auto* enemy = collider->GetComponent<EnemyView>(); enemy && enemy->IsBound())
            enemies.push_back(enemy);
    return enemies;
}

Rect View() {
    return Rect::FromCenter(HeroMotor().Position + ViewCentre, ViewSize);
}

} // namespace

const MyCharacterViewModel& HeroState() {
    return MyCharacterViewModel::Instance();
}

SceneObject* HeroBody() {
    CharacterView* view = CharacterView::Instance();
    return view ? &view->Object() : nullptr;
}

const Motor& HeroMotor() {
    return HeroBody()->RequireComponent<PlatformerCharacter>().Movement();
}

bool IsHeroDead() {
    return HeroState().CreatureState() != CreatureState::Alive;
}

std::string CurrentScene() {
    const Handle<SceneRoot>& root = SceneFlowService::CurrentRootScene();
    return root ? root->Name() : "";
}

std::vector<EnemyView*> Enemies() {
    return EnemiesIn(Everywhere);
}

std::vector<EnemyView*> EnemiesInView() {
    return EnemiesIn(View());
}

bool IsInView(const Rect& box) {
    return View().Overlaps(box);
}

bool IsBossWounded() {
    // A boss still at full health does not count, so merely seeing one does not start the fight.
    return std::ranges::any_of(ZEFGameViewModel::Instance().Enemies, [](const CreaturePtr& enemy) {
        return enemy->Health() < enemy->Stats().MaxHealth() && static_cast<const EnemyViewModel&>(*enemy).IsBoss();
    });
}

std::vector<SceneObject*> HostileShots() {
    std::vector<SceneObject*> shots = Service<World>().Roots();
    std::erase_if(shots, [](const SceneObject* object) {
        return !object->IsActive() || object->GetLayer() != Layer::Projectiles ||
               !object->GetComponent<UniversalBullet>();
    });
    return shots;
}

Vec2 FloorUnder(Vec2 place) {
    constexpr Vec2 Drop{0, -30};
    // The ray starts slightly above, so that a place exactly on a floor still finds it. From y 5
    // over a floor at y 2 the fraction is 3.1 / 30, which gives 2 again. With no floor within the
    // drop, the place itself comes back.
    const Vec2 from = place + Vec2(0, 0.1f);
    const auto floor = Service<Physics>().Raycast(from, Drop, {Layer::Ground, Layer::OneWayPlatforms});
    return floor ? from + Drop * floor->Fraction : place;
}

Rect BoundsOf(const SceneObject& object) {
    return object.RequireComponent<Collider>().Bounds();
}

Rect HeroBoxAt(Vec2 feet) {
    // A fresh motor supplies the size, so the hero's present state plays no part.
    Motor motor;
    motor.Position = feet;
    return motor.Box();
}

} // namespace zephyrant::player
