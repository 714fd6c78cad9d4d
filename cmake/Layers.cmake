# One library per source folder ("layer"), each seeing only the headers of the layers it
# declares. A layer's include root lives in the build tree and holds a link to its own folder
# and nothing else, so `#include "persistence/profile.h"` in a layer that does not depend on
# persistence is a compile error, not a habit.
#
#   zolbrant_layer(<folder> [DEPENDS <folder>...] [LINK <target>...] [EXCLUDE <file>...])
#
# The target is zolbrant_<folder> with '/' turned into '_' (platform/sdl -> zolbrant_platform_sdl).
# Its sources are <folder>/*.cpp (not its sub-folders, which are layers of their own); a folder
# without sources (or not there yet) is a header-only layer. DEPENDS names lower layers only:
# a layer declared later than the one it depends on is an error, so the graph has no cycles.
# The declared graph is written to ${CMAKE_BINARY_DIR}/layers.txt, which the architecture test
# compares with docs/architecture.md.

set(ZOLBRANT_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)
set_property(GLOBAL PROPERTY ZOLBRANT_LAYERS "")
set_property(GLOBAL PROPERTY ZOLBRANT_LAYER_GRAPH "")

function(zolbrant_layer_target out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} zolbrant_${name} PARENT_SCOPE)
endfunction()

function(zolbrant_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "DEPENDS;LINK;EXCLUDE")
  zolbrant_layer_target(target ${folder})
  get_property(declared GLOBAL PROPERTY ZOLBRANT_LAYERS)
  foreach(dep IN LISTS LAYER_DEPENDS)
    if(NOT dep IN_LIST declared)
      message(FATAL_ERROR "Layer ${folder} depends on ${dep}, which is not declared below it")
    endif()
  endforeach()

  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  set(root ${ZOLBRANT_LAYER_ROOT}/${target})
  # The include root: <root>/<folder> shows the folder's own headers. A folder whose
  # sub-folders are layers of their own (platform) links its headers one by one.
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  file(GLOB entries LIST_DIRECTORIES true ${dir}/*)
  set(subfolders)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
      list(APPEND subfolders ${entry})
    endif()
  endforeach()
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(subfolders)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      get_filename_component(header_name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${header_name} SYMBOLIC)
    endforeach()
  elseif(EXISTS ${dir})
    file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${root}/${folder})
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(excluded IN LISTS LAYER_EXCLUDE)
    list(REMOVE_ITEM sources ${dir}/${excluded})
  endforeach()
  set(deps)
  foreach(dep IN LISTS LAYER_DEPENDS)
    zolbrant_layer_target(dep_target ${dep})
    list(APPEND deps ${dep_target})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${deps} ${LAYER_LINK} zolbrant_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${deps} ${LAYER_LINK} zolbrant_warnings)
  endif()

  set_property(GLOBAL APPEND PROPERTY ZOLBRANT_LAYERS ${folder})
  list(JOIN LAYER_DEPENDS " " dep_text)
  if(dep_text STREQUAL "")
    set(dep_text "(none)")
  endif()
  set_property(GLOBAL APPEND PROPERTY ZOLBRANT_LAYER_GRAPH "${folder} -> ${dep_text}")
endfunction()

# Writes the declared graph, highest layer first, one "folder -> dependencies" line each.
function(zolbrant_write_layer_graph file)
  get_property(lines GLOBAL PROPERTY ZOLBRANT_LAYER_GRAPH)
  list(REVERSE lines)
  list(JOIN lines "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
