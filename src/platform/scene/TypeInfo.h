#pragma once

#include "platform/base/DataLimits.h"
#include "platform/base/DataNode.h"
#include "platform/scene/Component.h"

#include <any>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace zephyrant {

/// While a live object is copied: each object and component of the original, with its counterpart in the copy.
class Counterparts {
public:
    void Add(SceneObject& original, SceneObject& copy);
    void Add(Component& original, Component& copy);

    /// The copy's counterpart of what is within the original; anything else, null included, is itself.
    SceneObject* Of(SceneObject* original) const;
    Component* Of(Component* original) const;
    /// The object of the original whose counterpart `copy` is.
    SceneObject& OriginalOf(SceneObject& copy) const;

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
    std::unordered_map<const SceneObject*, SceneObject*> originals_;
};

/// Where a field is being read.
struct FieldContext {
    /// The object from which paths start; null outside a scene.
    SceneObject* Owner = nullptr;
    SourceLocation Where;
    /// Set while a copy of a live object reads its original's data: paths then start at the owner's original, and
    /// what they reach within the original stands for its counterpart.
    const Counterparts* Copying = nullptr;

    /// The object at a path: "Child", "../Sibling", "." or "/Root/Child". Throws when there is none, unless a copy is
    /// being read: what its original's data names may have gone since, and is then null.
    SceneObject* Resolve(std::string_view path) const;
};

/// What can be done with a value of one type without knowing the type. What the type cannot do is null.
struct ValueOperations {
    void (*Parse)(void* value, std::string_view text, const FieldContext&) = nullptr;
    void (*ReadElement)(void* value, const DataNode&, const FieldContext&) = nullptr;
    std::any (*Copy)(const void* value) = nullptr;
    void (*Assign)(void* value, const std::any& from) = nullptr;
    /// Points what the value refers to within a copied original at its counterpart in the copy.
    void (*Remap)(void* value, const Counterparts&) = nullptr;
    /// Whether each number of the value lies in the range; null for a value that holds no numbers.
    bool (*IsWithin)(const void* value, const NumberRange&) = nullptr;
    /// Parsing adds to the value rather than replacing it.
    bool Accumulates = false;
};

struct FieldInfo {
    using Visitor = std::function<void(void* value)>;

    std::string_view Name;
    std::type_index Type;
    const ValueOperations* Operations;
    /// Shows the visitor the field's value within its owner, and keeps its changes if `writes` is set.
    std::function<void(void* owner, bool writes, const Visitor&)> Access;
    /// Described by a getter and a setter.
    bool IsProperty = false;
    /// What its numbers can be, for a field of numbers: data that gives another is refused where it is read.
    NumberRange Range = AnyNumber;
    /// For tools.
    std::vector<std::any> Metadata;

    std::any Get(void* owner) const;
    void Set(void* owner, const std::any& value) const;

    /// Declares the numbers that the field can use. Throws std::logic_error for a field that holds no numbers.
    FieldInfo& Within(const NumberRange& range);

    FieldInfo& With(std::any metadata) {
        Metadata.push_back(std::move(metadata));
        return *this;
    }
};

/// A member function that scene data can call by name.
struct OperationInfo {
    std::string_view Name;
    /// `void` when it takes no argument.
    std::type_index Parameter;
    /// Null when the argument cannot be written as text.
    std::any (*ParseArgument)(std::string_view text, const FieldContext&);
    std::function<void(void* owner, const std::any& argument)> Invoke;
};

/// A type's table of fields and operations, as its `Describe` lists them. An "owner" is the address of the whole
/// object: for a component, `dynamic_cast<void*>(&component)`.
struct TypeInfo {
    std::string Name;
    std::type_index Type;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    std::vector<std::any> Metadata;
    bool IsEnumeration = false;
    /// What a value of the type holds when nothing has been given to it, where that is a value: for an enumeration,
    /// its 0. Empty for a record or component, which is held by reference.
    std::any DefaultValue;
    /// Null for a record that is no component.
    std::unique_ptr<Component> (*CreateComponent)() = nullptr;
    FrameHooks Hooks;

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Sets fields from an element's attributes and then from its child elements, following paths as `paths` says.
    /// Throws DataError.
    void Read(void* owner, const DataNode& node, const FieldContext& paths) const;
};

/// Every type with a ZEPHYRANT_COMPONENT line. Complete before `main` runs and never changed after.
namespace ComponentTypes {

const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index type);
/// In order of name.
std::vector<const TypeInfo*> All();
bool Register(TypeInfo type);

} // namespace ComponentTypes

} // namespace zephyrant
