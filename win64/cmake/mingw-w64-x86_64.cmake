# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread
# model: Qt 6 needs std::thread, which the win32 model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANEL_MINGW_TRIPLET}-windres)

# Headers, libraries and packages come from the target's root only; programs
# run during the build come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORVANEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
