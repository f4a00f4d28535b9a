#include "BirthDialog.h"

#include "Announce.h"
#include "BirthConversion.h"
#include "BirthWording.h"
#include "ConstUnits.h"
#include "Utf8.h"
#include "Words.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvanel;

namespace {

QDate ToQDate(const TGregorianDate& date) {
    return {date.year, date.month, date.day};
}

TGregorianDate ToGregorian(QDate date) {
    return {date.year(), date.month(), date.day()};
}

}  // namespace

TBirthDialog::TBirthDialog(QWidget* parent, const TBirthEntry& start)
    : QDialog(parent),
      DateEdit(new QLineEdit(start.date, this)),
      CalendarButton(new QToolButton(this)),
      TimeEdit(new QLineEdit(start.time, this)),
      NextDay(new QCheckBox(Shown(words::kNextDayChoice), this)),
      StandardTime(new QCheckBox(Shown(words::kStandardTimeChoice), this)),
      Conversion(new QLabel(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      speakPause_(new QTimer(this)) {
    setObjectName(QStringLiteral("BirthDialog"));
    setWindowTitle(Shown("按公历生日填写"));

    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setAccessibleName(Shown("公历日期"));
    DateEdit->setPlaceholderText(Shown("如 1987-07-26"));
    DateEdit->installEventFilter(this);
    // Typing over what the last dialog accepted replaces all of it.
    DateEdit->selectAll();

    CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
    CalendarButton->setText(Shown("日历…"));
    CalendarButton->setAccessibleName(Shown("从日历选日期"));
    CalendarButton->setToolTip(Shown("从日历选日期（Alt+↓）"));
    // Tab goes from the date straight to the time; Alt+Down opens the calendar.
    CalendarButton->setFocusPolicy(Qt::NoFocus);

    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    TimeEdit->setAccessibleName(Shown("出生时间"));
    TimeEdit->setPlaceholderText(Shown("如 10:30"));
    TimeEdit->installEventFilter(this);

    NextDay->setObjectName(QStringLiteral("NextDay"));
    NextDay->setChecked(start.nextDay);
    StandardTime->setObjectName(QStringLiteral("StandardTime"));
    StandardTime->setChecked(start.standardTime);
    StandardTime->setVisible(false);

    Conversion->setObjectName(QStringLiteral("Conversion"));
    QFont bold = Conversion->font();
    bold.setBold(true);
    Conversion->setFont(bold);
    Conversion->setWordWrap(true);
    Conversion->setMinimumHeight(Conversion->fontMetrics().lineSpacing() * 2);

    auto* rules = new QLabel(Shown(Say(words::kTypedRules, {kFirstListYear, kLastListYear})), this);
    rules->setObjectName(QStringLiteral("Rules"));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(DateEdit);
    dateRow->addWidget(CalendarButton);
    auto* form = new QFormLayout;
    form->addRow(Shown("公历日期："), dateRow);
    form->addRow(Shown("出生时间："), TimeEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(NextDay);
    layout->addWidget(StandardTime);
    layout->addWidget(Conversion);
    layout->addWidget(rules);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CalendarButton, &QToolButton::clicked, this, &TBirthDialog::OpenCalendar);
    connect(DateEdit, &QLineEdit::textChanged, this, &TBirthDialog::Convert);
    connect(TimeEdit, &QLineEdit::textChanged, this, &TBirthDialog::Convert);
    connect(NextDay, &QCheckBox::toggled, this, &TBirthDialog::Convert);
    connect(StandardTime, &QCheckBox::toggled, this, &TBirthDialog::Convert);
    speakPause_->setObjectName(QStringLiteral("SpeakPause"));
    // Long enough for the next key of a date still being typed: 1987-07-2 is
    // already a date on the way to 1987-07-26.
    speakPause_->setSingleShot(true);
    speakPause_->setInterval(500);
    connect(speakPause_, &QTimer::timeout, this, [this] {
        spokenConversion_ = Conversion->text();
        Announce(this, spokenConversion_);
    });
    Convert();
}

TBirthEntry TBirthDialog::Entry() const {
    const auto& date = answer_.date.date;
    const auto& time = answer_.time.time;
    return {date ? FromUtf8(DateText(*date)) : DateEdit->text(), time ? FromUtf8(TimeText(*time)) : TimeEdit->text(),
            NextDay->isChecked(), StandardTime->isChecked()};
}

bool TBirthDialog::eventFilter(QObject* watched, QEvent* event) {
    // A double-click takes the whole date or time, not the digits between
    // two separators, so that typing over it replaces all of it.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == DateEdit || watched == TimeEdit)) {
        static_cast<QLineEdit*>(watched)->selectAll();
        return true;
    }
    if (event->type() == QEvent::FocusIn && (watched == DateEdit || watched == TimeEdit)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // On Tab a line edit selects its text before Qt tells screen
            // readers of the focus; Orca then takes the field for one already
            // focused and never names it. The field learns of the focus
            // without the selecting reason, and selects once it is announced.
            auto* edit = static_cast<QLineEdit*>(watched);
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(edit, &plain);
            QTimer::singleShot(0, edit, [edit] {
                if (edit->hasFocus()) {
                    edit->selectAll();
                }
            });
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == DateEdit) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 ||
            (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)) {
            OpenCalendar();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBirthDialog::OpenCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("Calendar"));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setDateRange(ToQDate(CalendarDays().first), ToQDate(CalendarDays().last));
    const auto& typed = answer_.date.date;
    calendar->setSelectedDate(typed ? ToQDate(*typed) : QDate(1970, 1, 1));
    connect(calendar, &QCalendarWidget::activated, this, [this, calendar](QDate date) {
        DateEdit->setText(FromUtf8(DateText(ToGregorian(date))));
        calendar->close();
        DateEdit->setFocus(Qt::PopupFocusReason);
    });
    connect(calendar, &QCalendarWidget::clicked, calendar, &QCalendarWidget::activated);
    calendar->move(DateEdit->mapToGlobal(QPoint(0, DateEdit->height())));
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void TBirthDialog::Convert() {
    answer_ = ConvertBirth(ToUtf8(DateEdit->text()), ToUtf8(TimeEdit->text()),
                           {NextDay->isChecked(), StandardTime->isChecked()});
    const TBirthConversion& answer = answer_;
    rows_ = answer.rows;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(rows_.has_value());
    // The box matters only where clock time and standard time may differ.
    StandardTime->setVisible(answer.clock && answer.clock->kind != TClockKind::Standard);
    wording_ = WordBirth(answer, ToUtf8(TimeEdit->text()));
    ShowConversion(Shown(DialogText(wording_)), wording_.settled);
    if (answer.refusal == TBirthRefusal::Date) {
        ReturnFocusFromOk(DateEdit);
    } else if (answer.refusal == TBirthRefusal::Time) {
        ReturnFocusFromOk(TimeEdit);
    }
}

// A click on OK takes the focus from a field whose input method then commits
// what it was composing; if that text is refused, OK is disabled under the
// focus, where no key can mend anything. Only such a commit changes a field
// while a button has the focus; the field gets it back once the click's
// focus change is over.
void TBirthDialog::ReturnFocusFromOk(QLineEdit* refused) {
    QTimer::singleShot(0, this, [this, refused] {
        // Qt may already have passed the focus on from the disabled OK to Cancel.
        const QPushButton* ok = Buttons->button(QDialogButtonBox::Ok);
        if (!ok->isEnabled() && focusWidget() != nullptr && Buttons->isAncestorOf(focusWidget())) {
            refused->setFocus(Qt::OtherFocusReason);
        }
    });
}

void TBirthDialog::ShowConversion(const QString& text, bool settled) {
    Conversion->setText(text);
    Conversion->setAccessibleName(text);
    // A label's changes are not spoken; an answer or a refusal is announced,
    // an entry still being typed is not, nor the line the dialog opens with,
    // which answers nothing typed yet.
    speakPause_->stop();
    if (!isVisible()) {
        spokenConversion_ = text;
    } else if (settled && text != spokenConversion_) {
        speakPause_->start();
    }
}
