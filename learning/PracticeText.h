#pragma once
// A practice text made of a candidate's own wrong words, typed like any text
// of one's own.
#include "learning/ProgressRecords.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

namespace kw::learning {

// A lesson text must be at least this long to be started (7 KB).
inline constexpr int minimumPracticeSize = 7168;
// The words most often missed, not every word ever missed.
inline constexpr int maxPracticeWords = 200;

// The right words of the corrections of `language`, most often missed first
// (equal counts in the order first missed), each once. Words that cannot be
// typed as one word (empty, or holding a blank or a line break) are left out.
QStringList practiceWords(const QList<ProgressPoint> &points, Language language);

// Every word once per round, each round in its own shuffled order, rounds
// joined by single blanks until the text is at least `minimumSize`
// characters long; empty when there are no words.
QString makePracticeText(const QStringList &words, QRandomGenerator &random, int minimumSize = minimumPracticeSize);

// The candidate's own texts: "C:\Tavik\Texts\" and the name, with characters
// a file name cannot hold replaced by '_'; a trailing backslash.
QString candidateTextsFolder(const QString &candidateName);
// "Practice of my mistakes (English) 13-12-26 06-10-22.txt"
QString practiceFileName(Language language, const QDateTime &made);

} // namespace kw::learning
