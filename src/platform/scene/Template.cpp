#include "platform/scene/Template.h"

#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/World.h"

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
        ThrowMalformed(name, "a template");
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
