# Bakes the SVG sheets into atlas pages, and puts the icon and the fonts beside them.
pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libzstd)
file(GLOB art_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.cpp)
add_executable(bake_art ${art_sources})
target_include_directories(bake_art PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bake_art PRIVATE fmt::fmt pugixml::pugixml PkgConfig::ART_LIBRARIES)
# The baker is built plainly in every configuration: it is slow unoptimised, and its libraries never free their caches.
target_compile_options(bake_art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_art PRIVATE -fno-sanitize=all)

# Makes the target <name>, which bakes the sheets below a folder of the sources into a folder of the game's data.
function(zephyrant_art name from into)
    file(GLOB_RECURSE sheets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${from}/*.svg)
    set(cache ${PROJECT_BINARY_DIR}/${name}-cache)
    # Changes with the list of sheets, so that removing one bakes again too.
    file(CONFIGURE OUTPUT ${cache}/Sheets.txt CONTENT "${sheets}")
    set(index ${ZEPHYRANT_DATA_DIR}/${into}/sprites.index)
    add_custom_command(OUTPUT ${index}
        COMMAND bake_art ${ZEPHYRANT_DATA_DIR}/${into} ${cache} ${PROJECT_SOURCE_DIR}/${from}
        DEPENDS bake_art ${sheets} ${cache}/Sheets.txt
        COMMENT "Baking ${from}" VERBATIM)
    add_custom_target(${name} DEPENDS ${index})
endfunction()
zephyrant_art(art data/art atlases)

# The emblem, as the icons of the window and of the desktop entry.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
function(zephyrant_icon file side)
    set(logo ${PROJECT_SOURCE_DIR}/data/art/Ui/Logo.svg)
    math(EXPR margin "${side} / 9") # It is wider than high.
    add_custom_command(OUTPUT ${file}
        COMMAND ${RSVG_CONVERT} --export-id Emblem --keep-aspect-ratio --width ${side} --top ${margin}
            --page-width ${side} --page-height ${side} --output ${file} ${logo}
        DEPENDS ${logo} VERBATIM)
endfunction()
zephyrant_icon(${ZEPHYRANT_DATA_DIR}/icon.png 64)
zephyrant_icon(${PROJECT_BINARY_DIR}/zephyrant.png 256)
add_custom_target(icons DEPENDS ${ZEPHYRANT_DATA_DIR}/icon.png ${PROJECT_BINARY_DIR}/zephyrant.png)
add_dependencies(data art icons)

function(zephyrant_font face file)
    find_file(ZEPHYRANT_FONT_${face} ${file} REQUIRED
        PATHS /usr/share/fonts/truetype PATH_SUFFIXES play anonymous-pro)
    configure_file(${ZEPHYRANT_FONT_${face}} ${ZEPHYRANT_DATA_DIR}/fonts/${face}.ttf COPYONLY)
endfunction()
zephyrant_font(Regular Play-Regular.ttf)
zephyrant_font(Bold Play-Bold.ttf)
zephyrant_font(Mono "Anonymous Pro.ttf")
