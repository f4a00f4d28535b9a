// The window as a reader in Taiwan, Hong Kong or Macau meets it: the test is
// run with the system's language zh_TW (CMakeLists.txt), and every text the
// window, its warning and the birth dialog show, and what a screen reader is
// given, must be in traditional characters; entries typed in traditional
// characters count as the entries they name.

#include "BirthDialog.h"
#include "Card.h"
#include "Drive.h"
#include "Reading.h"
#include "ReadingCard.h"
#include "Script.h"
#include "Traditional.h"
#include "Toolkit.h"
#include "Utf8.h"
#include "mainUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace orvanel;
using namespace drive;

namespace {

// Every text a widget and its children show or hand a screen reader.
QStringList TextsOf(const QWidget* root) {
    QStringList texts{root->windowTitle()};
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            texts << ItemsOf(list);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << edit->placeholderText();
        }
        for (const QAction* action : widget->actions()) {
            texts << action->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The characters only simplified texts have: those the conversion replaces
// and never writes (制 is both: 小时制 keeps it, 复制 becomes 複製).
QSet<QChar> SimplifiedOnly() {
    QSet<QChar> replaced;
    QSet<QChar> written;
    for (const auto& [from, to] : traditional::kCharacters) {
        replaced << FromUtf8(from).front();
        written << FromUtf8(to).front();
    }
    for (const auto& [from, to] : traditional::kPhrases) {
        for (const QChar c : FromUtf8(to)) {
            written << c;
        }
    }
    return replaced - written;
}

// The texts that still hold a character traditional readers write otherwise.
QStringList Simplified(const QStringList& texts) {
    static const QSet<QChar> simplified = SimplifiedOnly();
    QStringList left;
    for (const QString& text : texts) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return simplified.contains(c); })) {
            left << text;
        }
    }
    return left;
}

}  // namespace

class TraditionalWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scriptOfTheSystemLanguage_data();
    void scriptOfTheSystemLanguage();
    void everyTextOfTheWindowIsTraditional();
    void typedInTraditionalCharacters();
    void warningBox();
    void birthDialog();
    void cardInTraditionalCharactersAndFaces();

private:
    std::unique_ptr<TForm1> form_;
    QTimer boxWatcher_;
    QStringList boxTexts_;
};

void TraditionalWindowTest::initTestCase() {
    QCOMPARE(ReaderScript(), TScript::Traditional);
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    WatchMessageBoxes(boxWatcher_, this, [this](QMessageBox* box) {
        boxTexts_ = TextsOf(box);
        boxTexts_ << box->text();
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
}

void TraditionalWindowTest::init() {
    form_ = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form_));
    boxTexts_.clear();
}

void TraditionalWindowTest::cleanup() {
    form_.reset();
}

void TraditionalWindowTest::scriptOfTheSystemLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("traditional");
    QTest::newRow("Taiwan") << "zh_TW" << true;
    QTest::newRow("Hong Kong") << "zh_HK" << true;
    QTest::newRow("Macau") << "zh_MO" << true;
    QTest::newRow("written in traditional characters") << "zh_Hant" << true;
    QTest::newRow("Hong Kong in simplified characters") << "zh_Hans_HK" << false;
    QTest::newRow("the mainland") << "zh_CN" << false;
    QTest::newRow("Singapore") << "zh_SG" << false;
    QTest::newRow("Chinese alone") << "zh" << false;
    QTest::newRow("English") << "en_US" << false;
    QTest::newRow("Japanese") << "ja_JP" << false;
}

void TraditionalWindowTest::scriptOfTheSystemLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, traditional);
    QCOMPARE(ScriptOfLanguage(ToUtf8(language)) == TScript::Traditional, traditional);
}

void TraditionalWindowTest::everyTextOfTheWindowIsTraditional() {
    const QStringList texts = TextsOf(form_.get());
    QCOMPARE(Simplified(texts), QStringList());
    // The period's own name, never the simplified list's 已时.
    QVERIFY(ItemsOf(form_->Combotime).contains(QStringLiteral("巳時")));
    QVERIFY(texts.contains(QStringLiteral("計  算")));
    QVERIFY(texts.contains(QStringLiteral("年份：")));
}

// Typed as a reader there types them, by keys and an input method's commits:
// the reading, its tooltip and what a screen reader hears, in their characters.
void TraditionalWindowTest::typedInTraditionalCharacters() {
    const auto lists = ListsOf(*form_);
    const QStringList typed{QStringLiteral("1987"), QStringLiteral("臘月"), QStringLiteral("廿九"),
                            QStringLiteral("巳時")};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i]->setFocus();
        ClearEditText(lists[i]);
        TypeKeys(form_.get(), typed[static_cast<qsizetype>(i)]);
    }
    form_->Button1->setFocus();
    PressCalculate(*form_, {Qt::Key_Space});
    QCOMPARE(ListTexts(*form_), (QStringList{QStringLiteral("1987"), QStringLiteral("十二月"),
                                             QStringLiteral("廿九"), QStringLiteral("巳時")}));
    QVERIFY(!form_->Label5->text().isEmpty());
    QCOMPARE(Simplified({form_->Label5->text(), form_->Label5->toolTip(), form_->Label5->accessibleDescription()}),
             QStringList());
    QVERIFY(form_->Label5->toolTip().startsWith(QStringLiteral("骨重 ")));
}

void TraditionalWindowTest::warningBox() {
    form_->Button1->setFocus();
    PressCalculate(*form_, {Qt::Key_Space});
    QTRY_VERIFY(!boxTexts_.isEmpty());
    QVERIFY(boxTexts_.contains(QStringLiteral("請選擇所有的條件！")));
    // Qt's own button, from its Taiwan texts.
    QVERIFY2(boxTexts_.contains(QStringLiteral("確定")), qPrintable(boxTexts_.join(QLatin1Char('|'))));
    QCOMPARE(Simplified(boxTexts_), QStringList());
}

void TraditionalWindowTest::birthDialog() {
    bool opened = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        opened = true;
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        QTest::keyClicks(dialog->DateEdit, QStringLiteral("1988-07-15"));
        QTest::keyClick(dialog->DateEdit, Qt::Key_Tab);
        // The time as it is written there, 點 for 点, by keys and an input
        // method's commits.
        QTest::keyClicks(dialog->TimeEdit, QStringLiteral("11"));
        CommitAsInputMethod(dialog->TimeEdit, QStringLiteral("dian"), QStringLiteral("點"));
        QTest::keyClicks(dialog->TimeEdit, QStringLiteral("30"));
        CommitAsInputMethod(dialog->TimeEdit, QStringLiteral("fen"), QStringLiteral("分"));
        QCOMPARE(dialog->TimeEdit->text(), QStringLiteral("11點30分"));
        // A reader in Taiwan starts at Taiwan's clocks, which kept no summer
        // time in 1988.
        QCOMPARE(dialog->Place->currentText(), QStringLiteral("臺灣"));
        QTRY_COMPARE(dialog->Conversion->text(), QStringLiteral("臺灣出生，農曆：1988年 六月 初二 午時"));
        QCOMPARE(Simplified(TextsOf(dialog)).join(QLatin1Char('|')), QString());
        // Born on the mainland: the birthplace by keys, before the date.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog->Place);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Home);
        QCOMPARE(dialog->Place->currentText(), QStringLiteral("內地"));
        QTRY_COMPARE(dialog->Conversion->text(),
                     QStringLiteral("農曆：1988年 六月 初二 巳時\n夏令時：鐘錶 11:30 即標準時間 10:30"));
        QCOMPARE(Simplified(TextsOf(dialog)).join(QLatin1Char('|')), QString());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    form_->ComboYear->setFocus();
    QTest::keyClick(form_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(opened);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(ListTexts(*form_), (QStringList{QStringLiteral("1988"), QStringLiteral("六月"), QStringLiteral("初二"),
                                             QStringLiteral("巳時")}));
}

// The card is drawn in the reader's characters, in a traditional face, and
// named in them; the window's own texts are set in that face too.
void TraditionalWindowTest::cardInTraditionalCharactersAndFaces() {
    QCOMPARE(QFontInfo(form_->Label1->font()).family(), QStringLiteral("Noto Sans CJK TC"));
    const TReadingAnswer answer = ReadEntries({"2003", "六月", "初二", "已时"});
    const TReadingCard card(MakeCard(std::get<TEntryReading>(answer)), form_->font());
    QStringList texts;
    for (const TDrawnText& text : card.Texts()) {
        texts << text.text;
        if (text.role == TCardRole::Phrase) {
            QCOMPARE(QFontInfo(text.font).family(), QStringLiteral("Noto Serif CJK TC"));
        }
    }
    QCOMPARE(Simplified(texts), QStringList());
    QVERIFY(texts.contains(QStringLiteral("稱骨")));
    QVERIFY(texts.contains(QStringLiteral("按1943年 七錢")));
    QCOMPARE(card.FileName(), QStringLiteral("稱骨-2003-六月-初二-巳時.png"));
    const QString kept = qEnvironmentVariable("ORVANEL_TEST_OUTPUT");
    if (!kept.isEmpty()) {
        QVERIFY(card.Image().save(kept + QStringLiteral("/card-traditional.png")));
    }
}

QTEST_MAIN(TraditionalWindowTest)
#include "TraditionalWindowTest.moc"
