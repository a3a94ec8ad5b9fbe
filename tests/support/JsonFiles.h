#pragma once

#include "platform/base/Files.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace zephyrant {

/// Reads a JSON file, lets `change` edit it, and writes it back in one line, as a player with an editor might.
inline void RewriteJsonFile(const std::filesystem::path& path, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json file = nlohmann::json::parse(ReadFile(path).value());
    change(file);
    WriteFileDurably(path, file.dump());
}

} // namespace zephyrant
