# The check of the shipped content as a user runs it (ketravo --check-content): it passes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TestContentDir.cmake)
execute_process(COMMAND ${KETRAVO} --check-content --content-dir ${CONTENT} --data-dir ${DATA} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the check of the content in ${CONTENT} failed (${rc})")
endif()
