# Much of a source's compile time goes into reading the same library headers as every other source. Only the
# release build precompiles them, so the other presets still notice a missing #include.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
endif()

# The targets that exist among those named share one precompiled header, so they must share their flags too.
function(precompile)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;HEADERS")
    set(first "")
    foreach(target IN LISTS arg_TARGETS)
        if(NOT TARGET ${target})
            continue()
        elseif(first)
            target_precompile_headers(${target} REUSE_FROM ${first})
        else()
            target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
            set(first ${target})
        endif()
        if(CCACHE)
            # Without this ccache keeps nothing that uses a precompiled header.
            set_property(TARGET ${target} PROPERTY
                CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
        endif()
    endforeach()
endfunction()

set(common
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/vec2.hpp>)

precompile(TARGETS engine HEADERS ${common})
precompile(TARGETS clients core sdk puzzle tutorial meta board scenes driver HEADERS ${common})

get_property(tests GLOBAL PROPERTY TEST_PROGRAMS)
precompile(TARGETS ${tests} HEADERS ${common} <gmock/gmock.h>)
