#pragma once

#include "kits/mvvm/FieldTable.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace zephyrant {

// The JSON text of a plain record: the fields that its `Describe` lists, in that order. A field may be a plain value or
// an observable property, which is stored as its value.

namespace detail {

template <class Field>
concept PropertyField = requires(const Field& field) {
    typename Field::Value;
    { field() } -> std::convertible_to<const typename Field::Value&>;
};

template <class Field>
struct StoredValue {
    using Type = Field;
};

template <PropertyField Field>
struct StoredValue<Field> {
    using Type = typename Field::Value;
};

template <class Field>
const auto& ValueOf(const Field& field) {
    if constexpr (PropertyField<Field>)
        return field();
    else
        return field;
}

} // namespace detail

template <class Record>
std::string Serialize(const Record& record) {
    SerializerStream stream;
    ForEachField<Record>([&](std::string_view key, auto field) { stream.Write(key, detail::ValueOf(record.*field)); });
    return stream.Text();
}

/// A missing key leaves its field as it is, but makes an enumeration its first member. Throws SerializationError.
template <class Record>
void Deserialize(Record& record, std::string_view text) {
    const auto stream = SerializerStream::FromText(text);
    ForEachField<Record>([&]<class Field, class Owner>(std::string_view key, Field Owner::*field) {
        using Value = typename detail::StoredValue<Field>::Type;
        if (std::is_enum_v<Value> || stream.Has(key))
            record.*field = stream.Read<Value>(key);
    });
}

} // namespace zephyrant
