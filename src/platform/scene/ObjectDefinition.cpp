#include "platform/scene/ObjectDefinition.h"

#include "platform/base/DataLimits.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/FieldValue.h"
#include "platform/scene/SceneLibrary.h"

namespace zephyrant {

namespace {

void Extend(ObjectDefinition& object, const DataNode& element);

/// The points that an attribute gives its field, when the field is a list of them.
std::size_t PointsOf(const FieldInfo* field, const DataAttribute& attribute) {
    return field && field->Type == typeid(std::vector<Vec2>) ? Split(attribute.Value, ";").size() : 0;
}

/// Sets a field of one of the owner's components, and counts the points that it gives in place of those it had.
void SetField(ObjectDefinition& owner, ComponentDefinition& component, DataAttribute attribute) {
    if (attribute.Name == "enabled") {
        component.IsEnabled = attribute.As<bool>();
        return;
    }
    const FieldInfo* field = component.Type->FindField(attribute.Name);
    if (!field || !field->Operations->Accumulates)
        std::erase_if(component.Fields.Attributes, [&](const DataAttribute& old) {
            if (old.Name != attribute.Name)
                return false;
            owner.PointCount -= PointsOf(field, old);
            return true;
        });
    owner.PointCount += PointsOf(field, attribute);
    component.Fields.Attributes.push_back(std::move(attribute));
}

/// The object's component of that type, counting from 0; added when it has too few.
ComponentDefinition& ComponentOf(ObjectDefinition& object, std::string_view typeName, int occurrence,
                                 const SourceLocation& where) {
    const TypeInfo* type = ComponentTypes::Find(typeName);
    if (!type)
        where.Fail(fmt::format("there is no component \"{}\"", typeName));
    for (ComponentDefinition& component : object.Components)
        if (component.Type == type && occurrence-- == 0)
            return component;
    // Made where it is first named, so that a fault of the whole component is told there.
    return object.Components.emplace_back(ComponentDefinition{type, DataNode{.Where = where}});
}

/// Among the first `count` children.
ObjectDefinition* FindChild(ObjectDefinition& object, std::string_view name, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (object.Children[i].Name == name)
            return &object.Children[i];
    return nullptr;
}

ObjectDefinition& Descend(ObjectDefinition& object, std::span<const std::string_view> names,
                          const SourceLocation& where, std::vector<ObjectDefinition*>* path = nullptr) {
    if (names.empty())
        return object;
    ObjectDefinition* child = FindChild(object, names.front(), object.Children.size());
    if (!child)
        where.Fail(fmt::format("\"{}\" has no child \"{}\"", object.Name, names.front()));
    if (path)
        path->push_back(&object);
    return Descend(*child, names.subspan(1), where, path);
}

/// What an object makes, which the objects above it add up.
struct Made {
    std::size_t Objects = 0;
    std::size_t Points = 0;
};

Made MadeBy(const ObjectDefinition& object) {
    return {object.ObjectCount, object.PointCount};
}

/// What the objects above one that has changed make now: `path` runs from the top down to its parent, and `before` is
/// what it made before.
void Regrow(std::span<ObjectDefinition* const> path, const ObjectDefinition& changed, Made before) {
    int depth = changed.Depth;
    for (auto above = path.rbegin(); above != path.rend(); ++above) {
        (*above)->ObjectCount = (*above)->ObjectCount - before.Objects + changed.ObjectCount;
        (*above)->PointCount = (*above)->PointCount - before.Points + changed.PointCount;
        (*above)->Depth = std::max((*above)->Depth, ++depth);
    }
}

/// Refuses an object that makes more objects or points, or nests objects deeper, than the game takes from one scene or
/// template.
void RequireWithinBounds(const ObjectDefinition& object, const SourceLocation& where) {
    const std::string called = object.Name.empty() ? "an object" : fmt::format("\"{}\"", object.Name);
    if (object.ObjectCount > MostObjects)
        where.Fail(fmt::format("{} makes more than {} objects", called, MostObjects));
    if (object.PointCount > MostScenePoints)
        where.Fail(fmt::format("{} gives its outlines and paths more than {} points", called, MostScenePoints));
    if (object.Depth > DeepestObjects)
        where.Fail(fmt::format("{} nests objects more than {} deep", called, DeepestObjects));
}

void SetOwnAttribute(ObjectDefinition& object, const DataAttribute& attribute) {
    if (attribute.Name == "position")
        object.Position = attribute.As<Vec2>(WorldOffset);
    else if (attribute.Name == "rotation")
        object.Rotation = attribute.As<float>(TurnInDegrees);
    else if (attribute.Name == "scale")
        object.Scale = attribute.As<Vec2>(ScaleFactor);
    else if (attribute.Name == "active")
        object.IsActive = attribute.As<bool>();
    else if (attribute.Name == "tag")
        object.Tag = attribute.Value;
    else if (attribute.Name == "layer")
        object.ObjectLayer = attribute.As<Layer>();
    else
        attribute.Where.Fail(fmt::format("an object has no attribute \"{}\"", attribute.Name));
}

/// "Child.Grandchild.Component.Field", or "Child.position": an object's own attributes are in lower case.
void ApplyShorthand(ObjectDefinition& object, DataAttribute attribute) {
    const std::string fullName = attribute.Name;
    const std::vector<std::string_view> steps = Split(fullName, "./");
    if (steps.size() < 2) {
        SetOwnAttribute(object, attribute);
        return;
    }
    attribute.Name = steps.back();
    const std::span path = std::span(steps).first(steps.size() - 1);
    if (attribute.Name != "enabled" && attribute.Name[0] >= 'a' && attribute.Name[0] <= 'z') {
        SetOwnAttribute(Descend(object, path, attribute.Where), attribute);
        return;
    }
    // The objects from this one down to the parent of the owner.
    std::vector<ObjectDefinition*> above;
    ObjectDefinition& owner = Descend(object, path.first(path.size() - 1), attribute.Where, &above);
    const Made before = MadeBy(owner);
    SetField(owner, ComponentOf(owner, path.back(), 0, attribute.Where), attribute);
    Regrow(above, owner, before);
}

/// A child named as one of the template's (the first `inherited`) extends it, or with a template of its own replaces
/// it.
void ApplyChild(ObjectDefinition& object, const DataNode& element, std::size_t inherited) {
    const std::string name = element.Get("name", "");
    // The objects from this one down to the parent of the child.
    std::vector<ObjectDefinition*> path;
    ObjectDefinition* existing = name.find('/') == std::string::npos
                                     ? FindChild(object, name, inherited)
                                     : &Descend(object, Split(name, "/"), element.Where, &path);
    if (path.empty())
        path.push_back(&object);
    if (!existing) {
        object.Children.push_back(ObjectDefinition::Read(element));
        Regrow(path, object.Children.back(), {});
        return;
    }
    const Made before = MadeBy(*existing);
    if (element.Has("template")) {
        const std::string kept = existing->Name;
        const int depth = existing->Depth;
        *existing = ObjectDefinition::Read(element);
        existing->Name = kept;
        existing->Depth = std::max(existing->Depth, depth);
    } else {
        Extend(*existing, element);
    }
    Regrow(path, *existing, before);
}

void Extend(ObjectDefinition& object, const DataNode& element) {
    const std::size_t inherited = object.Children.size();
    std::vector<std::string_view> seen;
    for (const DataNode& child : element.Children) {
        if (child.Name == "Object") {
            ApplyChild(object, child, inherited);
            RequireWithinBounds(object, child.Where);
            continue;
        }
        const auto occurrence = static_cast<int>(std::count(seen.begin(), seen.end(), child.Name));
        seen.push_back(child.Name);
        ComponentDefinition& component = ComponentOf(object, child.Name, occurrence, child.Where);
        for (const DataAttribute& attribute : child.Attributes)
            SetField(object, component, attribute);
        component.Fields.Children.insert(component.Fields.Children.end(), child.Children.begin(), child.Children.end());
    }
    for (const DataAttribute& attribute : element.Attributes)
        if (attribute.Name != "name" && attribute.Name != "template")
            ApplyShorthand(object, attribute);
    // Its own components, and those below it that it changes, may have been given points.
    RequireWithinBounds(object, element.Where);
}

} // namespace

ObjectDefinition ObjectDefinition::Read(const DataNode& element) {
    // Each object within another, and each template within that, is a step of recursion: what nests deeper than a tree
    // within the bounds can is refused before it is read, and the stack with it.
    static thread_local int reading = 0;
    if (reading >= DeepestObjects + DeepestTemplates)
        element.Fail(fmt::format("objects are nested more than {} deep", DeepestObjects));
    ++reading;
    const ScopeExit done([] { --reading; });
    element.RequireName("Object");
    ObjectDefinition object;
    if (const DataAttribute* name = element.FindAttribute("template"))
        object = element.Where.Blame("template", [&] { return *Service<SceneLibrary>().GetTemplate(name->Value); });
    object.Name = element.Get("name", object.Name);
    Extend(object, element);
    return object;
}

SceneDefinition SceneDefinition::Read(const DataNode& element) {
    element.RequireName("Scene");
    element.AllowOnly({"persistent"});
    SceneDefinition scene{.IsPersistent = element.Get("persistent", false), .Where = element.Where};
    std::size_t objects = 0;
    std::size_t points = 0;
    for (const DataNode& child : element.Children) {
        const ObjectDefinition& object = scene.Objects.emplace_back(ObjectDefinition::Read(child));
        if ((objects += object.ObjectCount) > MostObjects)
            child.Fail(fmt::format("the scene makes more than {} objects", MostObjects));
        if ((points += object.PointCount) > MostScenePoints)
            child.Fail(fmt::format("the scene gives its outlines and paths more than {} points", MostScenePoints));
    }
    return scene;
}

} // namespace zephyrant
