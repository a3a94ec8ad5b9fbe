#pragma once

#include "platform/physics/Collider.h"

#include <box2d/b2_world.h>

namespace zephyrant {

/// Moves the bodies and keeps the solids apart, with Box2D. Triggers never enter its world.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    Solver();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Gives a solid collider fixtures that match its placement, unless it has them.
    void Attach(Collider& collider);
    void Detach(Collider& collider);

    void IgnoreLayers(Layer a, Layer b, bool ignore);
    bool LayersCollide(Layer a, Layer b) const;
    /// Has the collider's contacts judged anew.
    static void Refilter(Collider& collider);

    void Step(const std::vector<RigidBody*>& bodies);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    static void CopyIn(RigidBody& body);
    static void CopyOut(RigidBody& body);
    /// Moves a kinematic body that has no solids, which meets nothing in Box2D.
    static void MoveAlone(RigidBody& body, float seconds);
    /// Puts a body that moved where its step ends; its rotation counts only while it turns.
    static void EndStep(RigidBody& body, Vec2 position, float rotation);

    b2World world_;
    /// Holds the solids that have no body.
    b2Body* scenery_;
    std::array<std::uint32_t, LayerCount> ignoredLayers_{};
};

} // namespace zephyrant
