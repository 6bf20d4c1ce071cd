# Collects the sources below FOLDERS, leaving out those below EXCEPT.
function(tarnvale_sources result)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
    foreach(path IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${path}")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Reading the standard library is most of what a file costs to compile, so with TARNVALE_PRECOMPILE it is read
# once for the target, together with the headers that follow its name. A small target would gain nothing.
function(tarnvale_precompile target)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    if(TARNVALE_PRECOMPILE AND count GREATER 4)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory>
            <optional> <span> <string> <variant> <vector> <fmt/core.h> ${ARGN})
    endif()
endfunction()

# One layer of the program: a static library of the sources below FOLDERS. USES names the layers that its
# headers build on, PRIVATE the third-party libraries that stay hidden behind them.
function(tarnvale_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;USES;PRIVATE" ${ARGN})
    tarnvale_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
    if(NOT sources)
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    tarnvale_precompile(${name})
endfunction()
