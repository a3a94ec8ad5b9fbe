#pragma once

#include "kits/platformer/Surroundings.h"

namespace zephyrant::player {

/// A one-way platform that is only thought of.
struct Deck {
    Rect Box;
    Collider* Real = nullptr;
};

/// The level with some layers thought away, and with decks where lifts and bridges will be.
class Imagined : public Surroundings {
public:
    explicit Imagined(LayerMask ignored);

    std::vector<Deck> Decks;

    std::optional<CastHit> BoxCast(const Rect& box, Vec2 motion, LayerMask layers) const override;
    std::optional<Vec2> Separation(const Rect& box, LayerMask layers) const override;

private:
    LayerMask Kept(LayerMask layers) const { return LayerMask(layers.Bits & ~ignored_.Bits); }

    LayerMask ignored_;
};

} // namespace zephyrant::player
