#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"

namespace zephyrant {

/// An image's padding, in pixels: a margin or, below zero, an outset, of no more than a control's height. The shipped
/// ones keep within 22; an icon drawn far out of its place covers the screen.
inline constexpr NumberRange ImagePadding{-64, 64};

/// A sprite stretched over the object's rectangle (nine-sliced if it has borders); without one, a plain colour.
class Image : public Graphic {
public:
    zephyrant::Sprite Sprite;
    /// Shown in place of Sprite while it is set.
    zephyrant::Sprite OverrideSprite;
    /// How much of the width is shown, from the left.
    float FillAmount = 1;
    /// An icon: fits the sprite into the rectangle unstretched, and shows nothing without one.
    bool PreserveAspect = false;
    /// Left free on every side.
    float Padding = 0;

    static void Describe(auto& type) {
        Graphic::Describe(type);
        type.Field("Sprite", &Image::Sprite);
        type.Field("OverrideSprite", &Image::OverrideSprite);
        type.Field("FillAmount", &Image::FillAmount).Within(Fraction);
        type.Field("PreserveAspect", &Image::PreserveAspect);
        type.Field("Padding", &Image::Padding).Within(ImagePadding);
    }

    void OnEnable() override;
    void Draw(Batcher& batcher, const UiPlace& place, zephyrant::Color tint) override;
};

/// The largest rectangle of that shape in the middle of the room.
Rect FitInto(const Rect& room, Vec2 shape);
/// Stretches or nine-slices a sprite over a rectangle; no sprite is a plain colour.
void DrawPanel(Batcher& batcher, Sprite sprite, const Rect& rect, Color color);
/// How far the ring around a control stands out from it.
inline constexpr float FocusMarkMargin = 11;
/// The ring around the control that keys act on.
void DrawFocusMark(Batcher& batcher, const Rect& control, float alpha, bool isRound = false);

} // namespace zephyrant
