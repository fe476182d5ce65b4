// The test clock: the start values of a test and the countdown ticks.
#include "text/TextNumbers.h"
#include "typing/TestClock.h"
#include "typing/TestRun.h"

#include <QtTest>

using namespace kw;

namespace {
// The two clock boxes as the side panel shows them.
QString shown(const TestRun &run)
{
    // Joins the two clock boxes as "MM:SS", each zero-filled to two digits, so 14 minutes and 1
    // second read "14:01".
    return zeroFilled(run.clockMinutes, 2) + u':' + zeroFilled(run.clockSeconds, 2);
}
} // namespace

// QtTest runs each private slot as a test; a slot ending in _data feeds rows to the slot of the
// same name, which reads them with QFETCH or QTEST.
class TestTestClock : public QObject
{
    Q_OBJECT

private slots:
    void resetForStart_data();
    void resetForStart();
    void resetClearsTheLastTest();
    void ticks_data();
    void ticks();
    void fifteenMinuteTestRunsDown();
    void isOver_data();
    void isOver();
};

// Each row pairs a test length with the seconds it must start from (minutes times 60) and the
// clock text: 15 minutes gives 900 seconds and "15:00".
void TestTestClock::resetForStart_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("clock");
    QTest::newRow("1 min.") << 1 << 60 << QStringLiteral("01:00");
    QTest::newRow("5 min.") << 5 << 300 << QStringLiteral("05:00");
    QTest::newRow("15 min.") << 15 << 900 << QStringLiteral("15:00");
    QTest::newRow("30 min.") << 30 << 1800 << QStringLiteral("30:00");
}

void TestTestClock::resetForStart()
{
    QFETCH(int, minutes);
    QFETCH(int, remaining);
    QFETCH(QString, clock);
    TestRun run;
    run.resetForStart(minutes);
    QCOMPARE(run.remainingSeconds, remaining);
    QCOMPARE(run.elapsedSeconds, 0);
    QCOMPARE(shown(run), clock);
    // Right after a reset nothing has elapsed, so the end check stays false even with a full
    // clock.
    QVERIFY(!TestClock::isOver(run));
}

// A test started after another, finished one must not inherit its clock,
// counts or logs: the end check would otherwise fire at once.
void TestTestClock::resetClearsTheLastTest()
{
    TestRun run;
    run.resetForStart(1);
    for (int i = 0; i < 60; ++i)
        TestClock::tick(run);
    QVERIFY(TestClock::isOver(run));
    // Every field below gets a value unlike its reset value, so a field the reset skipped would
    // fail one of the checks after it.
    run.wrongWordCount = 3;
    run.countedCharacters = 250;
    run.errorLog = QStringLiteral("teh [the]");
    run.typedTranscript = QStringLiteral("teh the");
    run.countedText = QStringLiteral("the");
    run.typedWord = QStringLiteral("qu");
    run.expectedWord = QStringLiteral("quick");
    run.spaceBeforeWord = 4;
    run.spaceAfterWord = 10;
    run.wordStart = 9;
    run.wordKeyCount = 3;
    run.typedLessLast = QStringLiteral("teh the q");
    run.lastKeyKind = KeyKind::Space;
    run.netKpm = QStringLiteral("045");
    run.netWpm = QStringLiteral("09");
    run.bannerValue = QStringLiteral("09");

    // A different length from the finished test, so "05:00" shows the clock was worked out from
    // the new minutes.
    run.resetForStart(5);
    QCOMPARE(run.remainingSeconds, 300);
    QCOMPARE(run.elapsedSeconds, 0);
    QCOMPARE(shown(run), QStringLiteral("05:00"));
    QVERIFY(!TestClock::isOver(run));
    QCOMPARE(run.wrongWordCount, 0);
    QCOMPARE(run.countedCharacters, 0);
    QVERIFY(run.errorLog.isEmpty());
    QVERIFY(run.typedTranscript.isEmpty());
    QVERIFY(run.countedText.isEmpty());
    QVERIFY(run.typedWord.isEmpty());
    QVERIFY(run.expectedWord.isEmpty());
    QVERIFY(run.typedLessLast.isEmpty());
    QVERIFY(run.bannerValue.isEmpty());
    QCOMPARE(run.spaceBeforeWord, 0);
    QCOMPARE(run.spaceAfterWord, 0);
    // Not every field resets to zero or empty: word start and key count go back to 1, and the two
    // speed strings to "0".
    QCOMPARE(run.wordStart, 1);
    QCOMPARE(run.wordKeyCount, 1);
    QCOMPARE(run.lastKeyKind, KeyKind::None);
    QCOMPARE(run.netKpm, QStringLiteral("0"));
    QCOMPARE(run.netWpm, QStringLiteral("0"));
}

// Rows sit around minute boundaries: on a 15-minute test ticks 59, 60 and 61 give 14:01, 14:00 and
// 13:59, so the seconds box wraps from 00 to 59 as the minutes drop.
void TestTestClock::ticks_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("remaining");

    QTest::newRow("1 min., first tick") << 1 << 1 << QStringLiteral("00:59") << 59;
    QTest::newRow("1 min., tick 59") << 1 << 59 << QStringLiteral("00:01") << 1;
    QTest::newRow("1 min., tick 60") << 1 << 60 << QStringLiteral("00:00") << 0;
    QTest::newRow("15 min., first tick") << 15 << 1 << QStringLiteral("14:59") << 899;
    QTest::newRow("15 min., tick 59") << 15 << 59 << QStringLiteral("14:01") << 841;
    QTest::newRow("15 min., tick 60") << 15 << 60 << QStringLiteral("14:00") << 840;
    QTest::newRow("15 min., tick 61") << 15 << 61 << QStringLiteral("13:59") << 839;
    QTest::newRow("15 min., tick 900") << 15 << 900 << QStringLiteral("00:00") << 0;
    QTest::newRow("30 min., first tick") << 30 << 1 << QStringLiteral("29:59") << 1799;
    QTest::newRow("30 min., tick 1800") << 30 << 1800 << QStringLiteral("00:00") << 0;
}

void TestTestClock::ticks()
{
    QFETCH(int, minutes);
    QFETCH(int, ticks);
    QFETCH(QString, clock);
    QFETCH(int, remaining);
    TestRun run;
    run.resetForStart(minutes);
    // Each tick counts one second, so after n ticks elapsed is n and remaining is minutes times 60
    // minus n.
    for (int i = 0; i < ticks; ++i)
        TestClock::tick(run);
    QCOMPARE(shown(run), clock);
    QCOMPARE(run.remainingSeconds, remaining);
    QCOMPARE(run.elapsedSeconds, ticks);
}

// Tick by tick, the shown clock agrees with the remaining seconds, the
// seconds never show 60, and the time is over exactly at tick 900.
void TestTestClock::fifteenMinuteTestRunsDown()
{
    TestRun run;
    run.resetForStart(15);
    QCOMPARE(shown(run), QStringLiteral("15:00"));
    for (int tick = 1; tick <= 900; ++tick) {
        TestClock::tick(run);
        QCOMPARE(run.elapsedSeconds, tick);
        QCOMPARE(run.remainingSeconds, 900 - tick);
        // On failure the message carries the shown clock, so a bad box can be read straight off.
        QVERIFY2(run.clockSeconds >= 0 && run.clockSeconds <= 59, qPrintable(shown(run)));
        // The boxes split the remaining seconds: 841 remaining must show 14 minutes and 1 second.
        QCOMPARE(run.clockMinutes * 60 + run.clockSeconds, run.remainingSeconds);
        // Checked on every tick, so an end one tick early or late fails at that tick.
        QCOMPARE(TestClock::isOver(run), tick == 900);
    }
    QCOMPARE(shown(run), QStringLiteral("00:00"));
    QCOMPARE(run.remainingSeconds, 0);
}

// As the rows set out, over needs both no seconds left and some seconds elapsed.
void TestTestClock::isOver_data()
{
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("over");
    QTest::newRow("nothing typed yet") << 0 << 60 << false;
    // No countdown has run: the end check must not end a test that never began.
    QTest::newRow("no time and no tick") << 0 << 0 << false;
    QTest::newRow("running") << 1 << 59 << false;
    QTest::newRow("last second") << 59 << 1 << false;
    QTest::newRow("time used up") << 60 << 0 << true;
    QTest::newRow("30 min. used up") << 1800 << 0 << true;
}

void TestTestClock::isOver()
{
    QFETCH(int, elapsed);
    QFETCH(int, remaining);
    QFETCH(bool, over);
    TestRun run;
    // Set by hand on a fresh run without resetForStart, so only these two values feed the end
    // check.
    run.elapsedSeconds = elapsed;
    run.remainingSeconds = remaining;
    QCOMPARE(TestClock::isOver(run), over);
}

// Builds a main without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTestClock)
#include "tst_testclock.moc"
