#pragma once

#include "BirthEntries.h"

#include <QDialog>

#include <optional>

class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QTimeEdit;

// Turns a Gregorian birth date and clock time into the four list entries,
// showing the conversion as it goes.
class TBirthDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBirthDialog(QWidget* parent = nullptr);

    QDateEdit* const DateEdit;
    QTimeEdit* const TimeEdit;
    QLabel* const Conversion;
    QDialogButtonBox* const Buttons;

    // The list rows for the date and time shown; nothing when they fall
    // outside the year list.
    [[nodiscard]] const std::optional<orvanel::TBirthRows>& Rows() const { return rows_; }

private:
    void Convert();

    std::optional<orvanel::TBirthRows> rows_;
};
