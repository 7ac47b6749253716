# morvel_library(NAME DEPS...): a static library of every source in the
# calling folder. Sources are globbed so that adding a file needs no edit here.
function(morvel_library name)
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  if(_sources)
    file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${_sources} ${_headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} Qt6::Core Qt6::Gui Qt6::Widgets)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
endfunction()

# morvel_test(NAME LIBS...): one test executable from tests/NAME/*.cpp.
function(morvel_test name)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(test_${name} ${_sources})
  target_link_libraries(test_${name} PRIVATE morvel_testsupport ${ARGN})
  # In a unity batch every test file is an included file, so GCC takes a
  # fixture in an anonymous namespace, and the test classes GoogleTest derives
  # from it, for a header's types of mixed linkage. Each file alone is sound.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # A few CTest entries per executable, each running a shard of its tests in
  # one process: sanitizer start-up is paid per shard, not per test, which
  # keeps a full run short on a small CI machine.
  set(_shards 4)
  math(EXPR _last "${_shards} - 1")
  foreach(_index RANGE ${_last})
    add_test(NAME ${name}.shard${_index} COMMAND test_${name} --gtest_brief=1)
    set_tests_properties(${name}.shard${_index} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_index};FONTCONFIG_FILE=${MORVEL_TEST_FONTCONFIG}"
      TIMEOUT 1200)
  endforeach()
endfunction()
