#pragma once

#include "platform/base/DataNode.h"

namespace zephyrant {

/// What the readers of the enemy, item and quest catalogues have in common.
namespace Catalogue {

/// The registry's text of that key as a document. Throws DataError, with the catalogue's name and the line.
DataNode Load(std::string_view name);

/// Visits an element and all below it, in document order.
void ForEachElement(const DataNode& element, const std::function<void(const DataNode&)>& visit);

/// Leaves `value` as it is when the attribute is absent. Throws DataError, with the line and the attribute, for one
/// that is not a value of its type (a vector has all three numbers) or, for numbers, lies outside `range`.
template <class T>
void Read(const DataNode& element, std::string_view name, T& value, const NumberRange& range = AnyNumber) {
    const DataAttribute* attribute = element.FindAttribute(name);
    if (!attribute)
        return;
    if constexpr (std::same_as<T, Vec3>)
        element.Where.Blame(name, [&] {
            if (Split(attribute->Value, ",").size() != 3)
                ThrowMalformed(attribute->Value, "three numbers");
        });
    if constexpr (NumericField<T>)
        value = attribute->As<T>(range);
    else
        value = attribute->As<T>();
}

} // namespace Catalogue

} // namespace zephyrant
