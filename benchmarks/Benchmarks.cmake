# Built only for scripts/benchmark.
find_package(benchmark QUIET)
if(benchmark_FOUND)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
    add_executable(benchmarks EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(benchmarks PRIVATE playtesting benchmark::benchmark)
    target_precompile_headers(benchmarks REUSE_FROM precompiled)
    add_dependencies(benchmarks data)
endif()
