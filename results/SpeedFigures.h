#pragma once
// The figures of a finished test: speed in words and keystrokes per minute,
// gross and net, the accuracy and the two remark scales.
#include "typing/TestRun.h"

#include <QString>

namespace kw {

struct SpeedFigures {
    long long netWpm = 0;
    long long netKpm = 0;
    long long grossWpm = 0;
    long long grossKpm = 0;
    bool operator==(const SpeedFigures &) const = default;
};

// A wrong word costs five keystrokes of the net figures, whatever its length;
// no speed can be given unless something is left (K - 5E above 0).
bool speedComputable(long long keystrokes, long long wrongWords);

// K keystrokes, E wrong words, W characters per word, T seconds. Every
// division is whole-number and truncated, the one by W first. T must be at
// least 60 (the caller only computes at time-over).
SpeedFigures computeSpeedFigures(long long keystrokes, long long wrongWords, long long charactersPerWord,
                                 long long seconds);

// "Poor", "Fair", "Good", "Very Good", "Excellent" or "N/A".
QString accuracyRemarkFor(double percent);
QString speedRemarkFor(double netWordsPerMinute);

// What the result screen shows, recomputed from the test on every refresh.
struct ResultSheet {
    QString minutesUsed;     // "15"
    QString wrongWordsShown; // "03"
    QString accuracyPercent; // keeps its value while the accuracy is "N/A"
    QString shownGrossWpm, shownGrossKpm, shownNetWpm, shownNetKpm;
    QString accuracyRemark = QStringLiteral("Better Result");

    // The texts of the screen's labels.
    QString timeUsedText;   // Label4: "15 Minute(s)"
    QString grossSpeedText; // Label8
    QString netSpeedText;   // Label9
    QString accuracyText;   // Label35: "92 % (Good)" or "N/A"
    QString speedRemark = QStringLiteral("Better Result"); // Label40
    QString totalErrorsText; // Label38: "03 Typed [Record]"
};

// The figure part of the result screen's refresh.
void refreshFigures(ResultSheet &sheet, const TestRun &run);

// The four figures as the test keeps them once computed (whole numbers, as text).
void storeSpeedFigures(TestRun &run, const SpeedFigures &figures);

} // namespace kw
