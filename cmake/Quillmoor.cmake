# Shared build rules: every folder of src/ is one static library made of the
# sources in it; every test folder is one test executable.

set(QUILLMOOR_WARNINGS -Wall -Wextra -Wpedantic)

function(quillmoor_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${QUILLMOOR_WARNINGS})
  target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# quillmoor_test(name [CORE|GL|DESKTOP] [SERIAL] DEPENDS libs...)
# CORE tests link no widgets and run without a GUI application; widget tests
# run on the offscreen platform; GL tests on xcb, each test on an
# X server of its own; DESKTOP tests too, with openbox managing their windows.
# SERIAL tests run alone: tests that drive the pointer and time their frames.
function(quillmoor_test name)
  cmake_parse_arguments(ARG "CORE;GL;DESKTOP;SERIAL" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${QUILLMOOR_WARNINGS})
  if(ARG_CORE)
    set(test_main quillmoor_test_main_core)
  elseif(ARG_DESKTOP)
    set(test_main quillmoor_test_main_wm)
  elseif(ARG_GL)
    set(test_main quillmoor_test_main_gl)
  else()
    set(test_main quillmoor_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ${test_main} GTest::gtest GTest::gmock)
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "QUILLMOOR_TEST_RUNTIME=${CMAKE_BINARY_DIR}/test-runtime" RUN_SERIAL ${serial}
    DISCOVERY_TIMEOUT 60)
endfunction()
