#pragma once

#include "platform/ui/Text.h"

namespace zephyrant {

/// The anchors that a label can have are the first nine, from TopLeft to BottomRight.
inline constexpr std::size_t LabelAnchorCount = 9;

/// The overlay's text at one anchor of the screen.
class TextLabel {
public:
    /// Further margins, in percent of the screen's width and height.
    Vec2 Offset{0};
    float LineSpacing = 1;

    /// Takes the child of `meter` that is named after the anchor, or makes it.
    void Attach(SceneObject& meter, Anchor anchor);
    /// The font's size and the window's are in pixels.
    void Show(std::string text, FontFace face, int fontSize, Layer layer, Vec2 windowSize) const;

private:
    Anchor anchor_ = Anchor::TopLeft;
    Handle<Text> text_;
};

} // namespace zephyrant
