#pragma once

#include "platform/render/AtlasFormat.h"

#include <cstdint>

namespace zephyrant {

/// What the atlas index may declare. A page or a sprite beyond these is damage: the game refuses the index, naming
/// the entry, rather than unpack or draw what its bytes cannot hold.

/// Texels on a side of a page: twice as many as the baker ever lays out on one.
inline constexpr int MostPageSide = 8192;
/// The most texel bytes that a page may unpack to for each of its file's bytes. The shipped pages unpack to at most 47
/// times their size; what a page declares beyond this is not in its file.
inline constexpr std::uintmax_t MostPageExpansion = 256;
/// How many texels of its page a drawing pixel of a sprite may stand for, or how many pixels a texel, at most: the
/// baker draws sprites at a quarter to twice their size.
inline constexpr float MostSpriteScale = 16;

/// Throws std::runtime_error naming the first page or sprite of this part of the index that declares what it cannot
/// hold: a page of no texels or more than MostPageSide on a side; a sprite on a page that the index does not have, or
/// placed beyond its page; a patch beyond its sprite's place; measures that are not numbers, of less than a pixel or
/// beyond the world, or far from the texels that they stand for; a border wider than its sprite.
void CheckIndex(const atlas::Index& index);

/// Whether a page's file of that many bytes can hold the texels that the index declares for it.
bool CanHold(std::uintmax_t fileBytes, const atlas::PageRecord& page);

} // namespace zephyrant
