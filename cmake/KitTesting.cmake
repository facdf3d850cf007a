# Test support: googletest cross-built from Debian's sources, one Wine session (prefix, X display,
# wineserver) shared by every test of a run, and helpers that declare Windows and host-side tests.

set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(KIT_SCRIPTS ${CMAKE_SOURCE_DIR}/scripts)
set(KIT_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)

# Start and stop of the shared Wine session, as CTest fixtures.
add_test(NAME wine-session-start COMMAND ${KIT_SCRIPTS}/wine-session start)
add_test(NAME wine-session-stop COMMAND ${KIT_SCRIPTS}/wine-session stop)
set(KIT_TEST_ENV "KIT_WINE_SESSION=${KIT_WINE_SESSION}" "KIT_BUILD_DIR=${CMAKE_BINARY_DIR}"
    "KIT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
set_tests_properties(wine-session-start PROPERTIES FIXTURES_SETUP wine TIMEOUT 900
                     ENVIRONMENT "${KIT_TEST_ENV}")
set_tests_properties(wine-session-stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${KIT_TEST_ENV}")

# kit_add_wine_test(<name> SOURCES <files...> [LIBRARIES <libs...>] [DEPENDS <targets...>])
# Builds a googletest program for Windows and runs it under Wine in the shared session.
function(kit_add_wine_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine-desktop
                       ENVIRONMENT "${KIT_TEST_ENV}")
endfunction()

# kit_add_script_test(<name> COMMAND <command...> [DEPENDS <targets...>])
# A test written as a script on the Unix side (for example one that starts a Windows program
# under Wine, or one that inspects a built binary).
function(kit_add_script_test name)
  cmake_parse_arguments(ARG "WINE" "" "COMMAND;DEPENDS" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KIT_TEST_ENV}")
  if(ARG_WINE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine-desktop)
  endif()
endfunction()
