# One source folder, one library: every *.cpp but the tests goes into it, and
# every *_test.cpp into one GoogleTest executable registered with CTest.
function(tamvik_module name)
  cmake_parse_arguments(M "" "" "LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_LIBS})
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_LIBS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE
      TAMVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TAMVIK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 30
      PROPERTIES ENVIRONMENT "TAMVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR};TAMVIK_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endif()
endfunction()
