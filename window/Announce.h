#pragma once

#include <QString>

class QWidget;

// Has screen readers speak `text` once, as the answer to what the person just
// did in `source` (a key, a click, a pick), without showing anything or
// moving the focus. Does nothing unless the focus is in `source`.
//
// Qt 6.4 has no announcement event; its AT-SPI bridge sends name and
// description changes without the new text, and Orca 43 speaks no change of
// a label. What Orca does speak on its own, wherever the focus is, is a
// notification that shows itself; inside a status bar it speaks just the
// notification's text. So the program holds, for screen readers only, a
// status line with a notification in it, neither of them a widget or ever
// drawn; `text` becomes the notification's name, and the notification shows
// itself again.
//
// Qt 6.4's UI Automation bridge on Windows drops that event. What it turns
// into a UI Automation notification, which Narrator and NVDA speak, is a
// value change that carries text; on Windows `source` sends one with `text`.
void Announce(QWidget* source, const QString& text);

// As Announce, once the focus is back in `source`: after a dialog closes, the
// window it belonged to is active again only when the system makes it so.
void AnnounceOnReturn(QWidget* source, const QString& text);
