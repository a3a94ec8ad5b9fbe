#pragma once

#include "platform/base/TypeName.h"
#include "platform/scene/FieldValue.h"

namespace zephyrant {

/// What a type's `Describe` is called with to list its fields and operations. `Describe` is a template so that it
/// costs nothing where the header is only included:
///
///     static void Describe(auto& type) {
///         KernelComponent::Describe(type);
///         type.Field("ChestLevel", &Chest::ChestLevel).Within(NotNegative);
///         type.Operation("Open", &Chest::Open);
///     }
///
/// Names must be string literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    template <class Value, class Owner>
    FieldInfo& Field(std::string_view name, Value Owner::*member) {
        return Add<Value>(
            name, [member = static_cast<Value T::*>(member)](void* owner, bool, const FieldInfo::Visitor& visit) {
                visit(&(static_cast<T*>(owner)->*member));
            });
    }

    /// A field behind a getter and a setter.
    template <class Getter, class Setter>
    FieldInfo& Property(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = Add<Value>(name, [get, set](void* owner, bool writes, const FieldInfo::Visitor& visit) {
            Value value = std::invoke(get, *static_cast<T*>(owner));
            visit(&value);
            if (writes)
                std::invoke(set, *static_cast<T*>(owner), std::move(value));
        });
        field.IsProperty = true;
        return field;
    }

    /// A member function with at most one argument. One that returns a Routine is started.
    template <class Result, class Owner, class... Parameter>
    void Operation(std::string_view name, Result (Owner::*function)(Parameter...)) {
        AddOperation<Parameter...>(name, function);
    }

    template <class Result, class Owner, class... Parameter>
    void Operation(std::string_view name, Result (Owner::*function)(Parameter...) const) {
        AddOperation<Parameter...>(name, function);
    }

    template <class Result, class... Parameter>
    void Operation(std::string_view name, Result (*function)(Parameter...)) {
        AddOperation<Parameter...>(name, [function](T&, Parameter... argument) { return function(argument...); });
    }

    /// Metadata of the type itself, for tools.
    void With(std::any metadata) { type_.Metadata.push_back(std::move(metadata)); }

private:
    template <class Value>
    FieldInfo& Add(std::string_view name, decltype(FieldInfo::Access) access) {
        return type_.Fields.emplace_back(FieldInfo{name, typeid(Value), &ValueOperationsOf<Value>, std::move(access)});
    }

    template <class... Parameter>
    void AddOperation(std::string_view name, auto function) {
        static_assert(sizeof...(Parameter) <= 1, "an operation takes at most one argument");
        OperationInfo operation{
            name, typeid(void), nullptr, [function](void* owner, [[maybe_unused]] const std::any& argument) {
                T& self = *static_cast<T*>(owner);
                if constexpr (std::same_as<std::invoke_result_t<decltype(function), T&, Parameter...>, Routine>)
                    self.StartRoutine(std::invoke(function, self, Carried<Parameter>::Unpack(argument)...));
                else
                    std::invoke(function, self, Carried<Parameter>::Unpack(argument)...);
            }};
        (DescribeParameter<typename Carried<Parameter>::Type>(operation), ...);
        type_.Operations.push_back(std::move(operation));
    }

    template <class Value>
    static void DescribeParameter(OperationInfo& operation) {
        operation.Parameter = typeid(Value);
        if constexpr (ParsableField<Value>) {
            operation.ParseArgument = [](std::string_view text, const FieldContext& context) {
                Value value{};
                FieldValue<Value>::Parse(value, text, context);
                return std::any(std::move(value));
            };
        }
    }

    TypeInfo& type_;
};

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo type{TypeName(typeid(T)), typeid(T)};
    if constexpr (std::is_enum_v<T>) {
        type.IsEnumeration = true;
        type.DefaultValue = T{};
    } else {
        TypeBuilder<T> builder(type);
        T::Describe(builder);
    }
    return type;
}

/// The table of a record that is no component, or of an enumeration, which has no members.
template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo type = BuildTypeInfo<T>();
    return type;
}

/// Fills a record from an element; its object paths start at `pathsFrom`. Throws DataError.
template <Described T>
void ReadFields(T& record, const DataNode& node, SceneObject* pathsFrom = nullptr) {
    TypeInfoOf<T>().Read(&record, node, {pathsFrom});
}

template <std::derived_from<Component> T>
bool RegisterComponent() {
    TypeInfo type = BuildTypeInfo<T>();
    type.CreateComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.Hooks = FrameHooks::Of<T>();
    return ComponentTypes::Register(std::move(type));
}

} // namespace zephyrant

/// In a component's source file: lets scene data place the component by its class name.
#define ZEPHYRANT_COMPONENT(Type) [[maybe_unused]] static const bool Is##Type##Registered = RegisterComponent<Type>()
