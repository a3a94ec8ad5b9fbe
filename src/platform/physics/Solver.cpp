/*
 * Mirrors each RigidBody as a Box2D body, its twin, and each solid collider as fixtures on that
 * twin or on the shared static scenery body. Step copies the components' state into the twins,
 * runs Box2D and copies the results back, so whatever game code changes between steps is picked up
 * by the next CopyIn. During the step Box2D calls ShouldCollide and PreSolve, which find the
 * colliders through the fixtures' user data. Add, Remove, Attach and Detach keep the fixture lists
 * in the colliders in line with what exists in the Box2D world.
 */
#include "platform/physics/Solver.h"

#include "platform/base/Clock.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

namespace zephyrant {
namespace {

constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 2;
constexpr float SceneryFriction = 0.4f;

// Units.
constexpr float Bevel = 0.06f;         ///< cut off the lower corners of moving boxes, so that they slide over seams
constexpr float ThinnestPiece = 0.02f; ///< Box2D cannot make a polygon of less
constexpr float OneWayDepth = 0.15f;   ///< a body sunk deeper into a one-way solid is passing through it
constexpr float SameShape = 1e-3f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToBox2D(BodyKind kind) {
    return kind == BodyKind::Dynamic ? b2_dynamicBody : kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Attach stores the collider's address in each fixture, so the fixtures must be destroyed before
// the collider is.
Collider& ColliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Adds up the differences of all six numbers, so many small ones count as much as one large one.
bool AreAlike(const Affine& a, const Affine& b) {
    const Vec2 difference = glm::abs(a.X - b.X) + glm::abs(a.Y - b.Y) + glm::abs(a.Origin - b.Origin);
    return difference.x + difference.y < SameShape;
}

Convex Bevelled(const Rect& box) {
    // The quarter limit leaves at least half of the bottom edge flat: a box 0.1 wide and 1 high is
    // cut by 0.025, not 0.06.
    const float cut = std::min({Bevel, box.Width() / 4, box.Height() / 4});
    return Convex::Polygon(std::array<Vec2, 6>{{{box.Min.x, box.Min.y + cut},
                                                {box.Min.x + cut, box.Min.y},
                                                {box.Max.x - cut, box.Min.y},
                                                {box.Max.x, box.Min.y + cut},
                                                box.Max,
                                                {box.Min.x, box.Max.y}}});
}

/// Twice the area over the diagonal: about the width of a sliver, whichever way it lies.
float Thickness(const Convex& polygon) {
    // Sums the triangles that fan out from the first point, positive for counter-clockwise points.
    // A box of 1 by 0.01 gives 0.02 / 1.02, about 0.0196, and is left out by Attach. The constant
    // added to the diagonal avoids a division by zero when all points coincide. A circle would
    // give 0, so callers test for it first.
    float doubleArea = 0;
    for (int i = 2; i < polygon.Count; ++i)
        doubleArea +=
            b2Cross(ToBox2D(polygon.Points[i - 1] - polygon.Points[0]), ToBox2D(polygon.Points[i] - polygon.Points[0]));
    return doubleArea / (glm::length(polygon.Bounds().Size()) + ThinnestPiece);
}

b2Fixture* CreateFixture(b2Body& body, b2FixtureDef definition, const Convex& piece) {
    // Box2D clones the shape when it creates the fixture, so these may live on the stack.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (piece.IsCircle()) {
        circle.m_p = ToBox2D(piece.Points[0]);
        circle.m_radius = piece.Radius;
        definition.shape = &circle;
    } else {
        std::array<b2Vec2, Convex::MaxPoints> points;
        std::ranges::transform(piece.Points, points.begin(), [](Vec2 point) { return ToBox2D(point); });
        polygon.Set(points.data(), piece.Count);
        definition.shape = &polygon;
    }
    return body.CreateFixture(&definition);
}

bool PassesThroughOneWay(b2Contact& contact) {
    const bool platformIsA = ColliderOf(contact.GetFixtureA()).IsOneWay();
    if (!platformIsA && !ColliderOf(contact.GetFixtureB()).IsOneWay())
        return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B. It is flipped when the platform is B, so that up is
    // positive when the other collider lies above. With a normal straight up, a separation of -0.1
    // still collides and one of -0.2 passes through.
    const float up = platformIsA ? manifold.normal.y : -manifold.normal.y;
    return up < FloorNormalY || manifold.separations[0] < -OneWayDepth;
}

} // namespace

Solver::Solver() : world_({0, -Physics::Gravity}) {
    // The default definition is a static body at the origin, so the world placement of a collider
    // without a body serves directly as its fixture coordinates.
    const b2BodyDef definition;
    scenery_ = world_.CreateBody(&definition);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
}

void Solver::Add(RigidBody& body) {
    body.from_ = body.to_ = body.Object().Position();
    body.rotation_ = body.Object().Rotation();
    b2BodyDef definition;
    definition.type = ToBox2D(body.Kind);
    definition.position = ToBox2D(body.to_);
    definition.angle = Radians(body.rotation_);
    body.body_ = world_.CreateBody(&definition);
    // Colliders that already have fixtures hang on the scenery or on another body. Detaching
    // empties their list, which makes Attach look for the nearest body again, so this must follow
    // the creation of the twin.
    for (Collider* collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (!collider->fixtures_.empty()) {
            Detach(*collider);
            Attach(*collider);
        }
    }
}

void Solver::Remove(RigidBody& body) {
    // DestroyBody destroys the fixtures as well, so the colliders only have to forget their
    // pointers. One with several pieces is visited several times, without effect after the first.
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Collider& collider = ColliderOf(fixture);
        collider.fixtures_.clear();
        collider.placed_.Extent = Vec2(-1); // if it stays, it is placed again and joins the scenery
    }
    world_.DestroyBody(std::exchange(body.body_, nullptr));
}

void Solver::Attach(Collider& collider) {
    // The body is chosen only while there are no fixtures. A nearest body without a twin does not
    // count yet: the collider joins the scenery until Add moves it over.
    if (collider.fixtures_.empty()) {
        RigidBody* nearest = collider.Object().GetComponentInParent<RigidBody>();
        collider.body_ = nearest && nearest->body_ ? nearest : nullptr;
    }
    const RigidBody* body = collider.body_.Get();
    Collider::Placement local = collider.placed_;
    // Relative to the body, the placement stays the same while the two move together: with an
    // unrotated body at (10, 0), a collider at (11, 2) is at (1, 2). The body's scale is left out,
    // so it remains part of the shape.
    if (body)
        local.Map = Affine::From(body->Object().Position(), body->Object().Rotation(), Vec2(1)).Inverse() * local.Map;
    // Rounding makes the local map differ slightly from step to step, which would fail the exact
    // comparison below and rebuild the fixtures. Comparing with the map they were made from, not
    // with the last one seen, keeps slow drift from adding up unnoticed.
    if (AreAlike(local.Map, collider.fixturesMadeFrom_.Map))
        local.Map = collider.fixturesMadeFrom_.Map;
    // The placement includes layer and mask, so a change of either also rebuilds the fixtures and
    // has their contacts filtered anew.
    if (!collider.fixtures_.empty() && local == collider.fixturesMadeFrom_)
        return;

    Detach(collider);
    collider.fixturesMadeFrom_ = local;
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    definition.friction = body ? body->Friction : SceneryFriction;
    definition.restitution = body ? body->Bounciness : 0;
    std::vector<Convex> pieces;
    collider.Outline(local.Map, pieces);
    for (const Convex& piece : pieces) {
        if (!piece.IsCircle() && Thickness(piece) < ThinnestPiece)
            continue;
        // Only boxes on a body lose their corners; scenery keeps its exact outline.
        const Convex shape = body && piece.IsUprightBox() ? Bevelled(piece.Bounds()) : piece;
        collider.fixtures_.push_back(CreateFixture(body ? *body->body_ : *scenery_, definition, shape));
    }
}

void Solver::Detach(Collider& collider) {
    for (b2Fixture* fixture : collider.fixtures_) {
        // What sleeps on a solid that goes away has to notice.
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next)
            if (edge->contact->GetFixtureA() == fixture || edge->contact->GetFixtureB() == fixture)
                edge->other->SetAwake(true);
        // Comes after the waking loop, because destroying the fixture also destroys the contacts
        // that lead to its neighbours.
        fixture->GetBody()->DestroyFixture(fixture);
    }
    collider.fixtures_.clear();
}

void Solver::IgnoreLayers(Layer a, Layer b, bool ignore) {
    // Nothing to do if the pair is already as wanted. Past this test the state is known to be the
    // opposite, so the XOR below sets it correctly.
    if (LayersCollide(a, b) != ignore)
        return;
    ignoredLayers_[static_cast<std::size_t>(a)] ^= LayerMask(b).Bits;
    // Both rows are kept alike, so LayersCollide can read either one. For a layer paired with
    // itself, a second flip would undo the first.
    if (a != b)
        ignoredLayers_[static_cast<std::size_t>(b)] ^= LayerMask(a).Bits;
    // Existing contacts keep their old verdict until they are filtered again, and a sleeping body
    // has to wake to fall through what it rested on.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    }
}

bool Solver::LayersCollide(Layer a, Layer b) const {
    return (ignoredLayers_[static_cast<std::size_t>(a)] & LayerMask(b).Bits) == 0;
}

void Solver::Refilter(Collider& collider) {
    for (b2Fixture* fixture : collider.fixtures_)
        fixture->Refilter();
}

void Solver::Step(const std::vector<RigidBody*>& bodies) {
    // The list must hold no nulls; Physics::Step closes the gaps before it calls this.
    for (RigidBody* body : bodies) {
        // Box2D would solve an island for each, and a crowd's bullets are a thousand.
        const bool movesAlone = body->Kind == BodyKind::Kinematic && !body->body_->GetFixtureList();
        // A disabled twin is left out of the simulation. The flag also tells the second loop which
        // bodies to move by hand.
        body->body_->SetEnabled(!movesAlone);
        if (movesAlone)
            body->from_ = body->Object().Position();
        else
            CopyIn(*body);
    }
    const float seconds = GameClock().PhysicsStep();
    world_.Step(seconds, VelocityIterations, PositionIterations);
    for (RigidBody* body : bodies) {
        if (body->body_->IsEnabled())
            CopyOut(*body);
        else
            MoveAlone(*body, seconds);
    }
}

void Solver::MoveAlone(RigidBody& body, float seconds) {
    // As Box2D moves a kinematic body, which is asleep while it is still.
    body.force_ = Vec2(0);
    body.to_ = body.from_;
    if (body.Velocity == Vec2(0) && body.AngularVelocity == 0)
        return;
    // The limit is written back to the component: at twice the allowed distance, Velocity itself
    // is halved.
    if (const float distance = glm::length(body.Velocity) * seconds; distance > b2_maxTranslation)
        body.Velocity *= b2_maxTranslation / distance;
    if (const float turn = std::abs(Radians(body.AngularVelocity)) * seconds; turn > b2_maxRotation)
        body.AngularVelocity *= b2_maxRotation / turn;
    EndStep(body, body.from_ + body.Velocity * seconds, body.Object().Rotation() + body.AngularVelocity * seconds);
}

void Solver::CopyIn(RigidBody& body) {
    b2Body& twin = *body.body_;
    body.from_ = body.Object().Position();
    const float rotation = body.Object().Rotation();
    // Only a move from outside is pushed to the twin; small rounding differences between the two
    // do not count. The rotation can be compared exactly because rotation_ was read back from the
    // object.
    if (glm::distance(body.from_, FromBox2D(twin.GetPosition())) > SameShape || rotation != body.rotation_) {
        twin.SetTransform(ToBox2D(body.from_), Radians(rotation));
        twin.SetAwake(true);
        body.rotation_ = rotation;
    }
    // Must precede the mass check, since SetType makes Box2D recompute the mass from the fixtures.
    if (twin.GetType() != ToBox2D(body.Kind))
        twin.SetType(ToBox2D(body.Kind));
    // With zero inertia, contacts cannot turn the body, while a set angular velocity still does. A
    // mass of 3 that may turn gets 0.5.
    const float inertia = body.FreezeRotation ? 0 : body.Mass / 6; // that of a unit square
    // The fixtures have no density, so the mass is set by hand, and again whenever Box2D has
    // recomputed it, as it does when a fixture is destroyed.
    if (body.Kind == BodyKind::Dynamic && (twin.GetMass() != body.Mass || twin.GetInertia() != inertia)) {
        const b2MassData mass{body.Mass, b2Vec2_zero, inertia};
        twin.SetMassData(&mass);
    }
    if (twin.GetGravityScale() != body.GravityScale) {
        twin.SetGravityScale(body.GravityScale);
        // A sleeping body would otherwise not notice that its gravity changed.
        twin.SetAwake(true);
    }
    twin.SetLinearDamping(body.Drag);
    // Box2D wakes a body for a velocity other than zero only, so bodies at rest can stay asleep.
    twin.SetLinearVelocity(ToBox2D(body.Velocity));
    twin.SetAngularVelocity(Radians(body.AngularVelocity));
    // The exchange clears the force, so it acts for one step. Box2D ignores it on bodies that are
    // not dynamic.
    if (body.force_ != Vec2(0))
        twin.ApplyForceToCenter(ToBox2D(std::exchange(body.force_, Vec2(0))), true);
}

void Solver::CopyOut(RigidBody& body) {
    const b2Body& twin = *body.body_;
    body.Velocity = FromBox2D(twin.GetLinearVelocity());
    body.AngularVelocity = Degrees(twin.GetAngularVelocity());
    body.to_ = body.from_;
    // A sleeping body has not moved: it ends where it began, and its object is left untouched.
    if (!twin.IsAwake())
        return;
    EndStep(body, FromBox2D(twin.GetPosition()), Degrees(twin.GetAngle()));
}

void Solver::EndStep(RigidBody& body, Vec2 position, float rotation) {
    body.Object().SetPosition(position);
    // Position and rotation are read back from the object because Interpolate and CopyIn later
    // compare them exactly.
    body.to_ = body.Object().Position();
    if (body.AngularVelocity != 0) {
        body.Object().SetRotation(rotation);
        body.rotation_ = body.Object().Rotation();
    }
}

bool Solver::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider& a = ColliderOf(fixtureA);
    const Collider& b = ColliderOf(fixtureB);
    // Both masks must contain the other's layer. Asking a alone about ignoring is enough, as
    // IgnoreCollision enters the pair on both sides.
    return LayersCollide(a.placed_.OnLayer, b.placed_.OnLayer) && a.Touches.Contains(b.placed_.OnLayer) &&
           b.Touches.Contains(a.placed_.OnLayer) && !a.Ignores(b);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables the contact again at its next update, so this is judged anew in each step for
    // as long as the two touch.
    if (PassesThroughOneWay(*contact))
        contact->SetEnabled(false);
    // A body's friction may have changed since its fixtures were made.
    const auto frictionOf = [](b2Fixture* fixture) {
        const RigidBody* body = ColliderOf(fixture).body_.Get();
        return body ? body->Friction : SceneryFriction;
    };
    // Box2D mixes by the square root of the product: 0.4 and 0.1 give 0.2, and a zero on either
    // side gives no friction.
    contact->SetFriction(b2MixFriction(frictionOf(contact->GetFixtureA()), frictionOf(contact->GetFixtureB())));
}

} // namespace zephyrant
