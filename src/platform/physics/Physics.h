#pragma once

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Layer.h"

#include <optional>

namespace zephyrant {

class Collider;
class ColliderIndex;
class Contacts;
class RigidBody;
class Solver;

struct CastHit {
    Collider* Surface = nullptr;
    float Fraction = 0; ///< of the motion, 0 to 1
    Vec2 Normal{0};
};

/// The physics world: `Service<Physics>()`. Queries see the colliders where the last step left them, and those that
/// were switched on since.
class Physics {
public:
    static constexpr float Gravity = 30; ///< units/s², downwards

    Physics();
    ~Physics();

    /// In every step, after the bodies have moved and before triggers are tested.
    Event<> BodiesMoved;

    /// Lets the solids of two layers pass through each other, for the rest of the run. Triggers go by their own masks.
    void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
    bool LayersCollide(Layer a, Layer b) const;
    /// The two neither collide nor trigger, until the object of either is deactivated.
    void IgnoreCollision(Collider& a, Collider& b);

    /// The first solid in the way of an upright box. One that the box starts inside is passed, as is a one-way solid
    /// from any side but the top.
    std::optional<CastHit> BoxCast(const Rect& box, Vec2 motion, LayerMask layers) const;
    std::optional<CastHit> Raycast(Vec2 from, Vec2 motion, LayerMask layers) const;
    /// The shortest way out of the solid that the box is deepest in.
    std::optional<Vec2> Separation(const Rect& box, LayerMask layers) const;
    /// The solids and triggers in a box, in the order they were switched on.
    std::vector<Collider*> FindOverlapping(const Rect& box, LayerMask layers) const;
    bool Overlaps(const Rect& box, LayerMask layers) const { return !FindOverlapping(box, layers).empty(); }

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Move(RigidBody& body, Vec2 position);

    void Step();
    void Interpolate();
    void Place(Collider& collider) const;
    const ColliderIndex& CurrentIndex() const;

    std::unique_ptr<ColliderIndex> index_;
    std::unique_ptr<Solver> solver_;
    std::unique_ptr<Contacts> contacts_;
    /// In the order they were switched on. One that leaves becomes a null, until the next step closes the gap.
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    /// The colliders before this position have been placed at least once.
    mutable std::size_t placedCount_ = 0;
    std::uint64_t lastSerial_ = 0;
    Subscriptions phases_;
};

} // namespace zephyrant
