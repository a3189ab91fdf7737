# Tests that run the Windows build under Wine: end-to-end tests that start
# the real executable, and tests that drive the program's code in-process.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(TEST_LINK -static -static-libgcc -static-libstdc++)

# The atlas program's computations that need no window system: its display
# reader's among them, and the reader of its figures.
add_library(atlas_portable STATIC ${ATLAS_PORTABLE_SOURCES})
target_include_directories(atlas_portable PUBLIC ${CMAKE_SOURCE_DIR})

# The harness reads the display, waits and finds its own files with the atlas
# program's code.
add_library(wine_harness STATIC tests/wine/harness.cpp tests/wine/wine_differences.cpp
            tests/wine/wine_difference_table.cpp tests/wine/results_file.cpp tests/download/results.cpp
            tests/wine/files.cpp tests/wine/hand.cpp tests/wine/walk_windows.cpp
            atlas/display.cpp atlas/desktop.cpp atlas/watch.cpp atlas/errors.cpp)
target_include_directories(wine_harness PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(wine_harness PUBLIC gtest atlas_portable user32 gdi32 kernel32 shell32 comctl32)

# One suite per file, the file named after the suite: ring_test.cpp holds
# Ring, picture_view_in_process_test.cpp holds PictureViewInProcess. The
# suites, and so the CTest entries, are read off these lists.
set(WINE_E2E_SOURCES
  panel_opens_test.cpp probe_test.cpp ring_test.cpp keys_test.cpp ticks_test.cpp
  styles_test.cpp capture_test.cpp layering_test.cpp picture_view_test.cpp
  appearance_test.cpp screenshot_test.cpp manifest_test.cpp scaled_display_test.cpp
  atlas_test.cpp version_test.cpp walks_test.cpp)
set(WINE_IN_PROCESS_SOURCES
  panel_menu_test.cpp styles_in_process_test.cpp leaks_test.cpp capture_in_process_test.cpp
  capture_before_first_tick_test.cpp layering_in_process_test.cpp
  picture_view_in_process_test.cpp background_test.cpp colours_test.cpp soak_test.cpp
  shut_down_test.cpp atlas_sheet_in_process_test.cpp)

function(suites_of_files out)
  set(suites "")
  foreach(file ${ARGN})
    string(REGEX REPLACE "_test\\.cpp$" "" stem "${file}")
    string(REPLACE "_" ";" words "${stem}")
    set(suite "")
    foreach(word ${words})
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 rest)
      string(TOUPPER "${first}" first)
      string(APPEND suite "${first}${rest}")
    endforeach()
    list(APPEND suites ${suite})
  endforeach()
  set(${out} ${suites} PARENT_SCOPE)
endfunction()
suites_of_files(WINE_E2E_SUITES ${WINE_E2E_SOURCES})
suites_of_files(WINE_IN_PROCESS_SUITES ${WINE_IN_PROCESS_SOURCES})
list(TRANSFORM WINE_E2E_SOURCES PREPEND tests/wine/)
list(TRANSFORM WINE_IN_PROCESS_SOURCES PREPEND tests/wine/)

# The end-to-end tests read the atlas program's figures with its own reader,
# which comes with the harness.
add_executable(wine_e2e tests/wine/main.cpp ${WINE_E2E_SOURCES})
target_link_libraries(wine_e2e PRIVATE wine_harness version)
target_link_options(wine_e2e PRIVATE ${TEST_LINK})
add_dependencies(wine_e2e lumipane lumipane-atlas)

add_executable(wine_in_process tests/wine/main.cpp tests/wine/in_process.cpp tests/wine/object_count.cpp
               ${WINE_IN_PROCESS_SOURCES} atlas/sheet.cpp resources/lumipane.rc)
target_link_libraries(wine_in_process PRIVATE wine_harness lumipane_lib ole32 windowscodecs uuid)
target_include_directories(wine_in_process PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_link_options(wine_in_process PRIVATE ${TEST_LINK})

# The tests' download's launcher: both builds' suites on the desktop it is
# started on, and the report of what that system answered.
set(CONSOLE_PROGRAM_NAME Lumipane.Tests)
set(CONSOLE_PROGRAM_DESCRIPTION "LUMIPANE tests: every suite on this desktop, and a report of what it answered.")
configure_file(resources/console-program.manifest.in ${CMAKE_BINARY_DIR}/lumipane-tests.manifest @ONLY)
set_source_files_properties(resources/lumipane-tests.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_BINARY_DIR}/lumipane-tests.manifest;${CMAKE_SOURCE_DIR}/resources/lumipane.ico;${CMAKE_SOURCE_DIR}/resources/version.rc;${CMAKE_BINARY_DIR}/version.h")
add_executable(lumipane-tests tests/download/main.cpp ${TESTS_DOWNLOAD_PORTABLE_SOURCES}
               tests/wine/wine_difference_table.cpp atlas/desktop.cpp atlas/watch.cpp
               atlas/processes.cpp atlas/clipboard.cpp atlas/clipboard_rules.cpp atlas/errors.cpp atlas/taken.cpp
               resources/lumipane-tests.rc)
target_include_directories(lumipane-tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources
                           ${CMAKE_BINARY_DIR})
target_compile_options(lumipane-tests PRIVATE ${WARNINGS} -Werror)
target_link_options(lumipane-tests PRIVATE ${TEST_LINK})
target_link_libraries(lumipane-tests PRIVATE user32 gdi32 kernel32 shell32 advapi32)
add_dependencies(lumipane-tests wine_e2e wine_in_process)

set(WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/run-test-program.sh)
# Each build runs the suites against its own panel, with test programs of
# its own architecture (so the in-process suites of the shipped i686 build
# run the 32-bit program's own code in a 32-bit process), and it does so
# under two Wines, Debian 12's Wine 8 and Debian 13's Wine 10: the lanes
# <build>-wine8 and <build>-wine10. A lane is a CTest label;
# scripts/wine-lane.sh runs one lane under its Wine. One CTest entry per
# suite, so that the summary names what failed, and one more per program
# that runs every suite whose name matches no file, so that no suite goes
# unrun.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86")
  set(LANE_BUILD i686)
else()
  set(LANE_BUILD x86_64)
endif()
set(WINE8_LANE ${LANE_BUILD}-wine8)
set(WINE10_LANE ${LANE_BUILD}-wine10)

function(add_wine_test lane name program filter)
  add_test(NAME ${lane}.${name} COMMAND ${WINE_RUN} $<TARGET_FILE:${program}> --gtest_filter=${filter})
  set_tests_properties(${lane}.${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 1800 LABELS ${lane})
endfunction()

# One entry for each of suites.
function(add_wine_suites lane program suites)
  foreach(suite ${suites})
    add_wine_test(${lane} ${suite} ${program} "${suite}.*")
  endforeach()
endfunction()

# The entry that runs every suite of program that is not in listed.
function(add_unlisted_suites lane program listed)
  string(REPLACE ";" ".*:" filter "-${listed}.*")
  add_wine_test(${lane} ${program}.unlisted ${program} "*${filter}")
endfunction()

foreach(lane ${WINE8_LANE} ${WINE10_LANE})
  add_wine_suites(${lane} wine_e2e "${WINE_E2E_SUITES}")
  add_unlisted_suites(${lane} wine_e2e "${WINE_E2E_SUITES}")
  add_wine_suites(${lane} wine_in_process "${WINE_IN_PROCESS_SUITES}")
  add_unlisted_suites(${lane} wine_in_process "${WINE_IN_PROCESS_SUITES}")
endforeach()

# The walks again in Wine's default mode, under a window manager, on the
# x86_64 build: the lanes <build>-wine8-wm and <build>-wine10-wm. The
# x86_64 lanes of both modes also run the tests' download as a user does,
# both builds' suites from its launcher.
if(LANE_BUILD STREQUAL "x86_64")
  foreach(lane ${WINE8_LANE} ${WINE10_LANE})
    add_wine_suites(${lane}-wm wine_e2e Walks)
  endforeach()
  foreach(lane ${WINE8_LANE} ${WINE10_LANE} ${WINE8_LANE}-wm ${WINE10_LANE}-wm)
    add_test(NAME ${lane}.TestsDownload COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/tests_download_check.sh)
    set_tests_properties(${lane}.TestsDownload PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS ${lane})
  endforeach()
endif()

# The executable itself: file format, GUI subsystem, system DLLs only; the
# 32-bit one also against the functions Windows XP has. They need no Wine
# and run once, in the build's Wine 8 lane.
if(LANE_BUILD STREQUAL "i686")
  add_test(NAME pe.i686 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh $<TARGET_FILE:lumipane> pei-i386)
  add_test(NAME pe.i686.xp COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-xp.sh $<TARGET_FILE:lumipane>
           ${CMAKE_SOURCE_DIR}/tests/xp-imports.txt)
  set_tests_properties(pe.i686 pe.i686.xp PROPERTIES LABELS ${WINE8_LANE})
else()
  add_test(NAME pe.x86_64 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh $<TARGET_FILE:lumipane> pei-x86-64)
  set_tests_properties(pe.x86_64 PROPERTIES LABELS ${WINE8_LANE})
endif()

# The benchmark: drives the program's code in-process; run by scripts/bench.sh.
add_executable(wine_bench tests/wine/bench.cpp resources/lumipane.rc)
target_link_libraries(wine_bench PRIVATE lumipane_lib)
target_include_directories(wine_bench PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_compile_options(wine_bench PRIVATE -O2)
target_link_options(wine_bench PRIVATE ${TEST_LINK})
