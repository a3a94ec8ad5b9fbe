/*
 * Checks that a Landmass built from loose polygons yields the outline of their union inside a
 * world 20 units square, and that its cells add up to the area of the piece they came from. Shores
 * are spelled as short texts so that a table row can hold the expected ones, and their order in
 * the list does not matter.
 */
#include "platform/scenery/Landmass.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zephyrant {
namespace {

using Polygon = Landmass::Polygon;

const Rect World{{0, 0}, {20, 20}};

// Corners run counterclockwise here, while the ramp and the island in the table run clockwise, so
// both windings are covered.
Polygon Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Each shore as "x,y x,y", with a bar at an end that drops.
std::vector<std::string> Describe(const Landmass& land, Surface kind) {
    std::vector<std::string> texts;
    for (const Shore& shore : land.Shores()) {
        if (shore.Kind == kind)
            texts.push_back(fmt::format("{}{:.3g},{:.3g} {:.3g},{:.3g}{}", shore.DropsAtStart ? "|" : "", shore.From.x,
                                        shore.From.y, shore.To.x, shore.To.y, shore.DropsAtEnd ? "|" : ""));
    }
    return texts;
}

TEST(Landmass, HasShoresOnlyWhereGroundMeetsAir) {
    // Shores run with the ground on their right: floors go left to right, ceilings right to left,
    // and walls go up a left side and down a right one. An end drops where the ground falls away,
    // as at 8,2, but not at the world's edge or at the foot of a wall.
    const struct {
        const char* Name;
        std::vector<Polygon> Pieces;
        std::vector<std::string> Floors, Walls, Ceilings;
    } cases[] = {
        {"the world's edge", {Box(0, 0, 20, 2)}, {"0,2 20,2"}, {}, {}},
        {"side by side", {Box(4, 0, 8, 2), Box(0, 0, 4, 2)}, {"0,2 8,2|"}, {"8,2 8,0"}, {}},
        {"overlapping", {Box(0, 0, 6, 2), Box(4, 0, 8, 2)}, {"0,2 8,2|"}, {"8,2 8,0"}, {}},
        {"a block sunk into a floor",
         {Box(0, 0, 20, 2), Box(5, 1, 7, 4)},
         {"0,2 5,2", "|5,4 7,4|", "7,2 20,2"},
         {"5,2 5,4", "7,4 7,2"},
         {}},
        {"a ramp", {Box(0, 0, 20, 2), {{4, 2}, {8, 4}, {20, 4}, {20, 2}}}, {"0,2 4,2", "4,2 8,4", "8,4 20,4"}, {}, {}},
        {"an island", {{{4, 8}, {10, 8}, {7, 6}}}, {"|4,8 10,8|"}, {}, {"10,8 7,6", "7,6 4,8"}},
        {"nothing to speak of", {{}, {{1, 1}, {1, 1}, {1, 1}}}, {}, {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        const Landmass land(row.Pieces, World);
        EXPECT_THAT(Describe(land, Surface::Floor), testing::UnorderedElementsAreArray(row.Floors));
        EXPECT_THAT(Describe(land, Surface::Wall), testing::UnorderedElementsAreArray(row.Walls));
        EXPECT_THAT(Describe(land, Surface::Ceiling), testing::UnorderedElementsAreArray(row.Ceilings));
    }
}

TEST(Landmass, CellsCoverAConcavePieceExactly) {
    const Landmass land({{{1, 1}, {9, 1}, {9, 3}, {3, 2.5f}, {3, 6}, {8, 7}, {1, 7}}}, World);
    float area = 0;
    for (const Polygon& cell : land.Cells(1.5f)) {
        // Fans the cell out from its first corner and sums signed triangles, so a cell wound
        // clockwise would subtract.
        for (std::size_t i = 2; i < cell.size(); ++i)
            area += Affine{cell[i - 1] - cell[0], cell[i] - cell[0]}.Determinant() / 2;
    }
    // A column 2 wide and 6 high, a lower arm 6 long with a mean height of (1.5 + 2) / 2, and an
    // upper triangle 5 by 1: 12 + 10.5 + 2.5 = 25.
    EXPECT_NEAR(area, 2 * 6 + 6 * 1.75f + 5 * 0.5f, 1e-3f);
}

} // namespace
} // namespace zephyrant
