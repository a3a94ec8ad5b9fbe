#pragma once

#include "kits/mvvm/SerializerStream.h"

#include <type_traits>

namespace zephyrant {

// A view model lists its stored properties once, and whatever goes through them one by one reads that table:
//
//     static void Describe(auto& type) { type.Field("Level", &Hero::Level); }
//
// The table holds the class's own properties, not those of its base.

/// Calls `visit(name, memberPointer)` for each entry of T's table.
template <class T, class Visitor>
void ForEachField(Visitor visit) {
    struct {
        Visitor& Field;
    } type{visit};
    T::Describe(type);
}

namespace detail {

template <class Property>
bool IsStored(const Property&, const SerializerStream& stream) {
    return stream.IsDeep() || !std::is_convertible_v<typename Property::Value, std::shared_ptr<ViewModel>>;
}

} // namespace detail

template <class T>
void WriteProperties(const T& record, SerializerStream& stream) {
    ForEachField<T>([&](std::string_view name, auto member) {
        if (detail::IsStored(record.*member, stream))
            stream.Write(name, (record.*member)());
    });
}

template <class T>
void ReadProperties(T& record, const SerializerStream& stream) {
    ForEachField<T>([&]<class Property, class Owner>(std::string_view name, Property Owner::*member) {
        if (detail::IsStored(record.*member, stream))
            record.*member = stream.Read<typename Property::Value>(name);
    });
}

/// Assigns each property of the table in turn, so the target's subscribers hear of every one.
template <class T>
void CopyProperties(T& target, const T& source) {
    ForEachField<T>([&](std::string_view, auto member) { target.*member = (source.*member)(); });
}

} // namespace zephyrant
