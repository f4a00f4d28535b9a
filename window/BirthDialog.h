#pragma once

#include "BirthConversion.h"
#include "BirthEntry.h"
#include "BirthWording.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

// Turns a Gregorian birth date and clock time, typed as people write them,
// into the four list entries, showing the conversion as it goes. Whatever
// cannot be read as exactly the date and time typed is refused, with a line
// saying why.
class TBirthDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBirthDialog(QWidget* parent = nullptr, const TBirthEntry& start = {});

    QLineEdit* const DateEdit;
    QToolButton* const CalendarButton;
    QLineEdit* const TimeEdit;
    QCheckBox* const NextDay;
    QCheckBox* const StandardTime;
    QComboBox* const Place;
    QCheckBox* const LocalSummer;
    QCheckBox* const LeapSplit;
    QCheckBox* const SpringYear;
    QLabel* const Conversion;
    QLabel* const Rules;
    QDialogButtonBox* const Buttons;

    // The list rows for the date and time typed; nothing until they are
    // complete, valid and inside the year list.
    [[nodiscard]] const std::optional<orvanel::TBirthRows>& Rows() const { return rows_; }

    // What the dialog shows of the conversion: its line, the four entries
    // and the notes that go with them, and the date and time read.
    [[nodiscard]] const orvanel::TBirthWording& Wording() const { return wording_; }

    // The date and time in their plain written form, as read (what was typed
    // where they cannot be read), and the choices made.
    [[nodiscard]] TBirthEntry Entry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Convert();
    [[nodiscard]] orvanel::TBirthChoices Choices() const;
    // Every change of the live line comes here. `settled` is false while an
    // entry is still being typed, true for an answer or a refusal.
    void ShowConversion(const QString& text, bool settled);
    void OpenCalendar();
    void ReturnFocusFromOk(QLineEdit* refused);

    orvanel::TBirthConversion answer_;
    std::optional<orvanel::TBirthRows> rows_;
    orvanel::TBirthWording wording_;
    // Screen readers hear a settled line once typing pauses; the last line
    // heard is not spoken again.
    QTimer* const speakPause_;
    QString spokenConversion_;
};
