#include "BirthDialog.h"

#include "Almanac.h"
#include "ConstUnits.h"
#include "Utf8.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace orvanel;

namespace {

template <std::size_t Rows, std::size_t Columns>
QString NameAt(const TTextTable<Rows, Columns>& table, std::size_t row) {
    return FromUtf8(table[row][column::Name]);
}

QString FirstYear() {
    return FromUtf8(YearTable.front()[column::Name]);
}

QString LastYear() {
    return FromUtf8(YearTable.back()[column::Name]);
}

}  // namespace

TBirthDialog::TBirthDialog(QWidget* parent)
    : QDialog(parent),
      DateEdit(new QDateEdit(QDate(1970, 1, 1), this)),
      TimeEdit(new QTimeEdit(QTime(12, 0), this)),
      Conversion(new QLabel(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("BirthDialog"));
    setWindowTitle(QStringLiteral("按公历生日填写"));

    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateEdit->setCalendarPopup(true);
    // The span the calendar tables cover.
    DateEdit->setDateRange(QDate(1901, 1, 1), QDate(2100, 12, 31));
    DateEdit->setAccessibleName(QStringLiteral("公历日期"));

    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    TimeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    TimeEdit->setAccessibleName(QStringLiteral("出生时间"));

    Conversion->setObjectName(QStringLiteral("Conversion"));
    QFont bold = Conversion->font();
    bold.setBold(true);
    Conversion->setFont(bold);
    Conversion->setWordWrap(true);
    Conversion->setMinimumHeight(Conversion->fontMetrics().lineSpacing() * 2);

    auto* rules = new QLabel(QStringLiteral("日期按北京时间（东八区）计。\n"
                                            "23:00 至 23:59 出生，按当日子时计。\n"
                                            "闰月按所闰之月计。\n"
                                            "年份列表为农历 %1 至 %2 年。")
                                 .arg(FirstYear(), LastYear()),
                             this);
    rules->setObjectName(QStringLiteral("Rules"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("公历日期："), DateEdit);
    form->addRow(QStringLiteral("出生时间："), TimeEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Conversion);
    layout->addWidget(rules);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(DateEdit, &QDateEdit::dateChanged, this, &TBirthDialog::Convert);
    connect(TimeEdit, &QTimeEdit::timeChanged, this, &TBirthDialog::Convert);
    Convert();
}

void TBirthDialog::Convert() {
    const QDate date = DateEdit->date();
    const int period = PeriodOfClock(TimeEdit->time().hour());
    const auto lunar = ToLunar({date.year(), date.month(), date.day()});
    rows_ = lunar ? BirthRows(*lunar, period) : std::nullopt;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(rows_.has_value());

    if (!lunar) {
        Conversion->setText(QStringLiteral("无法换算这一天。"));
    } else if (!rows_) {
        Conversion->setText(QStringLiteral("农历 %1 年不在年份列表（%2 至 %3）中，无法填写。")
                                .arg(lunar->year)
                                .arg(FirstYear(), LastYear()));
    } else {
        const QString month = NameAt(MonthTable, rows_->month);
        QString text = QStringLiteral("农历：%1年 %2%3 %4 %5")
                           .arg(NameAt(YearTable, rows_->year),
                                lunar->leap ? QStringLiteral("闰") : QString(), month,
                                NameAt(DayTable, rows_->day), NameAt(HourTable, rows_->hour));
        if (lunar->leap) {
            text += QStringLiteral("\n闰%1，按%1计").arg(month);
        }
        Conversion->setText(text);
    }
    Conversion->setAccessibleName(Conversion->text());
}
