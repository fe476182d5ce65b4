#include "results/RecordStore.h"

#include "text/SafeFile.h"
#include "text/TextNumbers.h"
#include "typing/TestSession.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace kw {

namespace {

// The saved records, newest first. One look at each file and one small entry
// per record while sorting: a folder of ten thousand records lists quickly
// and leaves nothing behind.
QStringList readRecordsNewestFirst(const QString &folder)
{
    struct Entry {
        qint64 modified;
        QString name;
    };
    std::vector<Entry> entries;
    QDirIterator it(folder, QDir::Files | QDir::Readable);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.push_back({info.lastModified().toMSecsSinceEpoch(), info.fileName()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (Entry &entry : entries)
        names.append(std::move(entry.name));
    return names;
}

// The folder is read again only when a record came, went or was renamed
// (each changes the folder's own time), not at every showing of the screen.
QStringList recordsNewestFirst(const QString &folder)
{
    struct Listing {
        QString folder;
        QDateTime changed;
        QStringList names;
    };
    static Listing last;
    const QDateTime changed = QFileInfo(folder).fileTime(QFileDevice::FileModificationTime);
    // A change within the clock's last tick might not have moved the time yet.
    const bool settled = changed.isValid() && changed.msecsTo(QDateTime::currentDateTime()) > 2000;
    if (!(settled && last.folder == folder && last.changed == changed))
        last = {folder, settled ? changed : QDateTime(), readRecordsNewestFirst(folder)};
    return last.names;
}

} // namespace

QString RecordStore::dateText(const QDateTime &ended)
{
    return QLocale::c().toString(ended.date(), QStringLiteral("dd-MMM-yy"));
}

QString RecordStore::timeText(const QDateTime &ended)
{
    return timeOfDayText(ended.time());
}

Record RecordStore::compose(const TestSession &session, const Candidate &candidate, const ResultSheet &sheet,
                            const QDateTime &ended, const QDateTime &now)
{
    const TestRun &run = session.run();
    Record record;
    record.naming = nameRecord(session.caption(), sheet.shownNetWpm, sheet.minutesUsed, now);
    RecordFields fields;
    fields.candidateName = candidate.fullName();
    fields.date = dateText(ended);
    fields.time = timeText(ended);
    fields.lessonLabel = record.naming.recordLessonLabel;
    fields.timeUsed = sheet.timeUsedText;
    fields.shownGrossWpm = sheet.shownGrossWpm;
    fields.shownGrossKpm = sheet.shownGrossKpm;
    fields.shownNetWpm = sheet.shownNetWpm;
    fields.shownNetKpm = sheet.shownNetKpm;
    fields.accuracy = sheet.accuracyText;
    fields.remarks = sheet.speedRemark;
    fields.totalErrors = sheet.totalErrorsText;
    fields.transcript = run.typedTranscript;
    record.text = composeRecordText(fields);
    record.bytes = rtf::write(formatRecordText(record.text, run.typedTranscript.size(), session.language()));
    return record;
}

QString RecordStore::save(const Record &record) const
{
    const QString path = localPath(record);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("the folder cannot be created.");
    if (QFileInfo::exists(path))
        return QStringLiteral("a result of that name is already saved.");
    if (const QString error = saveFileChecked(path, record.bytes); !error.isEmpty())
        return error + u'.';
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return {};
}

QStringList RecordStore::names() const
{
    // Newest first: the record a candidate looks for is the one just saved.
    return recordsNewestFirst(folder());
}

std::optional<rtf::Document> RecordStore::read(const QString &localPath, QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString unreadable = QStringLiteral("it is not a readable result.");
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(unreadable);
    if (file.size() > maxRecordFileBytes)
        return refuse(QStringLiteral("at %1 KB it is far larger than any result.").arg(file.size() / 1024));
    bool ok = false;
    rtf::Document doc = rtf::read(file.read(maxRecordFileBytes + 1), &ok);
    if (!ok)
        return refuse(unreadable);
    return doc;
}

} // namespace kw
