# The commands are a library, so that the tests can play with them too.
file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM sources ${CMAKE_CURRENT_LIST_DIR}/Main.cpp)
add_library(playtesting OBJECT ${sources})
target_include_directories(playtesting PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(playtesting PUBLIC app)
zephyrant_link_objects(playtesting)

add_executable(playtest ${CMAKE_CURRENT_LIST_DIR}/Main.cpp)
target_link_libraries(playtest PRIVATE playtesting)
add_dependencies(playtest data)
