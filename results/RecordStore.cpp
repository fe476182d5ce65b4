#include "results/RecordStore.h"

#include "text/SafeFile.h"
#include "text/TextNumbers.h"
#include "typing/TestSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace kw {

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
    return QDir(folder()).entryList(QDir::Files | QDir::Readable, QDir::Time);
}

std::optional<rtf::Document> RecordStore::read(const QString &localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    rtf::Document doc = rtf::read(file.readAll(), &ok);
    if (!ok)
        return std::nullopt;
    return doc;
}

} // namespace kw
