#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/physics/Convex.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Validated.h"

class b2Fixture;

namespace zephyrant {

class RigidBody;

/// Solids on these layers hold only what comes from above.
inline constexpr LayerMask OneWayLayers{Layer::OneWayPlatforms, Layer::MovingOneWayPlatforms};

/// A shape in the physics world that follows its object's position, rotation, scale and mirroring. It belongs to the
/// nearest RigidBody on its object or above, and is static without one.
class Collider : public Component, public IValidated {
public:
    Vec2 Offset{0};
    /// A trigger reports overlaps and stops nothing. Read when the collider is switched on.
    bool IsTrigger = false;
    /// The layers that a trigger notices, or that a solid bumps into. Each layer left out saves a search per step.
    LayerMask Touches = LayerMask::All();

    /// In the world, as the object stands now, whether or not the collider is switched on.
    Rect Bounds() const;
    bool IsOneWay() const { return OneWayLayers.Contains(placed_.OnLayer); }

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Offset", &Collider::Offset);
        type.Field("IsTrigger", &Collider::IsTrigger);
        type.Field("Touches", &Collider::Touches);
    }

    void OnEnable() override;
    void OnDisable() override;
    /// The shape, as its own measurements give it, lies within the world. One taken from a Shape is that one's to
    /// check.
    void Validate() const override;

protected:
    /// Appends the shape's pieces, mapped.
    virtual void Outline(const Affine& map, std::vector<Convex>& pieces) const = 0;
    /// Changes whenever the shape's own measurements do.
    virtual Vec2 Extent() const = 0;

private:
    friend class Physics;
    friend class ColliderIndex;
    friend class Contacts;
    friend class Solver;

    /// Everything that the world's picture of this collider was made from.
    struct Placement {
        Affine Map;
        Vec2 Extent{0};
        Layer OnLayer{};
        LayerMask Touches{};
        bool operator==(const Placement&) const = default;
    };

    struct Overlap {
        Collider* Other;
        bool IsAnnounced = false;
    };

    struct Listener {
        Handle<Component> Owner;
        ContactListener* Callbacks;
    };

    Affine Map() const;
    bool Ignores(const Collider& other) const;
    const std::vector<Listener>& Listeners();

    /// Counts up over all switchings-on, and so orders the callbacks; 0 while switched off.
    std::uint64_t serial_ = 0;
    std::size_t slot_ = 0;
    int proxy_ = -1;
    bool placedAsTrigger_ = false;
    bool placedAsBox_ = false;
    Placement placed_;
    Rect bounds_;
    std::vector<Convex> pieces_;
    /// Of each piece: a stretch of terrain has dozens, of which a cast comes near one or two.
    std::vector<Rect> pieceBounds_;

    std::vector<Overlap> overlaps_;
    std::vector<Handle<Collider>> ignored_;
    std::vector<Listener> listeners_;
    std::size_t componentsSeen_ = 0;

    Handle<RigidBody> body_;
    Placement fixturesMadeFrom_;
    std::vector<b2Fixture*> fixtures_;
};

class BoxCollider : public Collider {
public:
    /// Left at zero, the box is the one around the object's Shape.
    Vec2 Size{0};

    static void Describe(auto& type) {
        Collider::Describe(type);
        type.Field("Size", &BoxCollider::Size);
    }

    void OnCreate() override;
    /// A box with no Size that starts switched on has a Shape to take it from.
    void Validate() const override;

protected:
    void Outline(const Affine& map, std::vector<Convex>& pieces) const override;
    Vec2 Extent() const override { return Size; }
};

/// Stays round: an uneven scale counts by its larger axis.
class CircleCollider : public Collider {
public:
    float Radius = 0.5f;

    static void Describe(auto& type) {
        Collider::Describe(type);
        type.Field("Radius", &CircleCollider::Radius).Within(AboveZero);
    }

protected:
    void Outline(const Affine& map, std::vector<Convex>& pieces) const override;
    Vec2 Extent() const override { return Vec2(Radius); }
};

class PolygonCollider : public Collider {
public:
    /// Any outline that does not cross itself; left empty, that of the object's Shape. Read at creation.
    std::vector<Vec2> Points;

    static void Describe(auto& type) {
        Collider::Describe(type);
        type.Field("Points", &PolygonCollider::Points);
    }

    void OnCreate() override;
    /// The outline that the data gives, its own or its Shape's, if it gives one, encloses an area: a scene with one
    /// that does not is refused rather than built with a collider that fails on every object.
    void Validate() const override;

protected:
    void Outline(const Affine& map, std::vector<Convex>& pieces) const override;
    Vec2 Extent() const override { return Vec2(0); }

private:
    std::vector<Convex> parts_;
};

} // namespace zephyrant
