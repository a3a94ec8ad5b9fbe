/*
 * Dresses a terrain once, in the constructor, into lists of stamps and coloured cells that Draw
 * then only culls and replays. Tailor does the work: it plants the plan's props, sows others where
 * room is left, shades the ground by its distance from the shores and trims the edges. Order
 * within a list is drawing order, and the ground is drawn between props and trims, so it hides the
 * sunken feet of props. Chance is seeded from grid places, so the same plan and theme give the
 * same dressing.
 */
#include "platform/scenery/Dressing.h"

#include "platform/base/Random.h"

namespace zephyrant {
namespace {

// All in units.
constexpr float FillStep = 1;
/// How far into the ground the light reaches from a floor, and from a wall or a ceiling.
constexpr float FloorLightReach = 3.2f;
constexpr float SideLightReach = 1.6f;
/// At most one detail is buried in each box of this size.
constexpr Vec2 DetailPlot{2.6f, 1.5f};
constexpr float DetailCover = 0.85f;
/// Props on a slope are sunk so that their lower side does not hang in the air.
constexpr float SteepestPlanted = 0.55f;
// Sown figures this tall or taller are left off a ledge; on the ground the limit is the height of
// the world.
constexpr float TallestOnLedge = 1.3f;

/// A fan over a cell: a trapezoid cut by two lines has at most six corners.
constexpr std::array<std::uint16_t, 12> FanIndices{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

Random ChanceAt(int column, int row) {
    // Through 32 bits first, or a negative row would be sign-extended over the column: column 1,
    // row -1 gives 0x00000001ffffffff, not all ones.
    return Random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 |
                  static_cast<std::uint32_t>(row));
}

const Figure& PickFrom(const std::vector<Figure>& figures, Random& chance) {
    return figures[static_cast<std::size_t>(chance.Range(0, static_cast<int>(figures.size())))];
}

/// Calls `visit` with the number of every step of a grid that touches `from`..`to`.
void ForEachStep(float from, float to, float step, auto visit) {
    // Starts at or left of `from`: 2.5 to 5 in steps of 2 visits 1 and 2, which begin at 2 and 4.
    // Floor keeps this true below zero; `step` must be positive.
    for (int i = TruncateToInt(std::floor(from / step)); static_cast<float>(i) * step < to; ++i)
        visit(i);
}

Rect Narrowed(const Rect& rect, Vec2 span) {
    return {{std::lerp(rect.Min.x, rect.Max.x, span.x), rect.Min.y},
            {std::lerp(rect.Min.x, rect.Max.x, span.y), rect.Max.y}};
}

void DrawStamps(Batcher& batcher, const std::vector<Dressing::Stamp>& stamps, const Rect& view) {
    const Affine world = batcher.Transform();
    for (const Dressing::Stamp& stamp : stamps) {
        if (!stamp.Bounds.Overlaps(view))
            continue;
        batcher.SetTransform(world * stamp.Place);
        // The region and the rectangle are cut by the same span, so a partial tile is cropped, not
        // squeezed.
        batcher.DrawRegion(stamp.Art, {{stamp.Span.x, 0}, {stamp.Span.y, 1}}, Narrowed(stamp.Art.Bounds(), stamp.Span),
                           {stamp.Tint});
    }
    batcher.SetTransform(world);
}

} // namespace

class Dressing::Tailor {
public:
    Tailor(Dressing& dressing, const TerrainPlan& plan, const Theme& theme)
        : dressing_(dressing), plan_(plan), theme_(theme), style_(theme.Ground), land_(dressing.land_),
          taken_(plan.Clearings) {}

    void Dress() {
        // The plan's props go first and are planted without asking for room; scatters then give
        // way to them and to the clearings.
        for (const TerrainPlan::Prop& prop : plan_.Props)
            Plant(prop.Art, prop.Place);
        for (const Scatter& scatter : theme_.Scatters)
            Sow(scatter);
        Fill();
        BuryDetails();
        for (const Rect& ledge : plan_.Ledges)
            TrimLedge(ledge);
        // Later strips cover earlier ones where they meet, so floors lie over walls and ceilings,
        // and the corners over all.
        Trim(Surface::Ceiling, style_.Under, style_.Tint);
        Trim(Surface::Wall, style_.Side, style_.Tint);
        Trim(Surface::Floor, style_.Top, style_.EdgeTint);
        for (const Shore& shore : land_.Shores())
            CapEnds(dressing_.trims_, shore, style_.Corner);
    }

private:
    static void Add(std::vector<Stamp>& stamps, Sprite sprite, const Affine& place, Color tint, Vec2 span = {0, 1}) {
        // An empty sprite adds nothing, so a figure may lack a light. The bounds are worked out
        // once here, for the test against the view.
        if (sprite)
            stamps.push_back({sprite, place, tint, span, place.Bounds(Narrowed(sprite.Bounds(), span))});
    }

    void Add(std::vector<Stamp>& stamps, const Figure& figure, const Affine& place, Color tint) const {
        Add(stamps, figure.Body, place, tint);
        Add(stamps, figure.Light, place, theme_.Glow);
    }

    void Plant(const Figure& figure, const Affine& place) {
        Add(dressing_.props_, figure, place, style_.Tint);
        // Props may lean into each other a little.
        taken_.push_back(Narrowed(place.Bounds(figure.Bounds()), {0.15f, 0.85f}));
    }

    void Sow(const Scatter& scatter) {
        for (const Shore& shore : land_.Shores()) {
            if (shore.Kind == scatter.On)
                SowAlong(shore, scatter, plan_.World.Height());
        }
        if (scatter.On == Surface::Floor) {
            for (const Rect& ledge : plan_.Ledges)
                SowAlong({{ledge.Min.x, ledge.Max.y}, ledge.Max}, scatter, TallestOnLedge);
        }
    }

    void SowAlong(const Shore& shore, const Scatter& scatter, float tallest) {
        const float left = std::min(shore.From.x, shore.To.x);
        const float right = std::max(shore.From.x, shore.To.x);
        const float slope = std::abs(shore.To.y - shore.From.y) / (right - left);
        // Figures that do not vary in size grow on level ground only; a rise of 1 over 2, slope
        // 0.5, still takes the others.
        if (slope > (scatter.Vary > 0 ? SteepestPlanted : 0))
            return;
        const float up = shore.Kind == Surface::Floor ? 1 : -1;
        ForEachStep(left, right, scatter.Every, [&](int step) {
            // The height goes into the seed so that floors above each other differ. Changing the
            // order of the draws below changes every dressing.
            Random chance = ChanceAt(step, RoundToInt(shore.HeightAt(static_cast<float>(step) * scatter.Every)));
            const Figure& figure = PickFrom(scatter.Figures, chance);
            const float x = (static_cast<float>(step) + chance.Value()) * scatter.Every;
            const float scale = 1 + chance.Range(-scatter.Vary, scatter.Vary);
            // A slope of 0.5 under a body 2 units wide sinks it by 0.3, down into a floor or up
            // into a ceiling.
            const float sunk = slope * figure.Body.Size().x * 0.3f;
            const Affine place =
                Affine::From({x, shore.HeightAt(x) - sunk * up}, 0, Vec2(chance.Chance(0.5f) ? -1 : 1, 1) * scale);
            const Rect bounds = place.Bounds(figure.Bounds());
            if (bounds.Min.x > left && bounds.Max.x < right && bounds.Height() < tallest && HasRoomFor(bounds, up))
                Plant(figure, place);
        });
    }

    bool HasRoomFor(const Rect& bounds, float up) const {
        // The middle of the end away from the shore; the ground is tested at this point alone.
        const Vec2 tip{bounds.Center().x, up > 0 ? bounds.Max.y : bounds.Min.y};
        return !land_.Contains(tip) &&
               std::ranges::none_of(taken_, [&](const Rect& taken) { return taken.Overlaps(bounds); });
    }

    void Fill() {
        for (const Landmass::Polygon& polygon : land_.Cells(FillStep)) {
            Cell cell{{}, {polygon.front(), polygon.front()}};
            for (const Vec2 corner : polygon) {
                cell.Corners.push_back({corner, FillColorAt(corner)});
                cell.Bounds = cell.Bounds.Including(corner);
            }
            dressing_.fill_.push_back(std::move(cell));
        }
    }

    Color FillColorAt(Vec2 point) const {
        float darkness = 1;
        // The nearest light wins: a point 0.8 from a floor and 0.8 from a wall has 0.25 and 0.5,
        // and takes 0.25. Points outside the widened bounds are at least `reach` away and could
        // not lower the 1.
        for (const Shore& shore : land_.Shores()) {
            const float reach = shore.Kind == Surface::Floor ? FloorLightReach : SideLightReach;
            if (shore.Bounds().Expanded(reach).Contains(point))
                darkness = std::min(darkness, shore.DistanceTo(point) / reach);
        }
        return Lerp(style_.Shallow, style_.Deep, darkness);
    }

    void BuryDetails() {
        ForEachStep(plan_.World.Min.x, plan_.World.Max.x, DetailPlot.x, [&](int column) {
            ForEachStep(plan_.World.Min.y, plan_.World.Max.y, DetailPlot.y, [&](int row) {
                Random chance = ChanceAt(column, row);
                // Keeping to the middle of the plot holds neighbours at least 1.56 apart sideways
                // or 0.9 in height.
                const Vec2 within{chance.Range(0.3f, 0.7f), chance.Range(0.3f, 0.7f)};
                const Vec2 point = (Vec2(column, row) + within) * DetailPlot;
                if (chance.Chance(0.45f) && land_.Buries(point, DetailCover))
                    Add(dressing_.trims_, PickFrom(style_.Details, chance), {.Origin = point}, style_.Tint);
            });
        });
    }

    void Trim(Surface kind, const Figure& strip, Color tint) {
        for (const Shore& shore : land_.Shores()) {
            if (shore.Kind == kind)
                LayStrip(dressing_.trims_, shore, strip.Body, tint);
        }
    }

    /// Tiles follow the world's grid and are sheared, not turned, so a strip runs on unbroken over a bend.
    static void LayStrip(std::vector<Stamp>& stamps, const Shore& shore, Sprite strip, Color tint) {
        const int axis = shore.Kind == Surface::Wall ? 1 : 0;
        const Vec2 span = shore.To - shore.From;
        // Scaled to 1 on the axis, so tiles keep their width there: a span of (4, 1) gives (1,
        // 0.25).
        const Vec2 along = span / span[axis];
        // Shores run with the ground on their right: a floor rightwards, its outside up; a ceiling
        // leftwards, its outside down; a wall that runs up faces left.
        const Vec2 outward = axis == 0 ? Vec2(0, Sign(span.x)) : Vec2(-Sign(span.y), 0);
        const float from = std::min(shore.From[axis], shore.To[axis]);
        const float to = std::max(shore.From[axis], shore.To[axis]);
        const float width = strip.Size().x;
        ForEachStep(from, to, width, [&](int tile) {
            const float start = static_cast<float>(tile) * width;
            // From 2.5 to 5 with tiles 2 wide, tile 1 shows its part from 0.25 to 1 and tile 2 its
            // part from 0 to 0.5.
            Add(stamps, strip, {along, outward, shore.From + along * (start - shore.From[axis])}, tint,
                {Clamp01((from - start) / width), Clamp01((to - start) / width)});
        });
    }

    void CapEnds(std::vector<Stamp>& stamps, const Shore& shore, const Figure& cap) const {
        if (shore.DropsAtStart)
            Add(stamps, cap, Affine::From(shore.From, 0, {-1, 1}), style_.EdgeTint);
        if (shore.DropsAtEnd)
            Add(stamps, cap, {.Origin = shore.To}, style_.EdgeTint);
    }

    void TrimLedge(const Rect& ledge) {
        // Laid as a floor that drops at both ends. It goes with the props, so the ground covers it
        // where it runs in.
        const Shore top{{ledge.Min.x, ledge.Max.y}, ledge.Max, Surface::Floor, true, true};
        LayStrip(dressing_.props_, top, style_.Ledge.Body, style_.EdgeTint);
        CapEnds(dressing_.props_, top, style_.LedgeEnd);
    }

    Dressing& dressing_;
    const TerrainPlan& plan_;
    const Theme& theme_;
    const GroundStyle& style_;
    const Landmass& land_;
    std::vector<Rect> taken_;
};

Dressing::Dressing(const TerrainPlan& plan, const Theme& theme) : land_(plan.Ground, plan.World) {
    Tailor(*this, plan, theme).Dress();
}

void Dressing::Draw(Batcher& batcher, const Rect& view) const {
    DrawStamps(batcher, props_, view);
    for (const Cell& cell : fill_) {
        // A fan of n corners is n - 2 triangles: 5 corners take 9 of the 12 indices.
        if (cell.Bounds.Overlaps(view))
            batcher.DrawTriangles(cell.Corners, std::span(FanIndices).first((cell.Corners.size() - 2) * 3));
    }
    DrawStamps(batcher, trims_, view);
}

} // namespace zephyrant
