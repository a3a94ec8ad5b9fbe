/*
 * Cuts a sprite's image into boxes that can be drawn in different ways: smooth ones by four corner
 * colours, the others by their texels, split into opaque and partly transparent. A grid is laid
 * over the image, each cell is classified, and a scan from the top left joins neighbours of one
 * kind into larger boxes. Cells that are empty or already taken are marked as done, which is how
 * the scan passes over them. The boxes are in texels of the sprite's own image, not of a page.
 */
#include "Patches.h"

#include <cmath>

namespace zephyrant::bake {
namespace {

using atlas::Texel;
using atlas::TexelBox;

constexpr float CellSide = 18;    // SVG pixels; smaller cells cost more in triangles than they save
constexpr float Tolerance = 2.5f; // of 255, between a smooth patch and the texels it stands for

enum class Cell : std::uint8_t { Done, Smooth, Detailed };

/// Cell edges along one axis. Nine-slice borders are edges, so that the middle can be smooth.
std::vector<int> GridLines(int texels, float pixels, float nearBorder, float farBorder) {
    const float scale = static_cast<float>(texels) / pixels;
    const int step = std::max(4, static_cast<int>(std::lround(CellSide * scale)));
    const int middleStart = static_cast<int>(std::floor(nearBorder * scale));
    const int middleEnd = texels - static_cast<int>(std::floor(farBorder * scale));
    std::vector<int> lines{0};
    for (const int stop : {middleStart, middleEnd, texels}) {
        // A stop that is not beyond the last line adds nothing, so missing or overlapping borders
        // make no empty cells and the lines strictly rise.
        const int end = std::min(stop, texels);
        while (lines.back() < end)
            lines.push_back(std::min(lines.back() + step, end));
    }
    return lines;
}

/// The filtered colour at the point where four texels meet.
Texel CornerColour(const Picture& picture, int x, int y) {
    Texel colour{};
    for (std::size_t channel = 0; channel < colour.size(); ++channel) {
        const int sum = picture.Clamped(x - 1, y - 1)[channel] + picture.Clamped(x, y - 1)[channel] +
                        picture.Clamped(x - 1, y)[channel] + picture.Clamped(x, y)[channel];
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11.
        colour[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
    }
    return colour;
}

atlas::SmoothPatch PatchOver(const Picture& picture, TexelBox box) {
    // Corners go top left, top right, bottom left, bottom right; IsSmooth reads them in this
    // order.
    return {box,
            {CornerColour(picture, box.Left, box.Top), CornerColour(picture, box.Right, box.Top),
             CornerColour(picture, box.Left, box.Bottom), CornerColour(picture, box.Right, box.Bottom)}};
}

/// Tests the box and the ring of texels around it, which filtering blends in.
bool EveryTexel(const Picture& picture, TexelBox box, auto test) {
    // Right and Bottom lie just outside the box, so <= takes in the ring: a box from 0 to 4 is
    // tested from -1 to 4. Beyond the image, Clamped repeats the edge.
    for (int y = box.Top - 1; y <= box.Bottom; ++y) {
        for (int x = box.Left - 1; x <= box.Right; ++x) {
            if (!test(x, y, picture.Clamped(x, y)))
                return false;
        }
    }
    return true;
}

bool IsEmpty(const Picture& picture, TexelBox box) {
    return EveryTexel(picture, box, [](int, int, const Texel& texel) { return texel[3] == 0; });
}

bool IsOpaque(const Picture& picture, TexelBox box) {
    return EveryTexel(picture, box, [](int, int, const Texel& texel) { return texel[3] == 255; });
}

/// True when the colours lie in one plane, so that any two triangles over the box reproduce them.
bool IsSmooth(const Picture& picture, TexelBox box) {
    const auto corners = PatchOver(picture, box).Corners;
    std::array<float, 4> middle{}, perColumn{}, perRow{};
    for (std::size_t channel = 0; channel < middle.size(); ++channel) {
        const float a = corners[0][channel], b = corners[1][channel];
        const float c = corners[2][channel], d = corners[3][channel];
        middle[channel] = (a + b + c + d) / 4;
        // The mean of the slopes along the top and bottom edges. With 100 at both left corners,
        // 120 at both right ones and a width of 10, it is 40 / 20 = 2 per column.
        perColumn[channel] = (b + d - a - c) / static_cast<float>(2 * box.Width());
        perRow[channel] = (c + d - a - b) / static_cast<float>(2 * box.Height());
    }
    return EveryTexel(picture, box, [&](int x, int y, const Texel& texel) {
        // Measured from the middle of the box to the centre of the texel, hence the half. In that
        // example texel 0 is 4.5 columns to the left, so the plane there is 110 - 9 = 101.
        const float across = static_cast<float>(2 * x + 1 - box.Left - box.Right) / 2;
        const float down = static_cast<float>(2 * y + 1 - box.Top - box.Bottom) / 2;
        float error = 0;
        for (std::size_t channel = 0; channel < middle.size(); ++channel) {
            const float plane = middle[channel] + across * perColumn[channel] + down * perRow[channel];
            // The worst channel counts, alpha included.
            error = std::max(error, std::abs(plane - static_cast<float>(texel[channel])));
        }
        return error <= Tolerance;
    });
}

/// Sorts a grid of cells by kind and joins neighbours of one kind into boxes.
class Cutter {
public:
    // Cells are added row by row, the order At relies on. columns_ and rows_ are declared before
    // cells_ and are complete when the body runs.
    Cutter(const Picture& picture, const atlas::Measures& shape)
        : picture_(picture), columns_(GridLines(picture.Width, shape.Width, shape.Border[0], shape.Border[2])),
          rows_(GridLines(picture.Height, shape.Height, shape.Border[1], shape.Border[3])) {
        for (int row = 0; row < RowCount(); ++row) {
            for (int column = 0; column < ColumnCount(); ++column) {
                cells_.push_back(Classify(TexelsOf(MakeBox(column, row, column + 1, row + 1))));
            }
        }
    }

    // Uses up the cells, so a Cutter is good for one call.
    void Cut(atlas::SpriteRecord& record) {
        for (int row = 0; row < RowCount(); ++row) {
            for (int column = 0; column < ColumnCount(); ++column) {
                // A copy, because Take overwrites the cell with Done while the kind is still
                // needed below.
                const Cell kind = At(column, row);
                if (kind == Cell::Done)
                    continue;
                const TexelBox box = TexelsOf(Take(kind, column, row));
                if (kind == Cell::Smooth) {
                    record.Smooth.push_back(PatchOver(picture_, box));
                } else {
                    (IsOpaque(picture_, box) ? record.Solid : record.Detailed).push_back(box);
                }
            }
        }
    }

private:
    int ColumnCount() const { return static_cast<int>(columns_.size()) - 1; }
    int RowCount() const { return static_cast<int>(rows_.size()) - 1; }
    Cell& At(int column, int row) { return cells_[row * ColumnCount() + column]; }

    // Turns a box counted in cells into one counted in texels. Right and Bottom may equal the
    // number of cells, since there is one more line than there are cells.
    TexelBox TexelsOf(TexelBox cells) const {
        return MakeBox(columns_[cells.Left], rows_[cells.Top], columns_[cells.Right], rows_[cells.Bottom]);
    }

    Cell Classify(TexelBox box) const {
        // Must come before the test for smoothness, which an empty cell would pass too, and then
        // be drawn as an invisible quad.
        if (IsEmpty(picture_, box))
            return Cell::Done;
        return IsSmooth(picture_, box) ? Cell::Smooth : Cell::Detailed;
    }

    bool CanJoin(Cell kind, TexelBox cells) {
        // Take asks for one cell more until it is refused, so this limit ends its loops and must
        // be tested before At is called.
        if (cells.Right > ColumnCount() || cells.Bottom > RowCount())
            return false;
        for (int row = cells.Top; row < cells.Bottom; ++row) {
            for (int column = cells.Left; column < cells.Right; ++column) {
                if (At(column, row) != kind)
                    return false;
            }
        }
        // Two cells can each be smooth yet slope differently, so the joined box is tested as a
        // whole. Detailed cells join freely, as they keep their texels.
        return kind == Cell::Detailed || IsSmooth(picture_, TexelsOf(cells));
    }

    /// Grows a box of cells to the right and then down, and marks its cells as done.
    TexelBox Take(Cell kind, int left, int top) {
        int right = left + 1, bottom = top + 1;
        while (CanJoin(kind, MakeBox(left, top, right + 1, bottom)))
            ++right;
        while (CanJoin(kind, MakeBox(left, top, right, bottom + 1)))
            ++bottom;
        for (int row = top; row < bottom; ++row) {
            // The cells of one row lie side by side in cells_, so one fill covers them.
            std::fill_n(&At(left, row), right - left, Cell::Done);
        }
        return MakeBox(left, top, right, bottom);
    }

    // Only a reference: the picture must outlive the Cutter.
    const Picture& picture_;
    std::vector<int> columns_, rows_;
    std::vector<Cell> cells_;
};

} // namespace

// Needs the image and the record's shape, whose size and borders set the grid. Patches are added
// to those already in the record.
void CutIntoPatches(LooseSprite& sprite) {
    Cutter(sprite.Image, sprite.Record.Shape).Cut(sprite.Record);
}

} // namespace zephyrant::bake
