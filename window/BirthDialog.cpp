#include "BirthDialog.h"

#include "Announce.h"
#include "BirthConversion.h"
#include "BirthWording.h"
#include "Reader.h"
#include "Utf8.h"
#include "Words.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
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

#include <algorithm>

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
      Place(new QComboBox(this)),
      LocalSummer(new QCheckBox(Shown(words::kLocalSummerChoice), this)),
      LeapSplit(new QCheckBox(Shown(words::kLeapSplitChoice), this)),
      SpringYear(new QCheckBox(Shown(words::kSpringYearChoice), this)),
      Conversion(new QLabel(this)),
      Rules(new QLabel(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      speakPause_(new QTimer(this)) {
    setObjectName(QStringLiteral("BirthDialog"));
    setWindowTitle(Shown(words::kBirthDialogTitle));

    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setAccessibleName(Shown(words::kBirthDate));
    DateEdit->setPlaceholderText(Shown(words::kDateExample));
    DateEdit->installEventFilter(this);
    // Typing over what the last dialog accepted replaces all of it.
    DateEdit->selectAll();

    CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
    CalendarButton->setText(Shown(words::kCalendarButton));
    CalendarButton->setAccessibleName(Shown(words::kFromCalendar));
    CalendarButton->setToolTip(Shown(words::kFromCalendarKey));
    // Tab goes from the date straight to the time; Alt+Down opens the calendar.
    CalendarButton->setFocusPolicy(Qt::NoFocus);

    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    TimeEdit->setAccessibleName(Shown(words::kBirthTime));
    TimeEdit->setPlaceholderText(Shown(words::kTimeExample));
    TimeEdit->installEventFilter(this);

    NextDay->setObjectName(QStringLiteral("NextDay"));
    NextDay->setChecked(start.choices.nextDay);
    StandardTime->setObjectName(QStringLiteral("StandardTime"));
    StandardTime->setChecked(start.choices.standardTime);
    StandardTime->setVisible(false);

    // The birthplace is always in sight: its clocks decide the period.
    Place->setObjectName(QStringLiteral("Place"));
    Place->setAccessibleName(Shown(words::kPlaceChoice));
    for (const std::string_view name : words::kPlaceNames) {
        Place->addItem(Shown(name));
    }
    Place->setCurrentIndex(static_cast<int>(start.choices.place));
    LocalSummer->setObjectName(QStringLiteral("LocalSummer"));
    LocalSummer->setChecked(start.choices.localSummer);
    LeapSplit->setObjectName(QStringLiteral("LeapSplit"));
    LeapSplit->setChecked(start.choices.leap == TLeapRule::SplitAtFifteenth);
    SpringYear->setObjectName(QStringLiteral("SpringYear"));
    SpringYear->setChecked(start.choices.year == TYearRule::SpringBegins);

    Conversion->setObjectName(QStringLiteral("Conversion"));
    QFont bold = Conversion->font();
    bold.setBold(true);
    Conversion->setFont(bold);
    Conversion->setWordWrap(true);
    Conversion->setMinimumHeight(Conversion->fontMetrics().lineSpacing() * 2);

    Rules->setObjectName(QStringLiteral("Rules"));

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(DateEdit);
    dateRow->addWidget(CalendarButton);
    auto* form = new QFormLayout;
    const auto label = [](std::string_view name) { return Shown(Say(words::kFieldLabel, {name})); };
    form->addRow(label(words::kPlaceChoice), Place);
    form->addRow(label(words::kBirthDate), dateRow);
    form->addRow(label(words::kBirthTime), TimeEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(NextDay);
    layout->addWidget(StandardTime);
    layout->addWidget(LocalSummer);
    layout->addWidget(LeapSplit);
    layout->addWidget(SpringYear);
    layout->addWidget(Conversion);
    layout->addWidget(Rules);
    layout->addWidget(Buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CalendarButton, &QToolButton::clicked, this, &TBirthDialog::OpenCalendar);
    connect(DateEdit, &QLineEdit::textChanged, this, &TBirthDialog::Convert);
    connect(TimeEdit, &QLineEdit::textChanged, this, &TBirthDialog::Convert);
    connect(NextDay, &QCheckBox::toggled, this, &TBirthDialog::Convert);
    connect(StandardTime, &QCheckBox::toggled, this, &TBirthDialog::Convert);
    connect(Place, &QComboBox::currentIndexChanged, this, &TBirthDialog::Convert);
    for (QCheckBox* box : {LocalSummer, LeapSplit, SpringYear}) {
        connect(box, &QCheckBox::toggled, this, &TBirthDialog::Convert);
    }
    // The birthplace heads the form, before the date (Shift+Tab from it);
    // the date has the focus, and Tab goes on to the time and the choices in
    // the order they are shown.
    setTabOrder(Place, DateEdit);
    setTabOrder(DateEdit, TimeEdit);
    setTabOrder(TimeEdit, NextDay);
    setTabOrder(NextDay, StandardTime);
    setTabOrder(StandardTime, LocalSummer);
    setTabOrder(LocalSummer, LeapSplit);
    setTabOrder(LeapSplit, SpringYear);
    speakPause_->setObjectName(QStringLiteral("SpeakPause"));
    // Long enough for the next key of a date still being typed: 1987-07-2 is
    // already a date on the way to 1987-07-26.
    speakPause_->setSingleShot(true);
    speakPause_->setInterval(kSpeakingPauseMs);
    connect(speakPause_, &QTimer::timeout, this, [this] {
        spokenConversion_ = Conversion->text();
        Announce(this, spokenConversion_);
    });
    Convert();
    DateEdit->setFocus(Qt::OtherFocusReason);
}

TBirthEntry TBirthDialog::Entry() const {
    const auto& date = answer_.date.date;
    const auto& time = answer_.time.time;
    return {date ? FromUtf8(DateText(*date)) : DateEdit->text(),
            time ? FromUtf8(TimeText(*time)) : TimeEdit->text(), Choices()};
}

TBirthChoices TBirthDialog::Choices() const {
    return {NextDay->isChecked(),
            StandardTime->isChecked(),
            static_cast<TBirthPlace>(std::max(0, Place->currentIndex())),
            LocalSummer->isChecked(),
            LeapSplit->isChecked() ? TLeapRule::SplitAtFifteenth : TLeapRule::AsRepeated,
            SpringYear->isChecked() ? TYearRule::SpringBegins : TYearRule::LunarNewYear};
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
    const TBirthChoices choices = Choices();
    answer_ = ConvertBirth(ToUtf8(DateEdit->text()), ToUtf8(TimeEdit->text()), choices);
    const TBirthConversion& answer = answer_;
    rows_ = answer.rows;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(rows_.has_value());
    // The box matters only where the place's clock time and standard time
    // may differ; elsewhere only the box for the place's summer time can say.
    StandardTime->setVisible(StandardTimeMatters(answer));
    LocalSummer->setVisible(choices.place == TBirthPlace::Elsewhere);
    Rules->setText(Shown(BirthRules(choices, true)));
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
