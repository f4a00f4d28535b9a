#pragma once

#include <QWidget>

#include "BirthEntry.h"
#include "BirthWording.h"
#include "Reading.h"

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TReadingCard;

// The program's one window: four lists, the Calculate button and the result
// line. Controls are public, as the window's design names them, so that tests
// and screen readers reach them by name.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    QComboBox* const ComboYear;
    QComboBox* const ComboMon;
    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QComboBox* const Comboday;
    QLabel* const Label4;
    QComboBox* const Combotime;
    QPushButton* const Button1;
    QLabel* const Label5;

    void FormCreate();
    void Button1Click();
    void CombotimeChange();
    void FormMouseUp();

    // Fills the four lists from a Gregorian birth date and clock time.
    void OpenBirthDialog();

    // The verse shown, as a picture: on the clipboard, or in a file.
    void CopyCardPicture();
    void SaveCardPicture();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Sets the hour list's hint and gives it; nothing where its text names
    // no period.
    std::optional<QString> UpdateHourHint();
    // The warning box: caption 警告, one OK, no icon.
    void Warn(const QString& text);
    void ShowVerse(const orvanel::TEntryReading& reading);
    [[nodiscard]] bool IsBareSurface(QPoint pos) const;
    void AddCardActions();
    // The card of the reading shown; there must be one.
    [[nodiscard]] TReadingCard ShownCard() const;

    // What a left press held the mouse for, until its release.
    enum class TMouseHold { None, Surface, Child };
    TMouseHold leftHold_ = TMouseHold::None;
    bool rightPressOnSurface_ = false;

    TBirthEntry lastBirth_;
    QAction* birthAction_ = nullptr;
    QMenu* surfaceMenu_ = nullptr;

    QAction* copyCardAction_ = nullptr;
    QAction* saveCardAction_ = nullptr;
    // The reading whose verse is shown, for its card.
    std::optional<orvanel::TEntryReading> reading_;
    // What the birth dialog last put in the lists, with the birth it read.
    std::optional<orvanel::TBirthWording> dialogFill_;
};
