# The folder the game runs from: links to the data that is read as written, beside what the bake tools make.
# A bake step hangs itself on the `data` target with add_dependencies.
set(ZEPHYRANT_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${ZEPHYRANT_DATA_DIR})
add_custom_target(data ALL)

file(GLOB ZEPHYRANT_PLAIN_DATA CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(REMOVE_ITEM ZEPHYRANT_PLAIN_DATA art sounds)
foreach(entry IN LISTS ZEPHYRANT_PLAIN_DATA)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${entry} ${ZEPHYRANT_DATA_DIR}/${entry} SYMBOLIC)
endforeach()
