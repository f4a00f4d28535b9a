#include "BirthDialog.h"
#include "Card.h"
#include "ConstUnits.h"
#include "Drive.h"
#include "Listening.h"
#include "Reading.h"
#include "ReadingCard.h"
#include "Toolkit.h"
#include "Utf8.h"
#include "mainUnit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <thread>
#include <vector>
#endif

#include <algorithm>
#include <memory>

using namespace orvanel;
using namespace drive;

namespace {

// A point in the window's own coordinates, which copy() right-clicks to bring up the surface menu.
const QPoint kBare(300, 46);

// The reading four entries make, as the core reads them.
TEntryReading ReadingOf(const QStringList& entries) {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // value() gives an empty string past the end of the list, so a list shorter than four is
        // read as if the rest were left blank.
        texts[i] = ToUtf8(entries.value(static_cast<qsizetype>(i)));
    }
    const TReadingAnswer answer = ReadEntries({texts[0], texts[1], texts[2], texts[3]});
    const auto* reading = std::get_if<TEntryReading>(&answer);
    // An answer of any other kind becomes an empty reading. Nothing is reported here, so a row
    // with a mistyped entry shows up only in the checks made on its card.
    return reading != nullptr ? *reading : TEntryReading{};
}

// A reading, and what the birth dialog last filled in, if anything.
struct TCardCase {
    TEntryReading reading;
    // Empty when the entries were given without a birth. Draw then passes a null pointer, and
    // card() expects neither a Gregorian line nor notes.
    std::optional<TBirthWording> birth;
};

TCardCase CaseOf(const QStringList& entries) {
    return {ReadingOf(entries), std::nullopt};
}

// A birth as the dialog converts it, and the reading of the entries it gives.
TCardCase FromBirth(std::string_view date, std::string_view time, TBirthChoices choices = {}) {
    // The time goes in twice, once to be converted and once to be worded. With 1987-07-26 and
    // 10:30 the clock is on summer time, so the birth counts as 9:30 and the entries come out as
    // 1987, 六月, 初一, 已时.
    TBirthWording birth = WordBirth(ConvertBirth(date, time, choices), time);
    QStringList entries;
    // A birth that converts to no entries gives four empty strings here, so ReadingOf still gets
    // four texts.
    for (const std::string& entry : birth.entries.value_or(std::array<std::string, 4>{})) {
        entries << FromUtf8(entry);
    }
    // The wording is moved only now, after its entries have been copied into the list.
    return {ReadingOf(entries), std::move(birth)};
}

// The reading of 1987 六月 初一 已时 with the verse of `score` instead, and
// optionally every note a birth can add.
TCardCase CaseOfScore(int score, bool withBirth = false) {
    // The birth chosen here adds three notes, a number everyVerseStandsOnItsLines relies on.
    // Without it the case has the same four entries and no birth.
    TCardCase c = withBirth ? FromBirth("1987-07-27", "0:30", {true, false})
                            : CaseOf({"1987", "六月", "初一", "已时"});
    // Score, verse, phrases and explanation are replaced together, so the card tells one score
    // throughout. The names of the entries stay those of the base case and no longer add up to the
    // score, which is harmless for checks on layout.
    c.reading.score = score;
    c.reading.verse = FindVerse(score).value_or("");
    // The phrases are cut from the verse just set, so the verse has to be assigned first.
    c.reading.phrases = VersePhrases(c.reading.verse);
    c.reading.explanation = FindExplanation(score).value_or("");
    return c;
}

TReadingCard Draw(const TCardCase& c, const QFont& face) {
    return TReadingCard(MakeCard(c.reading, c.birth ? &*c.birth : nullptr), face);
}

// Ink is anything but the paper, which the card's corner shows.
int InkIn(const QImage& image, QRect box) {
    // The paper colour is read from the image itself, so the corner pixel must stay bare. Any
    // difference from it counts as ink, the faint edge of a smoothed stroke included.
    const QColor paper = image.pixelColor(0, 0);
    int ink = 0;
    // QRect's bottom and right are the last row and column inside the box, hence the inclusive
    // ends. A box with no width or no height runs no loop and has no ink.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            ink += image.pixelColor(x, y) != paper ? 1 : 0;
        }
    }
    return ink;
}

// Keeps the order the card holds its texts in. Tests take front() of the entry roles as the year's
// column, so that column has to come first on the card.
std::vector<TDrawnText> TextsOf(const TReadingCard& card, TCardRole role) {
    std::vector<TDrawnText> texts;
    std::copy_if(card.Texts().begin(), card.Texts().end(), std::back_inserter(texts),
                 [role](const TDrawnText& text) { return text.role == role; });
    return texts;
}

// What the year's column holds in a role of the four columns; nothing when
// the card has other than four, so that the check on it fails.
QString YearColumn(const TReadingCard& card, TCardRole role) {
    const std::vector<TDrawnText> texts = TextsOf(card, role);
    return texts.size() == 4 ? texts.front().text : QString();
}

// Checks that each phrase stands whole on a line of its own: the verse's
// characters in order, four phrases of seven, each inside its box by the
// face's own measure and in the pixels drawn, none touching its box's end.
void CheckVerse(const TReadingCard& card, const QImage& image, const QString& verse) {
    const std::vector<TDrawnText> lines = TextsOf(card, TCardRole::Phrase);
    QCOMPARE(lines.size(), std::size_t{4});
    QString joined;
    for (const TDrawnText& line : lines) {
        joined += line.text;
        QString phrase = line.text;
        while (!phrase.isEmpty() && phrase.back().isPunct()) {
            phrase.chop(1);
        }
        QCOMPARE(phrase.size(), 7);
        const QFontMetrics metrics(line.font);
        QVERIFY2(metrics.horizontalAdvance(line.text) <= line.box.width(), qPrintable(line.text));
        QVERIFY2(line.box.left() + metrics.boundingRect(line.text).right() <= line.box.right(),
                 qPrintable(line.text));
        QVERIFY(metrics.height() <= line.box.height());
        QVERIFY(InkIn(image, line.box) > line.box.width() * line.box.height() / 50);
        QCOMPARE(InkIn(image, line.box.adjusted(line.box.width() - 4, 0, 0, 0)), 0);
        QCOMPARE(InkIn(image, line.box.adjusted(0, 0, 0, -(line.box.height() - 2))), 0);
        QCOMPARE(InkIn(image, line.box.adjusted(0, line.box.height() - 2, 0, 0)), 0);
    }
    QCOMPARE(joined, verse);
}

#ifndef Q_OS_WIN
// Whether a new file can be made in `folder`, as a save makes its temporary.
bool CanCreateIn(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    probe.remove();
    return true;
}

// A thread that is already running when the folder is shut, as the file
// dialog's own may be; it runs one job and ends.
class TEarlierThread {
public:
    TEarlierThread() : thread_([this] { next_.get()(); }) {}
    ~TEarlierThread() { Run([] {}); }
    TEarlierThread(const TEarlierThread&) = delete;
    TEarlierThread& operator=(const TEarlierThread&) = delete;

    void Run(std::function<void()> job) {
        if (thread_.joinable()) {
            job_.set_value(std::move(job));
            thread_.join();
        }
    }

private:
    std::promise<std::function<void()>> job_;
    std::future<std::function<void()>> next_ = job_.get_future();
    std::thread thread_;
};

// Holds a folder shut to the whole test process, every thread of it alike:
// the file dialog looks at folders from threads of its own. The write bits
// go, which stops an ordinary user; root passes every permission check, so
// as root the process also becomes nobody until this ends. glibc changes
// the ids of every thread for setgroups, setresgid and setresuid (setfsuid
// would change the calling thread alone); the saved ids stay root's, so
// that they can be taken back.
class TFolderShut {
public:
    explicit TFolderShut(QString folder) : folder_(std::move(folder)) {
        QFile::setPermissions(folder_, kOpen & ~QFile::WriteOwner);
        if (geteuid() != 0) {
            return;
        }
        dumpable_ = prctl(PR_GET_DUMPABLE);
        groups_.resize(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
        groups_.resize(static_cast<std::size_t>(
            std::max(getgroups(static_cast<int>(groups_.size()), groups_.data()), 0)));
        getresgid(&gids_[0], &gids_[1], &gids_[2]);
        getresuid(&uids_[0], &uids_[1], &uids_[2]);
        became_ = setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, -1) == 0 &&
                  setresuid(kNobody, kNobody, -1) == 0;
    }
    ~TFolderShut() {
        if (dumpable_ >= 0) {
            // Root again first: only root may set the groups.
            setresuid(-1, 0, -1);
            setresuid(uids_[0], uids_[1], uids_[2]);
            setresgid(gids_[0], gids_[1], gids_[2]);
            setgroups(groups_.size(), groups_.data());
            // Changing ids marks the process not dumpable for good, which
            // would stop its core dumps for the rest of the run.
            prctl(PR_SET_DUMPABLE, dumpable_);
        }
        QFile::setPermissions(folder_, kOpen);
    }
    TFolderShut(const TFolderShut&) = delete;
    TFolderShut& operator=(const TFolderShut&) = delete;

    // Whether the process is no longer root, if it was.
    [[nodiscard]] bool Ready() const { return dumpable_ < 0 || became_; }

private:
    static constexpr QFile::Permissions kOpen{QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther};
    static constexpr uid_t kNobody = 65534;
    QString folder_;
    int dumpable_ = -1;  // as it was, while the process is someone else
    bool became_ = false;
    std::vector<gid_t> groups_;
    std::array<gid_t, 3> gids_{};
    std::array<uid_t, 3> uids_{};
};
#endif

// What a save may have left in the Pictures folder: the card under its own
// name or a typed one, or a temporary beside it. Elsewhere the folder is the
// test's own; Windows keeps the person's pictures there too.
QStringList SavedFiles(const QString& pictures) {
#ifdef Q_OS_WIN
    // init() deletes whatever these patterns match, so they must stay narrow enough to miss a
    // person's own pictures. A new name typed in save_data() needs a pattern here too, or its file
    // is neither found nor cleared away.
    const QStringList names{QStringLiteral("称骨*"), QStringLiteral("reading*")};
#else
    // An empty list of patterns filters nothing, so any file in the test's own folder is listed.
    const QStringList names;
#endif
    // Hidden and system files are asked for as well, because a temporary left behind may have a
    // name that starts with a dot.
    return QDir(pictures).entryList(names, QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

// The macro must stand outside any namespace, so the unnamed one is closed before it and opened
// again after. It lets TCardCase be a column type in card_data().
Q_DECLARE_METATYPE(TCardCase)

namespace {

// What a message box said, copied out because the box is gone by the time a test looks. The object
// name tells the window's own failure box, SaveCardFailure, from the file dialog's question, which
// has none.
struct TSeenBox {
    QString title;
    QString text;
    QString objectName;
};

}  // namespace

// The window is rebuilt for each row, while the home folder, the Pictures path and the box watcher
// last for the whole run. What one row leaves in those has to be cleared by init().
class ReadingCardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void card_data();
    void card();
    void everyVerseStandsOnItsLines_data();
    void everyVerseStandsOnItsLines();
    void fileName_data();
    void fileName();

    void commandsWaitForAVerse();
    void copy_data();
    void copy();
    void cardNamesTheStemAndBranch_data();
    void cardNamesTheStemAndBranch();
    void cardTellsTheDialogsBirth_data();
    void cardTellsTheDialogsBirth();
    void save_data();
    void save();
    void verseStaysSelectable();

private:
    void Calculate(const QStringList& entries);
    QImage ClipboardPng() const;
    [[nodiscard]] bool BackFromADialog();
    // Menu and actions are found by object name, so renaming one in the window gives a null
    // pointer here rather than a build error.
    QMenu* SurfaceMenu() const { return form_->findChild<QMenu*>(QStringLiteral("SurfaceMenu")); }
    QAction* Action(const char* name) const { return form_->findChild<QAction*>(QLatin1String(name)); }

    // Removes its folder when destroyed. Being the first member it goes last, after the window
    // that may still use the folder.
    QTemporaryDir home_;
    QString pictures_;
    std::unique_ptr<TForm1> form_;
    QTimer boxWatcher_;
    // The boxes answered since init(), in the order they appeared. save() reads both the order and
    // the last one.
    QList<TSeenBox> seenBoxes_;
    // How a question with Yes and No is answered.
    QMessageBox::StandardButton reply_ = QMessageBox::No;
};

void ReadingCardTest::initTestCase() {
    // Done once and before any window is built, card_data()'s passing one included.
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
#ifdef Q_OS_WIN
    // Windows' own file dialog takes no synthetic keys; Qt's, which the test
    // drives, runs the same save.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
    // A home of the test's own, with no folder settings: Pictures is
    // $HOME/Pictures.
    QVERIFY(home_.isValid());
    // Open to all, as a home is: a folder shut inside stays in sight of
    // the nobody that root becomes while it is shut.
    QVERIFY(QFile::setPermissions(home_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup |
                                                    QFile::ReadOther | QFile::ExeOther));
#ifdef Q_OS_WIN
    // Windows keeps the folder's place in the profile, not in the environment.
    pictures_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(!pictures_.isEmpty());
#else
    // Set before a window can look for Pictures. The configuration folder is moved too, because Qt
    // reads the user's folder settings from there, and one for Pictures would win over
    // $HOME/Pictures.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    pictures_ = home_.filePath(QStringLiteral("Pictures"));
#endif
    QVERIFY(QDir().mkpath(pictures_));

    // Notes every message box and answers it: a question as `reply_` says,
    // anything else with its first button.
    WatchMessageBoxes(boxWatcher_, this, [this](QMessageBox* box) {
        // Noted before the click, which closes the box. The main and the informative text are
        // joined by a line break, so a test can check the beginning and leave the details open.
        seenBoxes_ << TSeenBox{box->windowTitle(), box->text() + QLatin1Char('\n') + box->informativeText(),
                               box->objectName()};
        // button() gives null when the box does not offer reply_, and the first button is used
        // instead. That also covers rows whose reply is 0, which stands for no button at all.
        QAbstractButton* button = box->button(reply_);
        QTest::mouseClick(button != nullptr ? button : box->buttons().value(0), Qt::LeftButton);
    });
}

void ReadingCardTest::init() {
    form_ = std::make_unique<TForm1>();
    // Shortcuts and focus work only in an active window, so a row stops here if the window never
    // becomes active.
    QVERIFY(ShowAndActivate(*form_));
    seenBoxes_.clear();
    // save() demands that the folder hold exactly the file it expects, so what an earlier row
    // saved must go first.
    for (const QString& saved : SavedFiles(pictures_)) {
        QVERIFY(QDir(pictures_).remove(saved));
    }
    // Besides being a text to recognise later, this drops a picture an earlier row copied. Waiting
    // for ClipboardPng() to be non-null therefore waits for this row's own copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void ReadingCardTest::cleanup() {
    // Runs after a failed row as well, so no window is left to take the focus from the next one.
    form_.reset();
}

void ReadingCardTest::Calculate(const QStringList& entries) {
    // Fills the four lists and presses the button as a person would. Entries the window refuses
    // leave Label5 empty in a new window, and the check below reports it.
    FillLists(*form_, entries);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label5->text().isEmpty(), false);
}

// As a window manager does once a dialog has closed: the window is active
// again, the focus where it was.
bool ReadingCardTest::BackFromADialog() {
    form_->activateWindow();
    // The focus is looked at only once the window is active, since an inactive application has no
    // focus widget. Keys sent before that could be lost.
    return QTest::qWaitForWindowActive(form_.get()) && QApplication::focusWidget() != nullptr;
}

QImage ReadingCardTest::ClipboardPng() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Without PNG data the result is a null image, so callers can poll isNull() until a copy
    // arrives.
    if (data == nullptr || !data->hasFormat(QStringLiteral("image/png"))) {
        return {};
    }
    return QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
}

void ReadingCardTest::card_data() {
    QTest::addColumn<TCardCase>("shown");
    // The verses whose widest phrase is narrowest and widest in the face.
    int narrowest = 0;
    int widest = 0;
    int least = INT_MAX;
    int most = 0;
    // Rows are built before init() runs, so form_ is still null here. A window made for this line
    // alone supplies the face, and the font is copied out of it.
    const QFont face = TForm1().font();
    // Draws all 52 scores from 21 to 72 and takes the widest of each verse's phrases as its width.
    // The extremes are measured rather than written down because they depend on the font in use.
    for (int score = 21; score <= 72; ++score) {
        int width = 0;
        for (const TDrawnText& line : TextsOf(Draw(CaseOfScore(score), face), TCardRole::Phrase)) {
            width = std::max(width, QFontMetrics(line.font).horizontalAdvance(line.text));
        }
        // A strict comparison, here and below, keeps the first score when two verses are equally
        // wide, so the rows stay the same from run to run.
        if (width < least) {
            least = width;
            narrowest = score;
        }
        if (width > most) {
            most = width;
            widest = score;
        }
    }
    QTest::newRow("the narrowest verse") << CaseOfScore(narrowest);
    QTest::newRow("the widest verse") << CaseOfScore(widest);
    QTest::newRow("score 21 with its full stop") << CaseOf({"1944", "五月", "初一", "丑时"});
    QTest::newRow("from the dialog, summer time and a leap month") << FromBirth("1987-07-26", "10:30");
    // At 0:30 on the clock in summer time it is 23:30 by standard time on the day before, so the
    // conversion crosses midnight as well as an hour.
    QTest::newRow("from the dialog, every note at once") << FromBirth("1987-07-27", "0:30", {true, false});
    QTest::newRow("typed by hand") << CaseOf({"2000", "十二月", "二十", "亥"});
    QTest::newRow("a year beyond the list, from the dialog") << FromBirth("2100-12-31", "23:30", {true, false});
}

void ReadingCardTest::card() {
    QFETCH(TCardCase, shown);
    const TEntryReading& reading = shown.reading;
    const TReadingCard card = Draw(shown, form_->font());
    const QImage image = card.Image();
    QCOMPARE(image.size(), QSize(1080, 1440));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    const QImage decoded = QImage::fromData(card.Png(), "PNG");
    QCOMPARE(decoded.size(), image.size());
    QCOMPARE(decoded.convertToFormat(image.format()), image);
    CheckVerse(card, image, FromUtf8(reading.verse));

    // Every text inside the frame, clear of the others, and whole in the
    // window's faces.
    const QRect inside = card.Frame().adjusted(20, 20, -20, -20);
    const std::vector<TDrawnText>& texts = card.Texts();
    QStringList shownTexts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QVERIFY2(inside.contains(texts[i].box), qPrintable(texts[i].text));
        QVERIFY2(QFontMetrics(texts[i].font).horizontalAdvance(texts[i].text) <= texts[i].box.width(),
                 qPrintable(texts[i].text));
        QVERIFY2(!texts[i].text.contains(QChar(0x2026)), qPrintable(texts[i].text));
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            QVERIFY2(!texts[i].box.intersects(texts[j].box),
                     qPrintable(texts[i].text + QStringLiteral(" / ") + texts[j].text));
        }
        shownTexts << texts[i].text;
    }
    for (const std::string& entry : reading.names) {
        QVERIFY2(shownTexts.contains(FromUtf8(entry)), entry.c_str());
    }
    QVERIFY(shownTexts.contains(QStringLiteral("骨重 ") + FromUtf8(WeightWords(reading.score))));
    QCOMPARE(TextsOf(card, TCardRole::Gregorian).size(), shown.birth ? 1U : 0U);
    if (shown.birth) {
        QVERIFY(shownTexts.contains(QStringLiteral("公历 ") + FromUtf8(shown.birth->gregorian)));
    }
    QCOMPARE(YearColumn(card, TCardRole::EntryLabel), FromUtf8(reading.stemBranch) + QStringLiteral("年"));
    QCOMPARE(TextsOf(card, TCardRole::EntryWeight).size(), 4U);
    QCOMPARE(YearColumn(card, TCardRole::EntryWeight).startsWith(QStringLiteral("按")),
             reading.countsAs.has_value());
    const std::vector<TDrawnText> notes = TextsOf(card, TCardRole::Note);
    QCOMPARE(notes.size(), shown.birth ? shown.birth->notes.size() : 0U);
    for (const std::string& note : shown.birth ? shown.birth->notes : std::vector<std::string>{}) {
        QVERIFY2(shownTexts.contains(FromUtf8(note)), note.c_str());
    }
}

void ReadingCardTest::everyVerseStandsOnItsLines_data() {
    QTest::addColumn<int>("score");
    // The rows come from the table itself, so a verse added there is tested without a change here.
    for (const auto& row : VerseTable) {
        const QString score = FromUtf8(row[column::Score]);
        QTest::newRow(qPrintable(QStringLiteral("score ") + score)) << score.toInt();
    }
}

void ReadingCardTest::everyVerseStandsOnItsLines() {
    QFETCH(int, score);
    // With the most the dialog can add, where the verse has the least room.
    const TCardCase shown = CaseOfScore(score, true);
    // Guards the premise of the test: with fewer notes the verse would have more room, and the
    // rows would prove less.
    QCOMPARE(shown.birth->notes.size(), 3U);
    QVERIFY(!shown.reading.verse.empty());
    const TReadingCard card = Draw(shown, form_->font());
    QCOMPARE(TextsOf(card, TCardRole::Note).size(), 3U);
    CheckVerse(card, card.Image(), FromUtf8(shown.reading.verse));
}

void ReadingCardTest::fileName_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::newRow("the entries in order") << QStringList{"1987", "六月", "初一", "已时"}
                                          << "称骨-1987-六月-初一-已时.png";
    QTest::newRow("a day of two characters") << QStringList{"1941", "十一月", "廿十", "子时"}
                                             << "称骨-1941-十一月-廿十-子时.png";
    // All four entries change on the way: full-width digits become 2003, 冬月 becomes 十一月, 二十
    // becomes 廿十 and 巳 becomes 已时. The file name is thus the same however the entries were typed.
    QTest::newRow("typed another way, named as the lists spell it")
        << QStringList{"２００３", "冬月", "二十", "巳"} << "称骨-2003-十一月-廿十-已时.png";
}

void ReadingCardTest::fileName() {
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QCOMPARE(Draw(CaseOf(entries), form_->font()).FileName(), name);
}

void ReadingCardTest::commandsWaitForAVerse() {
    QAction* copy = Action("CopyCardAction");
    QAction* save = Action("SaveCardAction");
    QVERIFY(copy != nullptr && save != nullptr);
    QStringList items;
    for (const QAction* action : SurfaceMenu()->actions()) {
        items << action->text();
    }
    // The empty text is the separator. The whole list is compared, so an item added or moved in
    // the menu has to be entered here.
    QCOMPARE(items, QStringList({"按公历生日填写…", "", "复制为图片", "保存图片…"}));
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    QVERIFY(!copy->isEnabled());
    QVERIFY(!save->isEnabled());
    // The keys are pressed from inside an editable list, where the text field might have taken
    // them for itself.
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // That nothing happens cannot be waited for, so the event loop gets 50 ms in which a dialog or
    // a late copy could show up.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    Calculate({"1941", "正月", "初一", "子时"});
    QVERIFY(copy->isEnabled());
    QVERIFY(save->isEnabled());
}

void ReadingCardTest::copy_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Ctrl+Shift+C in a list") << false << QStringList{"1941", "正月", "初一", "子时"};
    QTest::newRow("the surface menu's item") << true << QStringList{"1944", "五月", "初一", "丑时"};
}

void ReadingCardTest::copy() {
    QFETCH(bool, byMenu);
    QFETCH(QStringList, entries);
    Calculate(entries);
    form_->Comboday->setFocus();
    // Stands before the command is given and lasts to the end of the test, and Heard() is read
    // while it does.
    const TListening listening;
    if (byMenu) {
        QTest::mouseClick(form_.get(), Qt::RightButton, {}, kBare);
        QMenu* menu = SurfaceMenu();
        // The menu has to be on screen before its item is clicked, because the click goes to the
        // item's place in the menu.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Action("CopyCardAction")).center());
    } else {
        QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The whole list is compared, so the copy must be announced once and with nothing else. The
    // clipboard is read only after that.
    QTRY_COMPARE(TListening::Heard(), QStringList{"图片已复制"});
    const QImage expected = Draw(CaseOf(entries), form_->font()).Image();
    QCOMPARE(ClipboardPng().convertToFormat(expected.format()), expected);
    // Programs that take an image rather than a file's bytes get the same.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(expected.format()), expected);
}

void ReadingCardTest::cardNamesTheStemAndBranch_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("heading");  // the year column's, on the card
    QTest::addColumn<QString>("weight");   // under the year
    QTest::newRow("a year of the list") << QStringList{"1987", "六月", "初一", "已时"} << "丁卯年" << "七钱";
    // Stem and branch repeat every 60 years, and the replacement years keep to that: 2003 less 60
    // is 1943, 1900 plus 60 is 1960 and 2100 less 120 is 1980.
    QTest::newRow("a year beyond the list")
        << QStringList{"2003", "正月", "初一", "子时"} << "癸未年" << "按1943年 七钱";
    QTest::newRow("the calendar's first year")
        << QStringList{"1900", "正月", "初一", "子时"} << "庚子年" << "按1960年 七钱";
    QTest::newRow("the calendar's last year")
        << QStringList{"2100", "正月", "初一", "子时"} << "庚申年" << "按1980年 八钱";
}

// Calculated in the window and copied: the card heads the year with its stem
// and branch, and a year beyond the list says which year of it it counts as.
void ReadingCardTest::cardNamesTheStemAndBranch() {
    QFETCH(QStringList, entries);
    QFETCH(QString, heading);
    QFETCH(QString, weight);
    Calculate(entries);
    QCOMPARE(form_->ComboYear->currentText(), entries.first());
    form_->Button1->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const TReadingCard card = Draw(CaseOf(entries), form_->font());
    QCOMPARE(YearColumn(card, TCardRole::EntryLabel), heading);
    QCOMPARE(YearColumn(card, TCardRole::Entry), entries.first());
    QCOMPARE(YearColumn(card, TCardRole::EntryWeight), weight);
    QTRY_VERIFY(!ClipboardPng().isNull());
    QCOMPARE(ClipboardPng().convertToFormat(card.Image().format()), card.Image());
}

void ReadingCardTest::cardTellsTheDialogsBirth_data() {
    QTest::addColumn<QString>("dayAfter");  // typed into the day list after the dialog
    QTest::addColumn<bool>("toldBirth");
    QTest::newRow("lists as the dialog left them") << QString() << true;
    // Entering the same day again must not lose the birth: what matters is what the lists hold,
    // not whether they were touched.
    QTest::newRow("the same day typed again") << "初一" << true;
    QTest::newRow("a list changed since") << "初二" << false;
}

void ReadingCardTest::cardTellsTheDialogsBirth() {
    QFETCH(QString, dayAfter);
    QFETCH(bool, toldBirth);
    QString conversion;
    bool opened = false;
    // Set up before Ctrl+G is pressed, because the work has to be done while the dialog is open.
    // The outer variables carry the results out of it.
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QTest::keyClicks(dialog->DateEdit, QStringLiteral("1987-07-26"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QTest::keyClicks(dialog->TimeEdit, QStringLiteral("10:30"));
        // Read before OK is clicked, since the dialog closes with it.
        conversion = dialog->Conversion->text();
        QTest::mouseClick(dialog->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(BackFromADialog());
    // A leap month and a summer, as the dialog said them.
    const QStringList lines = conversion.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.value(1), QStringLiteral("闰六月，按六月计；夏令时：钟表 10:30 即标准时间 9:30"));
    QCOMPARE(ListTexts(*form_), QStringList({"1987", "六月", "初一", "已时"}));

    if (!dayAfter.isEmpty()) {
        Paste(form_->Comboday, dayAfter);
    }
    // Calculate() is not used here, as it would fill the lists anew and hide what the dialog left
    // in them.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Button1->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    // What the card tells of the birth, said apart from the window.
    TCardCase expected = CaseOf(ListTexts(*form_));
    // Only a birth that still fits the lists belongs on the card. With 初二 entered over 初一, the
    // expected card has neither the Gregorian date nor the notes.
    if (toldBirth) {
        expected.birth = WordBirth(ConvertBirth("1987-07-26", "10:30", {}), "10:30");
        QCOMPARE(expected.birth->notes,
                 (std::vector<std::string>{"闰六月，按六月计", "夏令时：钟表 10:30 即标准时间 9:30"}));
    }
    const QImage card = Draw(expected, form_->font()).Image();
    QTRY_VERIFY(!ClipboardPng().isNull());
    QCOMPARE(ClipboardPng().convertToFormat(card.format()), card);
}

void ReadingCardTest::save_data() {
    QTest::addColumn<bool>("shut");      // the folder cannot be written
    QTest::addColumn<bool>("oldFile");   // a file of the suggested name is there
    QTest::addColumn<QString>("typed");  // over the suggested name
    QTest::addColumn<int>("key");        // that ends the file dialog
    QTest::addColumn<int>("reply");      // to the question whether to replace
    QTest::addColumn<QString>("result"); // the file's bytes: the card's, the old ones, none
    QTest::addColumn<QString>("box");    // what the failure box says; empty: none

    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    // The columns hold plain ints, so the buttons are stored as numbers. A reply of 0 means that
    // no question is expected.
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // save() puts the folder's path in place of %1. Only the beginning of the box's text is
    // compared with it.
    const QString shutFolder = QStringLiteral("图片没有保存：文件夹“%1”不能写入。");
    QTest::newRow("into Pictures under the suggested name")
        << false << false << "" << enter << 0 << "card" << "";
    QTest::newRow("a name typed without its ending gets .png")
        << false << false << "reading" << enter << 0 << "card" << "";
    QTest::newRow("cancelled: nothing written") << false << false << "" << escape << 0 << "none" << "";
    QTest::newRow("over an old file once the question says yes")
        << false << true << "" << enter << yes << "card" << "";
    QTest::newRow("the old file stays when the question says no")
        << false << true << "" << enter << no << "old" << "";
    QTest::newRow("a folder that cannot be written: a message, no file")
        << true << false << "" << enter << 0 << "none" << shutFolder;
    QTest::newRow("an old file in a folder that cannot be written stays whole")
        << true << true << "" << enter << yes << "old" << shutFolder;
}

void ReadingCardTest::save() {
    QFETCH(bool, shut);
    QFETCH(bool, oldFile);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, reply);
    QFETCH(QString, result);
    QFETCH(QString, box);
#ifdef Q_OS_WIN
    if (shut) {
        QSKIP("Windows shuts a folder by its access list, which Wine does not enforce.");
    }
#endif

    const QStringList entries{"1987", "六月", "初一", "已时"};
    Calculate(entries);
    const TReadingCard card = Draw(CaseOf(entries), form_->font());
    const QString name = typed.isEmpty() ? card.FileName() : typed + QStringLiteral(".png");
    const QString path = QDir(pictures_).filePath(name);
    const QByteArray old("an old picture");
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        // Only the folder stands in the way.
        QVERIFY(file.setPermissions(file.permissions() | QFile::WriteGroup | QFile::WriteOther));
    }
#ifndef Q_OS_WIN
    std::optional<TFolderShut> shutter;
    if (shut) {
        TEarlierThread earlier;
        shutter.emplace(pictures_);
        QVERIFY2(shutter->Ready(), "root could not become nobody");
        // Shut to a thread that was running before as well, and still in
        // sight to both: the dialog opens in it.
        bool earlierCreates = true;
        bool earlierSees = false;
        earlier.Run([&] {
            earlierCreates = CanCreateIn(pictures_);
            earlierSees = QFileInfo(pictures_).isDir();
        });
        QVERIFY2(!CanCreateIn(pictures_), "the folder is still open to this thread");
        QVERIFY2(!earlierCreates, "the folder is still open to a thread started before it was shut");
        QVERIFY2(QFileInfo(pictures_).isDir() && earlierSees, "the folder is out of sight");
    }
#endif
    reply_ = static_cast<QMessageBox::StandardButton>(reply);

    bool opened = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
        opened = true;
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(pictures_).canonicalPath());
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit != nullptr);
        QCOMPARE(nameEdit->text(), card.FileName());
        if (!typed.isEmpty()) {
            TypeOver(nameEdit, typed);
        }
        QTest::keyClick(nameEdit, static_cast<Qt::Key>(key));
        // Told not to replace, the dialog stays for another name.
        if (reply == QMessageBox::No) {
            QVERIFY(dialog->isVisible());
            QTest::keyClick(nameEdit, Qt::Key_Escape);
        }
    });
    form_->Comboday->setFocus();
    const TListening listening;
    QTest::keyClick(form_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
#ifndef Q_OS_WIN
    if (shutter) {
        shutter.reset();
        QVERIFY2(CanCreateIn(pictures_), "the folder stays shut after the save");
    }
#endif
    QVERIFY(BackFromADialog());

    // The question came from the file dialog, the failure from the window.
    QStringList said;
    for (const TSeenBox& seen : seenBoxes_) {
        said << seen.objectName;
    }
    QStringList boxes;
    if (reply != 0) {
        boxes << QString();
    }
    if (!box.isEmpty()) {
        boxes << QStringLiteral("SaveCardFailure");
    }
    QCOMPARE(said, boxes);
    if (!box.isEmpty()) {
        QCOMPARE(seenBoxes_.constLast().title, QStringLiteral("保存图片"));
        QVERIFY2(seenBoxes_.constLast().text.startsWith(box.arg(QDir::toNativeSeparators(pictures_))),
                 qPrintable(seenBoxes_.constLast().text));
    }

    QFile file(path);
    QStringList files = SavedFiles(pictures_);
    if (result == QLatin1String("none")) {
        QCOMPARE(files, QStringList());
    } else {
        // No temporary left beside it.
        QCOMPARE(files, QStringList{name});
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, result == QLatin1String("card") ? card.Png() : old);
        if (result == QLatin1String("card")) {
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(1080, 1440));
        }
    }
    QTRY_COMPARE(TListening::Heard(), result == QLatin1String("card")
                                          ? QStringList{QStringLiteral("图片已保存为 ") + name}
                                          : QStringList{});
}

void ReadingCardTest::verseStaysSelectable() {
    Calculate({"1941", "正月", "初一", "子时"});
    // A picture goes onto the clipboard first, so the last check shows that copying the text
    // replaced it.
    QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!ClipboardPng().isNull());
    QCOMPARE(form_->Label5->textInteractionFlags(), Qt::TextSelectableByMouse);
    // Ctrl+C on the selected verse still copies it as text, not as a picture.
    form_->Label5->setSelection(0, static_cast<int>(form_->Label5->text().size()));
    // Sent to the label itself, which handles copying its selection, and without Shift, which
    // would make it the card's shortcut.
    QTest::keyClick(form_->Label5, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), form_->Label5->text());
    QVERIFY(ClipboardPng().isNull());
}

QTEST_MAIN(ReadingCardTest)
#include "ReadingCardTest.moc"
