#pragma once

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

namespace zephyrant {

/// The height of a text in the world, in units: a screen's height at most, which a larger one covers with one colour.
inline constexpr NumberRange TextHeight{SmallestSize, 12};

/// Text in the world, centred on its object. It reads left to right even when the object is mirrored.
class WorldText : public Renderer {
public:
    /// Lines are parted by "\n".
    std::string Text;
    FontFace Face = FontFace::Bold;
    /// In units.
    float Size = 0.4f;
    float OutlineWidth = 0.04f;
    zephyrant::Color OutlineColor = zephyrant::Color::FromRgb(0x140b24);

    WorldText() { Order = 200; }

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Text", &WorldText::Text);
        type.Field("Face", &WorldText::Face);
        type.Field("Size", &WorldText::Size).Within(TextHeight);
        type.Field("OutlineWidth", &WorldText::OutlineWidth).Within(NotNegative);
        type.Field("OutlineColor", &WorldText::OutlineColor);
    }

    std::optional<Rect> LocalBounds() const override;
    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;
};

} // namespace zephyrant
