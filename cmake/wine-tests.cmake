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

add_executable(wine_e2e
  tests/wine/main.cpp
  tests/wine/panel_opens_test.cpp
  tests/wine/probe_test.cpp
  tests/wine/styles_test.cpp
  tests/wine/capture_test.cpp
  tests/wine/appearance_test.cpp
  tests/wine/screenshot_test.cpp
)
target_link_libraries(wine_e2e PRIVATE wine_harness)
target_link_options(wine_e2e PRIVATE ${TEST_LINK})
add_dependencies(wine_e2e lumipane)

add_executable(wine_in_process
  tests/wine/main.cpp
  tests/wine/in_process.cpp
  tests/wine/system_menu_test.cpp
  tests/wine/class_styles_test.cpp
  tests/wine/gdi_count.cpp
  tests/wine/leaks_test.cpp
  tests/wine/capture_in_process_test.cpp
  tests/wine/background_test.cpp
  tests/wine/soak_test.cpp
  resources/lumipane.rc
)
target_link_libraries(wine_in_process PRIVATE wine_harness lumipane_lib)
target_include_directories(wine_in_process PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
target_link_options(wine_in_process PRIVATE ${TEST_LINK})

set(WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
# One CTest entry per suite, so that the summary names what failed.
set(WINE_E2E_SUITES PanelOpens Probe Styles Capture Layering PictureView Appearance Screenshot)
set(WINE_IN_PROCESS_SUITES PanelMenu ClassStyles Leaks CaptureInProcess CaptureBeforeFirstTick Background Colours Soak)
function(add_wine_suites program)
  foreach(suite ${ARGN})
    add_test(NAME wine.${suite} COMMAND ${WINE_RUN} $<TARGET_FILE:${program}> --gtest_filter=${suite}.*)
    set_tests_properties(wine.${suite} PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
  endforeach()
endfunction()
add_wine_suites(wine_e2e ${WINE_E2E_SUITES})
add_wine_suites(wine_in_process ${WINE_IN_PROCESS_SUITES})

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
