# morvel_reuse_pch(TARGET [FROM]): TARGET compiles with the precompiled header
# built by FROM (default: the shared Qt one of the root CMakeLists.txt).
function(morvel_reuse_pch target)
  if(NOT MORVEL_PCH)
    return()
  endif()
  set(_from morvel_pch)
  if(ARGC GREATER 1)
    set(_from ${ARGV1})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_from})
endfunction()

# morvel_library(NAME DEPS...): a static library of every source in the
# calling folder that is not the core library's (cmake/MorvelCore.cmake),
# linking the core. Sources are globbed so that adding a file needs no edit here.
function(morvel_library name)
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  if(_sources)
    list(REMOVE_ITEM _sources ${MORVEL_CORE_SOURCES})
  endif()
  if(_sources)
    file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(REMOVE_ITEM _headers ${MORVEL_CORE_SOURCES})
    add_library(${name} STATIC ${_sources} ${_headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} morvel_core Qt6::Core Qt6::Gui Qt6::Widgets)
    morvel_reuse_pch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} morvel_core Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
endfunction()

# morvel_test(NAME LIBS...): one test executable from tests/NAME/*.cpp.
function(morvel_test name)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  # Files that share a fixture header sit side by side, so that a unity batch
  # compiles the fixture, and the test templates it instantiates, once.
  set(_keyed)
  foreach(_source ${_sources})
    file(STRINGS ${_source} _fixture REGEX "^#include \"tests/[a-z_]+/[a-z_]+\\.h\"" LIMIT_COUNT 1)
    string(REGEX REPLACE "^#include \"(.*)\".*" "\\1" _fixture "${_fixture}")
    list(APPEND _keyed "${_fixture}|${_source}")
  endforeach()
  list(SORT _keyed)
  list(TRANSFORM _keyed REPLACE "^[^|]*\\|" "")
  add_executable(test_${name} ${_keyed})
  if(CMAKE_UNITY_BUILD)
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${MORVEL_TEST_UNITY_BATCH_SIZE})
  endif()
  target_link_libraries(test_${name} PRIVATE morvel_testsupport ${ARGN})
  morvel_reuse_pch(test_${name} morvel_testsupport)
  # In a unity batch every test file is an included file, so GCC takes a
  # fixture in an anonymous namespace, and the test classes GoogleTest derives
  # from it, for a header's types of mixed linkage. Each file alone is sound.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
  endif()
  morvel_test_shards(${name})
endfunction()

# morvel_test_shards(NAME): registers test_NAME with CTest. A few entries per
# executable, each running a shard of its tests in one process: sanitizer
# start-up is paid per shard, not per test, which keeps a full run short on a
# small CI machine.
function(morvel_test_shards name)
  set(_shards 4)
  math(EXPR _last "${_shards} - 1")
  foreach(_index RANGE ${_last})
    add_test(NAME ${name}.shard${_index} COMMAND test_${name} --gtest_brief=1)
    set_tests_properties(${name}.shard${_index} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_index};FONTCONFIG_FILE=${MORVEL_TEST_FONTCONFIG}"
      TIMEOUT 1200)
  endforeach()
endfunction()
