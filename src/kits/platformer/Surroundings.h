#pragma once

#include "platform/physics/Physics.h"

namespace zephyrant {

/// What a Motor moves through: the physics world as it stands. A planner derives from it to try a move in the world as
/// it will be.
class Surroundings {
public:
    Surroundings(const Physics& physics) : physics_(physics) {}
    virtual ~Surroundings() = default;

    virtual std::optional<CastHit> BoxCast(const Rect& box, Vec2 motion, LayerMask layers) const {
        return physics_.BoxCast(box, motion, layers);
    }
    virtual std::optional<Vec2> Separation(const Rect& box, LayerMask layers) const {
        return physics_.Separation(box, layers);
    }
    bool Overlaps(const Rect& box, LayerMask layers) const { return physics_.Overlaps(box, layers); }

private:
    const Physics& physics_;
};

} // namespace zephyrant
