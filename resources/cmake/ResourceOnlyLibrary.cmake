# Resource-only DLLs for the Windows build: windres compiles a script (UTF-8 source, headers by
# their path from the repository root, files relative to the script's folder) into an object
# that is linked alone, without the C run time and without an entry point.

# sendrel_resource_only_library(NAME [SCRIPT file.rc] [FILE_NAME name.ext] [DESTINATION dir]
#                               [DEPENDS files...])
# By default resources/NAME/NAME.rc as NAME.DLL in the resource directory, rebuilt when anything
# in its folder or in resources/common changes; a script elsewhere (relative to the calling
# folder) names what it includes beyond itself in DEPENDS.
function(sendrel_resource_only_library name)
  cmake_parse_arguments(R "" "SCRIPT;FILE_NAME;DESTINATION" "DEPENDS" ${ARGN})
  if(R_SCRIPT)
    get_filename_component(script ${R_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(files ${script})
    foreach(file ${R_DEPENDS})
      get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND files ${file})
    endforeach()
  else()
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${name}.rc)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/* ${PROJECT_SOURCE_DIR}/resources/common/*)
  endif()
  if(NOT R_FILE_NAME)
    set(R_FILE_NAME ${name}.DLL)
  endif()
  if(NOT R_DESTINATION)
    set(R_DESTINATION ${SENDREL_RESOURCE_DIR})
  endif()
  get_filename_component(script_dir ${script} DIRECTORY)
  get_filename_component(script_name ${script} NAME)
  get_filename_component(output_name ${R_FILE_NAME} NAME_WLE)
  get_filename_component(output_suffix ${R_FILE_NAME} LAST_EXT)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}-images/${name}.res.obj)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_RC_COMPILER} -c 65001 -O coff -I ${PROJECT_SOURCE_DIR} -I ${script_dir}
            -i ${script} -o ${object}
    DEPENDS ${files}
    COMMENT "Compiling resource script ${script_name}"
    VERBATIM)
  add_library(${name} SHARED ${object})
  set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
  set_target_properties(${name} PROPERTIES
    LINKER_LANGUAGE C PREFIX "" OUTPUT_NAME ${output_name} SUFFIX ${output_suffix}
    RUNTIME_OUTPUT_DIRECTORY ${R_DESTINATION})
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry=0)
endfunction()
