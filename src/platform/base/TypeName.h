#pragma once

#include <string>
#include <typeindex>

namespace zephyrant {

/// The type's name as written in the source, without this project's namespace.
std::string TypeName(std::type_index type);

} // namespace zephyrant
