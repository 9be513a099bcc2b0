# Resource scripts compiled into loadable modules. windres compiles a script into a .res image
# (with the host preprocessor, UTF-8 source); the image is then embedded byte for byte in a
# generated source of the module, behind the one export that platform/extras/ResourceImage.h
# describes.

find_program(SENDREL_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(SENDREL_RC_PREPROCESSOR cpp REQUIRED)

# sendrel_resource_image(TARGET SCRIPT [DEPENDS file...]): compiles SCRIPT and adds its image to
# TARGET. Scripts include headers by their path from the repository root and name files (icons)
# relative to their own folder. The shared script headers of resources/common are always
# dependencies; DEPENDS names any other file the script reads.
function(sendrel_resource_image target script)
  cmake_parse_arguments(R "" "" "DEPENDS" ${ARGN})
  set(embed ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResourceImage.cmake)
  get_filename_component(script ${script} ABSOLUTE)
  get_filename_component(script_dir ${script} DIRECTORY)
  get_filename_component(script_name ${script} NAME_WE)
  set(image ${CMAKE_CURRENT_BINARY_DIR}/${target}-images/${script_name}.res)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}-images/${script_name}Image.cpp)
  file(GLOB common CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/common/*)
  add_custom_command(
    OUTPUT ${image}
    COMMAND ${SENDREL_WINDRES} --preprocessor=${SENDREL_RC_PREPROCESSOR} --preprocessor-arg=-P
            -c 65001 -O res -I ${PROJECT_SOURCE_DIR} -I ${script_dir} -i ${script} -o ${image}
    DEPENDS ${script} ${common} ${R_DEPENDS}
    COMMENT "Compiling resource script ${script_name}.rc"
    VERBATIM)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DIMAGE=${image} -DSOURCE=${source} -P ${embed}
    DEPENDS ${image} ${embed}
    COMMENT "Embedding resource image ${script_name}.res"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  target_link_libraries(${target} PRIVATE sendrel_win32_headers)
endfunction()
