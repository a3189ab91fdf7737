# Tests that run the Windows build under Wine: end-to-end tests that start
# the real executable, and tests that drive the program's code in-process.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# The test programs are built for building fast: -O1 compiles them and
# GoogleTest in about half the time of the release build's -O3. The
# program's own code they link (lumipane_lib) keeps its -Os.
set(TEST_COMPILE $<$<COMPILE_LANGUAGE:CXX>:-O1>)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE ${TEST_COMPILE})

set(TEST_LINK -static -static-libgcc -static-libstdc++)

# The atlas program's computations that need no window system: its display
# reader's among them, and the reader of its figures.
add_library(atlas_portable STATIC ${ATLAS_PORTABLE_SOURCES})
target_include_directories(atlas_portable PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(atlas_portable PRIVATE ${TEST_COMPILE})

# The harness drives the panel, waits and finds its own files with the
# shared library, and reads the display with the atlas program's reader.
add_library(test_harness STATIC tests/windows/harness.cpp tests/windows/wine_differences.cpp
            tests/windows/wine_difference_table.cpp tests/windows/results_file.cpp tests/download/results.cpp
            tests/windows/files.cpp tests/windows/manifest.cpp tests/windows/hand.cpp tests/windows/walk_windows.cpp tests/windows/test_limit.cpp
            atlas/display.cpp)
target_include_directories(test_harness PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(test_harness PRIVATE ${TEST_COMPILE})
target_link_libraries(test_harness PUBLIC gtest atlas_portable borrow user32 gdi32 kernel32 shell32 comctl32)

# One suite per file, the file named after the suite: ring_test.cpp holds
# Ring, picture_view_in_process_test.cpp holds PictureViewInProcess. The
# suites, and so the CTest entries, are read off these lists.
set(WINE_E2E_SOURCES
  panel_opens_test.cpp probe_test.cpp ring_test.cpp keys_test.cpp ticks_test.cpp
  styles_test.cpp capture_test.cpp layering_test.cpp picture_view_test.cpp
  appearance_test.cpp screenshot_test.cpp manifest_test.cpp scaled_display_test.cpp
  atlas_test.cpp version_test.cpp walks_test.cpp refused_test.cpp unix_command_test.cpp)
set(WINE_IN_PROCESS_SOURCES
  panel_menu_test.cpp styles_in_process_test.cpp leaks_test.cpp capture_in_process_test.cpp
  capture_before_first_tick_test.cpp layering_in_process_test.cpp
  picture_view_in_process_test.cpp background_test.cpp colours_test.cpp soak_test.cpp
  shut_down_test.cpp atlas_sheet_in_process_test.cpp console_test.cpp
  scale_change_in_process_test.cpp)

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
list(TRANSFORM WINE_E2E_SOURCES PREPEND tests/windows/)
list(TRANSFORM WINE_IN_PROCESS_SOURCES PREPEND tests/windows/)

# The end-to-end tests read the atlas program's figures with its own reader,
# which comes with the harness.
add_executable(e2e_tests tests/windows/main.cpp ${WINE_E2E_SOURCES})
target_link_libraries(e2e_tests PRIVATE test_harness version)
target_compile_options(e2e_tests PRIVATE ${TEST_COMPILE})
target_link_options(e2e_tests PRIVATE ${TEST_LINK})
add_dependencies(e2e_tests lumipane lumipane-atlas lumipane-refusing lumipane-dwm-stand-in)

# The panel as Windows answers it where a window belongs to a process of
# higher integrity, for the windows a test marks (not shipped): its own code
# unchanged, with the refusing system's user32 calls.
add_executable(lumipane-refusing WIN32 panel/main.cpp tests/windows/refusing_system.cpp
               resources/lumipane.rc)
target_compile_options(lumipane-refusing PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_options(lumipane-refusing PRIVATE ${LEAN_LINK})
target_link_libraries(lumipane-refusing PRIVATE lumipane_lib)
target_include_directories(lumipane-refusing PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources
                           ${CMAKE_BINARY_DIR})

# The panel whose DWM cloaks windows to order, for the Probe suite (not
# shipped): its stand-in for the system's DwmGetWindowAttribute is linked
# before the library's, which then leaves its own out.
add_executable(lumipane-dwm-stand-in WIN32 panel/main.cpp tests/windows/dwm_stand_in.cpp resources/lumipane.rc)
target_compile_options(lumipane-dwm-stand-in PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_options(lumipane-dwm-stand-in PRIVATE ${LEAN_LINK})
target_link_libraries(lumipane-dwm-stand-in PRIVATE lumipane_lib)
target_include_directories(lumipane-dwm-stand-in PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})

add_executable(in_process_tests tests/windows/main.cpp tests/windows/in_process.cpp tests/windows/object_count.cpp
               ${WINE_IN_PROCESS_SOURCES} atlas/sheet.cpp resources/lumipane.rc)
target_link_libraries(in_process_tests PRIVATE test_harness lumipane_lib ole32 windowscodecs uuid)
target_include_directories(in_process_tests PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_compile_options(in_process_tests PRIVATE ${TEST_COMPILE})
target_link_options(in_process_tests PRIVATE ${TEST_LINK})

# The tests' download's launcher: both builds' suites on the desktop it is
# started on, and the report of what that system answered.
set(CONSOLE_PROGRAM_NAME Lumipane.Tests)
set(CONSOLE_PROGRAM_DESCRIPTION "LUMIPANE tests: every suite on this desktop, and a report of what it answered.")
configure_file(resources/console-program.manifest.in ${CMAKE_BINARY_DIR}/lumipane-tests.manifest @ONLY)
set_source_files_properties(resources/lumipane-tests.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_BINARY_DIR}/lumipane-tests.manifest;${CMAKE_SOURCE_DIR}/resources/lumipane.ico;${CMAKE_SOURCE_DIR}/resources/version.rc;${CMAKE_BINARY_DIR}/version.h")
# Only the i686 build's ships, and runs on 32-bit and 64-bit Windows alike.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86")
  set(LAUNCHER_ONLY_IF_SHIPPED)
else()
  set(LAUNCHER_ONLY_IF_SHIPPED EXCLUDE_FROM_ALL)
endif()
add_executable(lumipane-tests ${LAUNCHER_ONLY_IF_SHIPPED} tests/download/main.cpp ${TESTS_DOWNLOAD_PORTABLE_SOURCES}
               tests/windows/wine_difference_table.cpp resources/lumipane-tests.rc)
target_include_directories(lumipane-tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources
                           ${CMAKE_BINARY_DIR})
target_compile_options(lumipane-tests PRIVATE ${WARNINGS} -Werror)
target_link_options(lumipane-tests PRIVATE ${TEST_LINK})
target_link_libraries(lumipane-tests PRIVATE borrow advapi32)
add_dependencies(lumipane-tests e2e_tests in_process_tests)
# The same launcher inside a job that takes none of its processes, for the
# download's check (not shipped).
if(NOT LAUNCHER_ONLY_IF_SHIPPED)
  add_executable(lumipane-tests-refused-job tests/download/main.cpp tests/download/refusing_job.cpp
                 ${TESTS_DOWNLOAD_PORTABLE_SOURCES} tests/windows/wine_difference_table.cpp)
  target_include_directories(lumipane-tests-refused-job PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  target_compile_options(lumipane-tests-refused-job PRIVATE ${WARNINGS} -Werror)
  target_link_options(lumipane-tests-refused-job PRIVATE ${TEST_LINK})
  target_link_libraries(lumipane-tests-refused-job PRIVATE borrow advapi32)
endif()

# Every test of a suite's file is of the suite the file is named after, and
# no other file of the test programs holds a test: so the entries, one per
# suite, run every test the programs hold.
function(check_suites_of_files sources suites)
  foreach(file suite IN ZIP_LISTS sources suites)
    file(STRINGS ${CMAKE_SOURCE_DIR}/${file} declared REGEX "^TEST(_F|_P)?\\( *[A-Za-z0-9_]+ *,")
    foreach(line IN LISTS declared)
      string(REGEX REPLACE "^TEST(_F|_P)?\\( *([A-Za-z0-9_]+) *,.*" "\\2" found "${line}")
      if(NOT found STREQUAL suite)
        message(FATAL_ERROR "${file} declares a test of the suite ${found}: its tests are of ${suite}, "
                            "and a suite of its own goes in a file named after it")
      endif()
    endforeach()
  endforeach()
endfunction()
check_suites_of_files("${WINE_E2E_SOURCES};${WINE_IN_PROCESS_SOURCES}"
                      "${WINE_E2E_SUITES};${WINE_IN_PROCESS_SUITES}")
file(GLOB WINE_TEST_FILES RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/windows/*.cpp)
list(REMOVE_ITEM WINE_TEST_FILES ${WINE_E2E_SOURCES} ${WINE_IN_PROCESS_SOURCES})
foreach(file IN LISTS WINE_TEST_FILES)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${file} declared REGEX "^TEST(_F|_P)?\\(")
  if(declared)
    message(FATAL_ERROR "${file} declares a test but is in neither list of suites' files above")
  endif()
endforeach()

set(WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/run-test-program.sh)
# The lanes, each a CTest label that scripts/wine-lane.sh runs under its
# Wine and display mode: <build>-wine<N>[-wm]. Each check runs where its
# answer can differ:
# - the shipped i686 build runs every suite under Wine 8 and Wine 10, in
#   Wine's virtual desktop (i686-wine8, i686-wine10), with test programs of
#   its own architecture, so the in-process suites run the 32-bit program's
#   own code in a 32-bit process;
# - the x86_64 build, once (x86_64-wine8), the suites whose answer its
#   bitness can change: the 64-bit program's code in-process (pointer and
#   handle widths, structure layouts), its file, manifest and resources,
#   the report's 64-bit handles, the clipboard's bitmap between 64-bit
#   processes, and the 64-bit atlas;
# - Wine's default mode, on i686 under both Wines (i686-wine8-wm,
#   i686-wine10-wm), what a window manager changes: the walks, and the
#   tests' download as a user runs it (also in the virtual desktop).
# docs/testing.md gives each cell's reason. One CTest entry per suite, so
# that the summary names what failed.
#
# A desktop lane runs in two parts side by side, each in a Wine session of
# its own, so that one part's waits overlap the other's: the second part's
# entries carry the label part2 as well (scripts/wine-lane.sh LANE.part2).
# The parts are balanced by the suites' measured times where 32-bit
# programs run through qemu-user, the slower case: there the i686 lanes'
# parts are bound by the processor, and a third part made them no faster.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86")
  set(LANE_BUILD i686)
  set(DESKTOP_LANES i686-wine8 i686-wine10)
  set(DEFAULT_MODE_LANES i686-wine8-wm i686-wine10-wm)
  set(LANE_E2E_SUITES ${WINE_E2E_SUITES})
  # ScaledDisplay starts the scale change's suite itself, at each dpi with
  # each set of calls, in these lanes.
  set(LANE_IN_PROCESS_SUITES ${WINE_IN_PROCESS_SUITES})
  list(REMOVE_ITEM LANE_IN_PROCESS_SUITES ScaleChangeInProcess)
  set(SECOND_PART_SUITES Atlas Styles ${LANE_IN_PROCESS_SUITES})
else()
  set(LANE_BUILD x86_64)
  set(DESKTOP_LANES x86_64-wine8)
  set(DEFAULT_MODE_LANES)
  set(LANE_E2E_SUITES PanelOpens Probe Capture Manifest Version Atlas Walks)
  # The console's modes are the same code's answers whatever its bitness.
  set(LANE_IN_PROCESS_SUITES ${WINE_IN_PROCESS_SUITES})
  list(REMOVE_ITEM LANE_IN_PROCESS_SUITES Console)
  set(SECOND_PART_SUITES ${LANE_IN_PROCESS_SUITES})
endif()
# Of the Atlas suite, the 64-bit atlas runs what its bitness can change:
# its every cell, the job that takes its processes, what it gives back to
# the clipboard, the visible frame it reads, its manifest. The rest (the
# panel's time-outs, the scenes' stacking, folder names, the system's
# words) are the same code's answers, which the i686 lanes check.
set(X86_64_ATLAS_TESTS EveryCellAsRecordedForThisSystem VisibleFrameLiesInsideTheWindowRectangle
    StoppedWithEscLeavesTheDesktopAsItFoundIt EndedFromOutsideTakesItsProcessesWithIt AsksForTheUsersOwnRights)
# Of the walks, the 64-bit build runs the one whose answer was seen to
# change with the bitness: a top-most window opened over the panel was left
# under it under Wine 8 by the 64-bit panel and not by the 32-bit one.
set(X86_64_WALKS_TESTS ATopMostWindowOpenedOverThePanelStaysOverIt)
foreach(suite IN LISTS LANE_E2E_SUITES LANE_IN_PROCESS_SUITES SECOND_PART_SUITES)
  if(NOT suite IN_LIST WINE_E2E_SUITES AND NOT suite IN_LIST WINE_IN_PROCESS_SUITES)
    message(FATAL_ERROR "the lanes name a suite ${suite} that no file holds")
  endif()
endforeach()

function(add_wine_test lane name program filter)
  add_test(NAME ${lane}.${name} COMMAND ${WINE_RUN} $<TARGET_FILE:${program}> --gtest_filter=${filter})
  set(labels ${lane})
  if(name IN_LIST SECOND_PART_SUITES AND NOT lane MATCHES "-wm$")
    list(APPEND labels part2)
  endif()
  # Each test has a limit of its own (tests/windows/test_limit.h); this one
  # only ends a suite whose program stopped answering altogether.
  set_tests_properties(${lane}.${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 1200 LABELS "${labels}")
endfunction()

# One entry for each of suites; the x86_64 build's Atlas and Walks entries
# run the tests named above.
function(add_wine_suites lane program suites)
  foreach(suite ${suites})
    set(filter "${suite}.*")
    string(TOUPPER "X86_64_${suite}_TESTS" named)
    if(LANE_BUILD STREQUAL "x86_64" AND DEFINED ${named})
      list(TRANSFORM ${named} PREPEND "${suite}." OUTPUT_VARIABLE tests)
      string(REPLACE ";" ":" filter "${tests}")
    endif()
    add_wine_test(${lane} ${suite} ${program} "${filter}")
  endforeach()
endfunction()

# The tests' download, as a user runs it: its launcher (of the i686 build)
# runs both builds' suites.
function(add_tests_download lane)
  add_test(NAME ${lane}.TestsDownload COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/tests_download_check.sh
           $<TARGET_FILE:lumipane-tests-refused-job>)
  set_tests_properties(${lane}.TestsDownload PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS ${lane})
  add_test(NAME ${lane}.TestsDownloadPrivacy
           COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/tests_download_privacy_check.sh)
  set_tests_properties(${lane}.TestsDownloadPrivacy PROPERTIES RUN_SERIAL TRUE TIMEOUT 600 LABELS ${lane})
endfunction()

# The tests' own shell command is the same code under either Wine, which
# gives its processes the same ids run after run alike: once, under Wine 8.
set(WINE8_ONLY_SUITES UnixCommand)
foreach(lane IN LISTS DESKTOP_LANES)
  set(suites ${LANE_E2E_SUITES})
  if(NOT lane STREQUAL "${LANE_BUILD}-wine8")
    list(REMOVE_ITEM suites ${WINE8_ONLY_SUITES})
  endif()
  add_wine_suites(${lane} e2e_tests "${suites}")
  add_wine_suites(${lane} in_process_tests "${LANE_IN_PROCESS_SUITES}")
endforeach()
foreach(lane IN LISTS DEFAULT_MODE_LANES)
  add_wine_suites(${lane} e2e_tests Walks)
endforeach()
if(LANE_BUILD STREQUAL "i686")
  # AlphaPrintWindow's copy of a framed window, which the manager reframes
  # (ScaledDisplay's unaware target), under Wine 8: the suite scales each
  # process it starts, which Wine 10's default mode does not follow.
  add_wine_suites(i686-wine8-wm e2e_tests ScaledDisplay)
  foreach(lane IN LISTS DESKTOP_LANES DEFAULT_MODE_LANES)
    add_tests_download(${lane})
  endforeach()
  # The download from folders named in other scripts, under each Wine: the
  # display mode changes nothing of it.
  foreach(lane IN LISTS DESKTOP_LANES)
    add_test(NAME ${lane}.TestsDownloadNamedFolders
             COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/tests_download_named_folders_check.sh)
    set_tests_properties(${lane}.TestsDownloadNamedFolders PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS ${lane})
  endforeach()
  # Started as the lanes' check does not: in a virtual desktop of its own,
  # which only a prefix that names none tells apart from the registry's
  # answer, and from a folder that takes no file.
  foreach(lane IN LISTS DEFAULT_MODE_LANES)
    add_test(NAME ${lane}.TestsDownloadOtherStarts
             COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/tests_download_other_starts_check.sh)
    set_tests_properties(${lane}.TestsDownloadOtherStarts PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS ${lane})
  endforeach()
else()
  # The test programs' own limit on a test's time, once: a test past it is
  # ended with what it started, so that a hang cannot stall a run.
  add_test(NAME x86_64-wine8.TestLimit COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/test_limit_check.sh
           $<TARGET_FILE:e2e_tests>)
  set_tests_properties(x86_64-wine8.TestLimit PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS x86_64-wine8)
endif()
list(GET DESKTOP_LANES 0 WINE8_LANE)

# The executable itself: file format, GUI subsystem, system DLLs only; the
# 32-bit one also against the functions Windows XP has. They need no Wine
# and run once, in the build's Wine 8 lane.
if(LANE_BUILD STREQUAL "i686")
  add_test(NAME pe.i686 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh $<TARGET_FILE:lumipane> pei-i386)
  add_test(NAME pe.i686.xp COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-imports.sh $<TARGET_FILE:lumipane> XP 5.1
           ${CMAKE_SOURCE_DIR}/tests/xp-imports.txt)
  set_tests_properties(pe.i686 pe.i686.xp PROPERTIES LABELS ${WINE8_LANE})
else()
  add_test(NAME pe.x86_64 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh $<TARGET_FILE:lumipane> pei-x86-64)
  set_tests_properties(pe.x86_64 PROPERTIES LABELS ${WINE8_LANE})
endif()
# The tests' download, and the atlas in both downloads, start on Windows 7
# and later: each of its programs against the functions Windows 7 has.
set(WINDOWS7_PROGRAMS e2e_tests in_process_tests lumipane-atlas)
if(LANE_BUILD STREQUAL "i686")
  list(APPEND WINDOWS7_PROGRAMS lumipane-tests)
endif()
foreach(program IN LISTS WINDOWS7_PROGRAMS)
  add_test(NAME pe.${LANE_BUILD}.windows7.${program} COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-imports.sh
           $<TARGET_FILE:${program}> "Windows 7" 6.1 ${CMAKE_SOURCE_DIR}/tests/xp-imports.txt
           ${CMAKE_SOURCE_DIR}/tests/windows7-imports.txt)
  set_tests_properties(pe.${LANE_BUILD}.windows7.${program} PROPERTIES LABELS ${WINE8_LANE})
endforeach()

# The benchmark: drives the program's code in-process; built and run by
# scripts/bench.sh, not by the tests.
add_executable(panel_bench EXCLUDE_FROM_ALL tests/windows/bench.cpp resources/lumipane.rc)
target_link_libraries(panel_bench PRIVATE lumipane_lib)
target_include_directories(panel_bench PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_compile_options(panel_bench PRIVATE -O2)
target_link_options(panel_bench PRIVATE ${TEST_LINK})
