# The game looks for its data in share/zephyrant, beside the folder that it is in, so a prefix can be moved.
install(TARGETS zephyrant DESTINATION bin)

foreach(folder IN LISTS ZEPHYRANT_PLAIN_DATA)
    install(DIRECTORY data/${folder} DESTINATION share/zephyrant MESSAGE_NEVER)
endforeach()
foreach(folder atlases audio fonts)
    install(DIRECTORY ${ZEPHYRANT_DATA_DIR}/${folder} DESTINATION share/zephyrant MESSAGE_NEVER PATTERN tests EXCLUDE)
endforeach()
install(FILES ${ZEPHYRANT_DATA_DIR}/icon.png DESTINATION share/zephyrant)

install(FILES ${PROJECT_BINARY_DIR}/zephyrant.png DESTINATION share/icons/hicolor/256x256/apps)
# The entry names the program by its full path, which is known only when installing.
install(CODE "
    set(name \"${ZEPHYRANT_PRODUCT_NAME}\")
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/zephyrant\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/src/app/zephyrant.desktop.in\" \"${PROJECT_BINARY_DIR}/zephyrant.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/zephyrant.desktop DESTINATION share/applications)
