# The Windows build is a cross build on Debian (toolchain file
# win64/cmake/mingw-w64-x86_64.cmake): Qt for Windows from the cache that
# setup/windows-qt.sh fills, GoogleTest from Debian's sources, and the tests
# run under Wine through win64/wine/wine-run.sh. Each job has a file of its own.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsQt.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake)

set(ORVANEL_WINDOWS_QT "" CACHE PATH "Qt for Windows (empty: where setup/windows-qt.sh installs it)")
orvanel_find_windows_qt(DIR "${ORVANEL_WINDOWS_QT}" SCRIPT ${CMAKE_SOURCE_DIR}/setup/windows-qt.sh
                        RESULT windows_qt)

# One Wine prefix for the build folder; Qt for Windows keeps its DLLs in bin.
orvanel_mingw_runtime(FOLDERS runtime_folders)
orvanel_use_wine(RUNNER ${PROJECT_SOURCE_DIR}/win64/wine/wine-run.sh PREFIX ${CMAKE_BINARY_DIR}/wine
                 DLL_FOLDERS ${runtime_folders} ${windows_qt}/bin)

include(${CMAKE_CURRENT_LIST_DIR}/WindowsGTest.cmake)
