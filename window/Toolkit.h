#pragma once

class QApplication;

// Makes the texts Qt itself draws (standard buttons, edit menus, calendars)
// Simplified Chinese whatever the system locale, as on a Chinese desktop.
void SpeakChinese(QApplication& application);
