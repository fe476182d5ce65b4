// A saved result: its file name, its text and the formatting of that text.
#include "text/Cp1252.h"
#include "text/Rtf.h"
#include "support/RtfPrinting.h"
#include "results/ResultRecord.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace kw;
using rtf::CharFormat;
using rtf::Document;
using rtf::Run;

// Registers Language so marks_data and roundTrip_data can carry it in a data column.
Q_DECLARE_METATYPE(kw::Language)

namespace {

// The correction marks are single code-page characters. English and Hindi use different pairs, and
// a test recognises only its own language's pair, as the crossed rows of marks_data show.
const QChar englishOpen = cp1252::toChar(139);
const QChar englishClose = cp1252::toChar(155);
const QChar hindiOpen = cp1252::toChar(188);
const QChar hindiClose = cp1252::toChar(189);

// Expected formats: the heading and English transcripts in 9.75-point Verdana, Hindi transcripts
// in the 14-point legacy font, and the marked forms bold and underlined.
const CharFormat verdana{u"Verdana"_s, 9.75, false, false};
const CharFormat verdanaMarked{u"Verdana"_s, 9.75, true, true};
const CharFormat devlys{u"Devlys 010"_s, 14, false, false};
const CharFormat devlysMarked{u"Devlys 010"_s, 14, true, true};

// Test texts write the English marks as < > and the Hindi ones as { }.
QString withMarks(QString text)
{
    return text.replace(u'<', englishOpen).replace(u'>', englishClose).replace(u'{', hindiOpen).replace(u'}', hindiClose);
}

// Legacy Hindi font codes, as the program holds them.
QString bytes(QByteArrayView codes)
{
    // cp1252::decode turns the raw codes into the characters the program keeps them as, so the
    // tests can write those codes as \x escapes.
    return cp1252::decode(codes);
}

Document document(const QList<Run> &runs)
{
    Document doc;
    doc.runs = runs;
    return doc;
}

// A record of a 15-minute test with the given candidate and transcript.
RecordFields recordFields(const QString &candidateName, const QString &transcript)
{
    // Every field is already a finished string. composeRecordText only lays them out, so the
    // expected lines in recordText show these values verbatim.
    RecordFields f;
    f.candidateName = candidateName;
    f.date = u"25-Sep-16"_s;
    f.time = u"2:05:33 PM"_s;
    f.lessonLabel = u"(ENG) 12. The Life of Abraham "_s;
    f.timeUsed = u"15 Minute(s)"_s;
    f.shownGrossWpm = u"40"_s;
    f.shownGrossKpm = u"200"_s;
    f.shownNetWpm = u"39"_s;
    f.shownNetKpm = u"196"_s;
    f.accuracy = u"97 % (Very Good)"_s;
    f.remarks = u"Excellent"_s;
    f.totalErrors = u"10 Typed [Record]"_s;
    f.transcript = transcript;
    return f;
}

// Sizes come back from RTF in whole half-points, rounded half up.
Document asReadBack(Document doc)
{
    for (Run &run : doc.runs)
        run.format.pointSize = std::floor(run.format.pointSize * 2 + 0.5) / 2;
    return doc;
}

} // namespace

class TestResultRecord : public QObject
{
    Q_OBJECT

private slots:
    void naming_data();
    void naming();
    void recordText();
    void marks_data();
    void marks();
    void englishRecord();
    void hindiRecord_data();
    void hindiRecord();
    void roundTrip_data();
    void roundTrip();
};

void TestResultRecord::naming_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("netWpm");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("lessonShort");
    QTest::addColumn<QString>("lessonLabel");
    QTest::addColumn<QString>("path");

    const QDateTime afternoon(QDate(2016, 9, 25), QTime(14, 5, 33));
    const QDateTime morning(QDate(2024, 1, 2), QTime(9, 3, 4));
    const QDateTime lastSecond(QDate(1999, 12, 31), QTime(23, 59, 59));

    // The file path is "<netWpm>-<minutes>  <dd-MM-yy>  <short lesson>.........<hh-mm-ss>....rtf"
    // under C:\Tavik\Saved. The figures go in as given, so "112" and "0" are not padded.
    QTest::newRow("English lesson")
        << u"Tavik Keywright - [English Lession - 12. The Life of Abraham Lincoln]"_s << u"25"_s << u"15"_s
        << afternoon << u"En"_s << u"(ENG)  12. The Life o"_s << u"(ENG) 12. The Life of Abraham "_s
        << u"C:\\Tavik\\Saved\\25-15  25-09-16  (ENG)  12. The Life o.........14-05-33....rtf"_s;
    // The language tag is the two characters after "[". "En" and "Hi" choose (ENG) and (HND),
    // followed by the title after the dash.
    QTest::newRow("Hindi lesson")
        << u"Tavik Keywright - [Hindi Lession - 04. Upper-Row Practice]"_s << u"07"_s << u"05"_s << morning
        << u"Hi"_s << u"(HND)  04. Upper-Row "_s << u"(HND) 04. Upper-Row Practice]"_s
        << u"C:\\Tavik\\Saved\\07-05  02-01-24  (HND)  04. Upper-Row .........09-03-04....rtf"_s;
    QTest::newRow("title of 23 characters") // the "]" reaches the label but not the short piece
        << u"Tavik Keywright - [English Lession - 28. Happyness of Heaven]"_s << u"112"_s << u"30"_s
        << lastSecond << u"En"_s << u"(ENG)  28. Happyness "_s << u"(ENG) 28. Happyness of Heaven]"_s
        << u"C:\\Tavik\\Saved\\112-30  31-12-99  (ENG)  28. Happyness .........23-59-59....rtf"_s;
    QTest::newRow("title of 13 characters") // the "]" reaches both
        << u"Tavik Keywright - [Hindi Lession - 01. Home-Row]"_s << u"35"_s << u"01"_s << afternoon << u"Hi"_s
        << u"(HND)  01. Home-Row]"_s << u"(HND) 01. Home-Row]"_s
        << u"C:\\Tavik\\Saved\\35-01  25-09-16  (HND)  01. Home-Row].........14-05-33....rtf"_s;
    // A tag that is not a language, here the "C:" of a chosen file path, gives the (MNL) label and
    // short piece instead of a lesson title.
    QTest::newRow("chosen text")
        << u"Tavik Keywright - [C:\\Tavik\\My Texts\\letter.rtf]"_s << u"40"_s << u"10"_s << afternoon << u"C:"_s
        << u"(MNL)  Test Text Cho"_s << u"(MNL) Test Text Choosen Manualy"_s
        << u"C:\\Tavik\\Saved\\40-10  25-09-16  (MNL)  Test Text Cho.........14-05-33....rtf"_s;
    QTest::newRow("before any test") // no "[": the tag is the caption's start
        << u"Tavik Keywright"_s << u"0"_s << u"00"_s << afternoon << u"Ta"_s << u"(MNL)  Test Text Cho"_s
        << u"(MNL) Test Text Choosen Manualy"_s
        << u"C:\\Tavik\\Saved\\0-00  25-09-16  (MNL)  Test Text Cho.........14-05-33....rtf"_s;
    // With "[" as the last character there is nothing to take, so the tag is empty and the record
    // still falls back to (MNL).
    QTest::newRow("caption ends at the bracket")
        << u"Tavik Keywright - ["_s << u"0"_s << u"00"_s << afternoon << QString() << u"(MNL)  Test Text Cho"_s
        << u"(MNL) Test Text Choosen Manualy"_s
        << u"C:\\Tavik\\Saved\\0-00  25-09-16  (MNL)  Test Text Cho.........14-05-33....rtf"_s;
}

void TestResultRecord::naming()
{
    QFETCH(QString, caption);
    QFETCH(QString, netWpm);
    QFETCH(QString, minutes);
    QFETCH(QDateTime, now);
    QFETCH(QString, tag);
    QFETCH(QString, lessonShort);
    QFETCH(QString, lessonLabel);
    QFETCH(QString, path);

    // nameRecord takes only the caption, the two figures and the time. In every row the drive is
    // C: and the caption is kept whole.
    const RecordNaming naming = nameRecord(caption, netWpm, minutes, now);
    QCOMPARE(naming.recordDrive, u"C:"_s);
    QCOMPARE(naming.captionCopy, caption);
    QCOMPARE(naming.captionLanguageTag, tag);
    QCOMPARE(naming.recordLessonShort, lessonShort);
    QCOMPARE(naming.recordLessonLabel, lessonLabel);
    QCOMPARE(naming.recordFilePath, path);
}

// Built line by line from the record's layout.
void TestResultRecord::recordText()
{
    // The transcript is the last line, with its marks turned into the code-page characters.
    const QString transcript = withMarks(u"The quick teh <the> fox"_s);
    const QStringList expected = {
        u"Dear candidate, Your typing speed is calculated as given below :"_s,
        u"================================================"_s,
        u""_s,
        u"Candidate Name :\tRavi Kumar"_s,
        u""_s,
        u"Date/Time : \t\t25-Sep-16 / 2:05:33 PM"_s,
        u""_s,
        u"Typed Lesson : \t(ENG) 12. The Life of Abraham ..."_s,
        u""_s,
        u"Time Used : \t\t15 Minute(s)"_s,
        u""_s,
        u"Gross Speed : \t40 (Words/Minute)  -  200 (Keystrokes/Minute)"_s,
        u""_s,
        u"Accuracy : \t\t97 % (Very Good)"_s,
        u""_s,
        u"Net Speed : \t\t39 (Words/Minute)  -  196 (Keystrokes/Minute)"_s,
        u""_s,
        u"Remarks : \t\tExcellent"_s,
        u""_s,
        u"Total Errors : \t\t10 Typed [Record]"_s,
        u"==============================-"_s,
        u""_s,
        transcript,
    };
    // The record's lines are joined by CR LF with none after the transcript, so splitting yields
    // exactly these 23 pieces. The lesson label gets "..." after its trailing blank, and the
    // closing rule ends with "-".
    QCOMPARE(composeRecordText(recordFields(u"Ravi Kumar"_s, transcript)).split(u"\r\n"_s), expected);
}

// Marks on a bare text: '^' under a character means bold and underlined.
void TestResultRecord::marks_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marked");

    const Language en = Language::English;
    const Language hi = Language::Hindi;
    // A mark covers the whole bracketed span, both marks included: in "teh <the>" the five
    // characters "<the>" are marked.
    QTest::newRow("one correction") << en << u"The cat teh <the> sat"_s
                                    << u"            ^^^^^    "_s;
    QTest::newRow("no wrong words") << en << u"The cat sat on the mat"_s
                                    << u"                      "_s;
    QTest::newRow("two corrections") << en << u"teh <the> cta <cat> sat"_s
                                     << u"    ^^^^^     ^^^^^    "_s;
    // Two marks with nothing between them are still a marked span.
    QTest::newRow("empty correction") << en << u"a <> b"_s
                                      << u"  ^^  "_s;
    // An opening mark with no closing one after it stays plain.
    QTest::newRow("last opening unclosed") << en << u"a teh <the> cta <cat"_s
                                           << u"      ^^^^^         "_s;
    // A closing mark with no opening one before it is plain text.
    QTest::newRow("stray closing mark") << en << u"a b> teh <the>"_s
                                        << u"         ^^^^^"_s;
    // Inside a span a second opening mark is plain. The first closing mark ends the span, which
    // leaves the last one stray.
    QTest::newRow("no nesting") << en << u"a <b c <d> e>"_s
                                << u"  ^^^^^^^^   "_s;
    QTest::newRow("mark on the first character") << en << u"<a> <b>"_s
                                                  << u"    ^^^"_s;
    QTest::newRow("Hindi marks in an English test") << en << u"a teh {the}"_s
                                                    << u"           "_s;
    QTest::newRow("English marks in a Hindi test") << hi << u"a teh <the>"_s
                                                   << u"           "_s;
    QTest::newRow("Hindi correction") << hi << u"a teh {the} x"_s
                                      << u"      ^^^^^  "_s;
}

void TestResultRecord::marks()
{
    QFETCH(Language, language);
    QFETCH(QString, text);
    QFETCH(QString, marked);
    // The two strings must line up character for character, since the mask is read by index.
    QCOMPARE(marked.size(), text.size());

    text = withMarks(text);
    Document expected;
    // Builds the expected runs by joining neighbouring characters of one format: "The cat teh
    // <the> sat" gives plain "The cat teh ", marked "<the>" and plain " sat".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const CharFormat format = marked[i] == u'^' ? verdanaMarked : verdana;
        if (expected.runs.isEmpty() || expected.runs.last().format != format)
            expected.runs.append(Run{QString(), format});
        expected.runs.last().text += text[i];
    }
    // With a transcript length of 0 no character takes the legacy font, yet the marks still count.
    // The Hindi rows therefore expect Verdana throughout.
    QCOMPARE(formatRecordText(text, 0, language), expected);
}

void TestResultRecord::englishRecord()
{
    const QString transcript = withMarks(u"The cat teh <the> sat"_s);
    const QString text = composeRecordText(recordFields(u"Ravi Kumar"_s, transcript));
    // The heading lines hold no open mark, so the first one found is the transcript's. All text
    // before it joins the heading in one plain run.
    const qsizetype open = text.indexOf(englishOpen);
    const Document expected = document({
        Run{text.left(open), verdana},
        Run{withMarks(u"<the>"_s), verdanaMarked},
        Run{u" sat"_s, verdana},
    });
    QCOMPARE(formatRecordText(text, transcript.size(), Language::English), expected);
}

void TestResultRecord::hindiRecord_data()
{
    QTest::addColumn<QString>("candidateName");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<Document>("transcriptRuns");

    // Legacy font codes, among them some above 0x7F and two without a
    // Windows character (0x81, 0x8D).
    const QString word = bytes("d\xe7\x81k");
    const QString other = bytes("\x8dgk\xa1");
    const QString correction = hindiOpen + bytes("dk\xe7") + hindiClose;

    QTest::newRow("with a correction")
        << u"Ravi Kumar"_s << word + u' ' + other + u' ' + correction + u' ' + word
        << document({Run{word + u' ' + other + u' ', devlys}, Run{correction, devlysMarked}, Run{u' ' + word, devlys}});
    QTest::newRow("no wrong words")
        << u"Ravi Kumar"_s << word + u' ' + other << document({Run{word + u' ' + other, devlys}});
    QTest::newRow("unclosed last correction")
        << u"Ravi Kumar"_s << correction + u' ' + word + u' ' + hindiOpen + word
        << document({Run{correction, devlysMarked}, Run{u' ' + word + u' ' + hindiOpen + word, devlys}});
    // The transcript is the end of the record, whatever the lines above hold.
    QTest::newRow("rule in the candidate name")
        << u"Ravi ==- Kumar"_s << word + u' ' + correction
        << document({Run{word + u' ', devlys}, Run{correction, devlysMarked}});
    // An empty transcript adds no runs, so the record is the heading run alone.
    QTest::newRow("empty transcript") << u"Ravi Kumar"_s << QString() << Document();
}

// Lines 1 to 21 and the empty line 22 stay Verdana; the transcript is in the
// legacy font with its codes unchanged.
void TestResultRecord::hindiRecord()
{
    QFETCH(QString, candidateName);
    QFETCH(QString, transcript);
    QFETCH(Document, transcriptRuns);

    const QString text = composeRecordText(recordFields(candidateName, transcript));
    const QString heading = text.chopped(transcript.size());
    QVERIFY(heading.endsWith(u"==-\r\n\r\n"_s));

    Document expected = document({Run{heading, verdana}});
    expected.runs += transcriptRuns.runs;
    // Passing transcript.size() tells the formatter how many trailing characters form the
    // transcript in the legacy font.
    const Document doc = formatRecordText(text, transcript.size(), Language::Hindi);
    QCOMPARE(doc, expected);
    // Encoding both back to bytes shows the legacy codes pass through the document unchanged.
    QCOMPARE(cp1252::encode(doc.plainText()), cp1252::encode(text));
}

void TestResultRecord::roundTrip_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("transcript");
    QTest::newRow("English") << Language::English << withMarks(u"The  cat teh <the> sat"_s);
    // 0xBC and 0xBD are codes 188 and 189, the Hindi marks, so this transcript holds a correction.
    // Both rows keep a double blank.
    QTest::newRow("Hindi") << Language::Hindi << bytes("d\xe7\x81k \xbc\x8dgk\xbd  \xa1");
}

// A saved record reads back with its text and formatting; only the sizes come
// back in RTF's half-points.
void TestResultRecord::roundTrip()
{
    QFETCH(Language, language);
    QFETCH(QString, transcript);

    const QString text = composeRecordText(recordFields(u"Ravi Kumar"_s, transcript));
    const Document doc = formatRecordText(text, transcript.size(), language);
    // Heading, marked correction and plain tail give at least three runs. In English the heading
    // and the first words share a format and merge, so there are exactly three.
    QVERIFY(doc.runs.size() >= 3);

    bool ok = false;
    const Document back = rtf::read(rtf::write(doc), &ok);
    QVERIFY(ok);
    QCOMPARE(back.plainText(), text);
    QCOMPARE(back, asReadBack(doc));
    // The heading's 9.75 points are written as 20 half-points and read back as 10.0.
    QCOMPARE(back.runs.first().format.pointSize, 10.0);
}

QTEST_GUILESS_MAIN(TestResultRecord)
#include "tst_resultrecord.moc"
