/*
 * Places one text at an anchor of the meter's canvas. Attach has to come first: it finds or
 * creates the child object and sets what stays fixed, and until then Show does nothing. Show
 * writes everything else afresh each time, turning pixels into canvas units.
 */
#include "services/diagnostics/TextLabel.h"

#include "platform/ui/Canvas.h"

namespace zephyrant {
namespace {

constexpr float Margin = 5; // pixels
// Indexed by Anchor, so the order has to follow that enum.
constexpr std::array<std::string_view, LabelAnchorCount> Names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                  "LowerLeft",  "LowerCenter",  "LowerRight"};

/// From the anchor, in pixels with y up.
Vec2 PixelOffset(Anchor anchor, Vec2 extra) {
    const Vec2 side = AnchorPoint(anchor);
    // A positive offset leads inwards from either edge: 10 gives 15 on the left and -15 on the
    // right.
    const float x = side.x < 0 ? Margin + extra.x : side.x > 0 ? -Margin - extra.x : extra.x;
    const float y = side.y < 0 ? Margin + extra.y : side.y > 0 ? -Margin - extra.y : -Margin / 2 - extra.y;
    return {x, y};
}

} // namespace

void TextLabel::Attach(SceneObject& meter, Anchor anchor) {
    const std::string_view name = Names.at(static_cast<std::size_t>(anchor));
    SceneObject* found = meter.Find(name);
    anchor_ = anchor;
    // A child that already bears the name is reused, along with its Text.
    text_ = (found ? *found : SceneObject::Create(std::string(name), &meter)).GetOrAddComponent<Text>();
    text_->Align = anchor;
    text_->Wrap = text_->BestFit = false;
    text_->Outline = 1;
    // The rectangle fills its parent, so Align alone picks the corner.
    text_->Object().GetOrAddComponent<UiRect>().Anchor = Anchor::Fill;
}

void TextLabel::Show(std::string text, FontFace face, int fontSize, Layer layer, Vec2 windowSize) const {
    if (!text_)
        return;
    const float pixelsPerUnit = Canvas::ScreenPlace().PixelsPerUnit();
    // A size of 0 hides the text, while the size set below stays at least 1 pixel.
    text_->Value = fontSize > 0 ? std::move(text) : "";
    text_->Face = face;
    text_->Size = static_cast<float>(std::max(fontSize, 1)) / pixelsPerUnit;
    text_->LineSpacing = LineSpacing;
    text_->Object().SetLayer(layer);
    // The offset is in percent: 10 across a window of 1920 is 192 pixels, 197 with the margin.
    text_->Object().SetLocalPosition(PixelOffset(anchor_, Offset * windowSize / 100.0f) / pixelsPerUnit);
}

} // namespace zephyrant
