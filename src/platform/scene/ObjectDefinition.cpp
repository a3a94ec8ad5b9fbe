#include "platform/scene/ObjectDefinition.h"

#include "platform/scene/FieldValue.h"
#include "platform/scene/SceneLibrary.h"

namespace zephyrant {

namespace {

void Extend(ObjectDefinition& object, const DataNode& element);

void SetField(ComponentDefinition& component, DataAttribute attribute) {
    if (attribute.Name == "enabled") {
        component.IsEnabled = attribute.As<bool>();
        return;
    }
    const FieldInfo* field = component.Type->FindField(attribute.Name);
    if (!field || !field->Operations->Accumulates)
        std::erase_if(component.Fields.Attributes,
                      [&](const DataAttribute& old) { return old.Name == attribute.Name; });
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
                          const SourceLocation& where) {
    if (names.empty())
        return object;
    ObjectDefinition* child = FindChild(object, names.front(), object.Children.size());
    if (!child)
        where.Fail(fmt::format("\"{}\" has no child \"{}\"", object.Name, names.front()));
    return Descend(*child, names.subspan(1), where);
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
    ObjectDefinition& owner = Descend(object, path.first(path.size() - 1), attribute.Where);
    SetField(ComponentOf(owner, path.back(), 0, attribute.Where), attribute);
}

/// A child named as one of the template's (the first `inherited`) extends it, or with a template of its own replaces
/// it.
void ApplyChild(ObjectDefinition& object, const DataNode& element, std::size_t inherited) {
    const std::string name = element.Get("name", "");
    ObjectDefinition* existing = name.find('/') == std::string::npos
                                     ? FindChild(object, name, inherited)
                                     : &Descend(object, Split(name, "/"), element.Where);
    if (!existing) {
        object.Children.push_back(ObjectDefinition::Read(element));
    } else if (element.Has("template")) {
        const std::string kept = existing->Name;
        *existing = ObjectDefinition::Read(element);
        existing->Name = kept;
    } else {
        Extend(*existing, element);
    }
}

void Extend(ObjectDefinition& object, const DataNode& element) {
    const std::size_t inherited = object.Children.size();
    std::vector<std::string_view> seen;
    for (const DataNode& child : element.Children) {
        if (child.Name == "Object") {
            ApplyChild(object, child, inherited);
            continue;
        }
        const auto occurrence = static_cast<int>(std::count(seen.begin(), seen.end(), child.Name));
        seen.push_back(child.Name);
        ComponentDefinition& component = ComponentOf(object, child.Name, occurrence, child.Where);
        for (const DataAttribute& attribute : child.Attributes)
            SetField(component, attribute);
        component.Fields.Children.insert(component.Fields.Children.end(), child.Children.begin(), child.Children.end());
    }
    for (const DataAttribute& attribute : element.Attributes)
        if (attribute.Name != "name" && attribute.Name != "template")
            ApplyShorthand(object, attribute);
}

} // namespace

ObjectDefinition ObjectDefinition::Read(const DataNode& element) {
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
    for (const DataNode& child : element.Children)
        scene.Objects.push_back(ObjectDefinition::Read(child));
    return scene;
}

} // namespace zephyrant
