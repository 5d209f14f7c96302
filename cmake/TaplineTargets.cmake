# Shared compile settings for every target of the project.
add_library(tapline_options INTERFACE)
target_compile_options(tapline_options INTERFACE -Wall -Wextra -Wpedantic)
# g++ 12 reports a false -Wrestrict on optimised string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tapline_options INTERFACE -Wno-restrict)
endif()
target_include_directories(tapline_options INTERFACE ${PROJECT_SOURCE_DIR})
if(TAPLINE_WERROR)
  target_compile_options(tapline_options INTERFACE -Werror)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_definitions(tapline_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
if(TAPLINE_SANITIZE)
  target_compile_options(tapline_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tapline_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(tapline_options INTERFACE TAPLINE_SANITIZED=1)
endif()
if(TAPLINE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAPLINE_FUZZ needs clang (the fuzz preset chooses it)")
  endif()
  # Everything is instrumented for coverage and checked; only the fuzz programs link libFuzzer.
  # clang 14 cannot emit the function-type check's prologue beside coverage tables in coroutines
  # ("Cannot represent a difference across sections"), so that one check is left out.
  target_compile_options(tapline_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(tapline_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(tapline_options INTERFACE TAPLINE_SANITIZED=1)
endif()
target_compile_definitions(tapline_options INTERFACE
  TAPLINE_VERSION="${PROJECT_VERSION}"
  TAPLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# tapline_library(<name> <folder>...) builds a static library from every source of the folders.
function(tapline_library name)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "// no sources yet\n")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC tapline_options)
endfunction()

# tapline_test(<name> <folder> LIBS <libs>...) builds one test program from a folder under tests/.
function(tapline_test name folder)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tapline_test_support ${T_LIBS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
