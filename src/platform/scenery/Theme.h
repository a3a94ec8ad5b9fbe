#pragma once

#include "platform/base/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scenery/Landmass.h"

#include <vector>

namespace zephyrant {

/// A sprite of a theme, with the sprite "<Id>Light" if there is one: its glowing parts, which take a tint of their own.
struct Figure {
    Sprite Body;
    Sprite Light;

    Rect Bounds() const;
};

/// One thing in a backdrop layer. Places are in units from the middle of the screen, for a camera at rest.
struct BackdropItem {
    enum class Form {
        Piece,  ///< One figure in every repeat of the layer.
        Panel,  ///< A plain rectangle in every repeat.
        Row,    ///< Tiled from side to side.
        Column, ///< Tiled from bottom to top.
        Band,   ///< A row that is solid from its foot to the screen's edge.
    };

    Form Kind = Form::Piece;
    Figure Art;
    Vec2 At{0};
    /// Negative where the figure is mirrored or hangs; a panel's size.
    Vec2 Scale{1};
    Color Tint;
    /// What the tint turns into toward the layer's foot.
    Color Haze;
};

struct BackdropLayer {
    /// The share of the camera's movement by which the layer passes: 0 is the sky, 1 the terrain.
    float Scroll = 0;
    /// With no height the layer has a horizon, and only sways when the camera climbs.
    Vec2 Repeat{0};
    /// The heights between which haze gives way to tint.
    Vec2 Fade{0, 1};
    Color Glow;
    std::vector<BackdropItem> Items;
};

/// Specks that drift in front of the backdrop.
struct Motes {
    Sprite Art;
    Color Tint;
    int Count = 0;
    /// Units a second.
    Vec2 Drift{0};
};

/// Props that grow by themselves along floors or hang from ceilings.
struct Scatter {
    Surface On = Surface::Floor;
    std::vector<Figure> Figures;
    /// The average distance between two, in units.
    float Every = 1;
    /// How far a prop's scale may differ from 1.
    float Vary = 0;
};

struct GroundStyle {
    /// The fill, just below a floor and far from any air.
    Color Shallow, Deep;
    /// Of the props and trims, and of the walkable edge.
    Color Tint, EdgeTint;
    Figure Top, Corner, Side, Under, Ledge, LedgeEnd;
    std::vector<Figure> Details;
};

/// The look of a region, from "themes/<Name>.xml" (see docs/themes.md).
struct Theme {
    /// A sprite comes from the first of these that has it.
    std::vector<std::string> Sheets;
    /// Evenly spaced from the top of the screen to the bottom.
    std::vector<Color> Sky;
    int Stars = 0;
    Color Glow;
    /// From far to near.
    std::vector<BackdropLayer> Layers;
    Motes Air;
    GroundStyle Ground;
    std::vector<Scatter> Scatters;

    /// Loads the theme of that name. Throws DataError.
    static Theme Parse(std::string_view name);
    /// Throws std::invalid_argument when the theme's sheet has no such sprite.
    Figure FigureNamed(std::string_view id) const;
    /// All that it paints with.
    std::vector<Sprite> Sprites() const;
};

} // namespace zephyrant
