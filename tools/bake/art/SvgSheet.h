#pragma once

#include "Picture.h"

#include <functional>

namespace zephyrant::bake {

/// The sheet as it is drawn. One with `data-recolours` is the sheet at that path, which `read` fetches, under its own
/// styles and root attributes. Throws std::runtime_error when the text is no SVG.
std::string ResolveSheet(const std::string& svg, const std::function<std::string(const std::string&)>& read);

/// The atlas that a sheet asks for. Throws std::runtime_error when the text is no SVG.
std::string AtlasOfSheet(const std::string& svg);

/// Draws each top-level group that has an id as the sprite `sheetName/id`.
/// Throws std::runtime_error, naming the sprite, for a drawing that cannot be used.
std::vector<LooseSprite> DrawSheet(const std::string& sheetName, const std::string& svg);

} // namespace zephyrant::bake
