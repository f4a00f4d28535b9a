#pragma once

class QApplication;

// What the application presents of itself before its window opens: version,
// desktop entry, icon, and the toolkit's own texts in Chinese.
void PrepareApplication(QApplication& application);
