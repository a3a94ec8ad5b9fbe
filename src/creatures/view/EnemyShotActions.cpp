#include "creatures/view/EnemyViewAction.h"
#include "creatures/view/Floor.h"
#include "level/UniversalBullet.h"
#include "platform/physics/RigidBody.h"

namespace zephyrant {
namespace {

/// Launches `Bullet` (by default the enemy's own) at once, for attacks that RangeAttack's single shot cannot make.
class ShotAction : public EnemyCommand {
public:
    explicit ShotAction(NodeReader& reader)
        : EnemyCommand(reader), bullet_(Template::Parse(reader.Read<std::string>("Bullet").Get())),
          target_(reader.Read<ObjectValue>("Target")), offset_(reader.Read<Vec2>("Offset", WorldOffset)) {}

protected:
    UniversalBullet& LaunchAt(Vec2 position) const {
        UniversalBullet& bullet = View().Launch(bullet_ ? bullet_ : View().BulletTemplate, position);
        bullet.IsSpeedOverrided = true;
        return bullet;
    }

    ObjectValue Target() const { return target_.Get(); }
    /// Mirrored with the enemy.
    Vec2 Offset() const { return offset_.Get() * Vec2(View().Facing(), 1); }

private:
    Template bullet_;
    Parameter<ObjectValue> target_;
    Parameter<Vec2> offset_;
};

/// From `Offset` off the enemy's feet, `Angle` degrees above the way to `Target` or, without one, above straight ahead.
class Shoot : public ShotAction {
public:
    explicit Shoot(NodeReader& reader) : ShotAction(reader), angle_(reader.Read<float>("Angle", TurnInDegrees)) {}

private:
    void Perform() override {
        const Vec2 from = View().Object().Position() + Offset();
        const Vec2 ahead = Target() ? Normalized(MiddleOf(*Target()) - from) : Vec2(View().Facing(), 0);
        const Vec2 heading = Rotated(ahead, angle_.Get() * View().Facing());
        UniversalBullet& bullet = LaunchAt(from);
        bullet.Speed = heading * glm::length(bullet.Speed);
        bullet.Object().SetLocalScale(glm::abs(bullet.Object().LocalScale()) * Vec2(Sign(heading.x), 1));
        bullet.Object().SetRotation(AngleOf(heading * Sign(heading.x)));
    }

    Parameter<float> angle_;
};

/// From the fire point in an arc that takes `Seconds` to come down at `Offset` from `Target`.
class Lob : public ShotAction {
public:
    explicit Lob(NodeReader& reader) : ShotAction(reader), seconds_(reader.Require<float>("Seconds", FlightTime)) {}

private:
    void Perform() override {
        if (!Target())
            return;
        const Vec2 from = View().FirePoint->Position();
        const float seconds = seconds_.Get();
        UniversalBullet& bullet = LaunchAt(from);
        const float gravity = Physics::Gravity * bullet.RequireComponent<RigidBody>().GravityScale;
        bullet.Speed = (Target()->Position() + Offset() - from) / seconds + Vec2(0, gravity * seconds / 2);
    }

    Parameter<float> seconds_;
};

/// On the floor at `Offset` from `Target` or, without one, from the enemy; not at all where there is no floor.
class Summon : public ShotAction {
public:
    using ShotAction::ShotAction;

private:
    void Perform() override {
        if (const auto spot = FloorBelow((Target() ? MiddleOf(*Target()) : View().Centre()) + Offset()))
            LaunchAt(*spot);
    }
};

ZEPHYRANT_BEHAVIOUR_NODE(Shoot);
ZEPHYRANT_BEHAVIOUR_NODE(Lob);
ZEPHYRANT_BEHAVIOUR_NODE(Summon);

} // namespace
} // namespace zephyrant
