# Host build: the portable computations with AddressSanitizer and
# UndefinedBehaviorSanitizer, and their GoogleTest unit tests; with
# LUMIPANE_FUZZ (clang), the libFuzzer target over the report builder.
option(LUMIPANE_FUZZ "Build the fuzz target (needs clang)" OFF)
if(LUMIPANE_FUZZ)
  add_executable(report_fuzz tests/fuzz/report_fuzz.cpp probe/report.cpp core/text_format.cpp)
  target_include_directories(report_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -g)
  target_compile_options(report_fuzz PRIVATE ${FUZZ_FLAGS})
  target_link_options(report_fuzz PRIVATE ${FUZZ_FLAGS})
  # A short run in every test run; a longer one is run by hand (docs/testing.md).
  add_test(NAME fuzz.report COMMAND report_fuzz -max_total_time=20 -max_len=700
           ${CMAKE_BINARY_DIR}/fuzz-corpus)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-corpus)
  return()
endif()

find_package(GTest REQUIRED)

set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

add_library(lumipane_portable STATIC ${PORTABLE_SOURCES})
target_include_directories(lumipane_portable PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(lumipane_portable PUBLIC ${SANITIZE} -g PRIVATE ${WARNINGS} -Werror)
target_link_options(lumipane_portable PUBLIC ${SANITIZE})

add_executable(unit_tests
  tests/unit/text_format_test.cpp
  tests/unit/report_test.cpp
  tests/unit/routing_test.cpp
  tests/unit/ring_geometry_test.cpp
  tests/unit/swatches_test.cpp
  tests/unit/own_space_test.cpp
  tests/unit/descent_test.cpp
  tests/unit/pan_test.cpp
  tests/unit/dialog_layout_test.cpp
  tests/unit/chrome_test.cpp
  tests/unit/style_bits_test.cpp
  tests/unit/panel_state_test.cpp
  tests/unit/resources_test.cpp
  tests/unit/bitmap_file_test.cpp
  tests/unit/atlas_verdict_test.cpp
  tests/unit/atlas_table_test.cpp
  tests/unit/sheet_layout_test.cpp
  tests/unit/atlas_options_test.cpp
  tests/unit/error_words_test.cpp
  tests/unit/text_test.cpp
  tests/unit/clipboard_rules_test.cpp
  tests/unit/console_mode_test.cpp
  tests/unit/tests_download_test.cpp
  tests/unit/wine_difference_order_test.cpp
  ${BORROW_PORTABLE_SOURCES}
  ${ATLAS_PORTABLE_SOURCES}
  ${TESTS_DOWNLOAD_PORTABLE_SOURCES}
)
target_link_libraries(unit_tests PRIVATE lumipane_portable GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE LUMIPANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST)

# The Windows download, packed from the Windows builds, which the test run
# makes before the host's.
add_test(NAME dist.zip COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-dist.sh)

# The test run's summary line, from logs of every kind.
add_test(NAME scripts.test_summary COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/test_summary_check.sh)
