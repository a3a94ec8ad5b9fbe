# The readers are a library, so that the tests can replay the kept cases through them.
add_library(fuzzing OBJECT ${CMAKE_CURRENT_LIST_DIR}/Readers.cpp)
target_include_directories(fuzzing PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(fuzzing PUBLIC game)
zephyrant_link_objects(fuzzing)

if(ZEPHYRANT_SANITIZERS MATCHES "fuzzer")
    add_executable(fuzz ${CMAKE_CURRENT_LIST_DIR}/Main.cpp)
    target_link_libraries(fuzz PRIVATE fuzzing)
    target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz data)
endif()
