#pragma once

#include "platform/scene/TypeInfo.h"

#include <map>

namespace zephyrant {

/// A free function that reads as a member of its first parameter's type.
struct ExtensionMethod {
    template <class Result, class Subject, class... Rest>
    ExtensionMethod(std::string_view name, Result (*function)(Subject, Rest...))
        : Name(name), Extends(typeid(Subject)), Function(function) {}

    std::string_view Name;
    std::type_index Extends;
    /// The pointer to the function.
    std::any Function;
};

/// A named set of type descriptors.
struct CodeModule {
    /// The simple name, a comma and whatever qualifies it: "QuillonEditor, Version=1.2.0".
    std::string FullName;
    std::vector<const TypeInfo*> Types;
    std::vector<ExtensionMethod> ExtensionMethods;
};

/// Finds type descriptors and their members by name, and remembers what it found.
class ReflectionUtils {
public:
    /// A type's members by name. Building it throws when two fields, or two properties, share a name.
    struct TypeInformation {
        explicit TypeInformation(const TypeInfo& type);

        const TypeInfo* Type;
        /// An enumeration; or a number, a truth value, a character, a text or a point in time, or a list of one of
        /// these.
        bool IsBuiltin = false;
        /// Empty for a record or component: those are held by reference.
        std::any DefaultValue;
        /// Those of every module that extend exactly this type, not a base of it.
        std::vector<ExtensionMethod> ExtensionMethods;
        std::map<std::string_view, const OperationInfo*> Methods;
        std::map<std::string_view, const FieldInfo*> Fields;
        std::map<std::string_view, const FieldInfo*> Properties;
        /// Made empty, for a tool to note which kinds of metadata the type carries.
        std::map<std::type_index, bool> Decorators;
    };

    /// The modules searched: all component types, the library's enumerations and extensions and, inside the editor,
    /// the editor's. A tool may add its own.
    static std::vector<CodeModule>& Modules();

    /// Tries the name as it stands in every module, and then inside a namespace named like the module.
    static const TypeInfo* FindType(std::string_view name);
    /// Built at the first call that does not throw, and kept.
    static const TypeInformation& CacheTypeIfNot(const TypeInfo& type);
    /// Null for any failure.
    static const FieldInfo* GetCachedProperty(const TypeInfo* type, std::string_view name);
};

} // namespace zephyrant
