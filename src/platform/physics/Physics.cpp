/*
 * Keeps the lists of live colliders and bodies, runs the physics step over them and answers
 * spatial queries. Components register and leave through Add and Remove; a leaver's place becomes
 * null, so the other slots stay valid until Step closes the gaps. Step lets the solver move the
 * bodies, brings the colliders' placements up to date and then looks for overlaps. Queries go
 * through CurrentIndex, which first places newcomers, so they also work between steps.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Application.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Solver.h"

namespace zephyrant {
namespace {

/// Units. Boxes that only touch do not overlap, yet a cast must find them.
constexpr float TouchMargin = 0.01f;

} // namespace

Physics::Physics()
    : index_(std::make_unique<ColliderIndex>()), solver_(std::make_unique<Solver>()),
      contacts_(std::make_unique<Contacts>()) {
    // The subscriptions are the last member, so they are destroyed first, before the solver, index
    // and contacts that these callbacks use.
    phases_ += Application::Current().On(Phase::PhysicsSolve).Subscribe([this] { Step(); });
    phases_ += Application::Current().On(Phase::Animation).Subscribe([this] { Interpolate(); });
}

// Defaulted here, where the types owned by the unique_ptr members are complete.
Physics::~Physics() = default;

void Physics::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    solver_->IgnoreLayers(a, b, ignore);
}

bool Physics::LayersCollide(Layer a, Layer b) const {
    return solver_->LayersCollide(a, b);
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    if (a.Ignores(b))
        return;
    // Each list names the other collider: ShouldCollide then needs to ask only one side, and
    // Remove can find the partner.
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::erase(one->ignored_, nullptr);
        one->ignored_.emplace_back(other);
    }
    // One side is enough, since a contact between the two involves a fixture of each.
    Solver::Refilter(a);
}

std::optional<CastHit> Physics::BoxCast(const Rect& box, Vec2 motion, LayerMask layers) const {
    std::optional<CastHit> first;
    // A box from (0, 0) to (1, 1) with motion (3, 0) sweeps the area from (0, 0) to (4, 1).
    const Rect swept = box.Including(box.Min + motion).Including(box.Max + motion);
    const Rect reach = swept.Expanded(TouchMargin);
    CurrentIndex().ForEachNear(swept, layers, [&](Collider& collider) {
        if (collider.placedAsTrigger_)
            return;
        for (std::size_t i = 0; i < collider.pieces_.size(); ++i) {
            const auto impact =
                collider.pieceBounds_[i].Overlaps(reach) ? Sweep(box, motion, collider.pieces_[i]) : std::nullopt;
            if (!impact || (collider.IsOneWay() && impact->Normal.y < FloorNormalY))
                continue;
            // At equal fractions the piece found first stays.
            if (!first || impact->Fraction < first->Fraction)
                first = {&collider, impact->Fraction, impact->Normal};
        }
    });
    return first;
}

std::optional<CastHit> Physics::Raycast(Vec2 from, Vec2 motion, LayerMask layers) const {
    return BoxCast({from, from}, motion, layers);
}

std::optional<Vec2> Physics::Separation(const Rect& box, LayerMask layers) const {
    std::optional<Vec2> deepest;
    CurrentIndex().ForEachNear(box, layers, [&](Collider& collider) {
        if (collider.placedAsTrigger_)
            return;
        for (std::size_t i = 0; i < collider.pieces_.size(); ++i) {
            const auto push =
                collider.pieceBounds_[i].Overlaps(box) ? zephyrant::Separation(box, collider.pieces_[i]) : std::nullopt;
            // Of pushes 0.1 and 0.3 long, the 0.3 one is returned. It clears that one piece; the
            // box may still be inside another afterwards.
            if (push && (!deepest || glm::length(*push) > glm::length(*deepest)))
                deepest = push;
        }
    });
    return deepest;
}

std::vector<Collider*> Physics::FindOverlapping(const Rect& box, LayerMask layers) const {
    std::vector<Collider*> found;
    const Convex area = Convex::Box(box);
    CurrentIndex().ForEachNear(box, layers, [&](Collider& collider) {
        if (std::ranges::any_of(collider.pieces_, [&](const Convex& piece) { return Overlap(area, piece); }))
            found.push_back(&collider);
    });
    // Serials rise with each Add, so this gives the order of switching on, however the index
    // visits the colliders.
    std::ranges::sort(found, {}, &Collider::serial_);
    return found;
}

void Physics::Add(Collider& collider) {
    // Serials start at 1, which leaves 0 to mean "not registered" in Remove and Move.
    collider.serial_ = ++lastSerial_;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    if (std::exchange(collider.serial_, 0) == 0)
        return;
    colliders_[collider.slot_] = nullptr;
    index_->Remove(collider);
    solver_->Detach(collider);
    // A collider that is only disabled, on an object still active, keeps its ignored pairs.
    // Otherwise the pairs end on both sides.
    if (!collider.Object().IsActiveInHierarchy())
        for (const auto& other : std::exchange(collider.ignored_, {}))
            if (other)
                std::erase(other->ignored_, &collider);
    Contacts::EndOverlapsOf(collider);
}

void Physics::Add(RigidBody& body) {
    body.slot_ = bodies_.size();
    bodies_.push_back(&body);
    solver_->Add(body);
}

void Physics::Remove(RigidBody& body) {
    if (!body.body_)
        return;
    bodies_[body.slot_] = nullptr;
    solver_->Remove(body);
}

void Physics::Move(RigidBody& body, Vec2 position) {
    body.Object().SetPosition(position);
    // Read back from the object because Interpolate compares the two exactly; a rounding
    // difference would look like a move from outside.
    body.to_ = body.Object().Position();
    for (Collider* collider : body.Object().GetComponentsInChildren<Collider>())
        if (collider->serial_ != 0)
            Place(*collider);
}

void Physics::Step() {
    // Those before the first gap keep their slots, which spares a large crowd a visit to each of its members.
    const auto closeGaps = [](auto& members) {
        const auto firstGap = static_cast<std::size_t>(std::ranges::find(members, nullptr) - members.begin());
        std::erase(members, nullptr);
        for (std::size_t slot = firstGap; slot < members.size(); ++slot)
            members[slot]->slot_ = slot;
    };
    // Has to come before the gaps close, while placedCount_ still fits the positions. With [a,
    // null, b] and a count of 2, closing first would put b at position 1, and it would pass for
    // placed.
    CurrentIndex();
    closeGaps(colliders_);
    closeGaps(bodies_);
    placedCount_ = colliders_.size();

    solver_->Step(bodies_);
    for (Collider* collider : colliders_)
        Place(*collider);
    BodiesMoved.Raise();

    // Listeners of BodiesMoved may have switched colliders on or off, so the index is fetched
    // again to place the newcomers.
    contacts_->FindOverlaps(colliders_, CurrentIndex());
    contacts_->Deliver();
}

void Physics::Interpolate() {
    // A body that went from x = 2 to 6 at a blend of 0.25 gets the offset (2 - 6) * 0.75 = -3 and
    // is drawn at 3.
    const float behind = 1 - GameClock().PhysicsBlend();
    for (RigidBody* body : bodies_) {
        if (!body)
            continue;
        const bool wasPutElsewhere = body->Object().Position() != body->to_;
        body->Object().SetDrawOffset(wasPutElsewhere ? Vec2(0) : (body->from_ - body->to_) * behind);
    }
}

/// Brings the world's picture of a collider up to date.
void Physics::Place(Collider& collider) const {
    // Solver::Remove spoils the stored extent so that this comparison fails and the collider is
    // attached again.
    const Collider::Placement now{collider.Map(), collider.Extent(), collider.Object().GetLayer(), collider.Touches};
    const bool isNew = collider.proxy_ < 0;
    if (!isNew && now == collider.placed_)
        return;
    // IsTrigger is read only here, so a change to it while the collider is in the index does not
    // take effect at once.
    if (isNew)
        collider.placedAsTrigger_ = collider.IsTrigger;
    if (now.OnLayer != collider.placed_.OnLayer)
        index_->Remove(collider);

    const Vec2 motion = now.Map.Origin - collider.placed_.Map.Origin;
    collider.placed_ = now;
    collider.pieces_.clear();
    collider.Outline(now.Map, collider.pieces_);
    collider.pieceBounds_.resize(collider.pieces_.size());
    std::ranges::transform(collider.pieces_, collider.pieceBounds_.begin(), &Convex::Bounds);
    collider.bounds_ = BoundsOf(collider.pieces_).value_or(Rect{now.Map.Origin, now.Map.Origin});
    collider.placedAsBox_ = collider.pieces_.size() == 1 && collider.pieces_[0].IsUprightBox();
    index_->Update(collider, motion);
    if (!collider.placedAsTrigger_)
        solver_->Attach(collider);
}

/// Newcomers are placed as late as possible: whoever spawned them is usually still moving them.
const ColliderIndex& Physics::CurrentIndex() const {
    for (; placedCount_ < colliders_.size(); ++placedCount_)
        if (Collider* collider = colliders_[placedCount_])
            Place(*collider);
    return *index_;
}

} // namespace zephyrant
