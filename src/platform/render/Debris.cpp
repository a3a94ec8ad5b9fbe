/*
 * Scatter takes a snapshot of a figure's sprites with a launch speed, spin and landing time for
 * each, and Draw works out their poses from the clock alone. Nothing is stepped from frame to
 * frame, so the two share just the pieces and the moment of the burst.
 */
#include "platform/render/Debris.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Debris);

namespace {

constexpr float Gravity = 24;         ///< units/s²
constexpr float FastestSpin = 420;    ///< degrees/s
constexpr float FlickersASecond = 3;  ///< during the delay
constexpr float FlashSeconds = 0.15f; ///< after the burst
constexpr float FadeSeconds = 0.4f;

// The later root of height + speed * t - Gravity * t² / 2 = 0. From 3 units up at rest it is
// sqrt(144) / 24 = 0.5 s.
float TimeToFall(float height, float upwardSpeed) {
    return (upwardSpeed + std::sqrt(upwardSpeed * upwardSpeed + 2 * Gravity * std::max(height, 0.0f))) / Gravity;
}

} // namespace

void Debris::Scatter(SceneObject& figure, float drift, float floor) {
    auto parts = figure.GetComponentsInChildren<SpriteRenderer>();
    std::ranges::stable_sort(parts, {}, [](const SpriteRenderer* part) { return part->Order; });
    const Affine toLocal = Object().LocalToWorld().Inverse();
    Random chance(GameClock().Frame());

    // The moment of the burst, so the age in Draw is negative during the delay.
    start_ = GameClock().Time() + Delay;
    pieces_.clear();
    for (const SpriteRenderer* part : parts) {
        if (!part->IsEnabled() || !part->Sprite || part->Additive)
            continue;
        const Rect bounds = part->Sprite.Bounds();
        const Affine inWorld = part->Object().LocalToWorld() * Affine{.Origin = bounds.Center()};
        const Affine place = toLocal * inWorld;
        const Vec2 heading = Normalized(place.Origin) * 0.6f + Vec2(drift * 0.5f, 1);
        const Vec2 velocity = heading * Speed * chance.Range(0.7f, 1.3f);
        // The middle rests a third of the shorter side up: 1 unit for a sprite of 3 by 6.
        const float restingHeight = floor + std::min(bounds.Width(), bounds.Height()) / 3;
        pieces_.push_back({part->Sprite, part->Color, place, velocity, chance.Range(-FastestSpin, FastestSpin),
                           TimeToFall(inWorld.Origin.y - restingHeight, velocity.y)});
    }
}

void Debris::Draw(Batcher& batcher, const Camera&, const Paint& paint) {
    const auto age = static_cast<float>(GameClock().Time() - start_);
    const float flash = age < 0 ? std::abs(std::sin(age * Pi * FlickersASecond)) : Clamp01(1 - age / FlashSeconds);
    // With a lifetime of 1.4 this stays 1 until 1.0 s after the burst.
    const float alpha = Clamp01((Lifetime - age) / FadeSeconds);
    const Affine base = batcher.Transform();
    for (const Piece& piece : pieces_) {
        // Holds a piece in place before the burst and stops its fall and spin on landing.
        const float time = std::clamp(age, 0.0f, piece.FallTime);
        const Vec2 position = piece.Place.Origin + piece.Velocity * time - Vec2(0, Gravity * time * time / 2);
        batcher.SetTransform(base * Affine::From(position, piece.Spin * time, Vec2(1)) *
                             Affine{piece.Place.X, piece.Place.Y});
        batcher.DrawSprite(piece.Picture, Rect::FromCenter(Vec2(0), piece.Picture.Size()),
                           {.Tint = paint.Tint * piece.Tint.WithAlpha(piece.Tint.A * alpha), .Flash = flash});
    }
}

} // namespace zephyrant
