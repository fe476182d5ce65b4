#pragma once
// A saved result: its file name, its text and the formatting of that text.
#include "app/Rtf.h"
#include "setup/LessonCatalogue.h"

#include <QDateTime>
#include <QString>

namespace kw {

struct RecordNaming {
    QString recordDrive = QStringLiteral("C:");
    QString recordDate;          // "dd-mm-yy"
    QString recordClock;         // "hh-mm-ss", 24-hour clock
    QString captionCopy;
    QString captionLanguageTag;  // "En", "Hi" or anything else
    QString recordLessonShort;   // the lesson part of the file name
    QString recordLessonLabel;   // the lesson on the record's "Typed Lesson" line
    QString recordFilePath;      // "C:\Tavik\Saved\..." (a Windows path)
};

// The name a save would use at `now`, from the main window's caption and the
// result screen's shown net speed and minutes.
RecordNaming nameRecord(const QString &caption, const QString &shownNetWpm, const QString &minutesUsed,
                        const QDateTime &now);

// Everything the record's text is made of, as the result screen shows it.
struct RecordFields {
    QString greeting = QStringLiteral("Dear candidate, Your typing speed is calculated as given below :");
    QString ruleLine = QString(48, u'=');
    QString candidateName; // first name, a blank, last name
    QString date;          // as shown on the screen
    QString time;
    QString lessonLabel;   // recordLessonLabel
    QString timeUsed;      // "15 Minute(s)"
    QString shownGrossWpm, shownGrossKpm, shownNetWpm, shownNetKpm;
    QString accuracy;      // "92 % (Good)" or "N/A"
    QString remarks;       // the speed remark
    QString totalErrors;   // "03 Typed [Record]"
    QString transcript;    // the typed transcript, unchanged
};

// The record's lines, joined by CR LF, with no break after the transcript.
QString composeRecordText(const RecordFields &fields);

// The largest record file the viewer opens or prints. A 30-minute test typed
// all wrong makes about 170 KB (500 KB at three words a second); a file far
// beyond that is no record of ours, and would hold the screen for seconds.
inline constexpr qint64 maxRecordFileBytes = 2 * 1024 * 1024;

// Why the saved record at `localPath` cannot be shown or printed ("it is not a
// readable result.", "it is far larger than any result."), or an empty text
// with the record in `doc`.
QString readRecordFile(const QString &localPath, rtf::Document &doc);

// The record as rich text: Verdana 9.75 pt throughout; after a Hindi test
// the transcript in the legacy font at 14 pt; every correction (opening mark,
// word, closing mark, paired strictly left to right) bold and underlined.
rtf::Document formatRecordText(const QString &recordText, qsizetype transcriptLength, Language language);

} // namespace kw
