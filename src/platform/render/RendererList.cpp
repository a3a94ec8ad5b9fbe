/*
 * Collects the enabled renderers and draws those whose bounds overlap the camera's view, or that
 * give none. Draw resolves each into a Visible with its sort ranks and blended look, sorts these,
 * then paints them in that order. Each listed renderer's `place_` mirrors its index in
 * `renderers_`.
 */
#include "platform/render/RendererList.h"

#include "platform/render/Camera.h"

namespace zephyrant {

void RendererList::Add(Renderer& renderer) {
    renderer.place_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RendererList::Remove(Renderer& renderer) {
    // A `place_` can be stale or never set, so the pointer is compared too; removing an absent
    // renderer does nothing.
    if (renderer.place_ >= renderers_.size() || renderers_[renderer.place_] != &renderer)
        return;
    // The last one fills the gap, which avoids shifting the rest; the order here is free, as Draw
    // sorts.
    renderers_[renderer.place_] = renderers_.back();
    renderers_.back()->place_ = renderer.place_;
    renderers_.pop_back();
}

RendererList::Visible RendererList::Resolve(Renderer& renderer, const Affine& transform) {
    const Rank own{renderer.Order, renderer.Id().Generation};
    Visible visible{own, own, &renderer, transform, {renderer.Color, renderer.Additive, renderer.Flash}};
    for (const SceneObject* object = &renderer.Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<RendererGroup>();
        if (!group || !group->IsEnabled())
            continue;
        // Going upward, each group becomes Outer and pushes the former one into Inner: a renderer
        // in group A inside group B ends with Outer B and Inner A.
        visible.Inner = std::exchange(visible.Outer, {group->Order, group->Id().Generation});
        visible.Look.Tint = visible.Look.Tint * group->Color;
        visible.Look.Flash = std::max(visible.Look.Flash, group->VisibleFlash());
    }
    return visible;
}

void RendererList::Draw(Batcher& batcher, const Camera& camera) {
    const Rect view = camera.View();
    visible_.clear();
    for (Renderer* renderer : renderers_) {
        const Affine transform = renderer->Object().DrawTransform();
        if (const auto bounds = renderer->LocalBounds(); !bounds || transform.Bounds(*bounds).Overlaps(view))
            visible_.push_back(Resolve(*renderer, transform));
    }
    std::ranges::sort(visible_, {}, [](const Visible& visible) {
        return std::tuple(visible.Outer, visible.Inner, visible.Source->Order, visible.Source->Id().Generation);
    });

    const Affine worldToScreen = camera.WorldToScreen();
    for (const Visible& visible : visible_) {
        batcher.SetTransform(worldToScreen * visible.Transform);
        visible.Source->Guard([&] { visible.Source->Draw(batcher, camera, visible.Look); });
    }
}

} // namespace zephyrant
