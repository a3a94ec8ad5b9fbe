#pragma once

#include "Picture.h"

namespace zephyrant::bake {

/// Fills the record's patches. A textured pixel costs a software renderer five times as much as a
/// coloured one, so large sprites skip their empty parts and draw flat or evenly graded parts as
/// plain coloured quads; only edges and details read the texture, and those that are opaque hide what lies behind.
void CutIntoPatches(LooseSprite& sprite);

} // namespace zephyrant::bake
