#pragma once
// The saved results: a finished test becomes a record file in
// "C:\Tavik\Saved\", named after its lesson, speed and moment, never
// replacing another and read-only once written; the folder lists them
// newest first and gives each back as a document.
#include "drive/DriveMap.h"
#include "text/Rtf.h"
#include "results/ResultRecord.h"
#include "results/SpeedFigures.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace kw {

class TestSession;

struct Candidate {
    QString first;
    QString last;
    QString fullName() const { return first + u' ' + last; }
};

// A record ready to be written: where, and what.
struct Record {
    RecordNaming naming;
    QString text;    // the record's lines
    QByteArray bytes; // the rich-text file
};

// The largest record file the viewer opens or prints. A 30-minute test typed
// all wrong makes about 170 KB (500 KB at three words a second); a file far
// beyond that is no record of ours, and would hold the screen for seconds.
inline constexpr qint64 maxRecordFileBytes = 2 * 1024 * 1024;

class RecordStore
{
public:
    explicit RecordStore(const DriveMap &drive) : m_drive(drive) {}

    // The record of a finished test, as the result screen shows it: its
    // figures from `sheet`, the test's end `ended` for its date and time, and
    // `now`, the moment of saving, for its file name.
    static Record compose(const TestSession &session, const Candidate &candidate, const ResultSheet &sheet,
                          const QDateTime &ended, const QDateTime &now);
    // The date and time of a test's end as the result screen and the record show them.
    static QString dateText(const QDateTime &ended);
    static QString timeText(const QDateTime &ended);

    // Writes the record; the folder is made again when it has vanished, and
    // an existing file is never replaced. Empty on success, else why not.
    QString save(const Record &record) const;
    QString localPath(const Record &record) const { return m_drive.toLocal(record.naming.recordFilePath); }

    // The records' file names, newest first, and the local path of one.
    QStringList names() const;
    QString folder() const { return m_drive.toLocal(paths::savedFolder()); }
    QString localPath(const QString &name) const { return m_drive.toLocal(paths::savedFolder() + name); }

    // A saved record as a document; none when the file cannot be read, is no
    // rich-text document or is cut short, or is far larger than any record,
    // and then `why` says which ("it is not a readable result.").
    static std::optional<rtf::Document> read(const QString &localPath, QString *why = nullptr);

private:
    DriveMap m_drive;
};

} // namespace kw
