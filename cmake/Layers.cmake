set(BACKLINE_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <string> <typeindex> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${BACKLINE_PRECOMPILED_HEADERS})

# One library for src/<folder>, with the outside libraries that its sources use. They are object libraries because
# components register themselves, and a linker would drop them from an archive.
function(backline_layer folder)
    string(REPLACE "/" "-" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_property(GLOBAL APPEND PROPERTY BACKLINE_LAYERS ${name})
endfunction()

# The layers from the bottom up to and including <folder>.
function(backline_layers_through folder result)
    string(REPLACE "/" "-" name ${folder})
    get_property(layers GLOBAL PROPERTY BACKLINE_LAYERS)
    list(FIND layers ${name} index)
    math(EXPR count "${index} + 1")
    list(SUBLIST layers 0 ${count} layers)
    set(${result} ${layers} PARENT_SCOPE)
endfunction()

# SOURCES are globs.
function(backline_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
endfunction()
