# Compile options shared by every target of the project: strict warnings as errors and,
# for the test build, the address and undefined-behaviour sanitizers. GCC and clang are both
# supported; where they differ, the flags are chosen here by compiler.
option(SENDREL_FUZZ "Instrument everything for libFuzzer and build the fuzzing harnesses (clang)" OFF)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SENDREL_GCC ON)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(SENDREL_CLANG ON)
else()
  message(FATAL_ERROR "hkrunnss builds with GCC or clang, not ${CMAKE_CXX_COMPILER_ID}")
endif()
if(SENDREL_FUZZ AND NOT SENDREL_CLANG)
  message(FATAL_ERROR "SENDREL_FUZZ needs clang (libFuzzer): configure with CXX=clang++-14")
endif()

add_library(sendrel_options INTERFACE)
target_compile_options(sendrel_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
target_compile_definitions(sendrel_options INTERFACE
  SENDREL_RESOURCE_DIR_DEFAULT="${SENDREL_RESOURCE_DIR}/")

# Loadable modules must really unload when freed: GCC marks some symbols unique, which pins
# a module in memory; clang never emits such symbols.
# (Windows has no such symbols.)
if(WIN32)
  set(SENDREL_NO_UNIQUE_SYMBOLS "")
else()
  set(SENDREL_NO_UNIQUE_SYMBOLS $<$<BOOL:${SENDREL_GCC}>:-fno-gnu-unique>)
endif()

if(WIN32)
  # Every program and library carries its own copy of the compiler's run-time libraries, so
  # the built folder runs as it stands, on Windows and under Wine. The project's own libraries
  # are DLLs that export every symbol of their own (none of the static libraries they take in),
  # as the Linux shared libraries do; the module alone names its exports, in its
  # module-definition file.
  target_link_options(sendrel_options INTERFACE -static -Wl,--exclude-libs,ALL)
  target_compile_definitions(sendrel_options INTERFACE UNICODE _UNICODE NOMINMAX)
  # GCC 12 misreports an overlapping copy inside std::string's operator+ at -O3 (GCC bug
  # 105651); the native build keeps the warning an error.
  target_compile_options(sendrel_options INTERFACE -Wno-restrict)
endif()

if(SENDREL_FUZZ)
  # Every library carries coverage for libFuzzer; only the harnesses link its driver.
  target_compile_options(sendrel_options INTERFACE
    -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(sendrel_options INTERFACE -fsanitize=address,undefined)
elseif(SENDREL_SANITIZE)
  # -O1, as the sanitizers' documentation recommends: reports keep usable stack traces and
  # the instrumented code stays reasonably quick.
  target_compile_options(sendrel_options INTERFACE
    -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sendrel_options INTERFACE -fsanitize=address,undefined)
  if(SENDREL_GCC)
    # GCC's uninitialised-use analysis misfires on instrumented code (inside std::regex, for
    # one); the plain -O2 build keeps that warning an error.
    target_compile_options(sendrel_options INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()

# Link option of loadable modules: every symbol they use must be resolved when they are linked.
# Under clang's sanitizers the runtime lives in the executable only, so a module's references
# to it stay open until it is loaded.
if(SENDREL_CLANG AND (SENDREL_SANITIZE OR SENDREL_FUZZ))
  set(SENDREL_NO_UNDEFINED "")
else()
  set(SENDREL_NO_UNDEFINED -Wl,--no-undefined)
endif()

# sendrel_shared_library(NAME SOURCES...): a shared library of the project with its options.
function(sendrel_shared_library name)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PUBLIC sendrel_options)
  # A Windows DLL carries its plain name (sendrel_afx.dll), as Windows libraries do.
  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
  endif()
endfunction()

# sendrel_test(NAME SOURCES... LIBS libs... [PROPERTIES name value...]): one GoogleTest program,
# registered with CTest, each of its tests with the PROPERTIES given (a fixture it requires, say).
# Every test runs with a fresh temporary SENDREL_HOME so no test sees a user's real state.
if(SENDREL_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
function(sendrel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE sendrel_options sendrel_testsupport ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SENDREL_TEST_TMP=${CMAKE_BINARY_DIR}/testhomes" ${T_PROPERTIES})
endfunction()
