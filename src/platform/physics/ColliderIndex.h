#pragma once

#include "platform/physics/Collider.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>

namespace zephyrant {

/// Finds colliders by place. Each layer has a tree of its own, so that a search pays nothing for the crowds on the
/// layers it leaves out.
class ColliderIndex {
public:
    /// Enters the collider, or notes that it has moved by `motion`.
    void Update(Collider& collider, Vec2 motion);
    void Remove(Collider& collider);

    /// Visits the colliders whose bounds touch the area.
    template <class Visitor>
    void ForEachNear(const Rect& area, LayerMask layers, Visitor visit) const {
        struct Search {
            const b2DynamicTree& Tree;
            const Rect& Area;
            Visitor& Visit;

            bool QueryCallback(int proxy) {
                auto& collider = *static_cast<Collider*>(Tree.GetUserData(proxy));
                if (collider.bounds_.Overlaps(Area))
                    Visit(collider);
                return true;
            }
        };
        const Rect wider = area.Expanded(Touching);
        for (std::uint32_t rest = layers.Bits & occupied_; rest != 0; rest &= rest - 1) {
            Search search{trees_[std::countr_zero(rest)], wider, visit};
            search.Tree.Query(&search, ToBox2D(wider));
        }
    }

private:
    static constexpr float Touching = 1e-4f; ///< units

    static b2AABB ToBox2D(const Rect& box) { return {{box.Min.x, box.Min.y}, {box.Max.x, box.Max.y}}; }

    std::array<b2DynamicTree, LayerCount> trees_;
    std::array<int, LayerCount> counts_{};
    std::uint32_t occupied_ = 0;
};

} // namespace zephyrant
