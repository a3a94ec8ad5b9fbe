#pragma once

#include "platform/base/DataNode.h"

namespace zephyrant {

/// Rewrites a Tiled map as the <Scene> element that means the same, keeping the map's own lines for messages.
/// docs/scenes.md gives the rules. Throws DataError.
DataNode SceneFromTiledMap(const DataNode& map, const std::string& sceneName);

} // namespace zephyrant
