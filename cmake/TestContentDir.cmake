# For the test scripts ctest runs with cmake -P: CONTENT (the source tree's content/, as the build
# passes it) becomes the folder KT_TEST_CONTENT_DIR names when it is set and not empty, as it does
# for the test programs; a variable that names no folder stops the script with a message naming it.
if(NOT "$ENV{KT_TEST_CONTENT_DIR}" STREQUAL "")
  set(CONTENT "$ENV{KT_TEST_CONTENT_DIR}")
  if(NOT IS_DIRECTORY "${CONTENT}")
    message(FATAL_ERROR "KT_TEST_CONTENT_DIR names no folder: \"${CONTENT}\" (the tests read the shipped content "
                        "from the folder it names; unset it to read the source tree's content/)")
  endif()
endif()
