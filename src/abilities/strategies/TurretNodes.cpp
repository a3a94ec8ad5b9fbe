// What the behaviour graphs of the hero's turrets can ask and do.

#include "creatures/model/MyCharacterViewModel.h"
#include "creatures/view/CharacterView.h"
#include "creatures/view/EnemyView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "kits/behaviour/StateMachine.h"
#include "level/UniversalBullet.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace zephyrant {
namespace {

constexpr Vec2 EyeOffset{0, 0.8f};   // units from a turret's feet
constexpr float BarrelLength = 0.6f; // units

/// Holds when an enemy is in plain sight within `Range`, and stores the nearest.
class FindEnemy : public BehaviourCondition {
public:
    // `Range` is read through its parameter at each test, and the result goes out through `store`,
    // which the graph must supply.
    explicit FindEnemy(NodeReader& reader)
        : turret_(reader.Machine().Object()), store_(reader.Require<ObjectValue>("store")),
          range_(reader.Require<float>("Range", WorldLength)) {}

    bool Test() override {
        const Physics& physics = Service<Physics>();
        const Vec2 eye = turret_.Position() + EyeOffset;
        // Starts as the range and shrinks to the distance of the best enemy so far, so a single
        // comparison checks both the range and who is nearer.
        float nearest = range_.Get();
        SceneObject* found = nullptr;
        // The query covers a square around the eye, whose corners lie beyond the range: with range
        // 5 a corner is about 7.1 away. The length test below cuts it down to a circle, measured
        // to the centre of the body's bounds. The ray comes last, so it is cast only for enemies
        // that would win.
        for (Collider* body : physics.FindOverlapping(Rect::FromCenter(eye, Vec2(2 * nearest)), Layer::Enemy)) {
            const Vec2 way = body->Bounds().Center() - eye;
            if (glm::length(way) <= nearest && body->GetComponent<EnemyView>() &&
                !physics.Raycast(eye, way, {Layer::Ground, Layer::Walls})) {
                nearest = glm::length(way);
                found = &body->Object();
            }
        }
        // Also stores null when nobody was found, so that no earlier enemy stays behind as the
        // target.
        store_.Set(found);
        return found != nullptr;
    }

private:
    SceneObject& turret_;
    Parameter<ObjectValue> store_;
    Parameter<float> range_;
};

/// Turns `Gun` to the enemy `Target` and fires a `Bullet` that carries `DamageBuff` times the hero's damage.
class ShootForHero : public BehaviourAction {
public:
    // `Target` and `Gun` are kept as parameters and read at every shot; the bullet template and
    // `DamageBuff` are read once, here.
    explicit ShootForHero(NodeReader& reader)
        : target_(reader.Require<ObjectValue>("Target")), gun_(reader.Require<ObjectValue>("Gun")),
          bullet_(Template::Parse(reader.Require<std::string>("Bullet").Get())),
          shot_(std::make_shared<AttackDescriptor>(
              AttackDescriptor{.DamageBuff = reader.Read<float>("DamageBuff", Multiple, "1").Get()})) {}

    // Needs a `Target` that has an EnemyView, which is what FindEnemy stores. The whole shot
    // happens in this call, and Finish ends the action at once.
    void OnEnter() override {
        SceneObject& gun = *gun_.Get();
        const Vec2 direction = Normalized(target_.Get()->RequireComponent<EnemyView>().Centre() - gun.Position());
        gun.SetLocalRotation(AngleOf(direction));
        // Mirrors the gun when it aims left, since turning alone would leave it upside down. For
        // direction (-1, 0) it is turned half round and its vertical scale is -1.
        gun.SetLocalScale({1, Sign(direction.x)});

        const Vec2 muzzle = gun.Position() + direction * BarrelLength;
        auto& bullet = SceneObjectExtensions::InstantiateInPool(bullet_, muzzle, AngleOf(direction))
                           .RequireComponent<UniversalBullet>();
        // The bullet's zone hangs below it, whichever way it flies.
        bullet.Object().SetLocalScale(gun.LocalScale());
        // Keeps the bullet's pace and replaces only its direction, so the heading it came with
        // does not matter. A speed of (3, 4) fired straight up becomes (0, 5).
        bullet.Speed = direction * glm::length(bullet.Speed);
        bullet.IsSpeedOverrided = true;
        // The damage is fixed when the shot leaves; the hero's later changes do not reach a bullet
        // in flight.
        bullet.Damage = MyCharacterViewModel::Instance().CalculateTotalDamage(WeaponAttackType::Range, shot_,
                                                                              /*disableCritical=*/true);
        Finish();
    }

private:
    Parameter<ObjectValue> target_;
    Parameter<ObjectValue> gun_;
    Template bullet_;
    AttackDescriptorPtr shot_;
};

/// Holds while the hero is alive, wounded and within `Range`.
class IsHeroHurt : public BehaviourCondition {
public:
    explicit IsHeroHurt(NodeReader& reader)
        : turret_(reader.Machine().Object()), range_(reader.Require<float>("Range", WorldLength)) {}

    // Distance runs between the two objects' positions, not from the eye, and walls do not matter.
    // Without a hero view the answer is false. Full health fails too: 100 of 100 is not hurt, 99
    // is.
    bool Test() override {
        CharacterView* view = CharacterView::Instance();
        if (!view || glm::distance(view->Object().Position(), turret_.Position()) > range_.Get())
            return false;
        const MyCharacterViewModel& hero = view->MyCharacter();
        return hero.CreatureState() == CreatureState::Alive && hero.Health() < hero.Stats().MaxHealth();
    }

private:
    SceneObject& turret_;
    Parameter<float> range_;
};

// Checks neither distance nor wounds; IsHeroHurt is the node that answers those. `Amount` may be 0
// but not negative, so this cannot be used to harm.
class HealHero : public BehaviourAction {
public:
    explicit HealHero(NodeReader& reader) : amount_(reader.Require<int>("Amount", NotNegative)) {}

    void OnEnter() override {
        MyCharacterViewModel::Instance().AddHealth.Execute(amount_.Get());
        Finish();
    }

private:
    Parameter<int> amount_;
};

ZEPHYRANT_BEHAVIOUR_NODE(FindEnemy);
ZEPHYRANT_BEHAVIOUR_NODE(ShootForHero);
ZEPHYRANT_BEHAVIOUR_NODE(IsHeroHurt);
ZEPHYRANT_BEHAVIOUR_NODE(HealHero);

} // namespace
} // namespace zephyrant
