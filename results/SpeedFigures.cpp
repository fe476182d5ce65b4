#include "results/SpeedFigures.h"

#include "text/TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kw {
namespace {

// A wrong word always costs this many keystrokes, even if the test ever used
// another number of characters per word.
constexpr long long kWrongWordCost = 5;

struct RemarkRow {
    double from;
    double to;
    QString word;
};

// Rows are tried in order with inclusive bounds; a value that fits no row
// (below the first, above the last, or not a number) has no remark.
QString remarkFor(double value, std::initializer_list<RemarkRow> rows)
{
    for (const RemarkRow &row : rows) {
        if (value >= row.from && value <= row.to)
            return row.word;
    }
    return u"N/A"_s;
}

QString speedLine(const QString &wordsPerMinute, const QString &keystrokesPerMinute)
{
    return wordsPerMinute + u" WPM(Words/Minute)    -"_s + u"    "_s + keystrokesPerMinute
           + u" KPM(Keystrokes/Minute)"_s;
}

} // namespace

bool speedComputable(long long keystrokes, long long wrongWords)
{
    return keystrokes - kWrongWordCost * wrongWords > 0;
}

SpeedFigures computeSpeedFigures(long long keystrokes, long long wrongWords, long long charactersPerWord,
                                 long long seconds)
{
    const long long net = keystrokes - kWrongWordCost * wrongWords;
    // The figures are only asked for at time-over, a whole minute at least;
    // the floor keeps a wrong caller from dividing by zero.
    const long long minutes = std::max(seconds / 60, 1LL);
    SpeedFigures figures;
    figures.netWpm = net / charactersPerWord / minutes;
    figures.netKpm = net / minutes;
    figures.grossWpm = keystrokes / charactersPerWord / minutes;
    figures.grossKpm = keystrokes / minutes;
    return figures;
}

QString accuracyRemarkFor(double percent)
{
    return remarkFor(percent, {{1, 74, u"Poor"_s},
                               {75, 84, u"Fair"_s},
                               {85, 94, u"Good"_s},
                               {95, 97, u"Very Good"_s},
                               {98, 100, u"Excellent"_s}});
}

QString speedRemarkFor(double netWordsPerMinute)
{
    return remarkFor(netWordsPerMinute, {{1, 14, u"Poor"_s},
                                         {15, 19, u"Fair"_s},
                                         {20, 29, u"Good"_s},
                                         {30, 34, u"Very Good"_s},
                                         {35, std::numeric_limits<double>::infinity(), u"Excellent"_s}});
}

void refreshFigures(ResultSheet &sheet, const TestRun &run)
{
    // Mid-test the elapsed time is no whole minute; it is shown rounded.
    sheet.minutesUsed = zeroFilled(std::llround(run.elapsedSeconds / 60.0), 2);
    sheet.timeUsedText = sheet.minutesUsed + u" Minute(s)"_s;

    sheet.shownGrossWpm = run.grossWpm;
    sheet.shownGrossKpm = run.grossKpm;
    sheet.shownNetWpm = run.netWpm;
    sheet.shownNetKpm = run.netKpm;
    sheet.grossSpeedText = speedLine(sheet.shownGrossWpm, sheet.shownGrossKpm);
    sheet.netSpeedText = speedLine(sheet.shownNetWpm, sheet.shownNetKpm);

    sheet.wrongWordsShown = zeroFilled(run.wrongWordCount, 2);
    sheet.totalErrorsText = sheet.wrongWordsShown + u" Typed [Record]"_s;

    // Without a gross speed there is no accuracy; the last percentage stays
    // (and with it the accuracy remark), only the label says "N/A".
    const long long grossWpm = leadingNumber(sheet.shownGrossWpm);
    if (grossWpm != 0)
        sheet.accuracyPercent = QString::number(leadingNumber(sheet.shownNetWpm) * 100 / grossWpm);
    sheet.accuracyRemark = accuracyRemarkFor(double(leadingNumber(sheet.accuracyPercent)));
    sheet.accuracyText = grossWpm == 0 ? u"N/A"_s
                                       : sheet.accuracyPercent + u" %"_s + u" ("_s + sheet.accuracyRemark + u')';

    sheet.speedRemark = speedRemarkFor(double(leadingNumber(run.netWpm)));
}

void storeSpeedFigures(TestRun &run, const SpeedFigures &figures)
{
    // Written as plain whole numbers; the main window's one-second tick adds
    // the leading zeros. The banner shows its number zero-filled at once.
    run.netWpm = QString::number(figures.netWpm);
    run.netKpm = QString::number(figures.netKpm);
    run.grossWpm = QString::number(figures.grossWpm);
    run.grossKpm = QString::number(figures.grossKpm);
    run.bannerValue = zeroFilled(figures.netWpm, 2);
}

} // namespace kw
