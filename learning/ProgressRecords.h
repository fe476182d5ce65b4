#pragma once
// A candidate's progress as the saved records tell it: the figures of every
// test, and the corrections of its transcript.
#include "setup/LessonCatalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kw::learning {

// One wrong word of a transcript: what was typed and what was expected.
struct Correction {
    QString typed;
    QString right;
    bool operator==(const Correction &) const = default;
};

// The corrections of a transcript, paired left to right: each opening mark
// that follows a blank (or opens the transcript) with the first closing mark
// after it; the typed word is the text from the blank before the mark back to
// the previous blank.
QList<Correction> corrections(QStringView transcript, Language language);

struct ProgressPoint {
    QString candidateName; // as the record gives it
    Language language = Language::English;
    QDateTime when;        // the end of the test, from the record's "Date/Time"
    QString lesson;        // the record's "Typed Lesson", without the trailing "..."
    int grossWpm = 0;
    int netWpm = 0;
    int accuracy = -1;     // percent; -1 where the record says "N/A"
    QList<Correction> corrections;
};

// A record's figures; nothing when the bytes are no record this program wrote
// (not RTF, or a line the record always has is missing or unreadable).
std::optional<ProgressPoint> parseRecord(const QByteArray &rtf);

// Whether a record's candidate is the one asked for: the same words, any case.
bool sameCandidate(const QString &recordName, const QString &candidateName);

struct Progress {
    QList<ProgressPoint> points; // of the candidate, oldest first
    int unreadable = 0;          // records skipped because they could not be read
    int records = 0;             // record files looked at
};

// Every record of the folder (the system file left aside) whose candidate is
// `candidateName`. A record that cannot be opened or read is counted, never
// fatal; another candidate's record is read only as far as its name.
Progress readProgress(const QString &folder, const QString &candidateName);

// "2 records could not be read", "1 record could not be read", or empty.
QString unreadableText(int unreadable);

} // namespace kw::learning
