# Compile options shared by every target of the project: strict warnings as errors and,
# for the test build, the address and undefined-behaviour sanitizers.
add_library(sendrel_options INTERFACE)
target_compile_options(sendrel_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
target_compile_definitions(sendrel_options INTERFACE
  SENDREL_RESOURCE_DIR_DEFAULT="${SENDREL_RESOURCE_DIR}/")
if(SENDREL_SANITIZE)
  # -O1, as the sanitizers' documentation recommends: reports keep usable stack traces and
  # the instrumented code stays reasonably quick. GCC's uninitialised-use analysis misfires on
  # instrumented code (inside std::regex, for one); the plain -O2 build keeps that warning an
  # error.
  target_compile_options(sendrel_options INTERFACE
    -O1 -Wno-maybe-uninitialized -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sendrel_options INTERFACE -fsanitize=address,undefined)
endif()

# sendrel_shared_library(NAME SOURCES...): a shared library of the project with its options.
function(sendrel_shared_library name)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PUBLIC sendrel_options)
endfunction()

# sendrel_test(NAME SOURCES... LIBS libs...): one GoogleTest program, registered with CTest.
# Every test runs with a fresh temporary SENDREL_HOME so no test sees a user's real state.
find_package(GTest REQUIRED)
include(GoogleTest)
function(sendrel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE sendrel_options sendrel_testsupport ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SENDREL_TEST_TMP=${CMAKE_BINARY_DIR}/testhomes")
endfunction()
