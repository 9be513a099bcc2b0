# The layers reach each other's headers only where ARCHITECTURE.md allows it. Every header is
# included by its path from the repository root ("platform/win32/Files.h"), but no target sees the
# whole tree: each folder gets an include root of its own that holds nothing but that folder, and
# a target sees a folder's headers only when it, or a library it links, asks for them. An
# include that crosses a layer the wrong way therefore fails to compile.

# sendrel_headers(TARGET PUBLIC|PRIVATE|INTERFACE PATH...): lets TARGET (and, with PUBLIC or
# INTERFACE, whatever links it) include the headers of each folder PATH, or the one header PATH.
function(sendrel_headers target scope)
  foreach(folder ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "sendrel_headers(${target}): there is no folder or header ${folder}")
    endif()
    string(REPLACE "/" "_" root_name ${folder})
    set(root ${CMAKE_BINARY_DIR}/include-roots/${root_name})
    if(NOT EXISTS ${root}/${folder})
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
  endforeach()
endfunction()

# sendrel_layers(DIR...): adds each layer folder to the build; a folder without its build file
# is an error, never a silent gap.
function(sendrel_layers)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "layer ${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
  endforeach()
endfunction()
