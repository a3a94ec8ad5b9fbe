#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiElement.h"

#include <optional>

namespace zephyrant {

/// Words in the object's rectangle. For words that follow the language, add the widget kit's Localize.
class Text : public Graphic, public TextStyle {
public:
    std::string Value;
    /// Shrinks the text from Size, as far as MinSize, until it fits the rectangle.
    bool BestFit = true;
    float MinSize = 10;
    /// The width of a dark edge, for a text that stands over the scene.
    float Outline = 0;
    /// Drawn behind the words, as large as they are plus the margin. Lines on it are wrapped to even lengths.
    Sprite Backdrop;
    Vec2 BackdropMargin{12, 4};

    static void Describe(auto& type) {
        Graphic::Describe(type);
        type.Field("Value", &Text::Value);
        type.Field("Face", &Text::Face);
        type.Field("Size", &Text::Size).Within(AboveZero);
        type.Field("Align", &Text::Align);
        type.Field("Wrap", &Text::Wrap);
        type.Field("Rich", &Text::Rich);
        type.Field("LineSpacing", &Text::LineSpacing).Within(AboveZero);
        type.Field("TabWidth", &Text::TabWidth).Within(NotNegative);
        type.Field("BestFit", &Text::BestFit);
        type.Field("MinSize", &Text::MinSize).Within(AboveZero);
        type.Field("Outline", &Text::Outline).Within(NotNegative);
        type.Field("Backdrop", &Text::Backdrop);
        type.Field("BackdropMargin", &Text::BackdropMargin).Within(NotNegative);
        type.Operation("SetText", &Text::SetText);
    }

    void SetText(std::string text) { Value = std::move(text); }
    /// The lines as they stand now; its FontSize is the size that best fit chose.
    const TextLayout& Layout() { return LayoutFor(PlaceOf(Object()).Size); }
    /// What Draw covers in a place of that size, in its own units with the origin in the middle: the words with their
    /// outline, or the backdrop. Empty for no words. Best fit may leave it wider than the place.
    Rect DrawnArea(Vec2 size);

    void Draw(Batcher& batcher, const UiPlace& place, zephyrant::Color tint) override;

private:
    const TextLayout& LayoutFor(Vec2 room);

    /// Everything that the layout was made from.
    struct Inputs {
        std::string Value;
        TextStyle Style;
        Vec2 Room;
        float MinSize;
    };

    std::optional<Inputs> laidOut_;
    TextLayout layout_;
};

} // namespace zephyrant
