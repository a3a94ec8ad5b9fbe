#include "platform/scenery/Backdrop.h"

#include "platform/base/Random.h"
#include "platform/render/Batcher.h"

namespace zephyrant {
namespace {

using Form = BackdropItem::Form;

/// Themes are composed for a screen this many units high, and keep their size on it however the camera zooms.
constexpr float ScreenHeight = 11.25f;
/// Units from a floor up to the camera that follows someone standing on it.
constexpr float EyeHeight = 2.2f;
/// A layer with a horizon moves by at most its share of `Sway` units, most of it within a climb of `SwayClimb`.
constexpr float Sway = 4;
constexpr float SwayClimb = 7;
/// The grey in which backdrop silhouettes are drawn; solid parts take it too, so that they match.
constexpr Color SilhouetteGrey = Color::FromRgb(0xd6d6d6);
/// Units by which the solid part of a band reaches behind its row, against a crack.
constexpr float Overlap = 0.03f;
/// Stars and motes live in a box that wraps around, wide enough for any screen.
constexpr Vec2 SpeckField{28, 12};

/// Calls `visit` with every shift by whole periods that brings the span `low`..`high` into `from`..`to`.
/// A period of 0 stands for no repetition.
void ForEachRepeat(float low, float high, float period, float from, float to, auto visit) {
    if (period == 0)
        return visit(0.0f);
    for (int i = TruncateToInt(std::ceil((from - high) / period)); low + static_cast<float>(i) * period < to; ++i)
        visit(static_cast<float>(i) * period);
}

Vec2 WrappedIntoField(glm::dvec2 place) {
    return Vec2(glm::mod(place, glm::dvec2(SpeckField))) - SpeckField / 2.0f;
}

/// Works in screen units from the middle of the screen.
class BackdropPainter {
public:
    BackdropPainter(Batcher& batcher, Vec2 camera, float aspect, double seconds)
        : batcher_(batcher), screen_(Rect::FromCenter(Vec2(0), Vec2(aspect, 1) * ScreenHeight)), camera_(camera),
          seconds_(seconds) {}

    void PaintAll(const Theme& theme) {
        const std::span<const BackdropLayer> layers = theme.Layers;
        PaintSky(theme.Sky, OpenBetween(layers));
        PaintStars(theme.Stars);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Rect open = OpenBetween(layers.subspan(i + 1));
            for (const BackdropItem& item : layers[i].Items)
                PaintItem(layers[i], item, open);
        }
        PaintMotes(theme.Air);
    }

private:
    Vec2 ShiftOf(const BackdropLayer& layer) const {
        const float climb = layer.Repeat.y > 0 ? camera_.y : Sway * std::tanh(camera_.y / SwayClimb);
        return -Vec2(camera_.x, climb) * layer.Scroll;
    }

    /// The part of the screen that the bands of these layers leave uncovered. Painting no more than that keeps the
    /// solid colours of a whole backdrop to about one screen.
    Rect OpenBetween(std::span<const BackdropLayer> layers) const {
        Rect open = screen_;
        for (const BackdropLayer& layer : layers) {
            for (const BackdropItem& item : layer.Items) {
                if (item.Kind != Form::Band)
                    continue;
                const float foot = item.At.y + ShiftOf(layer).y;
                if (item.Scale.y > 0)
                    open.Min.y = std::max(open.Min.y, foot);
                else
                    open.Max.y = std::min(open.Max.y, foot);
            }
        }
        return open;
    }

    /// Fills the part of `area` within `open`; `colorAt` gives the colour of a height.
    void Fill(const Rect& area, const Rect& open, auto colorAt) {
        const Rect part = area.Intersection(open);
        if (part.IsEmpty())
            return;
        const Color low = colorAt(part.Min.y);
        const Color high = colorAt(part.Max.y);
        batcher_.FillQuad(
            {{{part.Min, low}, {{part.Max.x, part.Min.y}, low}, {part.Max, high}, {{part.Min.x, part.Max.y}, high}}});
    }

    void PaintSky(std::span<const Color> colors, const Rect& open) {
        const float step = ScreenHeight / static_cast<float>(colors.size() - 1);
        const auto heightOf = [&](std::size_t stop) { return screen_.Max.y - step * static_cast<float>(stop); };
        for (std::size_t i = 1; i < colors.size(); ++i) {
            Fill({{screen_.Min.x, heightOf(i)}, {screen_.Max.x, heightOf(i - 1)}}, open,
                 [&](float y) { return Lerp(colors[i], colors[i - 1], (y - heightOf(i)) / step); });
        }
    }

    void PaintStars(int count) {
        Random chance(1);
        for (int i = 0; i < count; ++i) {
            const Vec2 place{chance.Range(-0.5f, 0.5f) * SpeckField.x, chance.Range(-0.5f, screen_.Max.y)};
            const float size = chance.Range(0.02f, 0.04f);
            const float twinkle = 0.7f + 0.3f * Wave(chance.Range(0.5f, 2.0f), static_cast<float>(i));
            const float clearness = Clamp01(0.25f + place.y / screen_.Max.y);
            batcher_.FillRect(Rect::FromCenter(place, Vec2(size)), {Colors::White.WithAlpha(twinkle * clearness)});
        }
    }

    void PaintMotes(const Motes& motes) {
        Random chance(2);
        for (int i = 0; i < motes.Count; ++i) {
            const glm::dvec2 start{chance.Value() * SpeckField.x, chance.Value() * SpeckField.y};
            const float nearness = chance.Range(0.5f, 1.0f);
            const auto phase = static_cast<float>(i);
            const Vec2 wander = Vec2(Wave(0.6f, phase), Wave(0.45f, phase * 2)) * 0.3f;
            const glm::dvec2 travel = glm::dvec2(motes.Drift) * seconds_ - glm::dvec2(camera_);
            const Vec2 place = WrappedIntoField(start + travel * static_cast<double>(nearness) + glm::dvec2(wander));
            const Color tint = motes.Tint.WithAlpha(motes.Tint.A * (0.6f + 0.4f * Wave(1.7f, phase * 3)));
            batcher_.DrawSprite(motes.Art, Rect::FromCenter(place, motes.Art.Size() * nearness), {tint});
        }
    }

    float Wave(float radiansPerSecond, float phase) const {
        return static_cast<float>(std::sin(seconds_ * radiansPerSecond + phase));
    }

    void PaintItem(const BackdropLayer& layer, const BackdropItem& item, const Rect& open) {
        const Vec2 shift = ShiftOf(layer);
        const Vec2 home = item.At + shift;
        const auto tintAt = [&](float y) {
            return Lerp(item.Haze, item.Tint, (y - shift.y - layer.Fade.x) / (layer.Fade.y - layer.Fade.x));
        };
        const auto solidAt = [&](float y) { return tintAt(y) * SilhouetteGrey; };

        if (item.Kind == Form::Band) {
            Rect solid = screen_;
            (item.Scale.y > 0 ? solid.Max.y : solid.Min.y) = home.y + Overlap * item.Scale.y;
            const Color footColor = solidAt(home.y);
            Fill(solid, open, [&](float) { return footColor; });
        }
        ForEachPlace(layer, item, home, open, [&](Vec2 place) {
            if (item.Kind == Form::Panel)
                return Fill(Rect::FromSize(place, item.Scale), open, solidAt);
            const Rect body = Placed(item.Art.Body.Bounds(), place, item.Scale);
            // The tiles of a column would each fade on their own, so a column is left out of the haze.
            const bool fades = item.Kind != Form::Column && item.Haze != item.Tint;
            batcher_.DrawSprite(item.Art.Body, body,
                                fades ? Paint{.Tint = tintAt(body.Max.y), .FootTint = tintAt(body.Min.y)}
                                      : Paint{item.Tint});
            batcher_.DrawSprite(item.Art.Light, Placed(item.Art.Light.Bounds(), place, item.Scale), {layer.Glow});
        });
    }

    /// With swapped edges where the scale mirrors.
    static Rect Placed(const Rect& bounds, Vec2 place, Vec2 scale) {
        return {place + bounds.Min * scale, place + bounds.Max * scale};
    }

    static void ForEachPlace(const BackdropLayer& layer, const BackdropItem& item, Vec2 home, const Rect& open,
                             auto visit) {
        const Rect drawn = item.Kind == Form::Panel ? Rect{Vec2(0), Vec2(1)} : item.Art.Bounds();
        const Rect bounds = Affine::From(home, 0, item.Scale).Bounds(drawn);
        Vec2 period = layer.Repeat;
        if (item.Kind == Form::Row || item.Kind == Form::Band)
            period.x = item.Art.Body.Size().x;
        if (item.Kind == Form::Column)
            period.y = item.Art.Body.Size().y;
        ForEachRepeat(bounds.Min.x, bounds.Max.x, period.x, open.Min.x, open.Max.x, [&](float x) {
            ForEachRepeat(bounds.Min.y, bounds.Max.y, period.y, open.Min.y, open.Max.y,
                          [&](float y) { visit(home + Vec2(x, y)); });
        });
    }

    Batcher& batcher_;
    Rect screen_;
    /// In the world, counted from the height at which the layers rest.
    Vec2 camera_;
    double seconds_;
};

} // namespace

void PaintBackdrop(Batcher& batcher, const Theme& theme, const Rect& view, float horizon, double seconds) {
    const Affine world = batcher.Transform();
    batcher.SetTransform(world * Affine::From(view.Center(), 0, Vec2(view.Height() / ScreenHeight)));
    const Vec2 camera = view.Center() - Vec2(0, horizon + EyeHeight);
    BackdropPainter(batcher, camera, view.Width() / view.Height(), seconds).PaintAll(theme);
    batcher.SetTransform(world);
}

} // namespace zephyrant
