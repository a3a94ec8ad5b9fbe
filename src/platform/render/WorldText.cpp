/*
 * Draws lines of text centred on the object's origin and estimates their bounds from the character
 * count alone.
 */
#include "platform/render/WorldText.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

std::optional<Rect> WorldText::LocalBounds() const {
    // Generous, since measuring would cost more than it saves.
    const auto lines = static_cast<float>(std::ranges::count(Text, '\n') + 1);
    return Rect::FromCenter({0, 0}, Vec2(static_cast<float>(Text.size() + 1), 2 * lines) * Size);
}

void WorldText::Draw(Batcher& batcher, const Camera&, const Paint& paint) {
    // A negative determinant means mirrored; flipping x once more makes the text readable.
    if (batcher.Transform().Determinant() < 0)
        batcher.SetTransform(batcher.Transform() * Affine{.X = {-1, 0}});
    const Font font{Face, Size};
    const auto lines = Split(Text, "\n");
    // Centres the block from the top line's capitals to the last baseline. Three lines with a line
    // height of 1 and capitals of 0.7 get baselines at 0.65, -0.35 and -1.35, so the block spans
    // 1.35 to -1.35.
    float baseline = ((static_cast<float>(lines.size()) - 1) * font.LineHeight() - font.CapHeight()) / 2;
    for (const std::string_view line : lines) {
        font.Draw(batcher, line, {-font.Width(line) / 2, baseline}, {paint.Tint, OutlineWidth, OutlineColor});
        baseline -= font.LineHeight();
    }
}

ZEPHYRANT_COMPONENT(WorldText);

} // namespace zephyrant
