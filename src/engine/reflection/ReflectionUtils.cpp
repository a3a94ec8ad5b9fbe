/*
 * Builds the list of modules and answers lookups of types and members by name. One
 * ReflectionCaches object, reached through Service, holds the shared state: the modules, the types
 * already found and the member tables already built. FindType goes from a name to a descriptor,
 * CacheTypeIfNot from a descriptor to a TypeInformation, which reads modules and defaults from the
 * same caches, and GetCachedProperty builds on that. A module added later counts only for names
 * not yet found and types whose members are not yet built.
 */
#include "engine/reflection/ReflectionUtils.h"

#include "BuildSettings.h"
#include "engine/editor/Editor.h"
#include "engine/editor/InspectorAttributes.h"
#include "engine/extensions/CollectionExtensions.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/host/Debugger.h"
#include "engine/pools/PoolManager.h"
#include "engine/resources/Res.h"
#include "engine/shell/Timer.h"
#include "engine/tween/CanvasGroupExtensions.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Interpolable.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace zephyrant {

namespace {

/// A descriptor that shows one member of the Editor as a property.
template <class Value>
TypeInfo EditorType(std::string name, std::string_view property, Value Editor::*member) {
    TypeInfo type{std::move(name), typeid(Editor)};
    TypeBuilder<Editor>(type).Property(property, member,
                                       [member](Editor& editor, Value value) { editor.*member = value; });
    return type;
}

// Each type given brings two entries: int has 0 under int and an empty list under
// std::vector<int>.
template <class... Scalar>
std::map<std::type_index, std::any> DefaultsWithLists() {
    return {{typeid(Scalar), Scalar{}}..., {typeid(std::vector<Scalar>), std::vector<Scalar>{}}...};
}

template <class... Enumeration>
std::vector<const TypeInfo*> Enumerations() {
    return {&TypeInfoOf<Enumeration>()...};
}

CodeModule Library() {
    return {"QuillonEngine",
            Enumerations<EaseTypes, InspectorButtonLocations, LogType, LoopTypes, MemberTypes, MessageTypes, Res,
                         RotationModes, Space, TimerType>(),
            {{"ToBool", &Extensions::ToBool},
             {"Despawn", &SceneObjectExtensions::Despawn},
             {"GetTemplate", &SceneObjectExtensions::GetTemplate},
             {"SetScaleX", &TransformExtensions::SetScaleX},
             {"TrueForAnyParent", &TransformExtensions::TrueForAnyParent},
             {"TrueForAllParent", &TransformExtensions::TrueForAllParent},
             {"DOFade", &CanvasGroupExtensions::DOFade},
             {"DOFadeIn", &CanvasGroupExtensions::DOFadeIn},
             {"DOFadeOut", &CanvasGroupExtensions::DOFadeOut}}};
}

// The editor's module points at the two Editor descriptors, which are members of this very object,
// so it must stay where it was made. Entries of a std::map keep their address as it grows, which
// lets CacheTypeIfNot hand out references.
struct ReflectionCaches {
    std::map<std::type_index, std::any> BuiltinDefaults =
        DefaultsWithLists<int, float, double, std::int16_t, std::int64_t, std::uint8_t, std::uint16_t, std::uint32_t,
                          std::uint64_t, bool, char, std::string, Clock::WallTimePoint>();
    TypeInfo EditorApplication = EditorType("EditorApplication", "timeSinceStartup", &Editor::TimeSinceStartup);
    TypeInfo EditorExtension = EditorType("QuillonEditor.QuillonEditor", "deltaTime", &Editor::DeltaTime);
    std::vector<CodeModule> Modules;
    StringMap<const TypeInfo*> Types;
    std::map<const TypeInfo*, ReflectionUtils::TypeInformation> Members;

    ReflectionCaches() {
        // Search takes the first match, so this order decides: a component type wins over a
        // library enumeration of the same name.
        Modules.push_back({fmt::format("Components, Version={}", BuildSettings::Version), ComponentTypes::All()});
        Modules.push_back(Library());
        if (Application::Current().IsEditor())
            Modules.push_back({"QuillonEditor", {&EditorApplication, &EditorExtension}});
    }
};

// With insideModuleNamespace, "QuillonEditor" becomes "QuillonEditor.QuillonEditor" in the
// editor's module, which is the name of EditorExtension.
const TypeInfo* Search(std::string_view name, bool insideModuleNamespace) {
    for (const CodeModule& module : ReflectionUtils::Modules()) {
        // Without a comma, as in the library's name, find gives npos and substr keeps the whole.
        const std::string simpleName = module.FullName.substr(0, module.FullName.find(','));
        const std::string wanted = insideModuleNamespace ? fmt::format("{}.{}", simpleName, name) : std::string(name);
        if (const auto found = std::ranges::find(module.Types, wanted, &TypeInfo::Name); found != module.Types.end())
            return *found;
    }
    return nullptr;
}

} // namespace

// The tables keep pointers into the descriptor's own lists, so the descriptor has to outlive them
// unchanged.
ReflectionUtils::TypeInformation::TypeInformation(const TypeInfo& type)
    : Type(&type), IsBuiltin(type.IsEnumeration), DefaultValue(type.DefaultValue) {
    const auto& builtins = Service<ReflectionCaches>().BuiltinDefaults;
    if (const auto found = builtins.find(type.Type); found != builtins.end()) {
        IsBuiltin = true;
        DefaultValue = found->second;
    }
    for (const CodeModule& module : Modules())
        for (const ExtensionMethod& method : module.ExtensionMethods)
            if (method.Extends == type.Type)
                ExtensionMethods.push_back(method);
    // Of several operations with one name, emplace keeps the first.
    for (const OperationInfo& method : type.Operations)
        Methods.emplace(method.Name, &method);
    for (const FieldInfo& field : type.Fields)
        if (!(field.IsProperty ? Properties : Fields).emplace(field.Name, &field).second)
            throw std::invalid_argument(fmt::format("{} has two members named {}", type.Name, field.Name));
}

std::vector<CodeModule>& ReflectionUtils::Modules() {
    return Service<ReflectionCaches>().Modules;
}

const TypeInfo* ReflectionUtils::FindType(std::string_view name) {
    auto& cache = Service<ReflectionCaches>().Types;
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;
    // Only a malformed name is logged; a well-formed one that no module knows gives null quietly.
    if (name.empty() || name.find(',') != std::string_view::npos) {
        Log::Error("Reflection Utils : Can't find the type ({0})\n {1}", name, "The name is malformed.");
        return nullptr;
    }
    // Only a hit is stored, so a name that failed is searched for again at the next call.
    for (const bool insideModuleNamespace : {false, true})
        if (const TypeInfo* type = Search(name, insideModuleNamespace))
            return cache[std::string(name)] = type;
    return nullptr;
}

const ReflectionUtils::TypeInformation& ReflectionUtils::CacheTypeIfNot(const TypeInfo& type) {
    return Service<ReflectionCaches>().Members.try_emplace(&type, type).first->second;
}

const FieldInfo* ReflectionUtils::GetCachedProperty(const TypeInfo* type, std::string_view name) {
    if (!type)
        return nullptr;
    // Two members with one name make TypeInformation throw, which ends here as null. The name of a
    // plain field gives null too, since only Properties is searched.
    try {
        const auto& properties = CacheTypeIfNot(*type).Properties;
        const auto found = properties.find(name);
        return found == properties.end() ? nullptr : found->second;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace zephyrant
