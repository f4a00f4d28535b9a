# WebAssembly for the web page, built with Debian's clang-16 against Debian's
# wasi-libc and its wasm32 libc++. CMake 3.25 knows no WASI platform; Generic
# is the bare one, and the module is a plain file with the .wasm ending.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)

set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# LLVM's archiver and index (Debian's llvm-16): GNU ar writes an index that
# the WebAssembly linker cannot read.
set(CMAKE_AR /usr/bin/llvm-ar-16)
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-16)

# The module is the largest file a first visit downloads: the web preset
# builds it MinSizeRel with -Oz and optimised across the whole program at link
# time (-flto, full: ThinLTO leaves it a tenth larger), which takes an eighth
# off it gzipped (CMakePresets.json).

# Debian's clang-16 adds no libc++ include folder for this target. The wasm32
# libc++abi has no exception support: a throw would only trap.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem /usr/include/wasm32-wasi/c++/v1 -fno-exceptions")
# --strip-all would also drop the target-features section that wasm tools
# check the module against; the function names go after the link
# (web/CMakeLists.txt).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-debug -Wno-unused-command-line-argument")

# Libraries come from the target's folders only. Header-only libraries
# (utfcpp) are the host's own, in /usr/include: find_path finds them there.
# (utfcpp's CMake package refuses a 32-bit target, wasm32 among them.)
list(APPEND CMAKE_PREFIX_PATH /usr)
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
