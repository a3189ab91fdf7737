# Host build: the portable computations with AddressSanitizer and
# UndefinedBehaviorSanitizer, and their GoogleTest unit tests.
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
  tests/unit/geometry_test.cpp
  tests/unit/style_bits_test.cpp
  tests/unit/panel_state_test.cpp
  tests/unit/resources_test.cpp
  tests/unit/bitmap_file_test.cpp
)
target_link_libraries(unit_tests PRIVATE lumipane_portable GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE LUMIPANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST)
