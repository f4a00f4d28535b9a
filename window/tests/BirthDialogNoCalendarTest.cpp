// The birth dialog on a machine without the lunar calendar library.

#include "Almanac.h"
#include "BirthDialog.h"
#include "Drive.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

using namespace drive;

class BirthDialogNoCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheMissingPackage();
};

// Types an entry that would convert if the library were there, and expects the conversion line to
// name the package to install. The callback is handed over before Ctrl+G is pressed, so it is
// waiting when the dialog appears.
void BirthDialogNoCalendarTest::namesTheMissingPackage() {
    TForm1 form;
    QVERIFY(ShowAndActivate(form));
    const QStringList earlier{"x", "y", "z", "w"};
    FillLists(form, earlier);
    bool answered = false;
    WhenModalOpens<TBirthDialog>([&](TBirthDialog* dialog) {
        answered = true;
        QTRY_COMPARE(QApplication::focusWidget(), dialog->DateEdit);
        TypeKeys(dialog, QStringLiteral("1987-07-26"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        TypeKeys(dialog, QStringLiteral("10:30"));
        QCOMPARE(dialog->Conversion->text(),
                 QStringLiteral("缺少农历库，无法换算：请安装 liblunar-date-3.0-1。"));
        QVERIFY(!dialog->Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // With OK disabled, Return must leave the dialog open. Escape then closes it as a cancel,
        // so x, y, z and w stay in the lists.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(answered);
    QCOMPARE(ListTexts(form), earlier);
}

// A main of its own, in place of QTEST_MAIN, leaves room to set the library's file name before the
// application and the test exist.
int main(int argc, char* argv[]) {
    // Before the first conversion opens the library, so that it is not found.
    orvanel::UseCalendarLibraryFile("liblunar-date-absent.so.1");
    QApplication application(argc, argv);
    PrepareApplication(application);
    BirthDialogNoCalendarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BirthDialogNoCalendarTest.moc"
