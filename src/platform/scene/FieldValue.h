/*
 * Turns the C++ type of a field into a table of type-erased functions, so that code holding only a
 * void* can parse, copy, check and remap it. FieldValue<T> supplies the typed half, and its vector
 * form hands each element on to the FieldValue of the element's type. The concepts ask which of
 * these functions compile for T, and MakeValueOperations fills in just the matching entries.
 * Handles are resolved through the FieldContext while they are read, whereas Remap redirects ones
 * already set to their counterparts.
 */
#pragma once

#include "platform/base/DataLimits.h"
#include "platform/scene/SceneAction.h"

namespace zephyrant {

template <class T>
class TypeBuilder;

template <class T>
const TypeInfo& TypeInfoOf();

/// A record that lists its fields.
template <class T>
concept Described = requires(TypeBuilder<T>& type) {
    T::Describe(type);
};

/// How a field of type T is read: `Parse` from an attribute, `ReadElement` from a child element named as the field.
///
///     whatever ValueText parses        attribute
///     Handle<T>, vector of them        attribute: paths to objects (with a component T); "" is none
///     Event<>, Event<T>                attribute "target:Call(value); ...", or an element for each action
///     a record with Describe           element; a vector of them, an element each
///     `static T Read(const DataNode&)` likewise, and it may take a `const FieldContext&` too
template <class T>
struct FieldValue {
    static void Parse(T& value, std::string_view text, const FieldContext&) requires Parsable<T> {
        value = ParseValue<T>(text);
    }

    static constexpr bool ReadsItself = requires(const DataNode& node) { T::Read(node); };
    static constexpr bool ReadsItselfInContext = requires(const DataNode& node, const FieldContext& context) {
        T::Read(node, context);
    };

    // A type that qualifies in several ways is read by the first that fits: Read with the context,
    // then plain Read, then its description.
    static void ReadElement(T& value, const DataNode& node,
                            const FieldContext& context) requires(ReadsItself || ReadsItselfInContext || Described<T>) {
        if constexpr (ReadsItselfInContext)
            value = T::Read(node, context);
        else if constexpr (ReadsItself)
            value = T::Read(node);
        else
            TypeInfoOf<T>().Read(&value, node, context);
    }
};

template <class T>
concept ParsableField = requires(T& value, const FieldContext& context) {
    // Never evaluated, so no empty text is parsed: it only asks whether such a call compiles.
    FieldValue<T>::Parse(value, std::string_view(), context);
};

template <class T>
concept ElementField = requires(T& value, const DataNode& node, const FieldContext& context) {
    FieldValue<T>::ReadElement(value, node, context);
};

template <class T>
struct FieldValue<Handle<T>> {
    // An empty path gives a null handle, as does one for which Resolve finds nothing. While
    // copying, whatever pointer GetComponent gives is stored, null included; otherwise
    // RequireComponent has to yield a reference.
    static void Parse(Handle<T>& value, std::string_view path, const FieldContext& context) {
        SceneObject* found = path.empty() ? nullptr : context.Resolve(path);
        if (!found)
            value = nullptr;
        else if constexpr (std::same_as<T, SceneObject>)
            value = found;
        else
            value = context.Copying ? found->GetComponent<T>() : &found->RequireComponent<T>();
    }

    // For a T derived from Component the static_cast relies on the counterpart being a T as well.
    // Any other T, such as an interface that a component implements, is cast across to Component
    // for the lookup and then back, which gives null when the counterpart is not a T.
    static void Remap(Handle<T>& value, const Counterparts& counterparts) {
        if constexpr (std::same_as<T, SceneObject>)
            value = counterparts.Of(value.Get());
        else if constexpr (std::derived_from<T, Component>)
            value = static_cast<T*>(counterparts.Of(value.Get()));
        else
            value = dynamic_cast<T*>(counterparts.Of(dynamic_cast<Component*>(value.Get())));
    }
};

template <class T>
concept RemappedField = requires(T& value, const Counterparts& counterparts) {
    FieldValue<T>::Remap(value, counterparts);
};

template <class T>
struct FieldValue<std::vector<T>> {
    // Replaces what the list held. If a piece throws, those parsed before it stay in the list.
    static void Parse(std::vector<T>& list, std::string_view text,
                      const FieldContext& context) requires ParsableField<T> {
        list.clear();
        for (const std::string_view piece : Split(text, ";")) {
            // A local also works for std::vector<bool>, whose elements cannot be bound to a bool&.
            T value{};
            FieldValue<T>::Parse(value, piece, context);
            list.push_back(std::move(value));
        }
    }

    // Appends, so each element read adds one entry and keeps the earlier ones. The entry joins the
    // list before it is read, and stays there if reading throws.
    static void ReadElement(std::vector<T>& list, const DataNode& node,
                            const FieldContext& context) requires ElementField<T> {
        FieldValue<T>::ReadElement(list.emplace_back(), node, context);
    }

    static void Remap(std::vector<T>& list, const Counterparts& counterparts) requires RemappedField<T> {
        for (T& value : list)
            FieldValue<T>::Remap(value, counterparts);
    }
};

/// How an argument travels in a std::any: a changeable reference as a pointer, anything else as a copy.
template <class Parameter>
struct Carried {
    // For example, int& travels as an int*, int and const int& as an int, and std::string_view as
    // a std::string that owns its characters.
    static constexpr bool IsPointer =
        std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;
    using Type = std::conditional_t<
        IsPointer, std::remove_reference_t<Parameter>*,
        std::conditional_t<std::same_as<Parameter, std::string_view>, std::string, std::remove_cvref_t<Parameter>>>;

    // For a changeable reference the any holds the address of the caller's object, so it is good
    // only as long as that object lives.
    static std::any Pack(Parameter argument) {
        if constexpr (IsPointer)
            return &argument;
        else
            return Type(argument);
    }

    // Yields a reference either way; that to a copy points into `carried`, which must outlive its
    // use. If another type was packed, std::any_cast throws std::bad_any_cast.
    static decltype(auto) Unpack(const std::any& carried) {
        if constexpr (IsPointer)
            return *std::any_cast<Type>(carried);
        else
            return std::any_cast<const Type&>(carried);
    }
};

template <class... Argument>
requires(sizeof...(Argument) <= 1) struct FieldValue<Event<Argument...>> {
    // SetField keeps earlier attributes of the same name for such a field, so an extending object
    // adds its actions to those of its template.
    static constexpr bool Accumulates = true;

    static void Parse(Event<Argument...>& event, std::string_view text, const FieldContext& context) {
        for (const std::string_view piece : Split(text, ";"))
            Add(event, SceneAction::Request::Parse(piece), context);
    }

    static void ReadElement(Event<Argument...>& event, const DataNode& node, const FieldContext& context) {
        node.AllowOnly({"target", "call", "value"});
        Add(event, SceneAction::Request::Read(node), context);
    }

private:
    // The action is made once and copied into the subscription. For Event<> the packs expand to
    // nothing, so neither an argument type nor an argument is passed.
    static void Add(Event<Argument...>& event, const SceneAction::Request& request, const FieldContext& context) {
        const SceneAction action(request, context, typeid(typename Carried<Argument>::Type)...);
        event.Subscribe([action](Argument... argument) { action.Run(Carried<Argument>::Pack(argument)...); }).Detach();
    }
};

/// A vector claims to be copyable whatever it holds, and a record of ours is not worth copying through a std::any.
template <class T>
inline constexpr bool IsCopiedField = std::copyable<T>&& ParsableField<T>;

// Entries that T does not support keep their defaults: a Handle gets Parse and Remap, but no
// ReadElement. Each void* must point to a T, since static_cast does not check it.
template <class T>
constexpr ValueOperations MakeValueOperations() {
    static_assert(ParsableField<T> || ElementField<T>, "this type cannot be a field; see FieldValue");
    ValueOperations operations;
    if constexpr (ParsableField<T>)
        operations.Parse = [](void* value, std::string_view text, const FieldContext& context) {
            FieldValue<T>::Parse(*static_cast<T*>(value), text, context);
        };
    if constexpr (ElementField<T>)
        operations.ReadElement = [](void* value, const DataNode& node, const FieldContext& context) {
            FieldValue<T>::ReadElement(*static_cast<T*>(value), node, context);
        };
    if constexpr (IsCopiedField<T>) {
        operations.Copy = [](const void* value) { return std::any(*static_cast<const T*>(value)); };
        // Throws std::bad_any_cast unless `from` holds a T, as the result of Copy does.
        operations.Assign = [](void* value, const std::any& from) {
            *static_cast<T*>(value) = std::any_cast<const T&>(from);
        };
    }
    if constexpr (RemappedField<T>)
        operations.Remap = [](void* value, const Counterparts& counterparts) {
            FieldValue<T>::Remap(*static_cast<T*>(value), counterparts);
        };
    if constexpr (NumericField<T>)
        operations.IsWithin = [](const void* value, const NumberRange& range) {
            return NumbersOf<T>::AreWithin(*static_cast<const T*>(value), range);
        };
    // Asks only whether FieldValue<T> has a member of this name; its value plays no part.
    operations.Accumulates = requires {
        FieldValue<T>::Accumulates;
    };
    return operations;
}

template <class T>
inline constexpr ValueOperations ValueOperationsOf = MakeValueOperations<T>();

} // namespace zephyrant
