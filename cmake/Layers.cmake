# What every target shares: the header-only libraries and one precompiled header.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE fmt::fmt glm::glm)

set(ZEPHYRANT_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${ZEPHYRANT_PRECOMPILED_HEADERS})

# Hands an object library's objects to every executable above it, and gives it the precompiled header.
function(zephyrant_link_objects name)
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# zephyrant_layer(<name> FOLDERS <folder under src>... [ON <layer below>])
#
# A layer's include root holds links to its own folders only, so including upwards does not compile.
# It is an object library because component types register themselves, and a linker would drop them
# from an archive.
function(zephyrant_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ON" "FOLDERS")
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${layer_ON})
    zephyrant_link_objects(${name})
endfunction()
