// A typing test's life without a window: start, keys, the clock on an
// injected steady clock, pause and resume, and time-over with its figures.
#include "text/TextNumbers.h"
#include "typing/TestSession.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kw;

namespace {

// Words split by single spaces; the tests type its opening words "The cat sat on".
const QString lesson = QStringLiteral("The cat sat on the mat and the dog ran off");

// A session on a steady clock the test moves by hand.
struct Bench {
    // Steps add milliseconds to it; the session reads it through the lambda below whenever it
    // needs the time.
    qint64 now = 100000; // any origin
    // The lambda captures this, so the session always sees the current value of now as the steps
    // move it; now is declared first so it is set before the session exists.
    TestSession session{[this] { return now; }};

    // Each Bench starts a test at once, in English, on the lesson, for the given minutes.
    explicit Bench(int minutes = 1) { session.start({Language::English, QStringLiteral("Tavik Keywright - [x]"), lesson, minutes}); }
    void type(const QString &keys)
    {
        // '\b' becomes the checker's Backspace code; any other character goes in as its UTF-16
        // unit.
        for (const QChar key : keys)
            session.key(key == u'\b' ? WordChecker::backspace : key.unicode());
    }
    QString shown() const
    {
        return zeroFilled(session.run().clockMinutes, 2) + u':' + zeroFilled(session.run().clockSeconds, 2);
    }
};

} // namespace

// Lets the spies' QVariant arguments give back the optional figures through value<>().
Q_DECLARE_METATYPE(std::optional<kw::SpeedFigures>)

class TestTestSession : public QObject
{
    Q_OBJECT

private slots:
    void clock_data();
    void clock();
    void startShowsTheTextAndItsFirstWord();
    void aSpaceFinishesAWord();
    void pauseAndResume();
    void timeOverUsesTheTestsSeconds_data();
    void timeOverUsesTheTestsSeconds();
    void timeOverWithoutASpeed();
    void timeOverComesOnce();
    void interruptStopsTheClock();
};

// Each step: "type KEYS", "+MS" (the clock moves on), "tick", "pause", "resume".
void TestTestSession::clock_data()
{
    // Per these rows the clock counts steady-clock milliseconds from the first key, shows only
    // whole seconds and keeps the remainder: in "late ticks lose nothing" 2700, 6600 and 7000 ms
    // give 2, 6 and 7 seconds, so a 2-minute test shows 01:53.
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<bool>("over");

    QTest::newRow("a tick on time") << 1 << QStringList{u"type Th"_qs, u"+1000"_qs, u"tick"_qs} << u"00:59"_qs << 1 << false;
    QTest::newRow("a tick just early shows the old second")
        << 1 << QStringList{u"type Th"_qs, u"+999"_qs, u"tick"_qs} << u"01:00"_qs << 0 << false;
    QTest::newRow("a tick 5 s late") << 1 << QStringList{u"type Th"_qs, u"+1000"_qs, u"+5000"_qs, u"tick"_qs}
                                     << u"00:54"_qs << 6 << false;
    QTest::newRow("late ticks lose nothing")
        << 2 << QStringList{u"type Th"_qs, u"+2700"_qs, u"tick"_qs, u"+3900"_qs, u"tick"_qs, u"+400"_qs, u"tick"_qs}
        << u"01:53"_qs << 7 << false;
    // One late tick after 600 s counts no more than the test's 60 s and ends it.
    QTest::newRow("ticks stop for longer than the test")
        << 1 << QStringList{u"type Th"_qs, u"+600000"_qs, u"tick"_qs} << u"00:00"_qs << 60 << true;
    // Only the 2500 ms before the pause and the 500 ms after the resume count: 3000 ms, 3 seconds,
    // 00:57.
    QTest::newRow("a pause across a late tick")
        << 1
        << QStringList{u"type Th"_qs, u"+2500"_qs, u"pause"_qs, u"+10000"_qs, u"tick"_qs, u"resume"_qs, u"+500"_qs,
                       u"tick"_qs}
        << u"00:57"_qs << 3 << false;
    // 59500 ms shows 59 s; 600 ms more passes 60000 and ends the test at exactly 60.
    QTest::newRow("time over reached between two ticks")
        << 1 << QStringList{u"type Th"_qs, u"+59500"_qs, u"tick"_qs, u"+600"_qs, u"tick"_qs} << u"00:00"_qs << 60 << true;
    QTest::newRow("one tick before the end")
        << 1 << QStringList{u"type Th"_qs, u"+59999"_qs, u"tick"_qs} << u"00:01"_qs << 59 << false;
    QTest::newRow("nothing typed: the clock never starts")
        << 1 << QStringList{u"+120000"_qs, u"tick"_qs} << u"01:00"_qs << 0 << false;
    // The 10000 ms with an empty box are not counted: 1500 plus 600 is 2100 ms, 2 seconds, 00:58.
    QTest::newRow("an emptied box stands the clock")
        << 1 << QStringList{u"type T"_qs, u"+1500"_qs, u"type \b"_qs, u"+10000"_qs, u"tick"_qs, u"type T"_qs,
                            u"+600"_qs, u"tick"_qs}
        << u"00:58"_qs << 2 << false;
    // The paused 600000 ms count for nothing, so the test stays at 30 s and is not over.
    QTest::newRow("paused for longer than the test")
        << 1 << QStringList{u"type Th"_qs, u"+30000"_qs, u"pause"_qs, u"+600000"_qs, u"tick"_qs, u"resume"_qs, u"tick"_qs}
        << u"00:30"_qs << 30 << false;
    QTest::newRow("a 15-minute test to its end")
        << 15 << QStringList{u"type The cat "_qs, u"+450000"_qs, u"tick"_qs, u"+450000"_qs, u"tick"_qs} << u"00:00"_qs
        << 900 << true;
}

void TestTestSession::clock()
{
    QFETCH(int, minutes);
    QFETCH(QStringList, steps);
    Bench bench(minutes);
    QSignalSpy overs(&bench.session, &TestSession::timeOver);
    for (const QString &step : steps) {
        // "type " is five characters, so mid(5) leaves just the keys.
        if (step.startsWith(u"type "_qs))
            bench.type(step.mid(5));
        else if (step.startsWith(u'+'))
            bench.now += step.mid(1).toLongLong();
        else if (step == u"tick"_qs)
            bench.session.tick();
        else if (step == u"pause"_qs)
            QVERIFY(bench.session.pause());
        else if (step == u"resume"_qs)
            QVERIFY(bench.session.resume());
    }
    // QTEST compares with the column of that name in the current row.
    QTEST(bench.shown(), "shown");
    QTEST(bench.session.run().elapsedSeconds, "elapsed");
    QFETCH(int, elapsed);
    // Remaining must always mirror elapsed: minutes times 60 minus elapsed.
    QCOMPARE(bench.session.run().remainingSeconds, minutes * 60 - elapsed);
    QFETCH(bool, over);
    QCOMPARE(bench.session.state() == TestSession::State::Over, over);
    // The time-over signal comes exactly once in an ended row and never otherwise.
    QCOMPARE(overs.size(), over ? 1 : 0);
    // The typing box is read-only exactly when the test is over or paused.
    QCOMPARE(bench.session.readOnly(), over || bench.session.state() == TestSession::State::Paused);
}

void TestTestSession::startShowsTheTextAndItsFirstWord()
{
    // A clock stuck at 0, since nothing here needs time to pass.
    TestSession session([] { return qint64(0); });
    QSignalSpy source(&session, &TestSession::sourceChanged);
    QSignalSpy word(&session, &TestSession::currentWordChanged);
    QSignalSpy state(&session, &TestSession::stateChanged);
    QSignalSpy time(&session, &TestSession::remainingTimeChanged);
    QCOMPARE(session.state(), TestSession::State::Idle);
    // The CR LF in the text reaches the source box as a single LF, and the first word "ab" is the
    // range starting at 0 of length 2.
    QVERIFY(session.start({Language::Hindi, u"c"_qs, u"ab cd\r\nef gh"_qs, 5}));
    QCOMPARE(source.size(), 1);
    QCOMPARE(source.first().first().toString(), u"ab cd\nef gh"_qs);
    QCOMPARE(word.size(), 1);
    QCOMPARE(word.first().first().value<SourceRange>(), (SourceRange{0, 2}));
    QCOMPARE(state.size(), 1);
    QCOMPARE(session.state(), TestSession::State::Running);
    // The last time signal carries 5 minutes and 0 seconds for a 5-minute test.
    QCOMPARE(time.last(), (QList<QVariant>{5, 0}));
    QCOMPARE(session.run().languageCode, u"H"_qs);
    QCOMPARE(session.run().expectedWord, u"ab"_qs);
    QCOMPARE(session.language(), Language::Hindi);
    QCOMPARE(session.caption(), u"c"_qs);
    QVERIFY(!session.readOnly());
    // The clock is not counting yet: per the clock rows it only starts with the first key.
    QVERIFY(!session.counting());
    // A text without a space has no word to type.
    QVERIFY(!session.start({Language::English, u"c"_qs, u"abc"_qs, 5}));
}

void TestTestSession::aSpaceFinishesAWord()
{
    Bench bench;
    QSignalSpy finished(&bench.session, &TestSession::wordFinished);
    QSignalSpy current(&bench.session, &TestSession::currentWordChanged);
    // "The" matches and "cta" does not, so the second finished word carries true and the wrong
    // count is 1; the current word moves on to "sat" at 8.
    bench.type(u"The cta "_qs);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0), (QList<QVariant>{QVariant::fromValue(SourceRange{0, 3}), false}));
    QCOMPARE(finished.at(1), (QList<QVariant>{QVariant::fromValue(SourceRange{4, 3}), true}));
    QCOMPARE(current.last().first().value<SourceRange>(), (SourceRange{8, 3}));
    QCOMPARE(bench.session.run().wrongWordCount, 1);
    // Keys have been typed, so the clock now counts.
    QVERIFY(bench.session.counting());
}

void TestTestSession::pauseAndResume()
{
    Bench bench;
    QSignalSpy state(&bench.session, &TestSession::stateChanged);
    bench.type(u"Th"_qs);
    QVERIFY(bench.session.pause());
    QCOMPARE(bench.session.state(), TestSession::State::Paused);
    QVERIFY(!bench.session.counting());
    QVERIFY(bench.session.readOnly());
    // Paused twice changes nothing; keys do not reach the text.
    QVERIFY(!bench.session.pause());
    QCOMPARE(bench.session.key(u'e').edit, KeyResult::Edit::None);
    QCOMPARE(bench.session.checker().typedText(), u"Th"_qs);
    QVERIFY(bench.session.resume());
    QVERIFY(bench.session.counting());
    QVERIFY(!bench.session.readOnly());
    // Resume while running is allowed (it gives the box back its focus on screen).
    QVERIFY(bench.session.resume());
    // Only the pause and the first resume changed state; the resume while running returned true
    // without a state signal.
    QCOMPARE(state.size(), 2);
    // Before any test neither works.
    TestSession idle([] { return qint64(0); });
    QVERIFY(!idle.pause());
    QVERIFY(!idle.resume());
}

void TestTestSession::timeOverUsesTheTestsSeconds_data()
{
    QTest::addColumn<int>("minutes");
    // Kept as qint64 to add straight onto the Bench's millisecond clock.
    QTest::addColumn<qint64>("late"); // how long after the end the first tick comes
    QTest::newRow("1 min., on time") << 1 << qint64(0);
    QTest::newRow("1 min., tick 5 s late") << 1 << qint64(5000);
    QTest::newRow("15 min., ticks stopped for an hour") << 15 << qint64(3600000);
}

void TestTestSession::timeOverUsesTheTestsSeconds()
{
    QFETCH(int, minutes);
    QFETCH(qint64, late);
    Bench bench(minutes);
    QSignalSpy over(&bench.session, &TestSession::timeOver);
    // Six words ending in a space, with "teh" wrong; K counts "The cat sat on teh mat" as
    // 3+1+3+1+3+1+2+1+3+1+3 = 22 characters.
    bench.type(u"The cat sat on teh mat "_qs);
    // Moves the clock past the test's end by the row's lateness before the single tick.
    bench.now += minutes * 60000 + late;
    bench.session.tick();
    QCOMPARE(over.size(), 1);
    const auto figures = over.first().first().value<std::optional<SpeedFigures>>();
    QVERIFY(figures);
    // K = 22 (the counted words with their blanks), E = 1, over the test's own seconds.
    QCOMPARE(*figures, computeSpeedFigures(22, 1, 5, minutes * 60));
    // Elapsed stops at the test's length however late the tick came.
    QCOMPARE(bench.session.run().elapsedSeconds, minutes * 60);
    // Kept once the candidate has seen the message; zero-filled by the housekeeping.
    bench.session.keepFigures(figures);
    // After keepFigures the net WPM is stored as a plain number; padFigures then zero-fills net
    // KPM to three digits.
    QCOMPARE(bench.session.run().netWpm, QString::number(figures->netWpm));
    bench.session.padFigures();
    QCOMPARE(bench.session.run().netKpm, zeroFilled(figures->netKpm, 3));
    // bannerFigure(false) returns that padded net KPM and also stores it as the banner value.
    QCOMPARE(bench.session.bannerFigure(false), zeroFilled(figures->netKpm, 3));
    QCOMPARE(bench.session.run().bannerValue, zeroFilled(figures->netKpm, 3));
}

void TestTestSession::timeOverWithoutASpeed()
{
    Bench bench;
    QSignalSpy over(&bench.session, &TestSession::timeOver);
    // With one wrong word in three counted characters the speed figures come back empty.
    bench.type(u"Teh "_qs); // K = 3, E = 1: nothing left
    bench.now += 60000;
    bench.session.tick();
    QCOMPARE(over.size(), 1);
    QVERIFY(!over.first().first().value<std::optional<SpeedFigures>>());
    // Keeping empty figures writes "0" into the speed and banner fields, not empty strings.
    bench.session.keepFigures(std::nullopt);
    QCOMPARE(bench.session.run().netKpm, u"0"_qs);
    QCOMPARE(bench.session.run().grossWpm, u"0"_qs);
    QCOMPARE(bench.session.run().bannerValue, u"0"_qs);
}

void TestTestSession::timeOverComesOnce()
{
    Bench bench;
    int overs = 0;
    // The time-over message runs its own event loop, where ticks still come.
    connect(&bench.session, &TestSession::timeOver, this, [&] {
        ++overs;
        bench.now += 1000;
        bench.session.tick();
        QVERIFY(!bench.session.resume());
        QVERIFY(!bench.session.pause());
    });
    bench.type(u"The cat "_qs);
    // 61000 ms passes the 60 s test, so the first tick ends it.
    bench.now += 61000;
    bench.session.tick();
    // A second tick after the end must not send time-over again.
    bench.session.tick();
    QCOMPARE(overs, 1);
    QCOMPARE(bench.session.state(), TestSession::State::Over);
    QVERIFY(bench.session.readOnly());
    // Keys no longer reach the text once the test is over.
    QCOMPARE(bench.session.key(u'x').edit, KeyResult::Edit::None);
}

void TestTestSession::interruptStopsTheClock()
{
    Bench bench;
    bench.type(u"Th"_qs);
    bench.now += 2000;
    // Stops the clock with 2000 ms counted but, unlike pause, leaves the state Running.
    bench.session.interrupt();
    QVERIFY(!bench.session.counting());
    bench.now += 120000;
    // A tick long after the interrupt adds nothing to the counted time.
    bench.session.tick();
    QCOMPARE(bench.session.countedMs(), 2000);
    QCOMPARE(bench.session.state(), TestSession::State::Running);
    // The next start begins from nothing.
    bench.session.start({Language::English, u"c"_qs, lesson, 2});
    QCOMPARE(bench.session.countedMs(), 0);
    QCOMPARE(bench.shown(), u"02:00"_qs);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTestSession)
#include "tst_testsession.moc"
