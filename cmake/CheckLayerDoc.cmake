# cmake -DDOC=<docs/architecture.md> -DGRAPH=<build/layers.txt> -P CheckLayerDoc.cmake
# Fails when the layer graph drawn in the document is not the one the build declares.
file(READ ${DOC} doc)
file(READ ${GRAPH} graph)
string(REGEX MATCH "<!-- layer graph: begin -->\n```\n(.*)```\n<!-- layer graph: end -->" found
       "${doc}")
if(NOT found)
  message(FATAL_ERROR "${DOC} has no layer graph block")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL graph)
  message(FATAL_ERROR "The layer graph in ${DOC} differs from the build's:\n${graph}")
endif()
message(STATUS "The layer graph in ${DOC} is the build's")
