#pragma once

// The window's fixed size, as it was laid out: one statement of it for the
// window, the benchmarks' bare window and the checks of the Windows build.
// CMake reads it from here for the scripts (window/CMakeLists.txt).

#include <QSize>

inline constexpr QSize kFormSize{597, 86};
