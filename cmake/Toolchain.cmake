# Language level, warnings, sanitizers and where the build puts things.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside a co_await expression twice, which is how this "
    "game waits. Use clang-19 (scripts/build does) or GCC 13 or newer.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The programs look for their assets in ../assets, seen from their own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(TRELLWAY_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Contraction is off so that a seed replays the same on processors with and without fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_link_options(-pthread)
# Measured: with code and data sharing pages, mold 1.10 can start the part that is made read-only after loading in a
# page that nothing maps, and the program then fails to start ("cannot apply additional memory protection").
add_link_options(LINKER:-z,separate-code)
add_compile_definitions(GLM_FORCE_CTOR_INIT)  # A vector starts at zero.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The standard library of GCC 12 calls a function that it deprecates itself, in std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
  # Without it, a precompiled header that ccache kept looks out of date.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Debian's hardening: position-independent programs, bound and read-only once loaded, with a guarded stack and checked
# buffer calls. Under the sanitizers those calls stay unchecked: checked ones would slip past the sanitizers'
# interceptors.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_link_options(LINKER:-z,relro LINKER:-z,now)

option(TRELLWAY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TRELLWAY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
