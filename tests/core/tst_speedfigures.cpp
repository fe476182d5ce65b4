// The speed figures of a finished test, the two remark scales and the figure
// texts of the result screen.
#include "results/SpeedFigures.h"
#include "typing/TestRun.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace kw;

// Registers SpeedFigures with the meta-type system, so it can be a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(kw::SpeedFigures)

namespace kw {
// Lets QCOMPARE show both sets of figures when they differ.
char *toString(const SpeedFigures &f)
{
    // QCOMPARE finds this overload by argument lookup in kw; QTest::toString returns a new[]
    // buffer that QTest frees after printing.
    return QTest::toString(u"net %1 WPM %2 KPM, gross %3 WPM %4 KPM"_s.arg(f.netWpm).arg(f.netKpm).arg(f.grossWpm).arg(
        f.grossKpm));
}
} // namespace kw

namespace {
// The counters of a test that ran `seconds`, with its figures stored as at time-over.
TestRun finishedRun(long long keystrokes, long long wrongWords, int seconds)
{
    // The counters are stored as int in the run while the figures are computed from the long long
    // values passed in.
    TestRun run;
    run.countedCharacters = int(keystrokes);
    run.wrongWordCount = int(wrongWords);
    run.elapsedSeconds = seconds;
    // Stores the figures as text in the run, as at time-over, so refreshFigures sees what it would
    // see after a real test.
    storeSpeedFigures(run, computeSpeedFigures(keystrokes, wrongWords, TestRun::charactersPerWord, seconds));
    return run;
}

// The figures as the screen shows them once the one-second tick has zero-filled them.
TestRun withFigures(const QString &grossWpm, const QString &grossKpm, const QString &netWpm, const QString &netKpm)
{
    // Takes the figures as text, so zero-filled forms such as "07" or "045" reach refreshFigures
    // as they stand.
    TestRun run;
    run.elapsedSeconds = 60;
    run.grossWpm = grossWpm;
    run.grossKpm = grossKpm;
    run.netWpm = netWpm;
    run.netKpm = netKpm;
    return run;
}
} // namespace

// Covers the figure arithmetic, the remark scales, and the texts refreshFigures puts on a
// ResultSheet.
class TestSpeedFigures : public QObject
{
    Q_OBJECT

private slots:
    void computable_data();
    void computable();
    void workedExamples_data();
    void workedExamples();
    void remarks_data();
    void remarks();
    void storedFiguresAreWholeNumbers();
    void timeAndErrorTexts_data();
    void timeAndErrorTexts();
    void speedLinesCopyTheFiguresAsTheyStand();
    void noGrossSpeedKeepsTheLastAccuracy();
};

// The row names trace keystrokes minus five for each wrong word; only a result above zero is
// computable, so 6 - 5 x 1 = 1 is, and 10 - 5 x 3 = -5 is not.
void TestSpeedFigures::computable_data()
{
    QTest::addColumn<long long>("keystrokes");
    QTest::addColumn<long long>("wrongWords");
    QTest::addColumn<bool>("computable");
    QTest::newRow("no wrong words") << 449LL << 0LL << true;
    QTest::newRow("fewer than a word") << 3LL << 0LL << true;
    QTest::newRow("nothing typed") << 0LL << 0LL << false;
    QTest::newRow("20 - 5 x 4 is 0") << 20LL << 4LL << false;
    QTest::newRow("5 - 5 x 1 is 0") << 5LL << 1LL << false;
    QTest::newRow("6 - 5 x 1 is 1") << 6LL << 1LL << true;
    QTest::newRow("wrong words outweigh") << 10LL << 3LL << false;
}

void TestSpeedFigures::computable()
{
    QFETCH(long long, keystrokes);
    QFETCH(long long, wrongWords);
    QFETCH(bool, computable);
    QCOMPARE(speedComputable(keystrokes, wrongWords), computable);
}

// The expected figures round down: 449 keystrokes in 60 s give 449 KPM and 449 / 5 = 89.8, so 89
// WPM; over 120 s, 224.5 and 44.9 become 224 and 44.
void TestSpeedFigures::workedExamples_data()
{
    QTest::addColumn<long long>("keystrokes");
    QTest::addColumn<long long>("wrongWords");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<SpeedFigures>("figures"); // net WPM, net KPM, gross WPM, gross KPM
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("speedRemark");

    QTest::newRow("449/0, 1 min.") << 449LL << 0LL << 60 << SpeedFigures{89, 449, 89, 449}
                                   << u"100 % (Excellent)"_s << u"Excellent"_s;
    QTest::newRow("449/0, 2 min.") << 449LL << 0LL << 120 << SpeedFigures{44, 224, 44, 224}
                                   << u"100 % (Excellent)"_s << u"Excellent"_s;
    // 300 - 5 x 4 = 280 net keystrokes, 56 net WPM against 60 gross; accuracy 56 / 60 = 93.3, so
    // 93, and speed remark Excellent from the net 56.
    QTest::newRow("300/4, 1 min.") << 300LL << 4LL << 60 << SpeedFigures{56, 280, 60, 300}
                                   << u"93 % (Good)"_s << u"Excellent"_s;
    QTest::newRow("3/0, 1 min.") << 3LL << 0LL << 60 << SpeedFigures{0, 3, 0, 3} << u"N/A"_s << u"N/A"_s;
    // Over 15 minutes, net (3000 - 50) / 15 = 196.7, so 196 KPM and 39 WPM; accuracy 39 / 40 =
    // 97.5, so 97 and Very Good, not 98.
    QTest::newRow("3000/10, 15 min.") << 3000LL << 10LL << 900 << SpeedFigures{39, 196, 40, 200}
                                      << u"97 % (Very Good)"_s << u"Excellent"_s;
    // Accuracy 14 / 16 = 87.5, so 87 (Good); the net 14 WPM is below 15, so the speed remark is
    // Poor.
    QTest::newRow("slow, 5 min.") << 400LL << 6LL << 300 << SpeedFigures{14, 74, 16, 80} << u"87 % (Good)"_s
                                  << u"Poor"_s;
}

void TestSpeedFigures::workedExamples()
{
    QFETCH(long long, keystrokes);
    QFETCH(long long, wrongWords);
    QFETCH(int, seconds);
    QFETCH(SpeedFigures, figures);
    QFETCH(QString, accuracy);
    QFETCH(QString, speedRemark);

    QVERIFY(speedComputable(keystrokes, wrongWords));
    QCOMPARE(computeSpeedFigures(keystrokes, wrongWords, TestRun::charactersPerWord, seconds), figures);

    ResultSheet sheet;
    // The remarks are checked through the stored run, so the text the figures pass through is
    // tested too.
    refreshFigures(sheet, finishedRun(keystrokes, wrongWords, seconds));
    QCOMPARE(sheet.accuracyText, accuracy);
    QCOMPARE(sheet.speedRemark, speedRemark);
}

// Accuracy scale: below 1 N/A, 1 Poor, 75 Fair, 85 Good, 95 Very Good, 98 to 100 Excellent, above
// 100 N/A; speed scale: below 1 N/A, 1 Poor, 15 Fair, 20 Good, 30 Very Good, from 35 Excellent
// with no upper bound; NaN is N/A on both.
void TestSpeedFigures::remarks_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("accuracyRemark");
    QTest::addColumn<QString>("speedRemark");
    const QString na = u"N/A"_s, poor = u"Poor"_s, fair = u"Fair"_s, good = u"Good"_s,
                  veryGood = u"Very Good"_s, excellent = u"Excellent"_s;
    QTest::newRow("negative") << -1.0 << na << na;
    QTest::newRow("0") << 0.0 << na << na;
    QTest::newRow("0.5") << 0.5 << na << na;
    QTest::newRow("1") << 1.0 << poor << poor;
    QTest::newRow("14") << 14.0 << poor << poor;
    QTest::newRow("15") << 15.0 << poor << fair;
    QTest::newRow("19") << 19.0 << poor << fair;
    QTest::newRow("20") << 20.0 << poor << good;
    QTest::newRow("29") << 29.0 << poor << good;
    QTest::newRow("30") << 30.0 << poor << veryGood;
    QTest::newRow("34") << 34.0 << poor << veryGood;
    QTest::newRow("35") << 35.0 << poor << excellent;
    QTest::newRow("74") << 74.0 << poor << excellent;
    QTest::newRow("75") << 75.0 << fair << excellent;
    QTest::newRow("84") << 84.0 << fair << excellent;
    QTest::newRow("85") << 85.0 << good << excellent;
    QTest::newRow("94") << 94.0 << good << excellent;
    QTest::newRow("95") << 95.0 << veryGood << excellent;
    QTest::newRow("97") << 97.0 << veryGood << excellent;
    QTest::newRow("98") << 98.0 << excellent << excellent;
    QTest::newRow("100") << 100.0 << excellent << excellent;
    QTest::newRow("100.5") << 100.5 << na << excellent;
    QTest::newRow("101") << 101.0 << na << excellent;
    QTest::newRow("no value") << std::numeric_limits<double>::quiet_NaN() << na << na;
}

void TestSpeedFigures::remarks()
{
    QFETCH(double, value);
    QFETCH(QString, accuracyRemark);
    QFETCH(QString, speedRemark);
    QCOMPARE(accuracyRemarkFor(value), accuracyRemark);
    QCOMPARE(speedRemarkFor(value), speedRemark);
}

// The leading zeros come a tick later from the main window; only the banner
// has them at once.
void TestSpeedFigures::storedFiguresAreWholeNumbers()
{
    TestRun run;
    // The braced values land as net WPM 7, net KPM 45, gross WPM 8 and gross KPM 1234, as the
    // checks below show.
    storeSpeedFigures(run, SpeedFigures{7, 45, 8, 1234});
    QCOMPARE(run.netWpm, u"7"_s);
    QCOMPARE(run.netKpm, u"45"_s);
    QCOMPARE(run.grossWpm, u"8"_s);
    QCOMPARE(run.grossKpm, u"1234"_s);
    // The banner takes the net WPM padded to two digits: 7 shows as "07".
    QCOMPARE(run.bannerValue, u"07"_s);
}

// Minutes are seconds / 60, padded to two digits; wrong words pad to two digits, and 123 keeps all
// three.
void TestSpeedFigures::timeAndErrorTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("wrongWords");
    QTest::addColumn<QString>("timeUsed");
    QTest::addColumn<QString>("totalErrors");
    QTest::newRow("1 min., none wrong") << 60 << 0 << u"01 Minute(s)"_s << u"00 Typed [Record]"_s;
    QTest::newRow("7 min., 3 wrong") << 420 << 3 << u"07 Minute(s)"_s << u"03 Typed [Record]"_s;
    QTest::newRow("15 min., 45 wrong") << 900 << 45 << u"15 Minute(s)"_s << u"45 Typed [Record]"_s;
    QTest::newRow("30 min., 123 wrong") << 1800 << 123 << u"30 Minute(s)"_s << u"123 Typed [Record]"_s;
    QTest::newRow("before any test") << 0 << 0 << u"00 Minute(s)"_s << u"00 Typed [Record]"_s;
}

void TestSpeedFigures::timeAndErrorTexts()
{
    QFETCH(int, seconds);
    QFETCH(int, wrongWords);
    QFETCH(QString, timeUsed);
    QFETCH(QString, totalErrors);
    TestRun run;
    run.elapsedSeconds = seconds;
    run.wrongWordCount = wrongWords;
    ResultSheet sheet;
    refreshFigures(sheet, run);
    QCOMPARE(sheet.timeUsedText, timeUsed);
    // The bare count is the text up to the first blank: "07 Minute(s)" gives "07".
    QCOMPARE(sheet.minutesUsed, timeUsed.left(timeUsed.indexOf(u' ')));
    QCOMPARE(sheet.totalErrorsText, totalErrors);
    QCOMPARE(sheet.wrongWordsShown, totalErrors.left(totalErrors.indexOf(u' ')));
}

void TestSpeedFigures::speedLinesCopyTheFiguresAsTheyStand()
{
    ResultSheet sheet;
    // The texts are copied verbatim, so "07" and "045" keep their zeros; accuracy 7 / 25 = 28 %
    // gives Poor.
    refreshFigures(sheet, withFigures(u"25"_s, u"125"_s, u"07"_s, u"045"_s));
    QCOMPARE(sheet.grossSpeedText, u"25 WPM(Words/Minute)    -    125 KPM(Keystrokes/Minute)"_s);
    QCOMPARE(sheet.netSpeedText, u"07 WPM(Words/Minute)    -    045 KPM(Keystrokes/Minute)"_s);
    QCOMPARE(sheet.shownGrossWpm, u"25"_s);
    QCOMPARE(sheet.shownGrossKpm, u"125"_s);
    QCOMPARE(sheet.shownNetWpm, u"07"_s);
    QCOMPARE(sheet.shownNetKpm, u"045"_s);
    QCOMPARE(sheet.accuracyText, u"28 % (Poor)"_s);
    QCOMPARE(sheet.speedRemark, u"Poor"_s);

    // Three- and four-digit figures pass unchanged; 246 / 250 = 98.4, so 98 (Excellent).
    refreshFigures(sheet, withFigures(u"250"_s, u"1250"_s, u"246"_s, u"1234"_s));
    QCOMPARE(sheet.grossSpeedText, u"250 WPM(Words/Minute)    -    1250 KPM(Keystrokes/Minute)"_s);
    QCOMPARE(sheet.netSpeedText, u"246 WPM(Words/Minute)    -    1234 KPM(Keystrokes/Minute)"_s);
    QCOMPARE(sheet.accuracyText, u"98 % (Excellent)"_s);
}

// A gross speed of 0 (also as the zero-filled "00") gives no accuracy: the
// label reads N/A while the percentage of the last refresh stays.
void TestSpeedFigures::noGrossSpeedKeepsTheLastAccuracy()
{
    ResultSheet sheet;
    // Before any refresh the accuracy remark holds its initial text.
    QCOMPARE(sheet.accuracyRemark, u"Better Result"_s);
    // A gross of "00" counts as zero; with no earlier refresh the percentage is still empty.
    refreshFigures(sheet, withFigures(u"00"_s, u"003"_s, u"00"_s, u"003"_s));
    QCOMPARE(sheet.accuracyText, u"N/A"_s);
    QCOMPARE(sheet.accuracyPercent, QString());
    QCOMPARE(sheet.accuracyRemark, u"N/A"_s);

    // 46 / 50 = 92 %, Good.
    refreshFigures(sheet, withFigures(u"50"_s, u"250"_s, u"46"_s, u"230"_s));
    QCOMPARE(sheet.accuracyText, u"92 % (Good)"_s);

    // Again no gross speed: the percentage "92" and the remark Good from the last refresh stay,
    // while the net "00" makes the speed remark N/A.
    refreshFigures(sheet, withFigures(u"00"_s, u"004"_s, u"00"_s, u"004"_s));
    QCOMPARE(sheet.accuracyText, u"N/A"_s);
    QCOMPARE(sheet.accuracyPercent, u"92"_s);
    QCOMPARE(sheet.accuracyRemark, u"Good"_s);
    QCOMPARE(sheet.speedRemark, u"N/A"_s);
}

// A main with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestSpeedFigures)
#include "tst_speedfigures.moc"
