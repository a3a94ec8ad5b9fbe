/*
 * Draws shafts, rain and reddened edges as quads over a camera's picture, and runs two shader
 * effects as blits from source to destination. Each overlay first switches the batcher to screen
 * heights, so y runs from 0 to 1 and x from 0 to the aspect ratio. The moving overlays keep no
 * state between frames: positions follow from the game clock, the camera's view and fixed offsets.
 */
#include "kits/filters/CameraFilters.h"

#include "platform/base/NeededData.h"
#include "platform/render/Batcher.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

const bool ShadersAreNeeded = NeededData::Add([] {
    Shader::Parse(AuraShader);
    Shader::Parse(FxaaShader);
});

// The clear colours at both ends fade out a shaft's sides; seven entries make six bands.
constexpr std::array Spectrum{Colors::Clear,        Color{1, 0.15f, 0.3f}, Color{1, 0.8f, 0.1f}, Color{0.1f, 1, 0.4f},
                              Color{0.1f, 0.5f, 1}, Color{0.7f, 0.2f, 1},  Colors::Clear};

// Lengths are in screen heights, so that the filters look alike on every screen.
constexpr int ShaftCount = 3;
constexpr float ShaftWidth = 0.16f;
constexpr Vec2 ShaftReach{-0.42f, -0.85f};
constexpr float ShaftWidening = 1.8f;
/// How far the shafts slide for each unit that the camera moves.
constexpr float ShaftParallax = 0.03f;
constexpr Vec2 RainVelocity{-0.35f, -1.9f};
constexpr Vec2 DropSize{0.002f, 0.05f};
constexpr float BloodDepth = 0.22f;

/// Sets the batcher to count in screen heights, and returns the screen's width in them.
float UseScreenHeights(Batcher& batcher) {
    // One unit becomes the screen's height in both directions: at 1920 by 1080 the width returned
    // is about 1.78.
    batcher.SetTransform(Affine::From({0, 0}, 0, Vec2(batcher.Size().y)));
    return batcher.Size().x / batcher.Size().y;
}

// The bands span -0.08 to 0.08 around the top point and 1.8 times that, -0.144 to 0.144, at the
// far end, where every vertex is clear so that the light fades out.
void DrawShaft(Batcher& batcher, Vec2 top, float strength) {
    const auto edge = [top](std::size_t band, bool atEnd) {
        const float across = (static_cast<float>(band) / (Spectrum.size() - 1) - 0.5f) * ShaftWidth;
        return atEnd ? MeshVertex{top + ShaftReach + Vec2(across * ShaftWidening, 0), Colors::Clear}
                     : MeshVertex{top + Vec2(across, 0), Spectrum[band]};
    };
    for (std::size_t band = 0; band + 1 < Spectrum.size(); ++band)
        batcher.FillQuad({edge(band, false), edge(band + 1, false), edge(band + 1, true), edge(band, true)},
                         {Colors::White.WithAlpha(strength), true});
}

} // namespace

void RainbowFilter::DrawOver(Batcher& batcher, const Camera& camera) {
    // Wide enough that a shaft is out of sight when it comes round.
    const float lap = UseScreenHeights(batcher) - ShaftReach.x + 2 * ShaftWidth;
    // Counted in laps, as fract below expects, and negative so that the shafts slide against the
    // camera's movement.
    const float slide = -camera.View().Center().x * ShaftParallax / lap;
    for (int shaft = 0; shaft < ShaftCount; ++shaft) {
        // The shafts start a third of a lap apart. glm::fract subtracts the floor, so a negative
        // slide still lands in 0..1, and x runs from -0.08, where the top is just off the left
        // edge, up to lap - 0.08.
        const float x = glm::fract(static_cast<float>(shaft) / ShaftCount + slide) * lap - ShaftWidth / 2;
        // The offset of 2.1 radians, about a third of a turn, makes the shafts brighten one after
        // another, between 0.6 and 1.4 times Intensity.
        const auto breath = static_cast<float>(std::sin(GameClock().Time() * 0.5 + shaft * 2.1));
        DrawShaft(batcher, {x, 1}, Intensity * (1 + 0.4f * breath));
    }
}

void RainFilter::DrawOver(Batcher& batcher, const Camera& camera) {
    // One drop length larger than the screen each way, so that a drop wraps round while it is out
    // of sight.
    const glm::dvec2 field(UseScreenHeights(batcher) + DropSize.y, 1 + DropSize.y);
    const Vec2 tail = -Normalized(RainVelocity) * DropSize.y;
    const Vec2 side(DropSize.x, 0);
    // In view heights, to match the screen units used for the drops.
    const glm::dvec2 eye = camera.View().Center() / camera.View().Height();
    Random same; // Gives every drop the same lane in each frame.
    for (int drop = 0; drop < Drops; ++drop) {
        const glm::dvec2 start{same.Value(), same.Value()};
        const double nearness = same.Range(0.6f, 1.2f);
        // Nearness scales both the fall and the camera's shift, so nearer drops pass faster.
        // Doubles keep the fraction fine when the clock has run for long.
        const glm::dvec2 moved = (glm::dvec2(RainVelocity) * GameClock().Time() - eye) * nearness;
        // For y, a start of 0.5 and a move of -1.9 give fract(0.5 - 1.9 / 1.05) = 0.69, then 0.69
        // * 1.05 - 0.05 = 0.675.
        const Vec2 head = Vec2(glm::fract(start + moved / field) * field) - DropSize.y;
        batcher.FillQuad({{{head}, {head + side}, {head + side + tail, Colors::Clear}, {head + tail, Colors::Clear}}},
                         {Tint});
    }
}

void BloodHitFilter::DrawOver(Batcher& batcher, const Camera&) {
    const float width = UseScreenHeights(batcher);
    const std::array<Vec2, 4> corners{{{0, 0}, {width, 0}, {width, 1}, {0, 1}}};
    // The sign points from a corner towards the middle: (width, 0) moves to (width - 0.22, 0.22).
    const auto inset = [width](Vec2 corner) {
        return MeshVertex{corner + glm::sign(Vec2(width, 1) / 2.0f - corner) * BloodDepth, Colors::Clear};
    };
    // Four trapezoids that meet along the corners' diagonals; the remainder joins the last corner
    // to the first.
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % corners.size()];
        batcher.FillQuad({{{from}, {to}, inset(to), inset(from)}}, {Color::FromRgb(0xb00018, Amount)});
    }
}

void AuraFilter::RenderImage(const RenderTarget& source, RenderTarget& destination) {
    material_.Set("_Intensity", Intensity);
    Blit(source, destination, material_);
}

void FxaaFilter::RenderImage(const RenderTarget& source, RenderTarget& destination) {
    Blit(source, destination, material_);
}

ZEPHYRANT_COMPONENT(RainbowFilter);
ZEPHYRANT_COMPONENT(RainFilter);
ZEPHYRANT_COMPONENT(BloodHitFilter);
ZEPHYRANT_COMPONENT(AuraFilter);
ZEPHYRANT_COMPONENT(FxaaFilter);

} // namespace zephyrant
