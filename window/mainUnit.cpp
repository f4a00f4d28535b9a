#include "mainUnit.h"

#include "Announce.h"
#include "BirthDialog.h"
#include "Card.h"
#include "CardExport.h"
#include "ConstUnits.h"
#include "FormSize.h"
#include "Reading.h"
#include "ReaderScript.h"
#include "ReadingCard.h"
#include "Reckoning.h"
#include "Utf8.h"
#include "Words.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>
#include <string>
#include <variant>

using namespace orvanel;

namespace {

// The window was laid out with "MS Sans Serif" and "WST_Fren"; where they are
// missing, the CJK face stands in for every glyph, so Latin and Chinese share
// one size and weight: the faces of the reader's characters, so that Windows
// never picks a Japanese one, or one of the other script, for Chinese.
QFont WindowFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(QStringList{family} + ChineseFaces(TFace::Sans));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Drop-down rows of a fixed height, as compact as a classic list box's.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
    TItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// A list's label names the list.
QLabel* MakeLabel(QWidget* parent, const char* name, TWeightKind list, QPoint at) {
    auto* label = new QLabel(Shown(Say(words::kFieldLabel, {ListName(list)})), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11, true));
    label->move(at);
    label->adjustSize();
    return label;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QString& spokenName,
                    const QFont& font, QRect geometry, int itemHeight) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    // The lists offer the tables' entries and nothing else: Enter must not
    // add what was typed.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setFont(font);
    list->setGeometry(geometry);
    list->setItemDelegate(new TItemHeightDelegate(itemHeight, list));
    list->setMaxVisibleItems(8);
    list->setAccessibleName(spokenName);
    return list;
}

// A plain QWidget reaches screen readers as a nameless pane; this one is the
// program's window, and says so, so its caption is announced as a window's.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// The list shows `text`: its item where it is one, else the text alone, as
// for a year beyond the list's, which counts as the item at `row`.
void ShowEntry(QComboBox* list, std::size_t row, const QString& text) {
    const int item = static_cast<int>(row);
    if (list->itemText(item) == text) {
        list->setCurrentIndex(item);
    } else {
        list->setCurrentIndex(-1);
        list->setEditText(text);
    }
}

// One insertion a list: Qt's model, view and completion each answer once.
template <std::size_t Rows, std::size_t Columns>
void AppendNames(QComboBox* list, const TTextTable<Rows, Columns>& table) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(Rows));
    for (const auto& row : table) {
        names.append(Shown(row[column::Name]));
    }
    list->addItems(names);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      ComboYear(MakeList(this, "ComboYear", Shown(ListName(wkYear)),
                         WindowFont(QStringLiteral("WST_Fren"), 11, false), {56, 16, 73, 20}, 12)),
      ComboMon(MakeList(this, "ComboMon", Shown(ListName(wkMonth)),
                        WindowFont(QStringLiteral("MS Sans Serif"), 11, true), {192, 16, 57, 21}, 13)),
      Label1(MakeLabel(this, "Label1", wkYear, {8, 16})),
      Label2(MakeLabel(this, "Label2", wkMonth, {144, 16})),
      Label3(MakeLabel(this, "Label3", wkDay, {256, 16})),
      Comboday(MakeList(this, "Comboday", Shown(ListName(wkDay)),
                        WindowFont(QStringLiteral("MS Sans Serif"), 11, true), {312, 16, 57, 21}, 13)),
      Label4(MakeLabel(this, "Label4", wkHour, {376, 16})),
      Combotime(MakeList(this, "Combotime", Shown(ListName(wkHour)),
                         WindowFont(QStringLiteral("MS Sans Serif"), 11, true), {440, 16, 49, 21}, 13)),
      Button1(new QPushButton(Shown(words::kCalculate), this)),
      Label5(new QLabel(this)) {
    setObjectName(QStringLiteral("Form1"));
    static const bool accessibleAsWindow = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setWindowTitle(QStringLiteral("Orvanel"));
    // A fixed dialog frame: caption, system menu and close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11, false));
    setFixedSize(kFormSize);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(504, 16, 81, 25);
    // Outside a dialog Qt's push buttons ignore Enter; this one takes it while
    // it has the focus, and there is no default button to take it elsewhere.
    Button1->setAutoDefault(true);

    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(WindowFont(QStringLiteral("MS Sans Serif"), 12, true));
    Label5->setGeometry(0, 53, kFormSize.width(), 33);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setWordWrap(false);
    Label5->setAccessibleName(Shown(words::kResult));
    // The verse can be selected and copied; a click on it stays with it.
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);

    birthAction_ = new QAction(Shown(Say(words::kOpensDialog, {words::kBirthDialogTitle})), this);
    birthAction_->setObjectName(QStringLiteral("BirthAction"));
    birthAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    birthAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(birthAction_);
    connect(birthAction_, &QAction::triggered, this, &TForm1::OpenBirthDialog);
    surfaceMenu_ = new QMenu(this);
    surfaceMenu_->setObjectName(QStringLiteral("SurfaceMenu"));
    surfaceMenu_->addAction(birthAction_);
    AddCardActions();

    // The lists are lunar; someone who knows only a Gregorian birthday learns
    // here of the way in. The hour list's tooltip is the hour hint's.
    ComboYear->setToolTip(Shown(YearListHint()));
    // The birth dialog starts at the place of the reader's language.
    lastBirth_.choices.place = ReaderPlace();
    // Said with the rule in force for leap months, which the birth dialog chooses.
    ComboMon->setToolTip(Shown(MonthListHint(lastBirth_.choices.leap)));
    Comboday->setToolTip(Shown(DayListHint()));

    setTabOrder(ComboYear, ComboMon);
    setTabOrder(ComboMon, Comboday);
    setTabOrder(Comboday, Combotime);
    setTabOrder(Combotime, Button1);

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->geometry()));

    FormCreate();

    // Bound after the lists are filled, so that filling them is no change.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Combotime, &QComboBox::editTextChanged, this, &TForm1::CombotimeChange);
}

void TForm1::FormCreate() {
    AppendNames(ComboYear, YearTable);
    AppendNames(ComboMon, MonthTable);
    AppendNames(Comboday, DayTable);
    AppendNames(Combotime, HourTable);
    // Qt selects the first item added to a list; the lists start blank. They
    // take their edit fields only now: one that held that first item would lay
    // its text out, loading the CJK faces before the window is shown.
    for (QComboBox* list : {ComboYear, ComboMon, Comboday, Combotime}) {
        list->setCurrentIndex(-1);
        list->setEditable(true);
    }
}

void TForm1::Button1Click() {
    const std::array<QComboBox*, 4> lists{ComboYear, ComboMon, Comboday, Combotime};
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        texts[i] = ToUtf8(lists[i]->currentText());
    }
    const TReadingAnswer answer = ReadEntries({texts[0], texts[1], texts[2], texts[3]});
    if (const auto* refusal = std::get_if<TEntryRefusal>(&answer)) {
        Warn(Shown(RefusalText(*refusal)));
        if (refusal->reason != TRefusalReason::Empty) {
            // Back to the entry to mend, all of it selected so that typing replaces it.
            QComboBox* list = lists[refusal->list];
            list->setFocus(Qt::OtherFocusReason);
            list->lineEdit()->selectAll();
        }
        return;
    }
    const auto& reading = std::get<TEntryReading>(answer);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The list shows what was counted, in its own spelling. The hour's
        // span is the same, so it is not announced again before the verse.
        QComboBox* list = lists[i];
        if (list->currentText() != Shown(reading.names[i])) {
            const QSignalBlocker quiet(list);
            ShowEntry(list, reading.rows[i], Shown(reading.names[i]));
        }
    }
    ShowVerse(reading);
}

void TForm1::Warn(const QString& text) {
    QMessageBox warning(QMessageBox::NoIcon, Shown(words::kWarning), text, QMessageBox::Ok, this);
    // What a person typed is shown as typed, never read as markup.
    warning.setTextFormat(Qt::PlainText);
    // A plain OK, as the system's own message box shows it; some styles
    // put a glyph on dialog buttons.
    warning.button(QMessageBox::Ok)->setIcon(QIcon());
    warning.exec();
}

void TForm1::ShowVerse(const TEntryReading& reading) {
    const QString verse = Shown(reading.verse);
    Label5->setText(verse);
    // A label's text reaches screen readers only through its name; and
    // nothing of a label is spoken as it changes, so the reading is also
    // announced, as the answer to the key or click on 计  算: the verse, the
    // bone weight and the verse in plain words, as the page speaks it.
    Label5->setAccessibleName(verse);
    Announce(this, Shown(SpokenReading(reading)));
    const QString tooltip = Shown(VerseTooltip(reading));
    Label5->setToolTip(tooltip);
    // Read on request, as a screen reader reads a description: what the
    // tooltip shows, how the score was made and the verse in plain words.
    Label5->setAccessibleDescription(tooltip);

    reading_ = reading;
    copyCardAction_->setEnabled(true);
    saveCardAction_->setEnabled(true);
}

void TForm1::OpenBirthDialog() {
    TBirthDialog dialog(this, lastBirth_);
    if (dialog.exec() != QDialog::Accepted || !dialog.Rows()) {
        return;
    }
    // People check a second family member, or mend a slip: the next dialog
    // starts from this one.
    lastBirth_ = dialog.Entry();
    ComboMon->setToolTip(Shown(MonthListHint(lastBirth_.choices.leap)));
    const TBirthRows& rows = *dialog.Rows();
    const TBirthWording& birth = dialog.Wording();
    // The lunar year itself, which counts as the list's year at `rows.year`.
    ShowEntry(ComboYear, rows.year, Shown((*birth.entries)[wkYear]));
    const std::array<std::pair<QComboBox*, std::size_t>, 3> picks{
        {{ComboMon, rows.month}, {Comboday, rows.day}, {Combotime, rows.hour}}};
    // Qt puts the item's text in the edit field even where the index is
    // unchanged and the text was edited since.
    for (const auto& [list, row] : picks) {
        list->setCurrentIndex(static_cast<int>(row));
    }
    // The card tells the birth while the lists hold what it gave (Card.h).
    dialogFill_ = birth;
}

void TForm1::AddCardActions() {
    copyCardAction_ = new QAction(Shown(words::kCopyPicture), this);
    copyCardAction_->setObjectName(QStringLiteral("CopyCardAction"));
    copyCardAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    saveCardAction_ = new QAction(Shown(Say(words::kOpensDialog, {words::kSavePicture})), this);
    saveCardAction_->setObjectName(QStringLiteral("SaveCardAction"));
    saveCardAction_->setShortcut(QKeySequence::Save);
    surfaceMenu_->addSeparator();
    for (QAction* action : {copyCardAction_, saveCardAction_}) {
        // Nothing to picture until a verse is shown.
        action->setEnabled(false);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        surfaceMenu_->addAction(action);
    }
    connect(copyCardAction_, &QAction::triggered, this, &TForm1::CopyCardPicture);
    connect(saveCardAction_, &QAction::triggered, this, &TForm1::SaveCardPicture);
}

TReadingCard TForm1::ShownCard() const {
    return TReadingCard(MakeCard(*reading_, dialogFill_ ? &*dialogFill_ : nullptr), font());
}

void TForm1::CopyCardPicture() {
    if (!reading_) {
        return;
    }
    CopyCard(ShownCard());
    Announce(this, Shown(words::kCopied));
}

void TForm1::SaveCardPicture() {
    if (!reading_) {
        return;
    }
    if (const auto path = SaveCardAs(this, ShownCard())) {
        AnnounceOnReturn(this, ShownWith(words::kSavedAs, QFileInfo(*path).fileName()));
    }
}

void TForm1::CombotimeChange() {
    // A period picked, typed or pasted is answered aloud with its span.
    if (const auto hint = UpdateHourHint()) {
        Announce(Combotime, *hint);
    }
}

void TForm1::FormMouseUp() {
    UpdateHourHint();
}

std::optional<QString> TForm1::UpdateHourHint() {
    const std::optional<std::string> hint = HourHintOf(ToUtf8(Combotime->currentText()));
    if (!hint) {
        return std::nullopt;
    }
    const QString shown = Shown(*hint);
    Combotime->setToolTip(shown);
    return shown;
}

bool TForm1::IsBareSurface(QPoint pos) const {
    return rect().contains(pos) && childAt(pos) == nullptr;
}

// Qt hands a release to the widget that took the press, and lets labels pass
// both on to the window. The window answers as a classic dialog does: a left
// press holds the mouse for whatever was under it until the release, so the
// release counts wherever it happens if the press was on the bare surface and
// nowhere if it was on a label or control; a release of another button, with
// no left press holding the mouse, counts where it lands.
void TForm1::mousePressEvent(QMouseEvent* event) {
    const bool bare = IsBareSurface(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftHold_ = bare ? TMouseHold::Surface : TMouseHold::Child;
    } else if (event->button() == Qt::RightButton) {
        rightPressOnSurface_ = bare;
    }
    QWidget::mousePressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    const TMouseHold hold = leftHold_;
    if (event->button() == Qt::LeftButton) {
        leftHold_ = TMouseHold::None;
    }
    const bool bare = IsBareSurface(event->position().toPoint());
    const bool counts = hold == TMouseHold::Surface ||
                        (hold == TMouseHold::None && event->button() != Qt::LeftButton && bare);
    if (counts) {
        FormMouseUp();
    }
    // The menu opens on the release, after the hint, never on the press.
    const bool rightClickOnSurface =
        event->button() == Qt::RightButton && rightPressOnSurface_ && bare;
    if (event->button() == Qt::RightButton) {
        rightPressOnSurface_ = false;
    }
    if (rightClickOnSurface) {
        surfaceMenu_->popup(event->globalPosition().toPoint());
    }
    QWidget::mouseReleaseEvent(event);
}
