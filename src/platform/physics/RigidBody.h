#pragma once

#include "platform/scene/Component.h"

class b2Body;

namespace zephyrant {

enum class BodyKind {
    Dynamic,   ///< Falls, is pushed and is stopped by solids.
    Kinematic, ///< Moves at its velocity through everything.
    Static,
};

/// Moves its object at every physics step, and has it drawn between the last two steps. Setting the object's position
/// puts the body there at once. It comes to rest when switched off.
class RigidBody : public Component {
public:
    BodyKind Kind = BodyKind::Dynamic;
    Vec2 Velocity{0};          ///< units/s
    float AngularVelocity = 0; ///< degrees/s, anticlockwise
    float Mass = 1;
    float GravityScale = 1;
    float Drag = 0; ///< the share of its velocity that it loses in a second, roughly
    float Friction = 0.4f;
    float Bounciness = 0;
    /// Collisions do not turn it; AngularVelocity still does.
    bool FreezeRotation = true;

    /// Acts on a dynamic body during the next step: the velocity changes by force / Mass * 0.02.
    void AddForce(Vec2 force) { force_ += force; }
    /// For whoever steers a body itself from Physics::BodiesMoved: makes this the place where the step ends.
    void MoveTo(Vec2 position);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Kind", &RigidBody::Kind);
        type.Field("Velocity", &RigidBody::Velocity);
        type.Field("AngularVelocity", &RigidBody::AngularVelocity);
        type.Field("Mass", &RigidBody::Mass).Within(AboveZero);
        type.Field("GravityScale", &RigidBody::GravityScale);
        type.Field("Drag", &RigidBody::Drag).Within(NotNegative);
        type.Field("Friction", &RigidBody::Friction).Within(NotNegative);
        type.Field("Bounciness", &RigidBody::Bounciness).Within(Fraction);
        type.Field("FreezeRotation", &RigidBody::FreezeRotation);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Solver;

    b2Body* body_ = nullptr;
    std::size_t slot_ = 0;
    Vec2 force_{0};
    /// Where the last step began and ended.
    Vec2 from_{0};
    Vec2 to_{0};
    float rotation_ = 0;
};

} // namespace zephyrant
