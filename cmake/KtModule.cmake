# kt_module(<name> [DEPS <targets>...])
#   One library per module folder (static, or shared with KT_SHARED_MODULES): every .cpp below the folder except tests/ folders.
#   A folder without sources yet becomes an interface library, so its dependants link unchanged.
# kt_module_tests(<name> [UI_FIXTURES] [DEPS <targets>...])
#   One GoogleTest executable per module: every *_test.cpp in a tests/ folder below the module.
#   UI_FIXTURES: the tests read the window framework's own fixtures (ui/tests/fixtures) in place of
#   a folder of their own.
# A subfolder with a CMakeLists.txt of its own is another module; its files are never taken.
# How test code names the source tree (see engine/testing/SourcePaths.h): calls, not folders, so
# that no test object depends on where the tree lies.
set(KT_TEST_SOURCE_DIR "KT_SOURCE_DIR=::kt::testing::sourceDir()" "KT_FIXTURES_DIR=::kt::testing::fixturesDir()")

function(kt_drop_submodules out_var)
  set(files ${${out_var}})
  file(GLOB_RECURSE sublists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub IN LISTS sublists)
    get_filename_component(subdir ${sub} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${subdir}/")
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# The file a precompiled header compiles to: CMake names it for the compiler.
function(kt_pch_suffix out_var)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(${out_var} pch PARENT_SCOPE)
  else()
    set(${out_var} gch PARENT_SCOPE)
  endif()
endfunction()

# The features' sources spend more than half their compile time parsing the same window, engine
# and logging headers; one precompiled header of those, made by the first feature and reused by
# the others (same flags), takes that away.
function(kt_module_pch name target)
  if(NOT KT_PCH OR NOT name MATCHES "^feature_")
    return()
  endif()
  get_property(donor GLOBAL PROPERTY KT_MODULE_PCH_DONOR)
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    # The reuse orders the targets, not the objects: without this an object may compile against
    # the donor's header while it is being remade.
    get_property(donor_pch GLOBAL PROPERTY KT_MODULE_PCH_FILE)
    get_target_property(srcs ${target} SOURCES)
    set_property(SOURCE ${srcs} APPEND PROPERTY OBJECT_DEPENDS ${donor_pch})
  else()
    target_precompile_headers(${target} PRIVATE
      <algorithm> <functional> <memory> <string> <vector>
      [["core/Global.h"]] [["core/log/LoggerHelper.h"]]
      [["engine/GameObject.h"]] [["engine/Instantiate.h"]]
      [["engine/ui/UIEventListener.h"]] [["engine/ui/UILabel.h"]] [["engine/ui/UISprite.h"]]
      [["net/NetMsgDispatch.h"]]
      [["ui/fly/FlyWordManager.h"]] [["ui/grid/QVGridList.h"]] [["ui/utils/UIUtils.h"]]
      [["ui/utils/WidgetAccess.h"]] [["ui/windows/PopWindowManager.h"]] [["ui/windows/WindowRegistration.h"]])
    set_property(GLOBAL PROPERTY KT_MODULE_PCH_DONOR ${target})
    kt_pch_suffix(pch_suffix)
    set_property(GLOBAL PROPERTY KT_MODULE_PCH_FILE
                 ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.${pch_suffix})
  endif()
endfunction()

function(kt_module name)
  cmake_parse_arguments(KM "" "" "DEPS;SOURCES;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  kt_drop_submodules(srcs)
  foreach(ex IN LISTS KM_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  list(APPEND srcs ${KM_SOURCES})
  set(target kt_${name})
  if(srcs)
    add_library(${target} ${KT_MODULE_LIBRARY_TYPE} ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gen)
    target_link_libraries(${target} PUBLIC ${KM_DEPS})
    # No module exports by macro; without the per-library define every module compiles with the
    # same definitions, so that one precompiled header serves them all.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    kt_module_pch(${name} ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/gen)
    target_link_libraries(${target} INTERFACE ${KM_DEPS})
  endif()
endfunction()

function(kt_module_tests name)
  if(NOT KT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(KT "UI_FIXTURES" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER tests INCLUDE REGEX "/tests/")
  kt_drop_submodules(tests)
  list(APPEND tests ${KT_SOURCES})
  if(NOT tests)
    return()
  endif()
  set(target kt_${name}_tests)
  if(KT_UI_FIXTURES)
    set(fixtures ui/tests/fixtures)
  else()
    file(RELATIVE_PATH fixtures ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures)
  endif()
  set(fixtures_src ${CMAKE_CURRENT_BINARY_DIR}/${target}_fixtures.cpp)
  file(CONFIGURE OUTPUT ${fixtures_src} CONTENT [[#include "engine/testing/SourcePaths.h"
std::string kt::testing::fixturesDir() { return sourcePath("@fixtures@"); }
]] @ONLY)
  set_source_files_properties(${fixtures_src} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_executable(${target} ${tests} ${fixtures_src})
  # One main for every test program (engine/testing/TestMain.cpp), made with the first of them.
  if(NOT TARGET kt_test_main)
    add_library(kt_test_main STATIC ${PROJECT_SOURCE_DIR}/engine/testing/TestMain.cpp)
    target_link_libraries(kt_test_main PUBLIC GTest::gtest kt_engine_testing)
  endif()
  set(testing kt_engine_testing)
  if(TARGET kt_core_testing)
    list(APPEND testing kt_core_testing)
  endif()
  target_link_libraries(${target} PRIVATE kt_${name} ${testing} ${KT_DEPS} GTest::gmock kt_test_main)
  target_compile_definitions(${target} PRIVATE ${KT_TEST_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KT_TEST_OPTIMIZATION})
  if(KT_TEST_PCH)
    # What nearly every test source includes: the test framework, the engine's and (above the
    # interface layer) the window framework's fixtures, and for the features and the launcher the
    # client harness with the loopback peer. The path helpers come with them.
    # Executables that would precompile the same headers with the same definitions share one
    # precompiled header (a few hundred megabytes and half a minute each): the first of a kind
    # makes it and the later ones reuse it.
    set(pch <gtest/gtest.h> <gmock/gmock.h> [["engine/testing/SourcePaths.h"]] [["engine/testing/EngineFixture.h"]])
    set(kind engine)
    if(TARGET kt_core_testing)
      list(APPEND pch [["core/testing/CoreFixture.h"]])
      set(kind core)
    endif()
    if(name MATCHES "^(ui|world|battle|platform|launcher|app)$|^feature_")
      list(APPEND pch [["ui/tests/UiTestSupport.h"]])
      set(kind ui)
    endif()
    if(name MATCHES "^(feature_|launcher)")
      list(APPEND pch [["features/login/testing/ClientHarness.h"]])
      set(kind client)
    endif()
    get_property(donor GLOBAL PROPERTY KT_TEST_PCH_${kind})
    if(donor)
      target_precompile_headers(${target} REUSE_FROM ${donor})
      # The reuse orders the targets, not the objects: without this an object may compile against
      # the donor's header while it is being remade.
      get_property(donor_pch GLOBAL PROPERTY KT_TEST_PCH_FILE_${kind})
      set_property(SOURCE ${tests} APPEND PROPERTY OBJECT_DEPENDS ${donor_pch})
    else()
      target_precompile_headers(${target} PRIVATE ${pch})
      kt_pch_suffix(pch_suffix)
      set_property(GLOBAL PROPERTY KT_TEST_PCH_${kind} ${target})
      set_property(GLOBAL PROPERTY KT_TEST_PCH_FILE_${kind}
                   ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.${pch_suffix})
    endif()
  else()
    target_compile_options(${target} PRIVATE -include engine/testing/SourcePaths.h)
  endif()
  if(KT_TEST_SHARD_SIZE GREATER 0)
    kt_add_test_shards(${target} ${tests})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "KT_TEST_TMP=${PROJECT_BINARY_DIR}/testtmp")
  endif()
endfunction()

# A test program under ctest as a few processes that each run a share of its tests, about
# KT_TEST_SHARD_SIZE apiece: starting a sanitizer-built program that loads the module libraries
# takes longer than most of its tests, and one process per test spent most of the test phase
# starting programs. A share is a run of consecutive tests of the program's own order, so each test
# follows the tests it follows in a run of the whole program (and every program passes run whole).
# The list of tests is written when the program is linked; the number of shares is counted from
# the sources (a parameterised or typed test counts once: only the shares' sizes depend on it).
# A test that starts the client end to end weighs as five, and a share holds about
# KT_TEST_SHARD_SIZE of weight: the slow programs spread over more processes, so that the test
# phase is not as long as their one longest share; their shares cost more, so ctest starts them first.
function(kt_add_test_shards target)
  set(count 0)
  set(weight 0)
  foreach(src IN LISTS ARGN)
    if(NOT EXISTS ${src})
      continue() # generated during the build: sources the generator writes hold no tests of their own
    endif()
    file(STRINGS ${src} found REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\(")
    list(LENGTH found n)
    math(EXPR count "${count} + ${n}")
    if(src MATCHES "(EndToEnd|MainJob|AppMain)[^/]*_test\\.cpp$")
      math(EXPR weight "${weight} + 5 * ${n}")
    else()
      math(EXPR weight "${weight} + ${n}")
    endif()
  endforeach()
  math(EXPR shards "(${weight} + ${KT_TEST_SHARD_SIZE} - 1) / ${KT_TEST_SHARD_SIZE}")
  if(shards GREATER count)
    set(shards ${count})
  endif()
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR cost "${weight} / ${shards} + 1")
  math(EXPR last "${shards} - 1")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.tests)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND sh -c "\"$1\" --gtest_list_tests > \"$2.new\" && mv \"$2.new\" \"$2\"" list
                             $<TARGET_FILE:${target}> ${list_file}
                     VERBATIM)
  foreach(index RANGE ${last})
    add_test(NAME ${target}.${index}
             COMMAND sh ${PROJECT_SOURCE_DIR}/tools/testing/run_share.sh $<TARGET_FILE:${target}> ${list_file}
                     ${index} ${shards})
    set_tests_properties(${target}.${index} PROPERTIES COST ${cost}
                         ENVIRONMENT "KT_TEST_TMP=${PROJECT_BINARY_DIR}/testtmp")
  endforeach()
endfunction()
