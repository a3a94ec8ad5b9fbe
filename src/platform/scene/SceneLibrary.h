#pragma once

#include "platform/scene/ObjectDefinition.h"

#include <set>

namespace zephyrant {

/// Reads scenes and templates from the data folder. A template is read once and kept.
class SceneLibrary {
public:
    static bool HasScene(std::string_view name);
    /// Whether the scene of that name is a map of data/levels.
    static bool IsLevel(std::string_view name);
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> TemplateNames();

    /// Throws DataError.
    SceneDefinition ReadScene(const std::string& name);
    bool HasTemplate(std::string_view name);
    /// Throws std::invalid_argument for an unknown name or a cycle, DataError for a faulty file.
    const std::shared_ptr<const ObjectDefinition>& GetTemplate(std::string_view name);

private:
    StringMap<std::shared_ptr<const ObjectDefinition>> templates_;
    /// Names whose files have been seen, so that making a copy never asks the disk.
    std::set<std::string, std::less<>> found_;
    std::vector<std::string> beingRead_;
};

} // namespace zephyrant
