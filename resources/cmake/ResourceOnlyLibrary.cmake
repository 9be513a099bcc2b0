# Resource-only DLLs for the Windows build: windres compiles a script (UTF-8 source, headers by
# their path from the repository root, files relative to the script's folder) into an object
# that is linked alone, without the C run time and without an entry point.

# sendrel_resource_only_library(NAME): resources/NAME/NAME.rc as NAME.DLL in the resource
# directory.
function(sendrel_resource_only_library name)
  set(script_dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(script ${script_dir}/${name}.rc)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}-images/${name}.res.obj)
  file(GLOB files CONFIGURE_DEPENDS ${script_dir}/* ${PROJECT_SOURCE_DIR}/resources/common/*)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_RC_COMPILER} -c 65001 -O coff -I ${PROJECT_SOURCE_DIR} -I ${script_dir}
            -i ${script} -o ${object}
    DEPENDS ${files}
    COMMENT "Compiling resource script ${name}.rc"
    VERBATIM)
  add_library(${name} SHARED ${object})
  set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
  set_target_properties(${name} PROPERTIES
    LINKER_LANGUAGE C PREFIX "" OUTPUT_NAME ${name} SUFFIX ".DLL"
    RUNTIME_OUTPUT_DIRECTORY ${SENDREL_RESOURCE_DIR})
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry=0)
endfunction()
