set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The rules are exact single-precision arithmetic: a fused multiply-add would change their results.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Definition structs are filled with designated initializers that leave the other fields at their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these on correct uses of std::string and std::optional once they are inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()

set(ZEPHYRANT_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(ZEPHYRANT_SANITIZERS)
    add_compile_options(-fsanitize=${ZEPHYRANT_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ZEPHYRANT_SANITIZERS})
    # Clang 14 cannot put this check into a coroutine.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths and these allowances, checkouts share one cache even with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
