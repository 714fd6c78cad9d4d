# The game's embedded waves: assets/sounds/manifest.txt lists name|file in the wave-list order,
# and the WAV files beside it (made by tools/soundgen/make_sounds.sh and committed) are compiled
# into the static library zolbrant_sounds, so the program needs no effect files at run time.

set(SOUNDS_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/sounds)
set(SOUNDS_MANIFEST ${SOUNDS_SOURCE_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOUNDS_MANIFEST})

file(STRINGS ${SOUNDS_MANIFEST} SOUNDS_LINES)
set(SOUNDS_NAMES)
set(SOUNDS_FILES)
foreach(line IN LISTS SOUNDS_LINES)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 2)
    message(FATAL_ERROR "Sound manifest line is not name|file: ${line}")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 file)
  set(wave "${SOUNDS_SOURCE_DIR}/${file}")
  if(NOT EXISTS "${wave}")
    message(FATAL_ERROR "Sound manifest names a missing file: ${wave}")
  endif()
  list(APPEND SOUNDS_NAMES "${name}")
  list(APPEND SOUNDS_FILES "${wave}")
endforeach()

include(${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake)
zolbrant_embed_files(zolbrant_sounds zolbrant_wave platform/sdl/embedded_sounds.h EmbeddedWaves
                     FindEmbeddedWave NAMES ${SOUNDS_NAMES} FILES ${SOUNDS_FILES})
