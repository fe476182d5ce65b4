#include "results/ResultRecord.h"

#include "text/Cp1252.h"
#include "hindi/HindiText.h"
#include "typing/ErrorMarks.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace kw {
namespace {

struct LessonKind {
    QString tag;         // the two characters after the caption's "["
    QString captionHead; // what comes before the lesson title
    QString code;        // "(ENG)" or "(HND)"
};

const LessonKind kLessonKinds[] = {
    {u"En"_s, u"[English Lession -"_s, u"(ENG)"_s},
    {u"Hi"_s, u"[Hindi Lession -"_s, u"(HND)"_s},
};

rtf::CharFormat hindiFormat()
{
    rtf::CharFormat format;
    format.font = legacy::fontName;
    format.pointSize = 14;
    return format;
}

} // namespace

RecordNaming nameRecord(const QString &caption, const QString &shownNetWpm, const QString &minutesUsed,
                        const QDateTime &now)
{
    RecordNaming naming;
    naming.recordDate = now.toString(u"dd-MM-yy"_s);
    naming.recordClock = now.toString(u"HH-mm-ss"_s);
    naming.captionCopy = caption;
    // Without a "[" the search gives -1 and the tag is the caption's first two
    // characters; no real caption starts with "En" or "Hi", so it reads as a
    // chosen text.
    naming.captionLanguageTag = caption.mid(caption.indexOf(u'[') + 1, 2);

    naming.recordLessonShort = u"(MNL)  Test Text Cho"_s;
    naming.recordLessonLabel = u"(MNL) Test Text Choosen Manualy"_s;
    for (const LessonKind &kind : kLessonKinds) {
        const qsizetype head = caption.indexOf(kind.captionHead);
        if (naming.captionLanguageTag != kind.tag || head < 0)
            continue;
        // The title with the blank in front of it and the closing "]": a short
        // title brings the "]" into the pieces, as the saved names always had.
        const QString title = caption.mid(head + kind.captionHead.size());
        naming.recordLessonShort = kind.code + u' ' + title.left(15);
        naming.recordLessonLabel = kind.code + title.left(25);
    }

    naming.recordFilePath = naming.recordDrive + u"\\Tavik\\Saved\\"_s + shownNetWpm + u'-' + minutesUsed + u"  "_s
                            + naming.recordDate + u"  "_s + naming.recordLessonShort + u"........."_s
                            + naming.recordClock + u"..."_s + u".rtf"_s;
    return naming;
}

QString composeRecordText(const RecordFields &f)
{
    const QString tab = u"\t"_s;
    const QString speedJoin = u" (Words/Minute)  -  "_s;
    const QString keystrokes = u" (Keystrokes/Minute)"_s;
    const QStringList lines = {
        f.greeting,
        f.ruleLine,
        QString(),
        u"Candidate Name :"_s + tab + f.candidateName,
        QString(),
        u"Date/Time : "_s + tab + tab + f.date + u" / "_s + f.time,
        QString(),
        u"Typed Lesson : "_s + tab + f.lessonLabel + u"..."_s,
        QString(),
        u"Time Used : "_s + tab + tab + f.timeUsed,
        QString(),
        u"Gross Speed : "_s + tab + f.shownGrossWpm + speedJoin + f.shownGrossKpm + keystrokes,
        QString(),
        u"Accuracy : "_s + tab + tab + f.accuracy,
        QString(),
        u"Net Speed : "_s + tab + tab + f.shownNetWpm + speedJoin + f.shownNetKpm + keystrokes,
        QString(),
        u"Remarks : "_s + tab + tab + f.remarks,
        QString(),
        u"Total Errors : "_s + tab + tab + f.totalErrors,
        QString(30, u'=') + u'-',
        QString(),
        f.transcript,
    };
    return lines.join(u"\r\n"_s);
}

rtf::Document formatRecordText(const QString &recordText, qsizetype transcriptLength, Language language)
{
    const bool hindi = language == Language::Hindi;
    std::vector<rtf::CharFormat> formats(recordText.size());

    // The transcript is the end of the record. It is taken from there, not
    // after the first "==-" of the text: that rule closes line 21 in every
    // record, but a candidate name holding "==-" would come first.
    if (hindi) {
        const qsizetype start = recordText.size() - std::clamp<qsizetype>(transcriptLength, 0, recordText.size());
        std::fill(formats.begin() + start, formats.end(), hindiFormat());
    }

    // Corrections pair up strictly left to right: each opening mark with the
    // first closing mark after it, the next search going on behind that. The
    // search begins after the first character, and an opening mark left
    // without a closing one ends it.
    const QChar open = cp1252::toChar(hindi ? errormarks::hindiOpen : errormarks::englishOpen);
    const QChar close = cp1252::toChar(hindi ? errormarks::hindiClose : errormarks::englishClose);
    qsizetype markEnd = 0;
    for (;;) {
        const qsizetype markStart = recordText.indexOf(open, markEnd + 1);
        if (markStart < 0)
            break;
        markEnd = recordText.indexOf(close, markStart + 1);
        if (markEnd < 0)
            break;
        for (qsizetype i = markStart; i <= markEnd; ++i)
            formats[i].bold = formats[i].underline = true;
    }

    rtf::Document doc;
    for (qsizetype i = 0; i < recordText.size(); ++i) {
        if (doc.runs.isEmpty() || doc.runs.last().format != formats[i])
            doc.runs.append(rtf::Run{QString(), formats[i]});
        doc.runs.last().text += recordText[i];
    }
    return doc;
}

} // namespace kw
