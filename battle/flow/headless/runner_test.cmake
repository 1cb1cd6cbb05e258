# Runs ketravo-battle on a battle and checks its report against the golden digests (as the client
# plays it, and with the shows keeping logic positions), and that battle data with a duplicate
# object id, two units in one position or a list member that is an object, a folder and an input
# that never ends are refused with exit code 2.
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/TestContentDir.cmake)
foreach(run client keep)
  set(extra "")
  set(expected ${CLIENT_GOLDEN})
  if(run STREQUAL "keep")
    set(extra "--shows-keep-logic")
    set(expected ${GOLDEN})
  endif()
  execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${extra} ${BATTLE} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ketravo-battle failed (${rc}): ${err}")
  endif()
  file(STRINGS ${expected} golden REGEX "^digest ")
  string(REPLACE "digest " "" golden "${golden}")
  if(NOT out MATCHES "digest: ${golden}")
    message(FATAL_ERROR "digest differs from ${expected}:\n${out}")
  endif()
endforeach()
execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${BAD} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "object id")
  message(FATAL_ERROR "duplicate ids were not refused (${rc}): ${err}")
endif()

# The plain battle with its recorded casts given as an object instead of a list.
file(READ ${BATTLE} plain)
string(REPLACE "\"type\": 0," "\"type\": 0, \"actions\": {\"time\": 30}," shaped "${plain}")
set(shapedPath ${WORK}/battle_actions_object.json)
file(WRITE ${shapedPath} "${shaped}")
execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${shapedPath} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "\"actions\" must be a list")
  message(FATAL_ERROR "actions given as an object were not refused (${rc}): ${err}")
endif()

# Inputs refused with the reason: each path, then what stderr says.
set(refused "${SHARED}" "position 3 is given to unit 101 and to unit 103" "${WORK}"
            "is a folder, not a battle file" "/dev/zero" "is larger than 64 MiB")
while(refused)
  list(POP_FRONT refused input says)
  execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${input} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${says}")
    message(FATAL_ERROR "${input} was not refused with '${says}' (${rc}): ${err}")
  endif()
endwhile()
