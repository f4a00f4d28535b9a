/*
 * Checks ReadBirthClock, which takes a date and time as the clocks showed them and finds the
 * standard time behind them. Qt Test runs the _data slot first, then the test slot once for each
 * row: a clock reading, the kind expected and the standard time expected. Summer readings run one
 * hour ahead of standard time; skipped and doubled ones have no single answer.
 */
#include "BirthClock.h"

#include <QtTest>

Q_DECLARE_METATYPE(TBirthClock::TKind)

class BirthClockTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheClockAgainstStandardTime_data();
    void readsTheClockAgainstStandardTime();
};

void BirthClockTest::readsTheClockAgainstStandardTime_data() {
    using Kind = TBirthClock::TKind;
    // The column names and types must match the QFETCH lines of the test slot.
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QDateTime>("standard");  // invalid where there is none

    const auto at = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi));
    };
    // An invalid QDateTime gives a null date and a null time, so these rows also require
    // ReadBirthClock to leave both null.
    const QDateTime none;
    // Summer time began at 2:00 and ended at 2:00 summer time, 1986 to 1991.
    QTest::newRow("1986: last clock minute before summer time") << at(1986, 5, 4, 1, 59) << Kind::Standard << at(1986, 5, 4, 1, 59);
    QTest::newRow("1986: the skipped hour") << at(1986, 5, 4, 2, 0) << Kind::Skipped << none;
    QTest::newRow("1986: first clock hour of summer time") << at(1986, 5, 4, 3, 0) << Kind::Summer << at(1986, 5, 4, 2, 0);
    QTest::newRow("1986: last summer hour, read once") << at(1986, 9, 14, 0, 59) << Kind::Summer << at(1986, 9, 13, 23, 59);
    // At 2:00 summer time the clocks went back to 1:00, so 1:30 was either 0:30 or 1:30 standard
    // time.
    QTest::newRow("1986: the hour the clocks showed twice") << at(1986, 9, 14, 1, 30) << Kind::Twice << none;
    QTest::newRow("1986: first hour after summer time") << at(1986, 9, 14, 2, 0) << Kind::Standard << at(1986, 9, 14, 2, 0);
    QTest::newRow("1988: before the change") << at(1988, 4, 17, 1, 30) << Kind::Standard << at(1988, 4, 17, 1, 30);
    QTest::newRow("1988: the skipped hour") << at(1988, 4, 17, 2, 30) << Kind::Skipped << none;
    QTest::newRow("1988: after the change") << at(1988, 4, 17, 3, 30) << Kind::Summer << at(1988, 4, 17, 2, 30);
    // Taking off the hour crosses midnight, so the date must move back too, here even into the
    // month before.
    QTest::newRow("1988: just after midnight in summer is the day before") << at(1988, 7, 1, 0, 30) << Kind::Summer << at(1988, 6, 30, 23, 30);
    QTest::newRow("1988: 11:30 on the clock was 10:30") << at(1988, 7, 1, 11, 30) << Kind::Summer << at(1988, 7, 1, 10, 30);
    QTest::newRow("1988: twice at the end") << at(1988, 9, 11, 1, 0) << Kind::Twice << none;
    QTest::newRow("1988: after the end") << at(1988, 9, 11, 2, 0) << Kind::Standard << at(1988, 9, 11, 2, 0);
    QTest::newRow("1991: first clock hour of summer time") << at(1991, 4, 14, 3, 0) << Kind::Summer << at(1991, 4, 14, 2, 0);
    QTest::newRow("1991: last summer minute") << at(1991, 9, 15, 0, 59) << Kind::Summer << at(1991, 9, 14, 23, 59);
    QTest::newRow("1991: first hour after the last summer") << at(1991, 9, 15, 2, 0) << Kind::Standard << at(1991, 9, 15, 2, 0);
    QTest::newRow("1992: no summer time any more") << at(1992, 7, 1, 11, 30) << Kind::Standard << at(1992, 7, 1, 11, 30);
    QTest::newRow("winter 1987 is left alone") << at(1987, 1, 1, 0, 30) << Kind::Standard << at(1987, 1, 1, 0, 30);
    // The 1940s: changes at midnight, and summer time all year 1942 to 1945.
    QTest::newRow("1940: the skipped midnight hour") << at(1940, 6, 1, 0, 30) << Kind::Skipped << none;
    // A change at midnight repeats the hour from 23:00, so the doubled hour belongs to the day
    // that is ending.
    QTest::newRow("1940: 23:30 twice at the end") << at(1940, 10, 12, 23, 30) << Kind::Twice << none;
    QTest::newRow("1943: winter in the war years") << at(1943, 1, 10, 8, 0) << Kind::Summer << at(1943, 1, 10, 7, 0);
    QTest::newRow("1950: no summer time") << at(1950, 7, 1, 12, 0) << Kind::Standard << at(1950, 7, 1, 12, 0);
}

void BirthClockTest::readsTheClockAgainstStandardTime() {
    QFETCH(QDateTime, clock);
    QFETCH(TBirthClock::TKind, kind);
    QFETCH(QDateTime, standard);
    const TBirthClock read = ReadBirthClock(clock.date(), clock.time());
    // QCOMPARE leaves the slot on a mismatch, so the date and time are compared only once the kind
    // is right.
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.date, standard.date());
    QCOMPARE(read.time, standard.time());
}

QTEST_APPLESS_MAIN(BirthClockTest)
#include "BirthClockTest.moc"
