#pragma once

#include "Picture.h"

namespace zephyrant::bake {

/// Lays the sprites out on as few and as small pages as it can, and sets each record's page and
/// place. Every sprite is framed by a copy of its edge texels, so that tiles meet without a seam.
std::vector<Picture> PackPages(std::vector<LooseSprite>& sprites);

} // namespace zephyrant::bake
