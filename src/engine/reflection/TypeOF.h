#pragma once

#include <string_view>
#include <typeinfo>

namespace zephyrant {

/// The commonly used types by short names, among them one named after each kind of resource.
namespace TypeOF {

/// Null unless a type has exactly that name.
const std::type_info* Find(std::string_view name);

} // namespace TypeOF

} // namespace zephyrant
