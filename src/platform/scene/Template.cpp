#include "platform/scene/Template.h"

#include "platform/base/DataLimits.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/World.h"

#include <set>

namespace zephyrant {

namespace {

/// Places the one copy that the builder made, and wakes it.
SceneObject& Finish(SceneBuilder& builder, const Placement& placement) {
    SceneObject& copy = *builder.Roots().front();
    if (placement.Position)
        copy.SetPosition(*placement.Position);
    if (placement.Rotation)
        copy.SetRotation(*placement.Rotation);
    if (placement.Prepare)
        placement.Prepare(copy);
    builder.Activate();
    return copy;
}

/// The templates that have been built as a trial, or are being built.
struct CheckedTemplates {
    std::set<std::string, std::less<>> Names;
    /// Of the checks that are under way, one within another.
    int Depth = 0;
};

/// Builds the template, dormant, and destroys it again, so that what its copies will read is read now; once for each,
/// also when it names itself below.
void Check(const std::string& name) {
    auto& checks = Service<CheckedTemplates>();
    auto& checked = checks.Names;
    if (!checked.insert(name).second)
        return;
    const ScopeExit done([&] { --checks.Depth; });
    try {
        if (++checks.Depth > DeepestTemplates)
            throw std::invalid_argument(
                fmt::format("templates are nested more than {} deep, at \"{}\"", DeepestTemplates, name));
        const auto& definition = Service<SceneLibrary>().GetTemplate(name);
        SceneBuilder::BuildTrial({definition.get(), 1}, definition);
    } catch (...) {
        checked.erase(name);
        throw;
    }
}

} // namespace

Template Template::Find(std::string_view name) {
    Template found;
    if (Service<SceneLibrary>().HasTemplate(name))
        found.name_ = name;
    return found;
}

Template Template::Parse(std::string_view name) {
    Template found = Find(name);
    if (!found && !name.empty())
        ThrowMissing(name, "a template", fmt::format("templates/{}.xml", name));
    if (found)
        Check(found.name_);
    return found;
}

const std::string& Template::ObjectName() const {
    return Service<SceneLibrary>().GetTemplate(name_)->Name;
}

SceneObject& Template::Instantiate(const Placement& placement) const {
    const auto& definition = Service<SceneLibrary>().GetTemplate(name_);
    SceneBuilder builder;
    builder.Build({definition.get(), 1}, definition, Service<World>().ActiveScene(), placement.Parent);
    return Finish(builder, placement);
}

SceneObject& CopyObject(SceneObject& original, const Placement& placement) {
    SceneBuilder builder;
    builder.Copy(original, Service<World>().ActiveScene(), placement.Parent);
    return Finish(builder, placement);
}

} // namespace zephyrant
