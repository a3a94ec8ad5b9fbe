#pragma once

#include "kits/mvvm/FieldTable.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zephyrant {

// The JSON text of a plain record: the fields that its `Describe` lists, in that order.

template <class Record>
std::string Serialize(const Record& record) {
    SerializerStream stream;
    ForEachField<Record>([&](std::string_view key, auto field) { stream.Write(key, record.*field); });
    return stream.Text();
}

/// A missing key leaves its field as it is, but makes an enumeration its first member. Throws SerializationError.
template <class Record>
void Deserialize(Record& record, std::string_view text) {
    const auto stream = SerializerStream::FromText(text);
    ForEachField<Record>([&]<class Value, class Owner>(std::string_view key, Value Owner::*field) {
        if (std::is_enum_v<Value> || stream.Has(key))
            record.*field = stream.Read<Value>(key);
    });
}

} // namespace zephyrant
