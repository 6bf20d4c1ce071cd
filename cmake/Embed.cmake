# Compiles files into a target, each under its file name:
#
#   tarnvale_embed(my_target my::space::embeddedFiles one.txt two.png)
#
# defines `platform::EmbeddedFiles my::space::embeddedFiles()`, which the target declares for itself.
function(tarnvale_embed target function)
    set(definitions "")
    set(entries "")
    set(paths "")
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(GET path FILENAME name)
        string(MAKE_C_IDENTIFIER "${function}_${name}" symbol)
        list(APPEND paths "${path}")
        string(APPEND definitions "EMBED(${symbol}, \"${path}\")\n")
        string(APPEND entries "        {\"${name}\", {${symbol}_begin, ${symbol}_end}},\n")
    endforeach()

    string(REGEX MATCH "^(.+)::([^:]+)$" matched "${function}")
    set(namespace "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.cpp")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in" "${source}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${paths}")
    target_sources(${target} PRIVATE "${source}")
endfunction()
