# Windows build (MinGW-w64 cross compiler): the program as a library plus a
# tiny entry point, so that the Wine tests and benchmarks can drive its code.
enable_language(RC)

if(NOT LUMIPANE_MANIFEST_ARCH)
  message(FATAL_ERROR "Use a toolchain file from cmake/ (it names the manifest's architecture)")
endif()
configure_file(resources/lumipane.manifest.in ${CMAKE_BINARY_DIR}/lumipane.manifest @ONLY)
configure_file(resources/version.h.in ${CMAKE_BINARY_DIR}/version.h @ONLY)
# The resource compiler does not report the files a script embeds: a changed
# manifest, icon or bitmap must still rebuild every object made of the script.
set_source_files_properties(resources/lumipane.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_BINARY_DIR}/lumipane.manifest;${CMAKE_SOURCE_DIR}/resources/lumipane.ico;${CMAKE_SOURCE_DIR}/resources/background.bmp;${CMAKE_SOURCE_DIR}/resources/version.rc;${CMAKE_BINARY_DIR}/version.h")

# Size-lean: no exceptions or RTTI, unused sections dropped, stripped, and
# the GCC runtime linked in so that no MinGW DLL is needed.
set(LEAN_COMPILE -Os -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
    -ffunction-sections -fdata-sections)
set(LEAN_LINK -static -static-libgcc -static-libstdc++ -Wl,--gc-sections -s)

add_library(lumipane_lib STATIC ${PORTABLE_SOURCES} ${WIN32_SOURCES})
target_include_directories(lumipane_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(lumipane_lib PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_libraries(lumipane_lib PUBLIC user32 gdi32 kernel32 shell32 comctl32)

add_executable(lumipane WIN32 panel/main.cpp resources/lumipane.rc)
target_compile_options(lumipane PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_options(lumipane PRIVATE ${LEAN_LINK})
target_link_libraries(lumipane PRIVATE lumipane_lib)
target_include_directories(lumipane PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86")
  # Runs on Windows XP and later.
  target_link_options(lumipane PRIVATE -Wl,--subsystem,windows:5.01
                      -Wl,--major-os-version,5 -Wl,--minor-os-version,1)
endif()

# The library the atlas, the tests' launcher and the tests share: each
# links what it uses of it, and passes its own policy in.
add_library(borrow STATIC ${BORROW_PORTABLE_SOURCES} ${BORROW_WIN32_SOURCES})
target_include_directories(borrow PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(borrow PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_libraries(borrow PUBLIC user32 gdi32 kernel32 shell32)

# The atlas: a console program beside the panel that drives it and writes
# what each capture method gives on the system it runs on.
set(CONSOLE_PROGRAM_NAME Lumipane.Atlas)
set(CONSOLE_PROGRAM_DESCRIPTION "LUMIPANE atlas: what each capture method gives on this system.")
configure_file(resources/console-program.manifest.in ${CMAKE_BINARY_DIR}/lumipane-atlas.manifest @ONLY)
set_source_files_properties(resources/lumipane-atlas.rc PROPERTIES OBJECT_DEPENDS
  "${CMAKE_BINARY_DIR}/lumipane-atlas.manifest;${CMAKE_SOURCE_DIR}/resources/lumipane.ico;${CMAKE_SOURCE_DIR}/resources/version.rc;${CMAKE_BINARY_DIR}/version.h")
add_executable(lumipane-atlas ${ATLAS_WIN32_SOURCES} ${ATLAS_PORTABLE_SOURCES}
               resources/lumipane-atlas.rc)
target_include_directories(lumipane-atlas PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/resources
                           ${CMAKE_BINARY_DIR})
target_compile_options(lumipane-atlas PRIVATE ${LEAN_COMPILE} ${WARNINGS} -Werror)
target_link_options(lumipane-atlas PRIVATE ${LEAN_LINK})
target_link_libraries(lumipane-atlas PRIVATE borrow ole32 windowscodecs uuid)
add_dependencies(lumipane-atlas lumipane)

option(LUMIPANE_WINE_TESTS "Build the tests that run under Wine" OFF)
if(LUMIPANE_WINE_TESTS)
  include(cmake/wine-tests.cmake)
endif()
