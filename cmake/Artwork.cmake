# The game's pictures: the SVG sources in assets/art (written by tools/art/generate.py) are
# rendered with rsvg-convert into PNGs in the build tree and compiled into the static library
# zolbrant_artwork, so the program needs no picture files at run time.
# assets/art/manifest.txt lists one picture per line: name|file|width|height.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ARTWORK_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ARTWORK_BINARY_DIR ${CMAKE_BINARY_DIR}/artwork)
set(ARTWORK_MANIFEST ${ARTWORK_SOURCE_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARTWORK_MANIFEST})
file(MAKE_DIRECTORY ${ARTWORK_BINARY_DIR})

file(STRINGS ${ARTWORK_MANIFEST} ARTWORK_LINES)
set(ARTWORK_NAMES)
set(ARTWORK_PNGS)
foreach(line IN LISTS ARTWORK_LINES)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 4)
    message(FATAL_ERROR "Artwork manifest line is not name|file|width|height: ${line}")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 svg)
  list(GET fields 2 width)
  list(GET fields 3 height)
  string(REGEX REPLACE "\\.svg$" ".png" png ${svg})
  set(png ${ARTWORK_BINARY_DIR}/${png})
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --format=png --width=${width} --height=${height}
            --output=${png} ${ARTWORK_SOURCE_DIR}/${svg}
    DEPENDS ${ARTWORK_SOURCE_DIR}/${svg}
    COMMENT "Rendering picture \"${name}\" (${width} x ${height})"
    VERBATIM)
  list(APPEND ARTWORK_NAMES ${name})
  list(APPEND ARTWORK_PNGS ${png})
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake)
zolbrant_embed_files(zolbrant_artwork zolbrant_art presentation/artwork.h EmbeddedPictures
                     FindEmbeddedPicture NAMES ${ARTWORK_NAMES} FILES ${ARTWORK_PNGS})
add_custom_target(zolbrant_artwork_pngs DEPENDS ${ARTWORK_PNGS})
add_dependencies(zolbrant_artwork zolbrant_artwork_pngs)

# Rewrites the SVG sources from the generator (not part of the normal build).
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_custom_target(zolbrant_artwork_regenerate
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/generate.py ${ARTWORK_SOURCE_DIR}
    COMMENT "Regenerating the SVG artwork sources"
    VERBATIM)
endif()
