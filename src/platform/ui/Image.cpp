/*
 * Draws images and panels as plain, stretched, nine-sliced or partly filled rectangles.
 * Image::Draw settles sprite, padding, aspect and fill, in that order, and leaves all but a cut
 * sprite to DrawPanel, which also draws the focus ring.
 */
#include "platform/ui/Image.h"

#include "platform/render/Batcher.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Image);

void Image::OnEnable() {
    Graphic::OnEnable();
    Service<SpriteLibrary>().UnpackAhead(OverrideSprite ? OverrideSprite : Sprite);
}

Rect FitInto(const Rect& room, Vec2 shape) {
    // A room of 100 by 50 and a shape of 20 by 20 give min(5, 2.5), so 50 by 50. Neither side of
    // the shape may be zero.
    return Rect::FromCenter(room.Center(), shape * std::min(room.Width() / shape.x, room.Height() / shape.y));
}

void DrawPanel(Batcher& batcher, Sprite sprite, const Rect& rect, Color color) {
    if (rect.IsEmpty() || color.A <= 0)
        return;
    if (!sprite)
        batcher.FillRect(rect, {color});
    else if (sprite.Border() == SpriteBorder())
        batcher.DrawSprite(sprite, rect, {color});
    else
        batcher.DrawSliced(sprite, rect, 1, {color});
}

void DrawFocusMark(Batcher& batcher, const Rect& control, float alpha, bool isRound) {
    const Sprite ring = Sprite::Find(isRound ? "Ui/Panels/RoundFocus" : "Ui/Panels/Focus");
    DrawPanel(batcher, ring, control.Expanded(FocusMarkMargin), Colors::White.WithAlpha(alpha));
}

void Image::Draw(Batcher& batcher, const UiPlace& place, zephyrant::Color tint) {
    const zephyrant::Sprite shown = OverrideSprite ? OverrideSprite : Sprite;
    if (PreserveAspect && !shown)
        return;
    Rect rect = place.Local().Expanded(-Padding);
    if (PreserveAspect)
        rect = FitInto(rect, shown.PixelSize());
    const float fill = Clamp01(FillAmount);
    // Comes after the fitting, so that the fill is a share of the icon and not of the room around
    // it.
    rect.Max.x = Lerp(rect.Min.x, rect.Max.x, fill);
    // A sprite without borders is cut, not squeezed: at 0.25 its left quarter covers the left
    // quarter of the rectangle. One with borders is sliced into the narrower rectangle instead.
    if (fill < 1 && shown && shown.Border() == SpriteBorder())
        batcher.DrawRegion(shown, {{0, 0}, {fill, 1}}, rect, {Color * tint});
    else
        DrawPanel(batcher, shown, rect, Color * tint);
}

} // namespace zephyrant
