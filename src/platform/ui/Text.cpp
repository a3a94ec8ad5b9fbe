#include "platform/ui/Text.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Text);

const TextLayout& Text::LayoutFor(Vec2 room) {
    const TextStyle& style = *this;
    const float minSize = BestFit ? MinSize : Size;
    if (!laidOut_ || laidOut_->Value != Value || laidOut_->Style != style || laidOut_->Room != room ||
        laidOut_->MinSize != minSize) {
        layout_ = TextLayout::BestFit(Value, style, room, minSize);
        laidOut_ = {Value, style, room, minSize};
    }
    return layout_;
}

void Text::Draw(Batcher& batcher, const UiPlace& place, zephyrant::Color tint) {
    if (Value.empty())
        return;
    const TextLayout& layout = LayoutFor(place.Size);
    if (Backdrop) {
        const Vec2 center = (place.Size - layout.Extent()) * AnchorPoint(Align);
        DrawPanel(batcher, Backdrop, Rect::FromCenter(center, layout.Extent() + 2.0f * BackdropMargin), tint);
    }
    layout.Draw(batcher, place.Local(), Color * tint, Outline);
}

} // namespace zephyrant
