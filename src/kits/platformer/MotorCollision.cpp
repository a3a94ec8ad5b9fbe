#include "kits/platformer/Motor.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace zephyrant {
namespace {

// Units.
constexpr float Skin = 0.01f;        ///< kept between the box and every surface, so that seams are never touched
constexpr float StepHeight = 0.3f;   ///< a kerb this high is walked over, and a ledge missed by this much is reached
constexpr float GroundSnap = 0.45f;  ///< how far down it follows the ground in one step
constexpr float LedgeCatch = 0.2f;   ///< how far above the feet a one-way ledge still catches them
constexpr float CornerNudge = 0.35f; ///< how far a ceiling corner moves a jump aside
constexpr float NudgeStride = 0.05f;

constexpr int MaxSlides = 3;

constexpr LayerMask SolidLayers{Layer::Ground, Layer::Walls, Layer::Platforms, Layer::MovingPlatforms};

bool IsFloor(const CastHit& hit) {
    return hit.Normal.y > FloorNormalY;
}

/// The part of the motion that ends a skin short of the surface; below 0 when the box is nearer than that already.
float FreeFraction(const CastHit& hit, Vec2 motion) {
    return hit.Fraction + Skin / glm::dot(hit.Normal, motion);
}

} // namespace

Rect Motor::BoxAt(Vec2 feet) const {
    return {feet - Vec2{Size.x / 2, 0}, feet + Vec2{Size.x / 2, Size.y}};
}

std::optional<CastHit> Motor::Cast(Vec2 from, Vec2 motion, const Surroundings& around) const {
    const bool passesLedges = dropLeft_ > 0 || Velocity.y > 0;
    return around.BoxCast(BoxAt(from), motion, passesLedges ? SolidLayers : SolidLayers | OneWayLayers);
}

/// Moves as far as it can and returns what stopped it.
std::optional<CastHit> Motor::Advance(Vec2 motion, const Surroundings& around) {
    const auto hit = Cast(Position, motion, around);
    Position += motion * (hit ? std::max(FreeFraction(*hit, motion), 0.0f) : 1.0f);
    return hit;
}

void Motor::Carry(Vec2 motion, const Surroundings& around) {
    // The platform has moved already: follow it up before going sideways, and sideways before going down.
    const Vec2 vertical{0, motion.y};
    const Vec2 horizontal{motion.x, 0};
    Advance(motion.y > 0 ? vertical : horizontal, around);
    Advance(motion.y > 0 ? horizontal : vertical, around);
}

void Motor::PushOutOfWalls(const Surroundings& around) {
    for (int i = 0; i < MaxSlides; ++i) {
        const auto push = around.Separation(Box(), SolidLayers);
        if (!push)
            return;
        Position += *push + Normalized(*push) * Skin;
    }
}

void Motor::MoveSideways(float distance, const Surroundings& around) {
    Vec2 motion{distance, 0};
    for (int i = 0; i < MaxSlides && motion.x != 0; ++i) {
        const float goal = Position.x + motion.x;
        const auto hit = Advance(motion, around);
        if (!hit)
            return;
        const float rest = goal - Position.x;
        if (!IsFloor(*hit)) {
            if (!StepUp(rest, around))
                Velocity.x = 0;
            return;
        }
        motion = {rest, -rest * hit->Normal.x / hit->Normal.y};
    }
}

bool Motor::StepUp(float distance, const Surroundings& around) {
    if (Velocity.y > 0)
        return false;
    const Vec2 start = Position;
    Advance({0, StepHeight}, around);
    const float lift = Position.y - start.y;
    if (!Advance({distance, 0}, around) && LandWithin(lift, around))
        return true;
    Position = start;
    return false;
}

void Motor::MoveUp(float distance, const Surroundings& around) {
    const float goal = Position.y + distance;
    if (Advance({0, distance}, around) && !SlipPastCorner(goal - Position.y, around))
        Velocity.y = 0;
}

bool Motor::SlipPastCorner(float distance, const Surroundings& around) {
    for (float nudge = NudgeStride; nudge <= CornerNudge; nudge += NudgeStride) {
        for (const Vec2 aside : {Vec2{nudge, 0}, Vec2{-nudge, 0}}) {
            const bool againstTheWalk = aside.x * Velocity.x < 0;
            if (againstTheWalk || Cast(Position, aside, around) ||
                Cast(Position + aside, {0, distance + StepHeight}, around))
                continue;
            Position += aside + Vec2{0, distance};
            return true;
        }
    }
    return false;
}

void Motor::MoveDown(float distance, const Surroundings& around) {
    if (LandWithin(grounded_ ? distance + GroundSnap : distance, around))
        return;
    grounded_ = false;
    ground_ = {};
    const float goal = Position.y - distance;
    const auto steep = Advance({0, -distance}, around);
    if (!steep || IsFloor(*steep))
        return;
    const Vec2 rest{0, goal - Position.y};
    const auto opposite = Advance(rest - steep->Normal * glm::dot(steep->Normal, rest), around);
    if (opposite && (IsFloor(*opposite) || opposite->Normal.x * steep->Normal.x < 0)) {
        // The foot of a steep face, or a crevice between two: there is nowhere to fall, so it is somewhere to jump
        // from.
        grounded_ = true;
        Velocity.y = 0;
    }
}

bool Motor::LandWithin(float distance, const Surroundings& around) {
    Vec2 from = Position;
    Vec2 motion{0, -distance - Skin};
    auto hit = Cast(from, motion, around);
    if (!hit && dropLeft_ <= 0 && !Cast(from, {0, LedgeCatch}, around)) {
        // A one-way ledge may have risen past the feet since the last step.
        from.y += LedgeCatch;
        motion.y = -LedgeCatch;
        hit = Cast(from, motion, around);
    }
    if (!hit || !IsFloor(*hit))
        return false;
    Position = from + motion * FreeFraction(*hit, motion);
    Velocity.y = 0;
    grounded_ = true;
    ground_ = hit->Surface;
    return true;
}

} // namespace zephyrant
