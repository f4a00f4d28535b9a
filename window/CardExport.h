#pragma once

#include <QString>

#include <optional>

class QWidget;
class TReadingCard;

// Puts the card on the clipboard as a PNG, which chat programs and image
// editors paste, and as an image for programs that ask for one.
void CopyCard(const TReadingCard& card);

// Asks where to save the card, starting in the Pictures folder with a name
// made of the entries, and saves it there. Gives the file saved; nothing when
// the person cancelled or the save failed, which a message box has said.
std::optional<QString> SaveCardAs(QWidget* parent, const TReadingCard& card);
