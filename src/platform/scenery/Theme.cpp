/*
 * Reads a theme from XML into the colours, layers, ground and scatter that scenery is drawn with,
 * and finds the sprites it names. A theme may extend another by replacing palette colours only, so
 * the reader walks up to the base theme first, gathering palettes, and then reads the base's
 * elements with the colours gathered. Numbers are held to ranges and faulty elements are reported
 * where they stand. The finished Theme can look up figures and list its sprites.
 */
#include "platform/scenery/Theme.h"

#include "platform/base/DataNode.h"

#include <fmt/core.h>

namespace zephyrant {
namespace {

constexpr std::string_view MoteSprite = "Themes/Common/Mote";
/// The third is the eye-catching one, and is the rarest.
constexpr std::array DetailIds{"Detail1", "Detail1", "Detail2", "Detail2", "Detail3"};
/// Units; anything that repeated more closely would be drawn without end.
constexpr float LeastSpacing = 0.5f;
// Eight steps of extending are allowed and a ninth fails, which ends a circle of themes that would
// otherwise load forever.
constexpr int LongestAncestry = 8;

// What a theme's numbers can be, in units of a screen that is 11.25 high, each far beyond the shipped themes. A piece
// is drawn once in each repeat of its layer that it covers, so its size bounds the work of a frame.
/// Where an item or a fade stands: some forty screens either way.
constexpr NumberRange PlaceOnScreen{-500, 500};
/// A layer's repeat, a panel's size and the room between scattered sprites.
constexpr NumberRange Spacing{0, 500};
/// A layer moves by this share of the camera's travel: not at all, up to four times as fast.
constexpr NumberRange ScrollShare{0, 4};
/// Units a second that the motes drift.
constexpr NumberRange DriftSpeed{-100, 100};
/// A piece's scale, which mirrors when negative.
constexpr NumberRange PieceScale{SmallestSize, 20, true};
/// Stars and motes, each drawn every frame.
constexpr NumberRange SpeckCount{0, 1000};

class ThemeReader {
public:
    Theme Read(std::string_view name) {
        // The order matters: colours need the whole palette, and FigureNamed searches the sheets,
        // so both must be there before any element is read.
        const DataNode root = LoadAncestry(name);
        for (const std::string_view sheet : Split(root.RequireAttribute("sheet").Value, "; "))
            theme_.Sheets.emplace_back(sheet);
        // Set before the elements, because a layer without a glow of its own falls back on this
        // one.
        theme_.Glow = palette_.contains("glow") ? palette_["glow"] : Colors::White;
        for (const DataNode& node : root.Children)
            node.Where.Blame(node.Name, [&] { ReadElement(node); });
        if (theme_.Sky.size() < 2 || !theme_.Ground.Top.Body)
            root.Fail("a theme needs a Ground, and a Sky of at least two colours");
        // The theme is moved out, so a reader serves for one Read only.
        return std::move(theme_);
    }

private:
    /// Gathers the palettes, the nearest first, and returns the theme that extends no other.
    DataNode LoadAncestry(std::string_view name, int depth = 0) {
        DataNode node = DataNode::Load(fmt::format("themes/{}.xml", name));
        node.RequireName("Theme");
        node.AllowOnly({"sheet", "extends"});
        const DataNode* palette = node.FindChild("Palette");
        if (palette) {
            // Emplacing leaves an existing name alone. The theme asked for comes first, so its
            // colour wins over the same name in any theme it extends.
            for (const DataAttribute& entry : palette->Attributes)
                palette_.emplace(entry.Name, entry.As<Color>());
        }
        if (!node.Has("extends"))
            return node;
        // The child count makes sure that the Palette just found is the only child.
        if (!palette || node.Children.size() > 1)
            node.Fail("a theme that extends another holds a Palette and nothing else");
        if (depth == LongestAncestry)
            node.Fail("the theme extends itself");
        return LoadAncestry(node.Get("extends"), depth + 1);
    }

    void ReadElement(const DataNode& node) {
        // Sky, Motes and Ground fill a single place in the theme, while layers and scatters are
        // added in the order of the file. A Palette passes without effect, having been gathered
        // already.
        if (node.Name == "Sky")
            ReadSky(node);
        else if (node.Name == "Layer")
            theme_.Layers.push_back(ReadLayer(node));
        else if (node.Name == "Motes")
            ReadMotes(node);
        else if (node.Name == "Ground")
            ReadGround(node);
        else if (node.Name == "Scatter")
            theme_.Scatters.push_back(ReadScatter(node));
        else
            node.RequireName("Palette");
    }

    // A palette name comes before a literal colour, and text that is not in the palette is parsed
    // as a literal.
    Color Resolve(std::string_view text) const {
        const auto named = palette_.find(text);
        return named != palette_.end() ? named->second : ParseValue<Color>(text);
    }

    Color ColorOf(const DataNode& node, std::string_view attribute, Color fallback = Colors::White) const {
        return node.Has(attribute) ? Resolve(node.Get(attribute)) : fallback;
    }

    void ReadSky(const DataNode& node) {
        node.AllowOnly({"colors", "stars"});
        for (const std::string_view color : Split(node.RequireAttribute("colors").Value, " "))
            theme_.Sky.push_back(Resolve(color));
        theme_.Stars = node.Get("stars", 0, SpeckCount);
    }

    BackdropLayer ReadLayer(const DataNode& node) const {
        node.AllowOnly({"scroll", "width", "height", "color", "haze", "fade", "glow"});
        BackdropLayer layer;
        layer.Scroll = node.Get<float>("scroll", ScrollShare);
        layer.Repeat = {node.Get("width", 20.0f, Spacing), node.Get("height", 0.0f, Spacing)};
        layer.Fade = node.Get("fade", layer.Fade, PlaceOnScreen);
        layer.Glow = ColorOf(node, "glow", theme_.Glow);
        // Spacing lets zero through, so the lower limit is checked here. A width of 0.4 fails, as
        // does a height of 0.3, but a height of 0, the default, is accepted.
        if (layer.Repeat.x < LeastSpacing || (layer.Repeat.y != 0 && layer.Repeat.y < LeastSpacing))
            node.Fail("the layer is too small");
        // Two equal heights fail as well.
        if (layer.Fade.x >= layer.Fade.y)
            node.Fail("a fade runs from a lower height to a higher one");
        const Color tint = ColorOf(node, "color");
        // A layer with only a color gets the same haze, and one with neither gets white for both.
        const Color haze = ColorOf(node, "haze", tint);
        for (const DataNode& child : node.Children)
            layer.Items.push_back(child.Where.Blame(child.Name, [&] { return ReadItem(child, tint, haze); }));
        return layer;
    }

    BackdropItem ReadItem(const DataNode& node, Color tint, Color haze) const {
        node.AllowOnly({"sprite", "at", "x", "y", "scale", "size", "flip", "hanging", "color"});
        BackdropItem item;
        item.Kind = ParseValue<BackdropItem::Form>(node.Name);
        // When both are given, "at" wins over "x" and "y".
        item.At =
            node.Get("at", Vec2(node.Get("x", 0.0f, PlaceOnScreen), node.Get("y", 0.0f, PlaceOnScreen)), PlaceOnScreen);
        // An item's own color replaces the tint and the haze alike, so the layer's haze no longer
        // shows in it.
        item.Tint = ColorOf(node, "color", tint);
        item.Haze = ColorOf(node, "color", haze);
        // For a panel Scale holds its size in units, and it has no sprite; for the other forms
        // Scale is a factor whose sign mirrors.
        if (item.Kind == BackdropItem::Form::Panel) {
            item.Scale = node.Get<Vec2>("size", Spacing);
            return item;
        }
        item.Art = theme_.FigureNamed(node.Get("sprite"));
        // Only a Piece reads "scale"; other forms keep 1. A scale of 2 with "flip" gives (-2, 2),
        // and -2 with "flip" gives (2, -2), since the two mirrorings cancel out sideways.
        const float scale = item.Kind == BackdropItem::Form::Piece ? node.Get("scale", 1.0f, PieceScale) : 1;
        item.Scale = Vec2(node.Get("flip", false) ? -1 : 1, node.Get("hanging", false) ? -1 : 1) * scale;
        return item;
    }

    void ReadMotes(const DataNode& node) {
        node.AllowOnly({"color", "count", "drift"});
        theme_.Air = {Sprite::Parse(MoteSprite), ColorOf(node, "color"), node.Get<int>("count", SpeckCount),
                      node.Get("drift", Vec2(0), DriftSpeed)};
    }

    void ReadGround(const DataNode& node) {
        node.AllowOnly({"surface", "deep", "tint", "edge"});
        GroundStyle& ground = theme_.Ground;
        ground.Shallow = Resolve(node.Get("surface"));
        ground.Deep = Resolve(node.Get("deep"));
        ground.Tint = ColorOf(node, "tint");
        ground.EdgeTint = ColorOf(node, "edge");
        ground.Top = theme_.FigureNamed("Top");
        ground.Corner = theme_.FigureNamed("Corner");
        ground.Side = theme_.FigureNamed("Side");
        ground.Under = theme_.FigureNamed("Under");
        ground.Ledge = theme_.FigureNamed("Ledge");
        ground.LedgeEnd = theme_.FigureNamed("LedgeEnd");
        // Repeated ids are stored repeatedly: of the five entries the first two details have two
        // each and the third has one.
        for (const char* id : DetailIds)
            ground.Details.push_back(theme_.FigureNamed(id));
    }

    Scatter ReadScatter(const DataNode& node) const {
        node.AllowOnly({"on", "sprites", "every", "vary"});
        Scatter scatter{.On = node.Get<Surface>("on"),
                        .Every = node.Get<float>("every", Spacing),
                        .Vary = node.Get("vary", 0.2f, Fraction)};
        for (const std::string_view id : Split(node.RequireAttribute("sprites").Value, " "))
            scatter.Figures.push_back(theme_.FigureNamed(id));
        // Nothing is scattered on walls. Spacing alone would allow an "every" of 0, so the least
        // room is checked here too.
        if (scatter.On == Surface::Wall || scatter.Figures.empty() || scatter.Every < LeastSpacing)
            node.Fail("a scatter needs a floor or a ceiling, sprites, and room between them");
        return scatter;
    }

    StringMap<Color> palette_;
    Theme theme_;
};

} // namespace

Rect Figure::Bounds() const {
    // The light may reach past the body, so the bounds cover both.
    return Light ? Body.Bounds().Including(Light.Bounds().Min).Including(Light.Bounds().Max) : Body.Bounds();
}

Theme Theme::Parse(std::string_view name) {
    return ThemeReader().Read(name);
}

Figure Theme::FigureNamed(std::string_view id) const {
    std::string name;
    // The first sheet that has the sprite wins, so earlier sheets override later ones. If none has
    // it, the name tried last goes to Sprite::Parse. The light is sought beside the body in that
    // same sheet: "Top" found in the second sheet takes "TopLight" from there, even if the first
    // sheet has one. A figure without a light keeps an empty one.
    for (const std::string& sheet : Sheets) {
        name = fmt::format("{}/{}", sheet, id);
        if (Sprite::Find(name))
            break;
    }
    return {Sprite::Parse(name), Sprite::Find(name + "Light")};
}

// A sprite used in several places is listed as many times; nothing here removes repeats.
std::vector<Sprite> Theme::Sprites() const {
    std::vector<Sprite> found{Air.Art};
    const auto add = [&](const Figure& figure) { found.insert(found.end(), {figure.Body, figure.Light}); };
    for (const BackdropLayer& layer : Layers)
        for (const BackdropItem& item : layer.Items)
            add(item.Art);
    for (const Figure* figure :
         {&Ground.Top, &Ground.Corner, &Ground.Side, &Ground.Under, &Ground.Ledge, &Ground.LedgeEnd})
        add(*figure);
    for (const Figure& figure : Ground.Details)
        add(figure);
    for (const Scatter& scatter : Scatters)
        for (const Figure& figure : scatter.Figures)
            add(figure);
    // Panels, and figures without a light, leave empty sprites in the list. Clearing them once at
    // the end spares a test at each place that adds one.
    std::erase(found, Sprite());
    return found;
}

} // namespace zephyrant
