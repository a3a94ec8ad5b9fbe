#pragma once

#include "engine/extensions/StringParseUtils.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

/// What the readers of the enemy, item and quest catalogues have in common.
namespace Catalogue {

/// The registry's text of that key as a document. Throws DataError, with the catalogue's name and the line.
DataNode Load(std::string_view name);

/// Visits an element and all below it, in document order.
void ForEachElement(const DataNode& element, const std::function<void(const DataNode&)>& visit);

/// Leaves `value` as it is when the attribute is absent or unreadable. Only a malformed vector throws DataError.
template <class T>
void Read(const DataNode& element, std::string_view name, T& value) {
    const DataAttribute* attribute = element.FindAttribute(name);
    if (!attribute)
        return;
    if constexpr (std::is_same_v<T, std::string>)
        value = attribute->Value;
    else
        value = element.Where.Blame(name, [&] { return StringParseUtils::ParseOrDefault(attribute->Value, value); });
}

} // namespace Catalogue

} // namespace zephyrant
