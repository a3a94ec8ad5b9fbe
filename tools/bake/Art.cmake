# Bakes the SVG sheets into atlas pages, and puts the fonts beside them.
pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libzstd)
file(GLOB art_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.cpp)
add_executable(bake_art ${art_sources})
target_include_directories(bake_art PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake_art PRIVATE fmt::fmt pugixml::pugixml PkgConfig::ART_LIBRARIES)
# The baker is built plainly in every configuration: it is slow unoptimised, and its libraries never free their caches.
target_compile_options(bake_art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_art PRIVATE -fno-sanitize=all)

# The sheets under tests/art are an atlas of their own, which the game never loads.
set(art_folders ${PROJECT_SOURCE_DIR}/data/art ${PROJECT_SOURCE_DIR}/tests/art)
list(TRANSFORM art_folders APPEND /*.svg OUTPUT_VARIABLE art_patterns)
file(GLOB_RECURSE art_sheets CONFIGURE_DEPENDS ${art_patterns})
# Changes with the list of sheets, so that removing one bakes again too.
file(CONFIGURE OUTPUT ArtSheets.txt CONTENT "${art_sheets}")

set(art_index ${ZEPHYRANT_DATA_DIR}/atlases/sprites.index)
add_custom_command(OUTPUT ${art_index}
    COMMAND bake_art ${ZEPHYRANT_DATA_DIR}/atlases ${PROJECT_BINARY_DIR}/art-cache ${art_folders}
    DEPENDS bake_art ${art_sheets} ${PROJECT_BINARY_DIR}/ArtSheets.txt
    COMMENT "Baking art" VERBATIM)
add_custom_target(art DEPENDS ${art_index})
add_dependencies(data art)

function(zephyrant_font face file)
    find_file(ZEPHYRANT_FONT_${face} ${file} REQUIRED
        PATHS /usr/share/fonts/truetype PATH_SUFFIXES play anonymous-pro)
    configure_file(${ZEPHYRANT_FONT_${face}} ${ZEPHYRANT_DATA_DIR}/fonts/${face}.ttf COPYONLY)
endfunction()
zephyrant_font(Regular Play-Regular.ttf)
zephyrant_font(Bold Play-Bold.ttf)
zephyrant_font(Mono "Anonymous Pro.ttf")
