/*
 * Keeps an object's local position, rotation and scale, and derives its place in the world from
 * them and its parent's. Setters only mark the object and those below it as stale; UpdatePlace
 * does the arithmetic later. World setters convert to local values and go through the local ones.
 */
#include "platform/scene/SceneObject.h"

namespace zephyrant {

namespace {

/// Seen through a mirror, turns go the other way.
float TurnDirectionBelow(const SceneObject& parent) {
    return Sign(parent.LocalToWorld().Determinant());
}

} // namespace

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position)
        MarkPlaceStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees)
        MarkPlaceStale();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale)
        MarkPlaceStale();
}

float SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() + TurnDirectionBelow(*parent_) * localRotation_ : localRotation_;
}

Vec2 SceneObject::Scale() const {
    return parent_ ? parent_->Scale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->LocalToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    // Solves Rotation() for the local angle: under a mirrored parent at 30, a wanted 50 gives (50
    // - 30) * -1 = -20, which reads back as 30 + 20.
    SetLocalRotation(parent_ ? (degrees - parent_->Rotation()) * TurnDirectionBelow(*parent_) : degrees);
}

Affine SceneObject::DrawTransform() const {
    Affine transform = LocalToWorld();
    for (const SceneObject* object = this; object; object = object->parent_)
        transform.Origin += object->drawOffset_;
    return transform;
}

void SceneObject::MarkPlaceStale() {
    // Stopping here relies on everything below a stale object being stale already.
    if (std::exchange(isPlaceStale_, true))
        return;
    for (const auto& child : children_)
        child->MarkPlaceStale();
}

const Affine& SceneObject::UpdatePlace() const {
    const Affine local = Affine::From(localPosition_, localRotation_, localScale_);
    // The parent's matrix comes first, before this object counts as fresh.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isPlaceStale_ = false;
    ++placeVersion_;
    return localToWorld_;
}

} // namespace zephyrant
