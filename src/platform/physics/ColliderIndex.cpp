#include "platform/physics/ColliderIndex.h"

namespace zephyrant {

void ColliderIndex::Update(Collider& collider, Vec2 motion) {
    const auto layer = static_cast<std::size_t>(collider.placed_.OnLayer);
    if (collider.proxy_ >= 0) {
        // The tree leaves room ahead for more of the same motion, which a jump across the level must not claim.
        const Vec2 ahead = glm::clamp(2.0f * motion, -1.0f, 1.0f);
        trees_[layer].MoveProxy(collider.proxy_, ToBox2D(collider.bounds_), {ahead.x, ahead.y});
        return;
    }
    collider.proxy_ = trees_[layer].CreateProxy(ToBox2D(collider.bounds_), &collider);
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
