#pragma once

class QApplication;

// What the application presents of itself before its window opens: version,
// desktop entry, icon, the toolkit's own texts in Chinese, and, on Wayland,
// fixed windows that stay unmaximized.
void PrepareApplication(QApplication& application);
