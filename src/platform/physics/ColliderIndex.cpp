#include "platform/physics/ColliderIndex.h"

namespace zephyrant {

namespace {

/// Units of room on any side beyond which a box is fitted again: a little more than the most that is left ahead.
constexpr float MostRoom = 5;

bool StillFits(const b2AABB& room, const b2AABB& box) {
    const b2Vec2 below = box.lowerBound - room.lowerBound;
    const b2Vec2 above = room.upperBound - box.upperBound;
    return room.Contains(box) && std::max({below.x, below.y, above.x, above.y}) <= MostRoom;
}

} // namespace

void ColliderIndex::Update(Collider& collider, Vec2 motion) {
    const auto layer = static_cast<std::size_t>(collider.placed_.OnLayer);
    const b2AABB box = ToBox2D(collider.bounds_);
    if (collider.proxy_ >= 0) {
        // Box2D would fit the room again as soon as some of it lies behind, which a bullet's does at nearly every step.
        if (StillFits(trees_[layer].GetFatAABB(collider.proxy_), box))
            return;
        // The tree leaves room ahead for more of the same motion, which a jump across the level must not claim.
        const Vec2 ahead = glm::clamp(2.0f * motion, -1.0f, 1.0f);
        trees_[layer].MoveProxy(collider.proxy_, box, {ahead.x, ahead.y});
        return;
    }
    collider.proxy_ = trees_[layer].CreateProxy(box, &collider);
    ++counts_[layer];
    occupied_ |= 1u << layer;
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.proxy_ < 0)
        return;
    const auto layer = static_cast<std::size_t>(collider.placed_.OnLayer);
    trees_[layer].DestroyProxy(std::exchange(collider.proxy_, -1));
    if (--counts_[layer] == 0)
        occupied_ &= ~(1u << layer);
}

} // namespace zephyrant
