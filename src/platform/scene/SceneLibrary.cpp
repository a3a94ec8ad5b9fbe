/*
 * Finds scenes, levels and templates by name in their data folders and reads them into
 * definitions. A scene name is tried as an XML scene first and as a Tiled map second, and the map
 * is converted so that both go through SceneDefinition::Read. Templates are kept in templates_
 * after their first reading, while beingRead_ lists those whose reading has begun but not ended.
 */
#include "platform/scene/SceneLibrary.h"

#include "platform/base/DataFiles.h"
#include "platform/base/DataLimits.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/TiledMap.h"

namespace zephyrant {

namespace {

struct FileKind {
    std::string_view Folder;
    std::string_view Extension;

    // For Scenes, the name "cave" gives "scenes/cave.xml".
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}{}", Folder, name, Extension); }
    std::vector<std::string> Names() const { return ListDataFiles(Folder, Extension); }

    /// Whatever is at the path, so that its reader says why it cannot be read when it is no file.
    bool Has(std::string_view name) const {
        // Taking an error code keeps the call from throwing. A path that cannot be examined is not
        // reported as not_found and so counts as present.
        std::error_code unreadable;
        // A name with ".." anywhere in it is refused before the disk is asked.
        return name.find("..") == std::string_view::npos &&
               std::filesystem::symlink_status(DataPath(PathOf(name)), unreadable).type() !=
                   std::filesystem::file_type::not_found;
    }
};

constexpr FileKind Scenes{"scenes", ".xml"};
constexpr FileKind Levels{"levels", ".tmx"};
constexpr FileKind Templates{"templates", ".xml"};

} // namespace

bool SceneLibrary::HasScene(std::string_view name) {
    return Scenes.Has(name) || Levels.Has(name);
}

bool SceneLibrary::IsLevel(std::string_view name) {
    // A scene file hides a level of the same name, in line with the order in ReadScene.
    return !Scenes.Has(name) && Levels.Has(name);
}

std::vector<std::string> SceneLibrary::SceneNames() {
    std::vector<std::string> names = Scenes.Names();
    for (std::string& level : Levels.Names())
        names.push_back(std::move(level));
    return names;
}

std::vector<std::string> SceneLibrary::TemplateNames() {
    return Templates.Names();
}

SceneDefinition SceneLibrary::ReadScene(const std::string& name) {
    if (Scenes.Has(name))
        return SceneDefinition::Read(DataNode::Load(Scenes.PathOf(name)));
    if (Levels.Has(name))
        return SceneDefinition::Read(SceneFromTiledMap(DataNode::Load(Levels.PathOf(name)), name));
    throw DataError(fmt::format("{} or {}: there is no such file", Scenes.PathOf(name), Levels.PathOf(name)));
}

bool SceneLibrary::HasTemplate(std::string_view name) {
    // Only hits are remembered. A missing name is looked up on disk again each time.
    if (!found_.contains(name) && Templates.Has(name))
        found_.emplace(name);
    return found_.contains(name);
}

const std::shared_ptr<const ObjectDefinition>& SceneLibrary::GetTemplate(std::string_view name) {
    if (const auto known = templates_.find(name); known != templates_.end())
        return known->second;
    if (!Templates.Has(name))
        throw std::invalid_argument(
            fmt::format("there is no template \"{}\": {} is missing", name, Templates.PathOf(name)));
    // If "a" contains "b" and "b" asks for "a", beingRead_ is {a, b} and the second request for
    // "a" stops here. templates_ cannot catch this, as "a" enters it only once it is fully read.
    if (std::find(beingRead_.begin(), beingRead_.end(), name) != beingRead_.end())
        throw std::invalid_argument(fmt::format("\"{}\" contains itself", name));
    if (beingRead_.size() >= DeepestTemplates)
        throw std::invalid_argument(
            fmt::format("templates are nested more than {} deep, at \"{}\"", DeepestTemplates, name));

    beingRead_.emplace_back(name);
    // Also runs when reading throws; otherwise the next request for this name would be told that
    // it contains itself.
    const ScopeExit done([&] { beingRead_.pop_back(); });
    DataNode element = DataNode::Load(Templates.PathOf(name));
    // A template without a name takes the last part of its path: "enemies/bat" gives "bat".
    // Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole name is used.
    if (!element.Has("name"))
        element.Attributes.push_back({"name", std::string(name.substr(name.rfind('/') + 1)), element.Where});
    return templates_.emplace(name, std::make_shared<const ObjectDefinition>(ObjectDefinition::Read(element)))
        .first->second;
}

} // namespace zephyrant
