set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Scores and grid times must come out the same everywhere, so no fused multiply-add.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library once it has inlined enough of it.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object -Wno-nonnull)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# With paths relative to the checkout, every clone shares one cache. A header that changes while a file that includes
# it compiles keeps that file out of the cache, which would otherwise file the object under the header's new text.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
