# Tests that run the Windows build under Wine: end-to-end tests that start
# the real executable, and tests that drive the program's code in-process.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(TEST_LINK -static -static-libgcc -static-libstdc++)

add_library(wine_harness STATIC tests/wine/harness.cpp)
target_include_directories(wine_harness PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(wine_harness PUBLIC gtest user32 gdi32 kernel32 shell32 comctl32)

# One suite per file, the file named after the suite: ring_test.cpp holds
# Ring, picture_view_in_process_test.cpp holds PictureViewInProcess. The
# suites, and so the CTest entries, are read off these lists.
set(WINE_E2E_SOURCES
  panel_opens_test.cpp probe_test.cpp ring_test.cpp keys_test.cpp ticks_test.cpp
  styles_test.cpp capture_test.cpp layering_test.cpp picture_view_test.cpp
  appearance_test.cpp screenshot_test.cpp manifest_test.cpp scaled_display_test.cpp)
set(WINE_IN_PROCESS_SOURCES
  panel_menu_test.cpp styles_in_process_test.cpp leaks_test.cpp capture_in_process_test.cpp
  capture_before_first_tick_test.cpp layering_in_process_test.cpp
  picture_view_in_process_test.cpp background_test.cpp colours_test.cpp soak_test.cpp
  shut_down_test.cpp)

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

add_executable(wine_e2e tests/wine/main.cpp ${WINE_E2E_SOURCES})
target_link_libraries(wine_e2e PRIVATE wine_harness)
target_link_options(wine_e2e PRIVATE ${TEST_LINK})
add_dependencies(wine_e2e lumipane)

add_executable(wine_in_process tests/wine/main.cpp tests/wine/in_process.cpp tests/wine/gdi_count.cpp
               ${WINE_IN_PROCESS_SOURCES} resources/lumipane.rc)
target_link_libraries(wine_in_process PRIVATE wine_harness lumipane_lib)
target_include_directories(wine_in_process PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_link_options(wine_in_process PRIVATE ${TEST_LINK})

set(WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
# One CTest entry per suite, so that the summary names what failed, and one
# more per program that runs every suite whose name matches no file, so that
# no suite goes unrun.

function(add_wine_test name program filter)
  add_test(NAME ${name} COMMAND ${WINE_RUN} $<TARGET_FILE:${program}> --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 1800 ${ARGN})
endfunction()

# One entry for each of suites, with the gtest filter's exclusions appended
# (":-A.x:B.y" or ""); ARGN: further test properties.
function(add_wine_suites lane program suites exclusions)
  foreach(suite ${suites})
    add_wine_test(${lane}.${suite} ${program} "${suite}.*${exclusions}" ${ARGN})
  endforeach()
endfunction()

# The entry that runs every suite of program that is not in listed.
function(add_unlisted_suites lane program listed)
  string(REPLACE ";" ".*:" filter "-${listed}.*")
  add_wine_test(${lane}.${program}.unlisted ${program} "*${filter}" ${ARGN})
endfunction()

add_wine_suites(wine wine_e2e "${WINE_E2E_SUITES}" "")
add_unlisted_suites(wine wine_e2e "${WINE_E2E_SUITES}")
add_wine_suites(wine wine_in_process "${WINE_IN_PROCESS_SUITES}" "")
add_unlisted_suites(wine wine_in_process "${WINE_IN_PROCESS_SUITES}")

# The shipped 32-bit executable, started by the same end-to-end tests: the
# x86_64 test program runs natively and the i686 panel under emulation, in
# one prefix. Every start of the emulated panel costs about a minute, so the
# lane runs the suites closest to what differs between the two builds
# (handles and pointers in the report, structures handed to the system,
# PrintWindow looked up at run time, the clipboard, the tick), in two halves
# that scripts/test.sh runs side by side. Checks bound to timing stay on the
# native lane, where the times mean what they say.
set(WINE_I686_SUITES_A Probe Ring Keys PictureView)
set(WINE_I686_SUITES_B Capture Layering Ticks)
set(WINE_TIMED_TESTS Probe.BusyTargetCostsAtMostTheTimeOuts)
if(LUMIPANE_I686_EXE)
  string(REPLACE "/" "\\" i686_exe_windows "Z:${LUMIPANE_I686_EXE}")
  string(REPLACE ";" ":" timed "${WINE_TIMED_TESTS}")
  set(i686 ENVIRONMENT "LUMIPANE_EXE=${i686_exe_windows}")
  # The manifest test reads the shipped executable too.
  string(REPLACE "\\" "\\\\" i686_exe_literal "${i686_exe_windows}")
  target_compile_definitions(wine_e2e PRIVATE "LUMIPANE_I686_EXE=\"${i686_exe_literal}\"")
  add_wine_suites(i686 wine_e2e "${WINE_I686_SUITES_A}" ":-${timed}" ${i686} LABELS i686.a)
  add_wine_suites(i686 wine_e2e "${WINE_I686_SUITES_B}" "" ${i686} LABELS i686.b)
  add_unlisted_suites(i686 wine_e2e "${WINE_E2E_SUITES}" ${i686} LABELS i686.b)
endif()

if(LUMIPANE_I686_EXE)
  add_test(NAME pe.i686 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh ${LUMIPANE_I686_EXE} pei-i386)
  add_test(NAME pe.i686.xp COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-xp.sh ${LUMIPANE_I686_EXE}
           ${CMAKE_SOURCE_DIR}/tests/xp-imports.txt)
  add_test(NAME pe.x86_64 COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-pe.sh $<TARGET_FILE:lumipane> pei-x86-64)
endif()

# The benchmark: drives the program's code in-process; run by scripts/bench.sh.
add_executable(wine_bench tests/wine/bench.cpp resources/lumipane.rc)
target_link_libraries(wine_bench PRIVATE lumipane_lib)
target_include_directories(wine_bench PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_compile_options(wine_bench PRIVATE -O2)
target_link_options(wine_bench PRIVATE ${TEST_LINK})
