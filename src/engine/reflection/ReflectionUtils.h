#pragma once

#include "platform/scene/TypeInfo.h"

namespace zephyrant {

/// A named set of type descriptors.
struct CodeModule {
    /// The simple name, a comma and whatever qualifies it: "QuillonEditor, Version=1.2.0".
    std::string FullName;
    std::vector<const TypeInfo*> Types;
};

/// Finds type descriptors and their members by name, and remembers what it found.
class ReflectionUtils {
public:
    /// A type's members by name. Building it throws when two fields, or two properties, share a name.
    struct TypeInformation {
        explicit TypeInformation(const TypeInfo& type);

        std::map<std::string_view, const OperationInfo*> Methods;
        std::map<std::string_view, const FieldInfo*> Fields;
        std::map<std::string_view, const FieldInfo*> Properties;
    };

    /// The modules searched: all component types and, inside the editor, the editor's. A tool may add its own.
    static std::vector<CodeModule>& Modules();

    /// Tries the name as it stands in every module, and then inside a namespace named like the module.
    static const TypeInfo* FindType(std::string_view name);
    /// Null for any failure.
    static const FieldInfo* GetCachedProperty(const TypeInfo* type, std::string_view name);
};

} // namespace zephyrant
