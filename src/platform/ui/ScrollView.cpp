#include "platform/ui/ScrollView.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ScrollView);

namespace {

/// The share of its speed that flung content still has after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestSpeed = 5;
/// The share of a glide that is covered in a second, were it to keep its pace.
constexpr float GlidePace = 14;
constexpr float WheelNotch = 90;
/// Kept between a revealed object and the edge, so that its neighbours show too.
constexpr float RevealMargin = 110;

} // namespace

Rect ScrollView::BoundsOf(const SceneObject& object) const {
    const UiPlace place = PlaceOf(object);
    return (PlaceOf(Object()).ToScreen.Inverse() * place.ToScreen).Bounds(place.Local());
}

void ScrollView::ScrollBy(Vec2 offset) {
    const Rect view = PlaceOf(Object()).Local();
    const Rect content = BoundsOf(*Content);
    for (int axis = 0; axis < 2; ++axis) {
        const float lowest = view.Max[axis] - content.Max[axis];
        const float highest = view.Min[axis] - content.Min[axis];
        // Content that fits stays where its anchor puts it.
        const float allowed =
            lowest < highest ? std::clamp(offset[axis], lowest, highest) : -Content->LocalPosition()[axis];
        if (allowed != offset[axis])
            Velocity[axis] = glide_[axis] = 0;
        offset[axis] = allowed;
    }
    Content->SetLocalPosition(Content->LocalPosition() + offset);
}

Vec2 ScrollView::OffsetToReveal(const SceneObject& object) const {
    const Rect view = PlaceOf(Object()).Local();
    const Rect bounds = BoundsOf(object);
    const Vec2 margin = glm::clamp((view.Size() - bounds.Size()) / 2.0f, 0.0f, RevealMargin);
    return glm::max(view.Min + margin - bounds.Min, 0.0f) + glm::min(view.Max - margin - bounds.Max, 0.0f);
}

void ScrollView::Reveal(const SceneObject& object) {
    glide_ = OffsetToReveal(object);
    if (glide_ != Vec2(0))
        Velocity = Vec2(0);
}

void ScrollView::Drag(Vec2 screenDelta) {
    const Vec2 offset = PlaceOf(Object()).ToScreen.Inverse().Vector(screenDelta);
    const float seconds = GameClock().UnscaledDelta();
    isDragged_ = true;
    glide_ = Vec2(0);
    if (seconds > 0)
        Velocity = Lerp(Velocity, offset / seconds, 0.5f);
    ScrollBy(offset);
}

void ScrollView::Wheel(Vec2 notches) {
    glide_ -= notches * WheelNotch;
}

void ScrollView::OnDisable() {
    Velocity = glide_ = Vec2(0);
}

void ScrollView::OnUpdate() {
    if (std::exchange(isDragged_, false) || !Content)
        return;
    const float seconds = GameClock().UnscaledDelta();
    const Vec2 glided = glm::length(glide_) < 1 ? glide_ : glide_ * Clamp01(GlidePace * seconds);
    glide_ -= glided;
    Velocity *= glm::length(Velocity) < RestSpeed ? 0 : std::pow(SpeedKeptPerSecond, seconds);
    ScrollBy(glided + Velocity * seconds);
}

} // namespace zephyrant
