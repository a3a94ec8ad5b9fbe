/*
 * Answers collision queries from the real physics with the ignored layers masked out, then adds
 * the imagined decks to downward casts. Separation leaves decks out, so they never push a body
 * away.
 */
#include "play/player/Imagined.h"

#include "platform/base/Application.h"

namespace zephyrant::player {

Imagined::Imagined(LayerMask ignored) : Surroundings(Service<Physics>()), ignored_(ignored) {}

std::optional<CastHit> Imagined::BoxCast(const Rect& box, Vec2 motion, LayerMask layers) const {
    std::optional<CastHit> first = Surroundings::BoxCast(box, motion, Kept(layers));
    if (motion.y >= 0 || !layers.Contains(Layer::OneWayPlatforms))
        return first;
    for (const Deck& deck : Decks) {
        // With a deck top at 2, a box bottom at 3 and a motion of -4, this is 0.25. A box that
        // starts below the top gets a negative fraction and passes.
        const float fraction = (deck.Box.Max.y - box.Min.y) / motion.y;
        const Rect there = box.Moved(motion * fraction);
        const bool isOver = there.Min.x < deck.Box.Max.x && there.Max.x > deck.Box.Min.x;
        if (isOver && fraction >= 0 && fraction <= (first ? first->Fraction : 1))
            first = CastHit{deck.Real, fraction, {0, 1}};
    }
    return first;
}

std::optional<Vec2> Imagined::Separation(const Rect& box, LayerMask layers) const {
    return Surroundings::Separation(box, Kept(layers));
}

} // namespace zephyrant::player
