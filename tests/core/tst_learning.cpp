// The core of the learning aids: the keyboard and its strokes, the alignment of
// wrong words with right ones and the keys it blames, the progress read from
// saved records, and the practice text made of a candidate's own mistakes.
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "text/Rtf.h"
#include "text/SafeFile.h"
#include "learning/GuideSetting.h"
#include "learning/KeyboardLayout.h"
#include "learning/MistakeAlignment.h"
#include "learning/PracticeText.h"
#include "learning/ProgressRecords.h"
#include "results/ResultRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kw;
using namespace kw::learning;
namespace kb = kw::keyboard;

namespace {

// Legacy Hindi codes as the program holds them.
QString legacyText(QByteArrayView codes)
{
    // The bytes go through the code page decoder, so a test row can spell a legacy word as the
    // plain byte string typed for it.
    return cp1252::decode(codes);
}

// A key's name in the tables below: its character, or its caption with the
// side for the two Shifts.
QString keyName(int index)
{
    // The index must be a valid position in the key table; callers pass only indices that a stroke
    // or heat entry reports as non-negative.
    const kb::Key &key = kb::keys().at(index);
    // The two Shift keys are named by role rather than caption, so a table row can tell which
    // side's Shift was expected or blamed.
    if (key.role == kb::Role::LeftShift)
        return u"LShift"_s;
    if (key.role == kb::Role::RightShift)
        return u"RShift"_s;
    // A character key is named by its unshifted character, so a capital and its small letter share
    // one name: E and e both give e.
    if (key.role == kb::Role::Character)
        return QString(key.normal);
    // Any other key falls back to its caption; the callers name Space themselves instead of
    // relying on it.
    return key.caption;
}

// Turns an alignment into one letter per step (M match, S substitute, X extra, D missing, W swap),
// so a whole alignment compares against a short string in the data tables.
QString stepsText(const QList<AlignStep> &steps)
{
    QString text;
    for (const AlignStep &step : steps) {
        // With no default branch, an Edit value not listed here adds no letter and the string
        // comes out shorter than the alignment.
        switch (step.edit) {
        case Edit::Match: text += u'M'; break;
        case Edit::Substitute: text += u'S'; break;
        case Edit::Extra: text += u'X'; break;
        case Edit::Missing: text += u'D'; break;
        case Edit::Swap: text += u'W'; break;
        }
    }
    return text;
}

// Lists the entries of heat.worst(limit) in the order returned, each as a key name and count, for
// example e:3,a:2; no entries give an empty string.
QString worstText(const HeatCounts &heat, int limit = 10)
{
    QStringList parts;
    // A negative key index marks an entry with no key of its own, which is then named by its Alt
    // code text, as in Alt 0216:1.
    for (const HeatCounts::Entry &entry : heat.worst(limit))
        parts << (entry.key >= 0 ? keyName(entry.key) : kb::altCodeText(entry.altCode)) + u':'
                     + QString::number(entry.count);
    return parts.join(u',');
}

// The defaults describe one complete, readable English record; each test changes only the fields
// it is about.
struct RecordFacts {
    QString name = u"Asha Verma"_s;
    QString date = u"25-Sep-16"_s;
    QString time = u"2:05:33 PM"_s;
    QString lesson = u"(ENG) 12. The Life of Abraham "_s;
    QString gross = u"40"_s, net = u"35"_s, accuracy = u"92 % (Good)"_s;
    QString transcript;
    Language language = Language::English;
};

QByteArray recordBytes(const RecordFacts &facts)
{
    // Fields not held in RecordFacts get fixed values; none of the tests here reads them back.
    RecordFields f;
    f.candidateName = facts.name;
    f.date = facts.date;
    f.time = facts.time;
    f.lessonLabel = facts.lesson;
    f.timeUsed = u"15 Minute(s)"_s;
    f.shownGrossWpm = facts.gross;
    f.shownGrossKpm = u"200"_s;
    f.shownNetWpm = facts.net;
    f.shownNetKpm = u"175"_s;
    f.accuracy = facts.accuracy;
    f.remarks = u"Good"_s;
    f.totalErrors = u"02 Typed [Record]"_s;
    f.transcript = facts.transcript;
    // The record goes through the compose, format and RTF write steps, so parseRecord is checked
    // against their output rather than against hand-written bytes.
    const QString text = composeRecordText(f);
    return rtf::write(formatRecordText(text, facts.transcript.size(), facts.language));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // On failure QVERIFY returns only from this helper; the failure is recorded and the calling
    // test carries on without the file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marks around a correction in a transcript: an opening mark led by one blank, then a closing
// mark; Hindi uses a different pair of codes from English.
const QString englishOpen = u" "_s + cp1252::toChar(139);
const QString englishClose = cp1252::toChar(155);
const QString hindiOpen = u" "_s + cp1252::toChar(188);
const QString hindiClose = cp1252::toChar(189);

} // namespace

// Each private slot is one test; QTest runs a slot that has a matching _data slot once for every
// row that slot adds.
class TestLearning : public QObject
{
    Q_OBJECT
private slots:
    // Each row's key widths must add up to the same total width; QCOMPARE compares these doubles
    // fuzzily, so small rounding is tolerated.
    void everyRowIsFifteenKeysWide()
    {
        double width[kb::rowCount] = {};
        for (const kb::Key &key : kb::keys())
            width[key.row] += key.width;
        for (int row = 0; row < kb::rowCount; ++row)
            QCOMPARE(width[row], kb::keyboardWidth);
    }

    // Each row names a character and the stroke expected for it: the key name, the Shift key's
    // name or empty, and the Alt code, 0 when there is none.
    void strokes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("altCode");
        QTest::newRow("a letter") << u"e"_s << u"e"_s << QString() << 0;
        // A capital's Shift is pressed by the other hand: e, a left-hand key, takes right Shift,
        // and k takes left Shift.
        QTest::newRow("capital, left hand: right Shift") << u"E"_s << u"e"_s << u"RShift"_s << 0;
        QTest::newRow("capital, right hand: left Shift") << u"K"_s << u"k"_s << u"LShift"_s << 0;
        QTest::newRow("shifted sign") << u"\""_s << u"'"_s << u"LShift"_s << 0;
        QTest::newRow("digit row sign") << u"%"_s << u"5"_s << u"RShift"_s << 0;
        QTest::newRow("space") << u" "_s << u"Space"_s << QString() << 0;
        QTest::newRow("line break") << u"\n"_s << u"Enter"_s << QString() << 0;
        // Hindi: key d types the byte the font draws as ka; 0xD8 is an Alt code.
        QTest::newRow("Hindi ka") << legacyText("d") << u"d"_s << QString() << 0;
        // A character with no key of its own is typed by Alt code, so the key and Shift columns
        // stay empty and only the code is set.
        QTest::newRow("Hindi kra, Alt code") << legacyText("\xD8") << QString() << QString() << 216;
        QTest::newRow("Hindi bracket, Alt code") << legacyText("\xBC") << QString() << QString() << 188;
        // A character outside the code page has neither key nor Alt code, so its stroke is
        // invalid.
        QTest::newRow("outside the code page") << QString(QChar(0x0915)) << QString() << QString() << 0;
    }
    void strokes()
    {
        QFETCH(QString, character);
        QFETCH(QString, key);
        QFETCH(QString, shift);
        QFETCH(int, altCode);
        const kb::Stroke stroke = kb::strokeFor(character.front());
        const kb::Key *found = stroke.key >= 0 ? &kb::keys().at(stroke.key) : nullptr;
        // A missing key reads as an empty name, and Space is named by role because keyName would
        // give its caption.
        QCOMPARE(found ? (found->role == kb::Role::Space ? u"Space"_s : keyName(stroke.key)) : QString(), key);
        QCOMPARE(stroke.shift ? keyName(stroke.shiftKey) : QString(), shift);
        QCOMPARE(stroke.altCode, altCode);
        // A stroke is valid when it has a key or an Alt code, which the table shows as a non-empty
        // key name or a positive code.
        QCOMPARE(stroke.valid(), !key.isEmpty() || altCode > 0);
    }

    // Each printable legacy code is typed on the key the code table names.
    void legacyCodeTableAgrees()
    {
        // When the table cannot be opened, or lacks the needed columns, the test is skipped rather
        // than failed.
        QFile table(QStringLiteral(KW_SOURCE_DIR "/data/hindi/legacy-codes.tsv"));
        if (!table.open(QIODevice::ReadOnly))
            QSKIP("the legacy code table is not in this tree");
        const QList<QByteArray> lines = table.readAll().split('\n');
        const QList<QByteArray> header = lines.value(0).trimmed().split('\t');
        // The key is a column of its own, or the first note ("key: Shift+d; ...").
        const qsizetype byteColumn = header.indexOf("byte"), keyColumn = header.indexOf("key"),
                        notesColumn = header.indexOf("notes");
        if (byteColumn < 0 || (keyColumn < 0 && notesColumn < 0))
            QSKIP("the legacy code table has no byte and key columns");
        const qsizetype keySource = keyColumn >= 0 ? keyColumn : notesColumn;
        int checked = 0;
        for (const QByteArray &line : lines.mid(1)) {
            // trimmed() drops a trailing carriage return and blanks, so CR LF lines read the same
            // as LF ones.
            const QList<QByteArray> cells = line.trimmed().split('\t');
            // Rows too short to reach the needed columns, or whose byte cell does not start with
            // 0x, are skipped and not counted.
            if (cells.size() <= qMax(byteColumn, keySource) || !cells[byteColumn].startsWith("0x"))
                continue;
            const int byte = cells[byteColumn].mid(2).toInt(nullptr, 16);
            QByteArray keyText = cells[keySource];
            if (keyColumn < 0) {
                const qsizetype at = keyText.indexOf("key: ");
                if (at < 0)
                    continue;
                // Five characters skip the text "key: ", leaving for example Shift+d followed by
                // the rest of the notes.
                keyText = keyText.mid(at + 5);
                // Notes are separated by "; " (the key itself may be ';').
                if (const qsizetype end = keyText.indexOf("; "); end > 0)
                    keyText = keyText.left(end);
            }
            keyText = keyText.trimmed();
            if (keyText.isEmpty())
                continue;
            const kb::Stroke stroke = kb::strokeFor(cp1252::toChar(uchar(byte)));
            // For Alt entries mid(4, 4) takes the four digits after Alt+, so Alt+0216 gives 216.
            if (keyText.startsWith("Alt+0")) {
                QCOMPARE(stroke.altCode, keyText.mid(4, 4).toInt());
            } else if (keyText == "Space") {
                QCOMPARE(stroke.key, kb::keyIndex(kb::Role::Space));
            } else if (!keyText.startsWith("Ctrl")) {
                const bool shift = keyText.startsWith("Shift+");
                // mid(6) drops Shift+, leaving the character that must equal the key's normal
                // character.
                const QByteArray base = shift ? keyText.mid(6) : keyText;
                QVERIFY2(stroke.key >= 0, line.constData());
                QCOMPARE(QString(kb::keys().at(stroke.key).normal), QString::fromLatin1(base));
                QCOMPARE(stroke.shift, shift);
            }
            ++checked;
        }
        // Requiring more than 200 checked rows makes a table whose rows were nearly all skipped
        // fail instead of passing on a few checks.
        QVERIFY(checked > 200);
    }

    // Given the expected word and what is typed so far, the next key to press: the next letter's
    // stroke, Space once the word is whole, or Backspace once typing goes wrong or runs past the
    // word.
    void nextStroke_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << u"The"_s << QString() << u"RShift+t"_s;
        QTest::newRow("middle") << u"The"_s << u"Th"_s << u"e"_s;
        QTest::newRow("word whole: the space") << u"The"_s << u"The"_s << u"Space"_s;
        // A typed letter that differs from the word asks for Backspace rather than the next
        // letter.
        QTest::newRow("after a slip: Backspace") << u"The"_s << u"Tg"_s << u"Backspace"_s;
        QTest::newRow("too long: Backspace") << u"The"_s << u"Thee"_s << u"Backspace"_s;
        QTest::newRow("Hindi Alt code") << legacyText("\xD8") << QString() << u"Alt 0216"_s;
    }
    void nextStroke()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        const kb::Stroke stroke = kb::nextStroke(expected, typed);
        QString text;
        // An Alt code is shown by its text, as in Alt 0216; other strokes are named as in the
        // tables, Shift first with a plus sign.
        if (stroke.altCode > 0)
            text = kb::altCodeText(stroke.altCode);
        else if (kb::keys().at(stroke.key).role == kb::Role::Space)
            text = u"Space"_s;
        else
            text = (stroke.shift ? keyName(stroke.shiftKey) + u'+' : QString()) + keyName(stroke.key);
        QCOMPARE(text, key);
    }

    // The alignment and the keys it blames, one correction at a time.
    void alignment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("blamed");
        QTest::newRow("right word") << u"cat"_s << u"cat"_s << u"MMM"_s << QString();
        // An extra letter aligns as X and the typed letter is blamed; catt and cart both give
        // MMXM, blaming t or r.
        QTest::newRow("an extra letter") << u"catt"_s << u"cat"_s << u"MMXM"_s << u"t:1"_s;
        QTest::newRow("an extra letter inside") << u"cart"_s << u"cat"_s << u"MMXM"_s << u"r:1"_s;
        // A missing letter aligns as D and the right word's letter, here a, is blamed.
        QTest::newRow("a missing letter") << u"ct"_s << u"cat"_s << u"MDM"_s << u"a:1"_s;
        // A swapped pair gives two W steps, and the keys of both letters are blamed once each.
        QTest::newRow("a swapped pair") << u"teh"_s << u"the"_s << u"MWW"_s << u"e:1,h:1"_s;
        // A substitution blames the right word's letter a, not the s that was typed.
        QTest::newRow("a letter for another") << u"cst"_s << u"cat"_s << u"MSM"_s << u"a:1"_s;
        // A slip of case aligns as one substitution blamed on RShift, whether Shift was added or
        // left out.
        QTest::newRow("Shift pressed where none belongs") << u"The"_s << u"the"_s << u"SMM"_s << u"RShift:1"_s;
        QTest::newRow("Shift left out") << u"ram"_s << u"Ram"_s << u"SMM"_s << u"RShift:1"_s;
        // With nothing typed, each letter of the right word is missing and blamed.
        QTest::newRow("nothing typed") << QString() << u"on"_s << u"DD"_s << u"o:1,n:1"_s;
        QTest::newRow("two slips") << u"hte cat"_s << u"the cat"_s << u"WWMMMMM"_s << u"t:1,h:1"_s;
        // Hindi: aa + o sign = the vowel O (vks) and aa + au sign (vkS); the au
        // sign is the o sign's key with Shift.
        QTest::newRow("Hindi multi-byte vowel, a byte left out") << legacyText("vk") << legacyText("vks")
                                                                 << u"MMD"_s << u"s:1"_s;
        // A left-out Shift on one byte of a vowel blames RShift, just as for letters.
        QTest::newRow("Hindi multi-byte vowel, Shift left out") << legacyText("vks") << legacyText("vkS")
                                                                << u"MMS"_s << u"RShift:1"_s;
        QTest::newRow("Hindi multi-byte vowel, bytes swapped") << legacyText("kvs") << legacyText("vks")
                                                               << u"WWM"_s << u"k:1,v:1"_s;
        // kra: the Alt-code spelling expected, the ordinary keys typed.
        QTest::newRow("Hindi Alt code") << legacyText("Dze") << legacyText("\xD8" "e") << u"XSM"_s
                                        << u"d:1,Alt 0216:1"_s;
        // Past some length the pair is not aligned at all: no steps and nothing blamed.
        QTest::newRow("too long to be a slip") << QString(100, u'a') << u"cat"_s << QString() << QString();
    }
    void alignment()
    {
        QFETCH(QString, typed);
        QFETCH(QString, right);
        QFETCH(QString, steps);
        QFETCH(QString, blamed);
        const QList<AlignStep> aligned = align(typed, right);
        QCOMPARE(stepsText(aligned), steps);
        // Every letter of both words is in the alignment once, in order.
        if (!steps.isEmpty()) {
            qsizetype typedSeen = 0, rightSeen = 0;
            for (const AlignStep &step : aligned) {
                // A step's index is negative on the side with no letter: an Extra has no right
                // letter, a Missing no typed one.
                typedSeen += step.typed >= 0;
                rightSeen += step.right >= 0;
            }
            QCOMPARE(typedSeen, typed.size());
            QCOMPARE(rightSeen, right.size());
        }
        HeatCounts heat;
        // addCorrection aligns the pair itself, so its blame has to agree with the steps checked
        // above.
        heat.addCorrection(typed, right);
        QCOMPARE(worstText(heat), blamed);
        // slips is checked against the number of keys blamed, commas plus one, since no row blames
        // a key twice; e:1,h:1 gives 2.
        QCOMPARE(heat.slips, int(blamed.isEmpty() ? 0 : blamed.count(u',') + 1));
    }

    void heatCountsAddUpAndRankTheWorstTen()
    {
        HeatCounts heat;
        // Twelve different keys missed once, 'e' three times, 'a' twice.
        const QString letters = u"bcdfgijklmno"_s;
        for (QChar ch : letters)
            heat.addCorrection(QString(), QString(ch));
        for (int i = 0; i < 3; ++i)
            heat.addCorrection(u"th"_s, u"the"_s);
        // ct against cat leaves a missing; c and t match and are not blamed.
        heat.addCorrection(u"ct"_s, u"cat"_s);
        heat.addCorrection(u"ct"_s, u"cat"_s);
        // 17 corrections, 12 plus 3 plus 2, each blaming exactly one key, so slips is 17 too.
        QCOMPARE(heat.corrections, 17);
        QCOMPARE(heat.slips, 17);
        // Equal counts keep keyboard order: the top row first, then home row.
        QCOMPARE(worstText(heat), u"e:3,a:2,i:1,o:1,d:1,f:1,g:1,j:1,k:1,l:1"_s);
        QCOMPARE(heat.worst(3).size(), 3);
    }

    void corrections_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<bool>("hindi");
        QTest::addColumn<QStringList>("pairs"); // typed, right, typed, right ...
        // A correction pairs the word typed before an opening mark with the right word between the
        // marks; unmarked words give none.
        QTest::newRow("English") << (u"The cta"_s + englishOpen + u"cat"_s + englishClose + u" st"_s + englishOpen
                                     + u"sat"_s + englishClose + u" on"_s)
                                 << false << QStringList{u"cta"_s, u"cat"_s, u"st"_s, u"sat"_s};
        // An opening mark straight after a space gives an empty typed word.
        QTest::newRow("nothing typed before a space") << (u"The "_s + englishOpen + u"cat"_s + englishClose)
                                                     << false << QStringList{QString(), u"cat"_s};
        QTest::newRow("first word") << (u"Teh"_s + englishOpen + u"The"_s + englishClose) << false
                                    << QStringList{u"Teh"_s, u"The"_s};
        QTest::newRow("no corrections") << u"all right"_s << false << QStringList{};
        // An opening mark that is never closed gives no correction.
        QTest::newRow("opening mark without closing") << (u"ab"_s + englishOpen + u"cd"_s) << false << QStringList{};
        // A Hindi bracket typed inside a word is no mark.
        QTest::newRow("Hindi") << (legacyText("d\xBCk") + hindiOpen + legacyText("dk") + hindiClose + u" "_s
                                   + legacyText("ab") + hindiOpen + legacyText("cd") + hindiClose)
                               << true << QStringList{legacyText("d\xBCk"), legacyText("dk"), u"ab"_s, u"cd"_s};
    }
    void corrections()
    {
        QFETCH(QString, transcript);
        QFETCH(bool, hindi);
        QFETCH(QStringList, pairs);
        QStringList got;
        for (const Correction &c : learning::corrections(transcript, hindi ? Language::Hindi : Language::English))
            got << c.typed << c.right;
        QCOMPARE(got, pairs);
    }

    void recordsReadBack()
    {
        RecordFacts facts;
        facts.transcript = u"The cta"_s + englishOpen + u"cat"_s + englishClose + u" sat"_s;
        const std::optional<ProgressPoint> point = parseRecord(recordBytes(facts));
        QVERIFY(point);
        QCOMPARE(point->candidateName, u"Asha Verma"_s);
        QCOMPARE(point->language, Language::English);
        // The 12-hour time with PM reads as hour 14, and the result is held as UTC.
        QCOMPARE(point->when, QDateTime(QDate(2016, 9, 25), QTime(14, 5, 33), Qt::UTC));
        QCOMPARE(point->lesson, u"(ENG) 12. The Life of Abraham "_s);
        QCOMPARE(point->grossWpm, 40);
        QCOMPARE(point->netWpm, 35);
        // The accuracy is the leading number of its text, 92 from 92 % (Good).
        QCOMPARE(point->accuracy, 92);
        // Only the marked word comes back: cta paired with cat.
        QCOMPARE(point->corrections, (QList<Correction>{{u"cta"_s, u"cat"_s}}));
    }

    void hindiRecordOfOnesOwnText()
    {
        RecordFacts facts;
        facts.lesson = u"(MNL) Test Text Choosen Manualy"_s;
        facts.language = Language::Hindi;
        // An accuracy of N/A has no number and reads as -1.
        facts.accuracy = u"N/A"_s;
        // Built with the Hindi marks; the last word, with no marks after it, adds no correction.
        facts.transcript = legacyText("vk") + hindiOpen + legacyText("vks") + hindiClose + u" "_s + legacyText("dk");
        const std::optional<ProgressPoint> point = parseRecord(recordBytes(facts));
        QVERIFY(point);
        QCOMPARE(point->language, Language::Hindi);
        QCOMPARE(point->accuracy, -1);
        QCOMPARE(point->corrections, (QList<Correction>{{legacyText("vk"), legacyText("vks")}}));
    }

    void recordTimes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("afternoon") << u"25-Sep-16"_s << u"2:05:33 PM"_s << QDateTime(QDate(2016, 9, 25), QTime(14, 5, 33), Qt::UTC);
        // 12 PM stays hour 12, while 12 AM becomes hour 0.
        QTest::newRow("noon") << u"01-Jan-26"_s << u"12:00:00 PM"_s << QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("midnight hour") << u"31-Dec-25"_s << u"12:30:00 AM"_s << QDateTime(QDate(2025, 12, 31), QTime(0, 30), Qt::UTC);
        // A time that cannot be read leaves the record at midnight of its day rather than
        // rejecting it.
        QTest::newRow("unreadable time: the day") << u"29-Feb-24"_s << u"soon"_s << QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC);
        // A date that cannot exist rejects the whole record; rows expecting failure hold an
        // invalid QDateTime.
        QTest::newRow("no such day") << u"30-Feb-24"_s << u"2:05:33 PM"_s << QDateTime();
        QTest::newRow("no such month") << u"01-Foo-24"_s << u"2:05:33 PM"_s << QDateTime();
    }
    void recordTimes()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, when);
        RecordFacts facts;
        facts.date = date;
        facts.time = time;
        const std::optional<ProgressPoint> point = parseRecord(recordBytes(facts));
        QCOMPARE(point.has_value(), when.isValid());
        if (point)
            QCOMPARE(point->when, when);
    }

    void brokenRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        RecordFacts facts;
        const QByteArray whole = recordBytes(facts);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RTF") << QByteArray("Candidate Name :\tAsha Verma\r\n");
        // The explicit length of 8 keeps the leading zero byte, which would otherwise end the
        // string.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13{\\rtf", 8);
        // A third of a record is RTF that stops partway through.
        QTest::newRow("cut short") << whole.left(whole.size() / 3);
        // Valid RTF with no record fields is rejected too.
        QTest::newRow("a settings document") << rtf::write(rtf::Document::fromPlainText(u"1"_s));
        facts.date = u"yesterday"_s;
        QTest::newRow("unreadable date") << recordBytes(facts);
        // facts is reset so this row differs from a good record only in its net speed.
        facts = RecordFacts();
        facts.net = u"fast"_s;
        QTest::newRow("unreadable speed") << recordBytes(facts);
    }
    void brokenRecords()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseRecord(bytes));
    }

    void theCandidatesRecordsOnly()
    {
        QTemporaryDir dir;
        RecordFacts a;
        a.date = u"02-Jan-26"_s;
        a.net = u"30"_s;
        // The file names are record-style, but whose record a file is comes from the candidate
        // name inside it, as c and f show.
        writeBytes(dir.filePath(u"30-15  02-01-26  (ENG)  a.rtf"_s), recordBytes(a));
        a.date = u"01-Jan-26"_s;
        // A second record of the same candidate, dated a day earlier and slower.
        a.net = u"20"_s;
        a.name = u"asha  VERMA"_s; // the same candidate, typed another way
        writeBytes(dir.filePath(u"20-15  01-01-26  (ENG)  b.rtf"_s), recordBytes(a));
        RecordFacts other;
        other.name = u"Ravi Kumar"_s;
        writeBytes(dir.filePath(u"40-15  01-01-26  (ENG)  c.rtf"_s), recordBytes(other));
        // A file that is not a record and an empty one, both under record-style names.
        writeBytes(dir.filePath(u"00-15  01-01-26  (ENG)  d.rtf"_s), QByteArray("not a record"));
        writeBytes(dir.filePath(u"00-15  01-01-26  (ENG)  e.rtf"_s), QByteArray());
        // An RTF file that holds no record fields.
        writeBytes(dir.filePath(u"35-15  01-01-26  (WEL)  Welcome To T.........rtf"_s),
                   rtf::write(rtf::Document::fromPlainText(u"Welcome"_s)));
        // A file whose name does not end in .rtf, though its text starts like a record.
        writeBytes(dir.filePath(u"notes.txt"_s), QByteArray("Candidate Name :"));
        // Long records with a broken line: another candidate's is left alone
        // (its name is all that is read of it); hers is counted as unreadable.
        RecordFacts longOne;
        for (int i = 0; i < 1000; ++i)
            longOne.transcript += u"word "_s;
        longOne.name = u"Ravi Kumar"_s;
        QByteArray cut = recordBytes(longOne);
        QVERIFY(cut.size() > 2 * 1536); // long enough to be told apart by its start
        // Renaming the Net Speed label spoils the record far from its start, where the name is.
        writeBytes(dir.filePath(u"40-15  01-01-26  (ENG)  f.rtf"_s), cut.replace("Net Speed", "Net Spelled"));
        longOne.name = u"Asha Verma"_s;
        cut = recordBytes(longOne);
        writeBytes(dir.filePath(u"40-15  01-01-26  (ENG)  g.rtf"_s), cut.replace("Net Speed", "Net Spelled"));

        // The match ignores spacing and case, since b's differently typed name still counts as
        // this candidate.
        const Progress progress = readProgress(dir.path(), u"Asha Verma"_s);
        // Of the files, 7 count as records and 3 as unreadable, leaving two readable points for
        // this candidate.
        QCOMPARE(progress.records, 7);
        QCOMPARE(progress.unreadable, 3);
        QCOMPARE(progress.points.size(), 2);
        // Points come oldest first: b's record, a day earlier with net speed 20, precedes a's with
        // 30.
        QCOMPARE(progress.points[0].netWpm, 20); // oldest first
        QCOMPARE(progress.points[1].netWpm, 30);
        // unreadableText picks singular or plural by count and gives an empty string for zero.
        QCOMPARE(unreadableText(progress.unreadable), u"3 records could not be read"_s);
        QCOMPARE(unreadableText(1), u"1 record could not be read"_s);
        QCOMPARE(unreadableText(0), QString());

        // A folder that does not exist gives an empty result rather than failing.
        const Progress none = readProgress(dir.filePath(u"missing"_s), u"Asha Verma"_s);
        QCOMPARE(none.records, 0);
        QVERIFY(none.points.isEmpty());
    }

    void practiceWordsMostMissedFirst()
    {
        ProgressPoint english;
        // cat is missed twice and sat once, so cat comes first; a right word holding a line break
        // and an empty right word are left out.
        english.corrections = {{u"cta"_s, u"cat"_s}, {u"st"_s, u"sat"_s}, {u"ct"_s, u"cat"_s},
                               {u"a"_s, u"line\nbreak"_s}, {u"x"_s, QString()}};
        ProgressPoint hindi;
        hindi.language = Language::Hindi;
        hindi.corrections = {{legacyText("vk"), legacyText("vks")}};
        // Only points in the asked language give words.
        QCOMPARE(practiceWords({english, hindi}, Language::English), (QStringList{u"cat"_s, u"sat"_s}));
        QCOMPARE(practiceWords({english, hindi}, Language::Hindi), (QStringList{legacyText("vks")}));
    }

    void practiceTextRepeatsEveryWordInShuffledRounds()
    {
        const QStringList words{u"cat"_s, u"sat"_s, u"mat"_s, u"the"_s};
        // A fixed seed makes the shuffle the same on every run.
        QRandomGenerator random(7);
        const QString text = makePracticeText(words, random);
        QVERIFY(text.size() >= minimumPracticeSize);
        QVERIFY(!text.startsWith(u' ') && !text.endsWith(u' ') && !text.contains(u"  "_s));
        const QStringList all = text.split(u' ');
        // The text is whole rounds of the four words; each round adds four three-letter words and
        // four blanks, 16 characters, so one round less must fall below the minimum.
        QCOMPARE(all.size() % words.size(), 0);
        // The text is no longer than it must be: one round less would be short.
        QVERIFY(text.size() - 4 * 4 < minimumPracticeSize);
        bool someRoundDiffers = false;
        for (qsizetype round = 0; round < all.size(); round += words.size()) {
            QStringList one = all.mid(round, words.size());
            someRoundDiffers |= one != words;
            one.sort();
            QCOMPARE(one, (QStringList{u"cat"_s, u"mat"_s, u"sat"_s, u"the"_s}));
            // A round never starts with the word that ended the round before, so no word is
            // repeated back to back.
            if (round > 0)
                QVERIFY(all[round] != all[round - 1]);
        }
        // With this seed at least one round leaves the input order, showing the rounds are
        // shuffled.
        QVERIFY(someRoundDiffers);
        QVERIFY(makePracticeText({}, random).isEmpty());
        // One long word alone still gives a text long enough.
        QVERIFY(makePracticeText({QString(50, u'a')}, random).size() >= minimumPracticeSize);
    }

    void practiceFileNames()
    {
        // The date is day, month and two-digit year, and the time is 24-hour with dashes, each
        // part two digits.
        QCOMPARE(practiceFileName(Language::English, QDateTime(QDate(2026, 12, 13), QTime(6, 5, 9))),
                 u"Practice of my mistakes (English) 13-12-26 06-05-09.txt"_s);
        QCOMPARE(practiceFileName(Language::Hindi, QDateTime(QDate(2026, 1, 2), QTime(18, 0, 0))),
                 u"Practice of my mistakes (Hindi) 02-01-26 18-00-00.txt"_s);
        // Runs of blanks in the name collapse to one.
        QCOMPARE(candidateTextsFolder(u"Asha  Verma"_s), u"C:\\Tavik\\Texts\\Asha Verma\\"_s);
        // Dots, path separators and characters not allowed in a folder name do not survive:
        // ../a/b\c:* gives _a_b_c__.
        QCOMPARE(candidateTextsFolder(u"../a/b\\c:*"_s), u"C:\\Tavik\\Texts\\_a_b_c__\\"_s);
        // A name that is only blank falls back to a default folder name.
        QCOMPARE(candidateTextsFolder(u" "_s), u"C:\\Tavik\\Texts\\Candidate\\"_s);
    }

    void guideSwitchIsRemembered()
    {
        QTemporaryDir dir;
        const DriveMap drive(dir.path());
        // With no settings file the guide reads as off.
        QVERIFY(!readKeyboardGuide(drive)); // no file: off
        // The settings folder must exist before writing; a write that succeeds returns an empty
        // string.
        QVERIFY(QDir().mkpath(drive.toLocal(u"C:\\Tavik\\tavik"_s)));
        QCOMPARE(writeKeyboardGuide(drive, true), QString());
        QVERIFY(readKeyboardGuide(drive));
        QCOMPARE(writeKeyboardGuide(drive, false), QString());
        QVERIFY(!readKeyboardGuide(drive));
        // A folder that cannot be written: a message naming the file.
        const QTemporaryDir other;
        // A map rooted at a folder that nothing creates, so the write fails and returns a message
        // naming the guide file.
        const DriveMap missing(other.path() + u"/nowhere"_s);
        QVERIFY(writeKeyboardGuide(missing, true).contains(u"guide"_s));
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestLearning)
#include "tst_learning.moc"
