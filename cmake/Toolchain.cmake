set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Options structs are filled with designated initialisers that leave the defaults alone.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)

# GCC 12 reports overlapping copies and unset optionals inside the standard library where there are none.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

option(TARNVALE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TARNVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# The release preset does without, so that it finds a missing include.
option(TARNVALE_PRECOMPILE "Precompile the headers that nearly every file reads" OFF)

find_program(CCACHE ccache)
if(CCACHE AND TARNVALE_PRECOMPILE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
elseif(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
