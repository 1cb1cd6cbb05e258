# Runs ketravo-battle on a battle and checks its report against the golden digest, and that battle
# data with a duplicate object id is refused with exit code 2.
execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${BATTLE} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ketravo-battle failed (${rc}): ${err}")
endif()
file(STRINGS ${GOLDEN} golden REGEX "^digest ")
string(REPLACE "digest " "" golden "${golden}")
if(NOT out MATCHES "digest: ${golden}")
  message(FATAL_ERROR "digest differs from ${golden}:\n${out}")
endif()
execute_process(COMMAND ${RUNNER} --content ${CONTENT} ${BAD} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "object id")
  message(FATAL_ERROR "duplicate ids were not refused (${rc}): ${err}")
endif()
