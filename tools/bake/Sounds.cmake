# Bakes each recipe file of data/sounds on its own, so that an edit costs one file.
find_program(SOX sox REQUIRED)

file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sounds/*.cpp)
add_executable(bake_sounds ${sources})
target_include_directories(bake_sounds PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bake_sounds PRIVATE fmt::fmt)
# Optimised in every configuration, like the art baker; unlike it, it keeps the sanitizers of a sanitized build, since it
# links no library that keeps them from working and its tests are what check it.
target_compile_options(bake_sounds PRIVATE -O2)

set(instruments ${PROJECT_SOURCE_DIR}/data/sounds/Instruments.sox)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/sounds/*.sox)
list(REMOVE_ITEM recipes ${instruments})

set(baked_lists "")
foreach(recipe IN LISTS recipes)
    cmake_path(RELATIVE_PATH recipe BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/data OUTPUT_VARIABLE name)
    set(baked_list ${PROJECT_BINARY_DIR}/baked/${name}.list)
    add_custom_command(OUTPUT ${baked_list}
        COMMAND bake_sounds ${instruments} ${recipe} ${ZEPHYRANT_DATA_DIR}/audio ${baked_list}
        DEPENDS bake_sounds ${instruments} ${recipe}
        COMMENT "Baking ${name}" VERBATIM)
    list(APPEND baked_lists ${baked_list})
endforeach()
add_custom_target(sounds DEPENDS ${baked_lists})
add_dependencies(data sounds)
