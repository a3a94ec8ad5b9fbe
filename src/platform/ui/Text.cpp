/*
 * Lays out the words for a size and draws them, over a backdrop if there is one. DrawnArea and
 * Draw share LayoutFor, which keeps its layout until the words, style, room or least size change.
 */
#include "platform/ui/Text.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Text);

const TextLayout& Text::LayoutFor(Vec2 room) {
    const TextStyle& style = *this;
    // With both sizes equal, TextLayout::BestFit tries just that one.
    const float minSize = BestFit ? MinSize : Size;
    if (!laidOut_ || laidOut_->Value != Value || laidOut_->Style != style || laidOut_->Room != room ||
        laidOut_->MinSize != minSize) {
        layout_ = TextLayout::BestFit(Value, style, room, minSize);
        if (Backdrop)
            layout_ = TextLayout::Balanced(layout_, Value, style);
        laidOut_ = {Value, style, room, minSize};
    }
    return layout_;
}

Rect Text::DrawnArea(Vec2 size) {
    if (Value.empty())
        return {};
    const TextLayout& layout = LayoutFor(size);
    // In a place 200 wide, left-aligned words 80 wide are centred at 120 * -0.5 = -60, so both
    // left edges meet at -100.
    const Vec2 center = (size - layout.Extent()) * AnchorPoint(Align);
    return Rect::FromCenter(center, layout.Extent() + 2.0f * (Backdrop ? BackdropMargin : Vec2(Outline)));
}

void Text::Draw(Batcher& batcher, const UiPlace& place, zephyrant::Color tint) {
    if (Value.empty())
        return;
    if (Backdrop)
        DrawPanel(batcher, Backdrop, DrawnArea(place.Size), tint);
    LayoutFor(place.Size).Draw(batcher, place.Local(), Color * tint, Outline);
}

} // namespace zephyrant
