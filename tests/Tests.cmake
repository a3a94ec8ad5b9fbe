enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support})
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC platform GTest::gmock GTest::gtest_main)
target_precompile_headers(test_support PRIVATE ${ZEPHYRANT_PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

zephyrant_art(test_art tests/art atlases/tests)

# One executable for each layer, which also shows that the layer links without those above it.
function(zephyrant_tests layer)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tests/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/tests/play/player/")
    add_executable(${layer}_tests ${PROJECT_BINARY_DIR}/Empty.cpp ${sources})
    target_link_libraries(${layer}_tests PRIVATE ${layer} test_support)
    target_precompile_headers(${layer}_tests REUSE_FROM test_support)
    # Tests do little work of their own, and build in half the time unoptimised.
    target_compile_options(${layer}_tests PRIVATE -O0)
    add_dependencies(${layer}_tests data test_art)
    gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
target_compile_options(test_support PRIVATE -O0)

zephyrant_tests(platform platform)
zephyrant_tests(kits kits)
zephyrant_tests(engine engine)
zephyrant_tests(game core creatures abilities items quests level ui services play)

# The scripted player tries out millions of steps, so unlike the tests it is optimised.
file(GLOB player CONFIGURE_DEPENDS tests/play/player/*.cpp)
add_library(scripted_player OBJECT ${player})
target_include_directories(scripted_player PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(scripted_player PUBLIC game)
target_precompile_headers(scripted_player REUSE_FROM precompiled)

# Tests of the platform may feed it the events of the libraries under it.
target_include_directories(platform_tests SYSTEM PRIVATE ${PLATFORM_LIBRARIES_INCLUDE_DIRS})
target_link_libraries(game_tests PRIVATE scripted_player playtesting fuzzing)
add_dependencies(game_tests zephyrant playtest)
