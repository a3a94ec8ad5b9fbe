#include "creatures/view/EnemyViewAction.h"
#include "creatures/view/Floor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace zephyrant {
namespace {

/// Steers a flier to `Position`, or to `Offset` from the floor under `Target`: x is counted towards the side that the
/// flier is on. With neither it comes to a halt. It never finishes.
class Fly : public EnemyViewAction {
public:
    explicit Fly(NodeReader& reader)
        : EnemyViewAction(reader), target_(reader.Read<ObjectValue>("Target")),
          position_(reader.Read<Vec2>("Position", WorldOffset)), offset_(reader.Read<Vec2>("Offset", WorldOffset)),
          multiplier_(reader.Read<float>("Multiplier", Multiple, "1")) {}

    void OnUpdate() override {
        const Vec2 way = Goal() - View().Object().Position();
        const float topSpeed = Enemy().Stats().MovingSpeed() * multiplier_.Get();
        const Vec2 wanted = Normalized(way) * std::min(topSpeed, glm::length(way) / BrakingTime);
        Vec2& velocity = View().Body().Velocity;
        velocity = Lerp(velocity, wanted, GameClock().Delta() / ResponseTime);
    }

private:
    // Seconds.
    static constexpr float BrakingTime = 0.3f;
    static constexpr float ResponseTime = 0.12f;
    static constexpr float HighestJump = 4.5f; ///< units

    void Begin() override {}

    Vec2 Goal() const {
        const ObjectValue target = target_.Get();
        if (!target)
            return position_.GetOr(View().Object().Position()) + offset_.Get();
        // A flier that followed every jump could be neither dodged nor reached.
        const Vec2 floor = FloorBelow(MiddleOf(*target), HighestJump).value_or(target->Position());
        return floor + offset_.Get() * Vec2(Sign(View().Object().Position().x - floor.x), 1);
    }

    Parameter<ObjectValue> target_;
    Parameter<Vec2> position_;
    Parameter<Vec2> offset_;
    Parameter<float> multiplier_;
};

/// Flies straight on at the enemy's speed times `Multiplier`: towards where `Target` was at entry, or in `Direction`,
/// which is mirrored with the enemy.
class Dart : public EnemyViewAction {
public:
    explicit Dart(NodeReader& reader)
        : EnemyViewAction(reader), target_(reader.Read<ObjectValue>("Target")),
          direction_(reader.Read<Vec2>("Direction", WorldOffset, "1,0")),
          multiplier_(reader.Require<float>("Multiplier", Multiple)) {}

    void OnUpdate() override { View().Body().Velocity = heading_ * Enemy().Stats().MovingSpeed() * multiplier_.Get(); }

private:
    void Begin() override {
        const ObjectValue target = target_.Get();
        heading_ =
            Normalized(target ? MiddleOf(*target) - View().Centre() : direction_.Get() * Vec2(View().Facing(), 1));
    }

    Parameter<ObjectValue> target_;
    Parameter<Vec2> direction_;
    Parameter<float> multiplier_;
    Vec2 heading_{0};
};

/// Units of a leap's height: from a tenth, below which the speed that carries it across grows without bound.
constexpr NumberRange LeapHeight{0.1, 2 * WorldExtent};

/// Jumps `Height` units up and at most `Reach` towards `Target`, but only as far as there is floor to land on.
/// Finishes on landing.
class Leap : public EnemyViewAction {
public:
    explicit Leap(NodeReader& reader)
        : EnemyViewAction(reader), target_(reader.Require<ObjectValue>("Target")),
          height_(reader.Require<float>("Height", LeapHeight)), reach_(reader.Require<float>("Reach", WorldLength)) {}

    void OnUpdate() override {
        const Rect bounds = View().RequireComponent<Collider>().Bounds().Expanded(-Margin);
        if (body_->Velocity.y <= 0 && Service<Physics>().BoxCast(bounds, {0, -2 * Margin}, FloorLayers))
            Finish();
    }

    void OnExit() override {
        if (body_)
            std::exchange(body_, nullptr)->GravityScale = ownGravity_;
    }

private:
    // Units.
    static constexpr float Margin = 0.1f;
    static constexpr float ProbeStep = 0.5f;
    static constexpr float LargestStep = 1; ///< up or down, between the take-off and the landing

    void Begin() override {
        body_ = View().Body();
        ownGravity_ = std::exchange(body_->GravityScale, 1.0f);
        const float rise = std::sqrt(2 * Physics::Gravity * height_.Get());
        body_->Friction = 0;
        body_->Velocity = {SafeDistance() * Physics::Gravity / (2 * rise), rise};
    }

    float SafeDistance() const {
        const ObjectValue target = target_.Get();
        const Vec2 feet = View().Object().Position();
        const float wanted = target ? target->Position().x - feet.x : 0;
        const float farthest = std::min(std::abs(wanted), reach_.Get());
        const auto hasFloor = [&](float distance) {
            return FloorBelow(feet + Vec2(distance * Sign(wanted), LargestStep), 2 * LargestStep).has_value();
        };
        float safe = 0;
        while (safe < farthest && hasFloor(safe + 2 * ProbeStep))
            safe += ProbeStep;
        return std::min(safe, farthest) * Sign(wanted);
    }

    Parameter<ObjectValue> target_;
    Parameter<float> height_;
    Parameter<float> reach_;
    Handle<RigidBody> body_;
    float ownGravity_ = 1;
};

ZEPHYRANT_BEHAVIOUR_NODE(Fly);
ZEPHYRANT_BEHAVIOUR_NODE(Dart);
ZEPHYRANT_BEHAVIOUR_NODE(Leap);

} // namespace
} // namespace zephyrant
