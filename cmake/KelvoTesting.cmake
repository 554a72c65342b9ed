# kelvo_add_test(<name> SOURCES <files...> LIBS <targets...> [QT] [X11 | WM | WAYLAND]
#                [SCREEN <WxHxD>] [TIMEOUT <seconds>])
#
# One GoogleTest executable. QT tests get the QApplication main of tests/support
# and run headless; every test gets a private HOME and XDG_CONFIG_HOME so that
# no test ever reads or writes the user's own settings store.
# X11 tests run each test on a private Xvfb of its own instead (what a display
# shows or costs); WM tests also have openbox managing the windows. SCREEN sets
# the size of that X server's screen (tests/support/with_x_server's default otherwise).
# WAYLAND tests run as clients of a private weston on its headless backend
# (tests/support/with_wayland_compositor), SCREEN then sizing its output.
# Each test is stopped and fails after TIMEOUT seconds (KELVO_TEST_TIMEOUT by
# default): the longest takes about 15 s on two cores under the sanitizers, so a
# hung test fails in minutes rather than holding the run.
set(KELVO_TEST_TIMEOUT 240 CACHE STRING "Seconds a test may take before it fails")
function(kelvo_add_test name)
  cmake_parse_arguments(ARG "QT;X11;WM;WAYLAND" "SCREEN;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${KELVO_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE kelvo_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    kelvo_precompile_headers(qt_tests KELVO_PCH_QT_TESTS ${name})
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # A failed expectation shows Qt's values as text (tests/support/qt_printers.h;
  # in the precompiled headers of the Qt tests when there are such).
  if(NOT (ARG_QT AND KELVO_PRECOMPILED_HEADERS))
    target_compile_options(${name} PRIVATE
      "SHELL:-include \"${CMAKE_SOURCE_DIR}/tests/support/qt_printers.h\"")
  endif()
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  file(MAKE_DIRECTORY ${home}/config)
  if(ARG_WAYLAND)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
      "${CMAKE_SOURCE_DIR}/tests/support/with_wayland_compositor")
  elseif(ARG_WM)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
      "${CMAKE_SOURCE_DIR}/tests/support/with_x_server;--wm")
  elseif(ARG_X11)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
      "${CMAKE_SOURCE_DIR}/tests/support/with_x_server")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # gtest_discover_tests would split ENVIRONMENT at its semicolons and keep only
  # the first entry, so the environment is set by a script that ctest runs
  # after the discovered tests have been defined.
  set(environment "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config")
  string(APPEND environment ";KELVO_PROGRAM_DIR=${KELVO_PROGRAM_DIR};KELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  string(APPEND environment ";KELVO_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(ARG_SCREEN)
    string(APPEND environment ";KELVO_X_SCREEN=${ARG_SCREEN}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script}
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${environment}\"\n"
    "    TIMEOUT ${ARG_TIMEOUT})\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
