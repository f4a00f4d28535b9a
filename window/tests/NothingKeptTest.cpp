// The save's paths, each ending with nothing new in the home folder but the
// picture. Run by nothing-kept.sh (and under Wine by its Windows twin) in a
// home of its own, which also looks once the program has ended.

#include "Drive.h"
#include "Toolkit.h"
#include "mainUnit.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace drive;

namespace {

// Every file and folder under `folder`, by its path from there; folders
// behind a link are not entered.
QStringList Everything(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

}  // namespace

class NothingKeptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void save_data();
    void save();

private:
    QString pictures_;
    QStringList homeBefore_;
    QTimer boxWatcher_;
    QMessageBox::StandardButton reply_ = QMessageBox::NoButton;
};

void NothingKeptTest::initTestCase() {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    pictures_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY2(QFileInfo(pictures_).isDir(), qPrintable(pictures_ + QStringLiteral(": no Pictures folder")));
    homeBefore_ = Everything(QDir::homePath());
    WatchMessageBoxes(boxWatcher_, this, [this](QMessageBox* box) {
        QAbstractButton* button = box->button(reply_);
        QTest::mouseClick(button != nullptr ? button : box->buttons().value(0), Qt::LeftButton);
    });
}

void NothingKeptTest::save_data() {
    QTest::addColumn<bool>("oldFile");   // a picture of the suggested name is there
    QTest::addColumn<int>("key");        // that ends the file dialog
    QTest::addColumn<int>("reply");      // to the question whether to replace
    QTest::addColumn<QString>("result"); // in the picture's place: the card, the old bytes, nothing

    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    const int none = QMessageBox::NoButton;
    // In this order: each row starts from what the one before left.
    QTest::newRow("cancelled") << false << escape << none << "none";
    QTest::newRow("saved into Pictures") << false << enter << none << "card";
    QTest::newRow("not replaced when the question says no") << true << enter << int(QMessageBox::No) << "old";
    QTest::newRow("replaced when the question says yes") << true << enter << int(QMessageBox::Yes) << "card";
}

void NothingKeptTest::save() {
    QFETCH(bool, oldFile);
    QFETCH(int, key);
    QFETCH(int, reply);
    QFETCH(QString, result);
    const QByteArray old("an old picture");
    reply_ = static_cast<QMessageBox::StandardButton>(reply);

    auto form = std::make_unique<TForm1>();
    QVERIFY(ShowAndActivate(*form));
    FillLists(*form, {"1987", "六月", "初一", "已时"});
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(!form->Label5->text().isEmpty());

    QString name;
    WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
        // Qt's own dialog, whose name line the keys reach.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit != nullptr);
        name = nameEdit->text();
        if (oldFile) {
            QFile file(QDir(pictures_).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QTest::keyClick(nameEdit, static_cast<Qt::Key>(key));
        // Told not to replace, the dialog stays for another name.
        if (reply == QMessageBox::No) {
            QVERIFY(dialog->isVisible());
            QTest::keyClick(nameEdit, Qt::Key_Escape);
        }
    });
    QTest::keyClick(form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!name.isEmpty());
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    form.reset();

    const QString picture = QDir(pictures_).filePath(name);
    QFile file(picture);
    if (result == QLatin1String("none")) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (result == QLatin1String("old")) {
            QCOMPARE(bytes, old);
        } else {
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(1080, 1440));
        }
    }

#ifndef Q_OS_WIN
    // Under Wine the profile's Desktop, Documents and the like all lead to
    // one home, so a walk from here meets the picture once through each; the
    // wrapper script lists drive C: and the home there, links not followed.
    QStringList kept = Everything(QDir::homePath());
    kept.removeOne(QDir::home().relativeFilePath(picture));
    for (const QString& before : std::as_const(homeBefore_)) {
        kept.removeOne(before);
    }
    QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("kept in the home folder: ") + kept.join(QStringLiteral(", "))));
#endif
}

QTEST_MAIN(NothingKeptTest)
#include "NothingKeptTest.moc"
