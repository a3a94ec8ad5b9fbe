# What the game and the tools that run it share: the command line and the start.
add_library(app OBJECT src/app/CommandLine.cpp src/app/Launch.cpp src/app/StopSignals.cpp)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include/app)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/app ${PROJECT_BINARY_DIR}/include/app/app SYMBOLIC)
target_include_directories(app PUBLIC ${PROJECT_BINARY_DIR}/include/app)
target_link_libraries(app PUBLIC game PRIVATE CLI11::CLI11)
zephyrant_link_objects(app)

add_executable(zephyrant src/app/Main.cpp)
target_link_libraries(zephyrant PRIVATE app)
add_dependencies(zephyrant data)
# The names of its functions are a third of the program. Playtest keeps them, and is the one to debug and profile.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ZEPHYRANT_SANITIZERS)
    target_link_options(zephyrant PRIVATE -s)
endif()
