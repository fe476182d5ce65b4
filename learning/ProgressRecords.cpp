#include "learning/ProgressRecords.h"

#include "text/Cp1252.h"
#include "text/Rtf.h"
#include "text/TextNumbers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kw::learning {
namespace {

// The record's lines end where the rule before the transcript is; the text
// after that rule (and one empty line) is the transcript, line breaks and all.
const QString transcriptRule = QString(30, u'=') + u'-';

// "Gross Speed : \t41 (Words/Minute)  -  205 (Keystrokes/Minute)"
QStringView valueOf(QStringView line, QStringView label)
{
    if (!line.startsWith(label))
        return {};
    return line.mid(label.size()).trimmed();
}

std::optional<int> number(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    return int(std::min<long long>(leadingNumber(text), 1'000'000));
}

// A run of digits at `at`, advancing it; -1 when there is none.
int digitsAt(QStringView text, qsizetype &at, int most)
{
    int value = 0, count = 0;
    while (at < text.size() && count < most && text[at].isDigit()) {
        value = value * 10 + text[at].digitValue();
        ++at, ++count;
    }
    return count > 0 ? value : -1;
}

// "13-Dec-26 / 2:05:33 PM", read by hand: thousands of records are read at
// once and a format-driven parser is slow.
QDateTime parseWhen(QStringView value)
{
    static const QStringList months = {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                       u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    value = value.trimmed();
    qsizetype at = 0;
    const int day = digitsAt(value, at, 2);
    if (day < 0 || at >= value.size() || value[at] != u'-')
        return {};
    const int month = int(months.indexOf(value.mid(at + 1, 3).toString())) + 1;
    at += 4;
    if (month <= 0 || at >= value.size() || value[at] != u'-')
        return {};
    ++at;
    const int year = digitsAt(value, at, 2);
    // Two-digit years are this century.
    const QDate date(2000 + year, month, day);
    if (year < 0 || !date.isValid() || !value.mid(at).startsWith(u" / "_s))
        return {};
    at += 3;
    // The time is kept when it reads, else midnight: the day is what orders tests.
    QTime time(0, 0);
    const int hour = digitsAt(value, at, 2);
    int minute = -1, second = -1;
    if (hour >= 0 && at < value.size() && value[at] == u':' && (++at, minute = digitsAt(value, at, 2)) >= 0
        && at < value.size() && value[at] == u':' && (++at, second = digitsAt(value, at, 2)) >= 0) {
        const QStringView half = value.mid(at).trimmed();
        int hour24 = hour % 12;
        if (half.startsWith(u"PM"_s, Qt::CaseInsensitive))
            hour24 += 12;
        else if (!half.startsWith(u"AM"_s, Qt::CaseInsensitive))
            hour24 = hour; // a 24-hour clock
        const QTime read(hour24, minute, second);
        if (read.isValid())
            time = read;
    }
    // Kept as the wall-clock time the record shows: no time zone to convert
    // (which would make sorting thousands of records slow).
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QList<Correction> corrections(QStringView transcript, Language language)
{
    const bool hindi = language == Language::Hindi;
    const QChar open = cp1252::toChar(hindi ? 188 : 139);
    const QChar close = cp1252::toChar(hindi ? 189 : 155);
    QList<Correction> found;
    qsizetype from = 0;
    qsizetype wordFloor = 0; // behind the last correction
    while (from < transcript.size()) {
        const qsizetype mark = transcript.indexOf(open, from);
        if (mark < 0)
            break;
        // A mark typed inside a word (a Hindi bracket) is no correction.
        if (mark == 0 || transcript[mark - 1] != u' ') {
            from = mark + 1;
            continue;
        }
        const qsizetype end = transcript.indexOf(close, mark + 1);
        if (end < 0)
            break;
        const qsizetype wordEnd = mark - 1; // the blank of the opening mark
        qsizetype wordStart = wordEnd;
        while (wordStart > wordFloor && transcript[wordStart - 1] != u' ')
            --wordStart;
        found.append({transcript.mid(wordStart, wordEnd - wordStart).toString(),
                      transcript.mid(mark + 1, end - mark - 1).toString()});
        from = wordFloor = end + 1;
    }
    return found;
}

std::optional<ProgressPoint> parseRecord(const QByteArray &bytes)
{
    bool ok = false;
    const rtf::Document doc = rtf::read(bytes, &ok);
    if (!ok)
        return std::nullopt;
    QString text = doc.plainText();
    text.replace(u"\r\n"_s, u"\n"_s);

    ProgressPoint point;
    bool haveName = false, haveDate = false, haveGross = false, haveNet = false, haveAccuracy = false;
    qsizetype transcriptStart = -1;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        if (line == transcriptRule) {
            // The rule, then an empty line, then the transcript.
            transcriptStart = std::min(text.size(), lineEnd + 2);
            break;
        }
        if (!haveName && line.startsWith(u"Candidate Name :"_s)) {
            point.candidateName = valueOf(line, u"Candidate Name :"_s).toString();
            haveName = true;
        } else if (line.startsWith(u"Date/Time :"_s)) {
            point.when = parseWhen(valueOf(line, u"Date/Time :"_s));
            haveDate = point.when.isValid();
        } else if (line.startsWith(u"Typed Lesson :"_s)) {
            QStringView lesson = valueOf(line, u"Typed Lesson :"_s);
            if (lesson.endsWith(u"..."_s))
                lesson.chop(3);
            point.lesson = lesson.toString();
        } else if (line.startsWith(u"Gross Speed :"_s)) {
            const std::optional<int> wpm = number(valueOf(line, u"Gross Speed :"_s));
            haveGross = wpm.has_value();
            point.grossWpm = wpm.value_or(0);
        } else if (line.startsWith(u"Net Speed :"_s)) {
            const std::optional<int> wpm = number(valueOf(line, u"Net Speed :"_s));
            haveNet = wpm.has_value();
            point.netWpm = wpm.value_or(0);
        } else if (line.startsWith(u"Accuracy :"_s)) {
            const QStringView value = valueOf(line, u"Accuracy :"_s);
            point.accuracy = number(value).value_or(-1);
            haveAccuracy = point.accuracy >= 0 || value.startsWith(u"N/A"_s);
        }
        lineStart = lineEnd + 1;
    }
    if (!haveName || !haveDate || !haveGross || !haveNet || !haveAccuracy || transcriptStart < 0)
        return std::nullopt;

    // The lesson says the language; a text of one's own does not, and then the
    // transcript's font does: a Hindi transcript is in the legacy font.
    if (point.lesson.startsWith(u"(HND)"_s)) {
        point.language = Language::Hindi;
    } else if (!point.lesson.startsWith(u"(ENG)"_s) && !doc.runs.isEmpty()) {
        const QString font = doc.runs.last().format.font;
        if (font.compare(u"Devlys 010"_s, Qt::CaseInsensitive) == 0)
            point.language = Language::Hindi;
    }
    point.corrections = corrections(QStringView(text).mid(transcriptStart), point.language);
    return point;
}

namespace {

// The candidate of a record from its first bytes only, when the name line is
// there whole; nothing otherwise.
std::optional<QString> candidateOfHead(const QByteArray &head)
{
    const QString text = rtf::plainText(head);
    const QString label = u"\r\nCandidate Name :"_s;
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf(u"\r\n"_s, at + label.size());
    if (end < 0)
        return std::nullopt; // the name may go on past the head
    return QStringView(text).mid(at + label.size(), end - at - label.size()).trimmed().toString();
}

} // namespace

bool sameCandidate(const QString &recordName, const QString &candidateName)
{
    return recordName.simplified().compare(candidateName.simplified(), Qt::CaseInsensitive) == 0;
}

Progress readProgress(const QString &folder, const QString &candidateName)
{
    Progress progress;
    const QDir dir(folder);
    const QStringList names = dir.entryList({u"*.rtf"_s}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        // The system file at the folder's start is no result.
        if (name.contains(u"  (WEL)  "_s))
            continue;
        ++progress.records;
        QFile file(dir.filePath(name));
        // A record is a few kilobytes; anything far larger is no record of ours.
        constexpr qint64 largestRecord = 16 * 1024 * 1024;
        if (!file.open(QIODevice::ReadOnly) || file.size() > largestRecord) {
            ++progress.unreadable;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // Most records are other candidates': the name near the start says so
        // without reading the transcript. Only records that had to be read
        // whole can turn out unreadable.
        constexpr qsizetype headLength = 1536;
        if (bytes.size() > 2 * headLength) {
            const std::optional<QString> name = candidateOfHead(bytes.left(headLength));
            if (name && !sameCandidate(*name, candidateName))
                continue;
        }
        std::optional<ProgressPoint> point = parseRecord(bytes);
        if (!point) {
            ++progress.unreadable;
            continue;
        }
        if (sameCandidate(point->candidateName, candidateName))
            progress.points.append(std::move(*point));
    }
    std::stable_sort(progress.points.begin(), progress.points.end(),
                     [](const ProgressPoint &a, const ProgressPoint &b) { return a.when < b.when; });
    return progress;
}

QString unreadableText(int unreadable)
{
    if (unreadable <= 0)
        return {};
    return unreadable == 1 ? u"1 record could not be read"_s
                           : u"%1 records could not be read"_s.arg(unreadable);
}

} // namespace kw::learning
