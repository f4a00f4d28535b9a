#pragma once

class QApplication;

// What the application presents of itself before its window opens: version,
// desktop entry, icon, and the toolkit's own texts in Chinese.
void PrepareApplication(QApplication& application);

// Makes the texts Qt itself draws (standard buttons, edit menus, calendars)
// Simplified Chinese whatever the system locale, as on a Chinese desktop.
void SpeakChinese(QApplication& application);
