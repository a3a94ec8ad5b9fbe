#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/TextLayout.h"

namespace zephyrant {

/// The look of an immediate-mode element; sizes are in screen pixels.
struct GuiStyle : TextStyle {
    Color TextColor;
    Color Background = Colors::Clear;
    /// Tinted by Background; without it the background is a plain colour.
    Sprite BackgroundSprite;
    /// Between the edge and the content, on every side.
    float Padding = 0;

    /// White text on translucent black.
    static GuiStyle Box();
};

/// Boxes, labels and buttons that are described anew every frame, over all canvases: `Service<ImmediateGui>()`.
/// Rectangles are screen pixels from the TOP left. While it has buttons it takes all pointers and keys.
class ImmediateGui {
public:
    struct Element {
        Rect Area;
        std::string Text;
        Sprite Picture;
        GuiStyle Style;
        bool IsButton = false;
    };

    ImmediateGui();

    /// Raised once a frame, drawn or not. The calls below belong in its handlers.
    Event<ImmediateGui&> Pass;

    void Box(const Rect& area, std::string_view text, const GuiStyle& style);
    /// With a picture, fitted into the area.
    void Box(const Rect& area, const Sprite& picture, const GuiStyle& style);
    void Label(const Rect& area, std::string_view text, const GuiStyle& style);
    /// True in the frame in which it is clicked, or submitted while it has the focus.
    bool Button(const Rect& area, std::string_view text, const GuiStyle& style);
    bool Button(const Rect& area, const Sprite& picture, const GuiStyle& style);
    /// The room that a text takes unwrapped, padding included.
    static Vec2 Measure(std::string_view text, const GuiStyle& style);

    /// What the last pass described.
    const std::vector<Element>& Elements() const { return elements_; }
    bool HasButtons() const { return buttonCount_ > 0; }
    /// The same rectangle from the bottom left, as pointers and drawing have it.
    static Rect ToScreen(const Rect& area);
    void Draw(Batcher& batcher) const;

private:
    void RunPass();
    bool AddButton(Element element);

    std::vector<Element> elements_;
    int buttonCount_ = 0;
    int focus_ = 0;
    /// Where the pointer last went down.
    Vec2 pressedAt_{-1};
    Subscription menuMode_;
    Subscription frame_;
};

} // namespace zephyrant
