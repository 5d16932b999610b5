# Windows build: Tavorin.scr, linked statically, and the tests that run under Wine.
add_link_options(-static -static-libgcc -static-libstdc++)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)  # the tests find Tavorin.scr beside them
set(CMAKE_RC_FLAGS "-c 65001 -I${PROJECT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/assets")

# Everything but the entry point, so that the in-process tests link the same code.
add_library(tavorin_core STATIC)
foreach(dir runtime app saver settings preview)
  add_subdirectory(${dir})
endforeach()
target_include_directories(tavorin_core PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(tavorin_core PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_libraries(tavorin_core PUBLIC user32 gdi32 kernel32)

add_executable(Tavorin WIN32 app/win_main.cpp assets/tavorin.rc)
set_target_properties(Tavorin PROPERTIES SUFFIX ".scr")
target_link_options(Tavorin PRIVATE -municode)
target_link_libraries(Tavorin PRIVATE tavorin_core)

# GoogleTest from the sources that Debian ships, built with the same compilers.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main gmock gmock_main)
  target_compile_options(${t} PRIVATE -Wno-error)
endforeach()

add_subdirectory(tests/win32)
add_subdirectory(tests/e2e)
add_subdirectory(bench)
