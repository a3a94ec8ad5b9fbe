/*
 * Demangles the name that the compiler gives a type and drops the project's and anonymous
 * namespaces wherever they occur, template arguments included.
 */
#include "platform/base/TypeName.h"

#include "platform/base/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zephyrant {

std::string TypeName(std::type_index type) {
    // The result is allocated with malloc, hence std::free, and null on failure.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    return Replace(Replace(name, "zephyrant::", ""), "(anonymous namespace)::", "");
}

} // namespace zephyrant
