/*
 * Checks the RTF writer and reader behind rtf::write, rtf::read and rtf::plainText. It covers the
 * exact bytes written for a Document, font sizes held in half-points, and text and formatting that
 * survive a write and a read. It also covers documents using other programs' control words,
 * Unicode fallbacks and destinations. A Document is a list of runs, each a text with a CharFormat
 * of font, size, bold and underline, and most checks compare whole Documents. Malformed, random
 * and very large input must still give runs that pass runShapeProblem, while the ok flag tells
 * whether the document was complete.
 */
#include "text/Cp1252.h"
#include "text/Rtf.h"
#include "support/RtfPrinting.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kw;
using rtf::CharFormat;
using rtf::Document;
using rtf::Run;


namespace {

// Bold and underline default to off, so most fixtures name only font and size.
CharFormat format(const QString &font, double pointSize, bool bold = false, bool underline = false)
{
    return CharFormat{font, pointSize, bold, underline};
}

Document document(const QList<Run> &runs)
{
    Document doc;
    doc.runs = runs;
    return doc;
}

// Legacy Hindi font codes and other 8-bit text, as the program holds them.
QString bytes(QByteArrayView codes)
{
    return cp1252::decode(codes);
}

// Fixtures are typed with '\n'; Windows programs end their lines with CR LF.
QByteArray crlf(QByteArray rtf)
{
    // Every LF becomes CR LF, so a fixture that already held CR LF would end up with CR CR LF.
    return rtf.replace("\n", "\r\n");
}

// What the reader promises about the runs it hands out, or an empty string.
QString runShapeProblem(const Document &doc)
{
    for (qsizetype i = 0; i < doc.runs.size(); ++i) {
        const Run &run = doc.runs[i];
        if (run.text.isEmpty())
            return u"run %1 is empty"_s.arg(i);
        // The negated comparison rejects NaN as well as zero and negative sizes.
        if (run.format.font.isEmpty() || !(run.format.pointSize > 0))
            return u"run %1 has no usable font or size"_s.arg(i);
        // Two neighbours with equal formats mean the reader failed to join them.
        if (i > 0 && doc.runs[i - 1].format == run.format)
            return u"runs %1 and %2 share a format but were not merged"_s.arg(i - 1).arg(i);
    }
    return {};
}

const QString verdana = u"Verdana"_s;
const QString devlys = u"Devlys 010"_s;

} // namespace

class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    void writesTheExpectedBytes_data();
    void writesTheExpectedBytes();
    void fontSizesRoundToHalfPoints_data();
    void fontSizesRoundToHalfPoints();
    void textSurvivesWriteAndRead_data();
    void textSurvivesWriteAndRead();
    void formattingSurvivesWriteAndRead_data();
    void formattingSurvivesWriteAndRead();
    void readsDocumentsOfOtherPrograms_data();
    void readsDocumentsOfOtherPrograms();
    void readsText_data();
    void readsText();
    void readsFormatSwitches_data();
    void readsFormatSwitches();
    void readsFontsAndSizes_data();
    void readsFontsAndSizes();
    void keepsTheDefaultTab_data();
    void keepsTheDefaultTab();
    void survivesBrokenDocuments_data();
    void survivesBrokenDocuments();
    void survivesGarbage_data();
    void survivesGarbage();
    void readsHugeDocuments_data();
    void readsHugeDocuments();
};

// ------------------------------------------------------------------ writing

void TestRtf::writesTheExpectedBytes_data()
{
    // Each row pairs a document with the exact bytes the writer must give for it.
    QTest::addColumn<Document>("doc");
    QTest::addColumn<QByteArray>("expected");

    // Every written document starts with this preamble. Verdana is font 0 even when no run uses
    // it, as the empty document shows, and \deftab720 carries the default tab.
    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\r\n\\uc1\\pard";
    const CharFormat small = format(verdana, 9.75);

    // Characters of the code page become \' bytes: é is \'e9, € is \'80, and U+0081 is written as
    // \'81 too. Braces and backslash are escaped. Each run starts with its font and size, with
    // 9.75 points written as \fs20.
    QTest::newRow("escapes and code page bytes")
        << Document::fromPlainText(u"Caf\u00e9 {1} \\ \u20ac\u0081"_s, small)
        << head + "\\f0\\fs20 Caf\\'e9 \\{1\\} \\\\ \\'80\\'81}";
    // Each of CR LF, lone LF and lone CR becomes one \par followed by CR LF in the file. A tab
    // becomes \tab with a blank to end the word.
    QTest::newRow("breaks and tabs")
        << Document::fromPlainText(u"a\r\nb\nc\rd\te"_s, small)
        << head + "\\f0\\fs20 a\\par\r\nb\\par\r\nc\\par\r\nd\\tab e}";
    QTest::newRow("break at the end")
        << Document::fromPlainText(u"end\r\n"_s, small) << head + "\\f0\\fs20 end\\par\r\n}";
    QTest::newRow("outside the code page")
        << Document::fromPlainText(u"\u0915\uFFFD"_s, small) << head + "\\f0\\fs20 \\u2325?\\u-3?}";
    // Control characters are kept as single code-page bytes.
    QTest::newRow("control characters")
        << Document::fromPlainText(u"\u0001\u007f"_s, small) << head + "\\f0\\fs20 \\'01\\'7f}";
    // A single blank between words is written raw, but in a run of two or more blanks each one
    // goes into a group of its own.
    QTest::newRow("runs of blanks stand in groups of their own")
        << Document::fromPlainText(u"a b  c   "_s, small) << head + "\\f0\\fs20 a b{ }{ }c{ }{ }{ }}";
    // The first blank ends the control word \b, and the second is the text's own.
    QTest::newRow("blank after a switch")
        << document({{u"a"_s, format(verdana, 16)}, {u" b"_s, format(verdana, 16, true)}})
        << head + "\\f0\\fs32 a\\b  b}";
    QTest::newRow("only changes are written")
        << document({{u"a"_s, format(verdana, 16)},
                     {u"b"_s, format(verdana, 16, true)},
                     {u"c"_s, format(devlys, 16, true, true)},
                     {u"d"_s, format(verdana, 16)}})
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}"
                      "{\\f1\\fnil\\fcharset0 Devlys 010;}}\r\n\\uc1\\pard"
                      "\\f0\\fs32 a\\b b\\f1\\ul c\\f0\\b0\\ulnone d}");
    // An empty document is just the preamble and the closing brace.
    QTest::newRow("empty document") << Document() << head + "}";
}

void TestRtf::writesTheExpectedBytes()
{
    QFETCH(Document, doc);
    QFETCH(QByteArray, expected);
    QCOMPARE(rtf::write(doc), expected);
}

void TestRtf::fontSizesRoundToHalfPoints_data()
{
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("halfPoints");
    // The half-point count is floor(size × 2 + 0.5), kept between 1 and 3276. So 8.25 gives 16.5 +
    // 0.5 = 17, 9.74 gives floor(19.98) = 19, and 5000 is held at 3276.
    QTest::newRow("9.75 rounds half up") << 9.75 << 20;
    QTest::newRow("8.25 rounds half up") << 8.25 << 17;
    QTest::newRow("10.25 rounds half up") << 10.25 << 21;
    QTest::newRow("9.74 rounds down") << 9.74 << 19;
    QTest::newRow("10.24 rounds down") << 10.24 << 20;
    QTest::newRow("whole 16") << 16.0 << 32;
    QTest::newRow("half 9.5") << 9.5 << 19;
    QTest::newRow("too small") << 0.1 << 1;
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("beyond the largest") << 5000.0 << 3276;
}

void TestRtf::fontSizesRoundToHalfPoints()
{
    QFETCH(double, pointSize);
    QFETCH(int, halfPoints);
    const QByteArray written = rtf::write(Document::fromPlainText(u"x"_s, format(verdana, pointSize)));
    // The trailing blank keeps "\fs20 " from matching a longer number such as \fs200.
    QVERIFY2(written.contains("\\fs" + QByteArray::number(halfPoints) + ' '), written.constData());
    const Document back = rtf::read(written);
    QCOMPARE(back.runs.size(), 1);
    // The reader gives back exactly half the written count, so 9.75 returns as 10.0.
    QCOMPARE(back.runs[0].format.pointSize, halfPoints / 2.0);
}

void TestRtf::textSurvivesWriteAndRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QByteArray high;
    // All 128 bytes from 0x80 to 0xFF, including those the code page leaves unassigned.
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);

    const auto same = [](const char *name, const QString &text) { QTest::newRow(name) << text << text; };
    same("empty value", QString());
    same("one blank", u" "_s);
    same("blanks around and between", u"  two  words  "_s);
    same("mixed case", u"MiXeD CaSe tExT"_s);
    same("bytes 0x80 to 0xFF", bytes(high));
    same("Hindi font codes", bytes("\xC5\xE2\xA8 fgUnh \xF8\xBF"));
    same("tabs", u"\ta\tb\t\tc\t"_s);
    same("CR LF lines", u"one\r\ntwo\r\n\r\nfour"_s);
    same("ends with a break", u"last\r\n"_s);
    same("only breaks", u"\r\n\r\n"_s);
    same("line starting with blanks", u"a\r\n  indented"_s);
    // Text that looks like RTF markup comes back unchanged only if the writer escapes it.
    same("braces and backslashes", u"{x} \\ \\par {\\b} \\'41 }{ \\u233?"_s);
    same("control characters", u"a\u0001b\u001fc\u007f"_s);
    same("semicolons", u"a;b;"_s);
    // Every break is written as \par and read as CR LF, so lone LF and lone CR both return as CR
    // LF.
    QTest::newRow("lone LF") << u"a\nb"_s << u"a\r\nb"_s;
    QTest::newRow("lone CR") << u"a\rb"_s << u"a\r\nb"_s;
    // LF followed by CR is two breaks, not one reversed pair.
    QTest::newRow("LF CR is two breaks") << u"a\n\rb"_s << u"a\r\n\r\nb"_s;
    // Names and passwords in any script come back letter for letter.
    same("Polish name", u"\u0141ukasz"_s);
    same("Unicode Devanagari", u"\u0915\u093F\u0930\u0923"_s);
    same("rupee sign", u"\u20B9abc"_s);
    same("beyond the first 65,536", u"a\U0001F600b\U00020000"_s);
    same("units above 0x7FFF", u"\uFB01\uFFFD\uAC00"_s);
    const QChar hiHalf(char16_t(0xD83D)), loHalf(char16_t(0xDE00));
    // A surrogate half without its partner comes back as "?" in its place, so the other characters
    // keep their positions.
    QTest::newRow("lone surrogates") << u"a"_s + hiHalf + u"b"_s + loHalf + u"c"_s << u"a?b?c"_s;
    QTest::newRow("pair reversed") << QString(loHalf) + hiHalf << u"??"_s;
}

void TestRtf::textSurvivesWriteAndRead()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QByteArray written = rtf::write(Document::fromPlainText(text, format(verdana, 16)));
    bool ok = false;
    QCOMPARE(rtf::plainText(written, &ok), expected);
    QVERIFY(ok);
}

void TestRtf::formattingSurvivesWriteAndRead_data()
{
    QTest::addColumn<Document>("doc");
    QTest::addColumn<Document>("expected");

    const CharFormat plain = format(verdana, 16);
    const CharFormat bold = format(verdana, 16, true);
    const CharFormat under = format(verdana, 16, false, true);
    const CharFormat both = format(verdana, 16, true, true);
    const CharFormat hindi = format(devlys, 16);

    const Document mixed = document({{u"Plain "_s, plain},
                                     {u"bold"_s, bold},
                                     {u" "_s, plain},
                                     {u"bold underlined"_s, both},
                                     {u" under\r\n"_s, under},
                                     {bytes("\xC5\xE2\xA8 fgUnh"), hindi},
                                     {bytes("\xF8\r\n"), format(devlys, 16, true)},
                                     {u"after"_s, plain}});
    QTest::newRow("bold, underline and a Hindi font") << mixed << mixed;

    // Sizes come back in half-points, so 9.75 reads back as 10.
    QTest::newRow("sizes 16 and 9.75: RTF keeps half-points")
        << document({{u"big"_s, plain}, {u"small"_s, format(verdana, 9.75)}})
        << document({{u"big"_s, plain}, {u"small"_s, format(verdana, 10)}});

    // The reader joins neighbours of one format and drops empty runs, so in the next row "x" and
    // "y" join across the empty bold run.
    QTest::newRow("neighbours in one format merge")
        << document({{u"x"_s, bold}, {u"y"_s, bold}}) << document({{u"xy"_s, bold}});
    QTest::newRow("empty runs vanish")
        << document({{u"x"_s, plain}, {QString(), bold}, {u"y"_s, plain}}) << document({{u"xy"_s, plain}});

    // Braces, semicolon and backslash in a font name must survive the font table.
    const Document oddFont = document({{u"x"_s, format(u"Odd {Font}; Name\\ \u00e9"_s, 12)}, {u"y"_s, plain}});
    QTest::newRow("font name with markup characters") << oddFont << oddFont;

    // Cases the fuzz targets found.
    QTest::newRow("sizes within half a point are one run")
        << document({{u"a\r"_s, format(verdana, 9.75)}, {u"\nb"_s, format(verdana, 10)}})
        << document({{u"a\r\nb"_s, format(verdana, 10)}});
    const QChar hiHalf(char16_t(0xD83D));
    // Each lone half turns into "?" inside its own run, so the two formats stay apart.
    QTest::newRow("a lone half keeps its format")
        << document({{u"a"_s + hiHalf, plain}, {QString(hiHalf) + u'b', bold}})
        << document({{u"a?"_s, plain}, {u"?b"_s, bold}});
    QTest::newRow("empty document") << Document() << Document();
    // An empty text reads back as no runs at all, not as one empty run.
    QTest::newRow("empty value") << Document::fromPlainText(QString(), bold) << Document();
}

void TestRtf::formattingSurvivesWriteAndRead()
{
    QFETCH(Document, doc);
    QFETCH(Document, expected);
    bool ok = false;
    // The result is compared with an expected document rather than the input, since half-point
    // sizes and merging can change the runs.
    QCOMPARE(rtf::read(rtf::write(doc), &ok), expected);
    QVERIFY(ok);
}

// ------------------------------------------------------------------ reading

void TestRtf::readsDocumentsOfOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Document>("expected");

    // WordPad: \nouicompat, a \*\generator, \uc1, \pard with paragraph words, CR LF lines, a NUL at the end.
    QTest::newRow("WordPad") << crlf(R"rtf({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1033{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\fnil\fcharset2 Devlys 010;}}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\f0\fs22\lang9 Hello \b bold\b0  and \ul under\ulnone .\par
\f1\fs32\'c5\'e2\'a8 fgUnh\f0\fs22\par
}
)rtf") + QByteArray(1, '\0')
        << document({{u"Hello "_s, format(u"Calibri"_s, 11)},
                     {u"bold"_s, format(u"Calibri"_s, 11, true)},
                     {u" and "_s, format(u"Calibri"_s, 11)},
                     {u"under"_s, format(u"Calibri"_s, 11, false, true)},
                     {u".\r\n"_s, format(u"Calibri"_s, 11)},
                     {bytes("\xC5\xE2\xA8 fgUnh"), format(devlys, 16)},
                     {u"\r\n"_s, format(u"Calibri"_s, 11)}});

    // LibreOffice: colour and style tables, \*\generator, \info, a page style table, \pard\plain
    // per paragraph, associated fonts (\af), \ulc after \ul, \uN before every 8-bit character,
    // and the byte 0x81 as a private-use character.
    QTest::newRow("LibreOffice") << QByteArray(R"rtf({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f3\froman\fprq2\fcharset0 Liberation Serif{\*\falt Times New Roman};}{\f4\froman\fprq2\fcharset0 Verdana;}{\f5\froman\fprq2\fcharset0 Devlys 010;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}
{\stylesheet{\s0\snext0\rtlch\af8\afs24\alang1081 \ltrch\lang1033\langfe2052\hich\af3\loch\f3\fs24\lang1033 Normal;}
{\s15\sbasedon0\snext16\loch\f4\fs28 Heading;}
}{\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\info{\creatim\yr2024\mo3\dy1\hr9\min5}{\revtim\yr0\mo0\dy0\hr0\min0}}{\*\userprops}\deftab720
\hyphauto1\viewscale100
{\*\pgdsctbl
{\pgdsc0\pgdscuse451\pgwsxn12240\pghsxn15840\pgdscnxt0 Default Page Style;}}
\formshade\paperh15840\paperw12240\margl1440\margr1440\sectd\sbknone\pgndec
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\rtlch\af8\afs24\alang1081 \ltrch\lang1033\langfe2052\hich\af3\loch\f3\fs24\lang1033\ql\ltrpar{\hich\af4\loch\fs32\b\f4\loch
Bold}{\hich\af4\loch\fs32\ul\ulc0\b0\f4\loch
 under}{\hich\af4\loch\fs32\ulnone\ulc0\b0\f4\loch
 plain\tab \u8364\'80\u61825\'81\~x}
\par \pard\plain \s0\rtlch\af8\afs24\alang1081 \ltrch\lang1033\langfe2052\hich\af3\loch\f3\fs24\lang1033\ql\ltrpar{\hich\af5\loch\fs32\ulnone\ulc0\b0\f5\loch
\u197\'c5\u226\'e2 fgUnh}
\par })rtf")
        << document({{u"Bold"_s, format(verdana, 16, true)},
                     {u" under"_s, format(verdana, 16, false, true)},
                     {u" plain\t"_s + bytes("\x80\x81\xA0x"), format(verdana, 16)},
                     {u"\r\n"_s, format(u"Liberation Serif"_s, 12)},
                     {bytes("\xC5\xE2 fgUnh"), format(devlys, 16)},
                     {u"\r\n"_s, format(u"Liberation Serif"_s, 12)}});

    // Word: panose and \falt inside font entries, a style sheet, \info, revision tables,
    // \uN with \uc1 and \uc2 fallbacks, bookmarks, a hyperlink field, a picture and an
    // embedded object, and a symbol font character as U+F000 + byte.
    QTest::newRow("Word") << crlf(R"rtf({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff31507\deff0\stshfdbch31505\deflang1033{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}
{\f37\fbidi \fswiss\fcharset0\fprq2{\*\panose 020f0502020204030204}Calibri{\*\falt Arial};}{\f40\fnil\fcharset2\fprq2 Devlys 010;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}{\*\defchp \f37\fs22 }
{\stylesheet{\ql \li0\ri0\widctlpar\f37\fs22\lang1033 \snext0 \sqformat Normal;}{\*\cs10 \additive \ssemihidden Default Paragraph Font;}}
{\*\rsidtbl \rsid1192412}{\*\mmathPr\mmathFont34}{\info{\title Lesson one}{\author Teacher}{\creatim\yr2024\mo1\dy2\hr10\min4}}
{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\pard\plain \ltrpar\ql \f37\fs22\lang1033 {\rtlch\fcs1 \af31507 \ltrch\fcs0 \b Caf\u233\'e9}{\rtlch\fcs1 \af31507 \ltrch\fcs0  \u8364\'80 \u2325\'3f\uc2\u2325\'3f\'3f!}{\*\bkmkstart lesson}{\*\bkmkend lesson}
{\field{\*\fldinst {HYPERLINK "http://example.org/"}}{\fldrslt {\ul link}}}
{\pict\pngblip\picw10\pich10\picwgoal150\pichgoal150 89504e470d0a1a0a0000000d49484452}{\object\objemb{\*\objclass Paint.Picture}{\*\objdata 01050000020000000b000000}{\result {\pict\wmetafile8 010009000003}}}
{\f40\fs32 \u61605\'a5\'c5}\par }
)rtf")
        << document({{u"Caf\u00e9"_s, format(u"Calibri"_s, 11, true)},
                     {u" \u20ac \u0915\u0915!"_s, format(u"Calibri"_s, 11)},
                     {u"link"_s, format(u"Calibri"_s, 11, false, true)},
                     {bytes("\xA5\xC5"), format(devlys, 16)},
                     {u"\r\n"_s, format(u"Calibri"_s, 11)}});

    // Some writers list one font under two numbers; the runs are still one format.
    QTest::newRow("one font under two numbers")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Arial;}}\f0 a\f1 b})") << document({{u"ab"_s, format(u"Arial"_s, 12)}});

    // A rich-text box saving a settings value: \viewkind4, \pard, and a closing \par.
    QTest::newRow("rich-text box") << crlf(R"rtf({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 Verdana;}}
\viewkind4\uc1\pard\f0\fs20 Yes\par
}
)rtf") << document({{u"Yes\r\n"_s, format(verdana, 10)}});
}

void TestRtf::readsDocumentsOfOtherPrograms()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Document, expected);
    bool ok = false;
    // Each document here is complete, so ok must be true as well.
    QCOMPARE(rtf::read(rtf, &ok), expected);
    QVERIFY(ok);
}

void TestRtf::readsText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Breaks, tabs and the bytes of the file that are only layout.
    QTest::newRow("par, line and tab") << QByteArray(R"({\rtf1 a\line b\tab c\par d})") << u"a\r\nb\tc\r\nd"_s;
    // Raw CR and LF bytes in the file are layout only and give no text.
    QTest::newRow("line ends in the file are layout") << QByteArray("{\\rtf1 a\r\nb\nc\rd}") << u"abcd"_s;
    QTest::newRow("raw tab") << QByteArray("{\\rtf1 a\tb}") << u"a\tb"_s;
    // A backslash followed by a line end counts as \par.
    QTest::newRow("escaped line end is a paragraph") << QByteArray("{\\rtf1 a\\\r\nb}") << u"a\r\nb"_s;
    // Each \cell gives a tab and \row gives a break, so a table reads as tab-separated lines.
    QTest::newRow("table cells and rows") << QByteArray(R"({\rtf1 \trowd a\cell b\cell\row c})") << u"a\tb\t\r\nc"_s;
    // Anything after the closing brace of the outer group is ignored.
    QTest::newRow("text after the document") << QByteArray(R"({\rtf1 a}b)") << u"a"_s;

    // Where a control word ends.
    QTest::newRow("one delimiting blank") << QByteArray(R"({\rtf1 \b  two\b0 x})") << u" twox"_s;
    // Here the line end already ends \par, so both blanks after it are text.
    QTest::newRow("blanks after a par on its own line") << QByteArray("{\\rtf1 a\\par\r\n  b}") << u"a\r\n  b"_s;
    QTest::newRow("number ends at a letter") << QByteArray(R"({\rtf1 \fs20x})") << u"x"_s;
    // The minus ends \b because no digit follows it, and it stays in the text.
    QTest::newRow("minus without a digit is text") << QByteArray(R"({\rtf1 \b-x})") << u"-x"_s;
    // After "\fs20 " the delimiter is used up, so "5" is text, not part of the number.
    QTest::newRow("digits after a parameter") << QByteArray(R"({\rtf1 \fs20 5})") << u"5"_s;

    // Characters.
    QTest::newRow("escaped markup") << QByteArray(R"({\rtf1 \\\{\}})") << u"\\{}"_s;
    // Hex digits may be upper or lower case. \'81 keeps its byte as U+0081.
    QTest::newRow("hex in either case") << QByteArray(R"({\rtf1 \'E9\'e9\'41\'81})") << u"\u00e9\u00e9A\u0081"_s;
    QTest::newRow("raw 8-bit bytes") << QByteArray("{\\rtf1 \xC5\xE2}") << bytes("\xC5\xE2");
    QTest::newRow("typographic words")
        << QByteArray(R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
        << u"\u2014\u2013\u2022\u2018\u2019\u201c\u201d"_s;
    QTest::newRow("no-break space, hyphens") << QByteArray(R"({\rtf1 a\~b\_c\-d})") << u"a\u00a0b-cd"_s;

    // \uN and its fallback.
    QTest::newRow("unicode in the code page") << QByteArray(R"({\rtf1 \u233?\u8364?})") << u"\u00e9\u20ac"_s;
    QTest::newRow("unicode outside the code page") << QByteArray(R"({\rtf1 \u2325?x})") << u"\u0915x"_s;
    // −1254 + 65536 = 64282, which is U+FB1A.
    QTest::newRow("negative unicode outside") << QByteArray(R"({\rtf1 \u-1254?})") << u"\uFB1A"_s;
    // −3913 + 65536 = 61623, which is U+F0B7. That lies in the U+F000 block and so maps back to
    // byte 0xB7.
    QTest::newRow("symbol font character") << QByteArray(R"({\rtf1 \u-3913?})") << bytes("\xB7");
    // −10179 and −8704 wrap to 0xD83D and 0xDE00, a high and a low half that join into U+1F600.
    QTest::newRow("surrogate pair is one character") << QByteArray(R"({\rtf1 a\u-10179?\u-8704?b})")
                                                     << u"a\U0001F600b"_s;
    QTest::newRow("lone high surrogate") << QByteArray(R"({\rtf1 a\u-10179?b})") << u"a?b"_s;
    QTest::newRow("lone low surrogate") << QByteArray(R"({\rtf1 a\u-8704?b})") << u"a?b"_s;
    QTest::newRow("low before high") << QByteArray(R"({\rtf1 \u-8704?\u-10179?})") << u"??"_s;
    // The first high half has no low half after it and becomes "?". The second pairs with the low
    // half.
    QTest::newRow("two highs") << QByteArray(R"({\rtf1 \u-10179?\u-10179?\u-8704?})") << u"?\U0001F600"_s;
    // A break or a group boundary between the halves keeps them from pairing, so each becomes "?".
    QTest::newRow("a line break parts a pair") << QByteArray(R"({\rtf1 \u-10179?\par \u-8704?})") << u"?\r\n?"_s;
    QTest::newRow("a line break after a lone half") << QByteArray(R"({\rtf1 \u-10179?\par ?})") << u"?\r\n?"_s;
    QTest::newRow("a group parts a pair") << QByteArray(R"({\rtf1 {\u-10179?}\u-8704?})") << u"??"_s;
    // A pair inside the font table gives no text, so the document's only text is "x".
    QTest::newRow("a pair in a font name")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 A\u-10179?\u-8704?;}}\f0 x})") << u"x"_s;
    QTest::newRow("uc0 has no fallback") << QByteArray(R"({\rtf1 \uc0\u233 x})") << u"\u00e9x"_s;
    QTest::newRow("uc2 skips a hex and a symbol") << QByteArray(R"({\rtf1 \uc2\u233\'65\{x})") << u"\u00e9x"_s;
    QTest::newRow("a control word is one fallback") << QByteArray(R"({\rtf1 \u233\par x})") << u"\u00e9x"_s;
    QTest::newRow("fallback stops at a group") << QByteArray(R"({\rtf1 {\uc3\u233 a}bc})") << u"\u00e9bc"_s;
    QTest::newRow("fallback stops at a group start") << QByteArray(R"({\rtf1 \u233{x}y})") << u"\u00e9xy"_s;
    QTest::newRow("uc belongs to its group") << QByteArray(R"({\rtf1 {\uc2 x}\u233 ab})") << u"x\u00e9b"_s;

    // Destinations.
    QTest::newRow("star destinations") << QByteArray(R"({\rtf1 a{\*\generator Writer;}{\*\unknown {deep} text}b})")
                                       << u"ab"_s;
    // An unknown control word without \* keeps its group's text.
    QTest::newRow("unknown group keeps its text") << QByteArray(R"({\rtf1 a{\kwunknown b}c})") << u"abc"_s;
    QTest::newRow("known destinations")
        << QByteArray(R"({\rtf1 {\info{\title T}}{\colortbl;\red1;}{\stylesheet{\s0 Normal;}}{\header H}{\footer F})"
                      R"({\footnote N}{\pict 0102}{\object{\objdata 01}{\result R}}{\listtable{\list L}}x})")
        << u"x"_s;
    // \bin6 skips exactly six raw bytes, braces and backslashes among them, and the next brace
    // closes the picture.
    QTest::newRow("binary data with braces") << QByteArray("{\\rtf1 a{\\pict\\bin6 }{\\}\\x}b}") << u"ab"_s;
    // The field instruction is hidden. Only its result is text.
    QTest::newRow("field shows its result") << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "u"}{\fldrslt go}}})")
                                            << u"go"_s;
}

void TestRtf::readsText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    bool ok = false;
    QCOMPARE(rtf::plainText(rtf, &ok), expected);
    QVERIFY(ok);
}

void TestRtf::readsFormatSwitches_data()
{
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("b") << QByteArray(R"(\b)") << true << false;
    QTest::newRow("b1") << QByteArray(R"(\b1)") << true << false;
    QTest::newRow("b then b0") << QByteArray(R"(\b\b0)") << false << false;
    QTest::newRow("ul") << QByteArray(R"(\ul)") << false << true;
    QTest::newRow("ulw words") << QByteArray(R"(\ulw)") << false << true;
    QTest::newRow("uld dotted") << QByteArray(R"(\uld)") << false << true;
    QTest::newRow("uldb double") << QByteArray(R"(\uldb)") << false << true;
    QTest::newRow("ulwave") << QByteArray(R"(\ulwave)") << false << true;
    QTest::newRow("ulth thick") << QByteArray(R"(\ulth)") << false << true;
    QTest::newRow("ul then ul0") << QByteArray(R"(\ul\ul0)") << false << false;
    QTest::newRow("uldb then ulnone") << QByteArray(R"(\uldb\ulnone)") << false << false;
    QTest::newRow("ulc is only a colour") << QByteArray(R"(\ulc2)") << false << false;
    QTest::newRow("ulc keeps ul") << QByteArray(R"(\ul\ulc0)") << false << true;
    QTest::newRow("plain clears both") << QByteArray(R"(\b\ul\plain)") << false << false;
    // \plain resets the character format, while \pard resets only the paragraph.
    QTest::newRow("pard keeps both") << QByteArray(R"(\b\ul\pard)") << true << true;
    QTest::newRow("group ends a switch") << QByteArray(R"({\b\ul})") << false << false;
    // The unclosed group leaves x inside it, with the outer bold and its own underline.
    QTest::newRow("group inherits") << QByteArray(R"(\b{\ul)") << true << true;
    // Groups beyond the reader's depth limit are only counted; their switches must still end with them.
    QTest::newRow("switch inside groups nested too deep")
        << QByteArray(100000, '{') + R"(\b)" + QByteArray(100000, '}') << false << false;
}

void TestRtf::readsFormatSwitches()
{
    QFETCH(QByteArray, words);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    // The empty group ends the last word without a delimiting blank that could be text.
    const Document doc = rtf::read("{\\rtf1 " + words + "{}x}");
    QCOMPARE(doc.runs.size(), 1);
    QCOMPARE(doc.runs[0].text, u"x"_s);
    QCOMPARE(doc.runs[0].format.bold, bold);
    QCOMPARE(doc.runs[0].format.underline, underline);
}

void TestRtf::readsFontsAndSizes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("pointSize");

    const QByteArray twoFonts = R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fnil Devlys 010;}})";
    // With no font table the font is Verdana, and with no \fs the size is 12 points.
    QTest::newRow("no font table, no size") << QByteArray(R"({\rtf1 x})") << verdana << 12.0;
    QTest::newRow("default font") << twoFonts + "x}" << u"Arial"_s << 12.0;
    QTest::newRow("deff picks the default")
        << QByteArray(R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1 Tahoma;}}x})") << u"Tahoma"_s << 12.0;
    QTest::newRow("f picks an entry") << twoFonts + R"(\f1\fs19 x})" << devlys << 9.5;
    // A number missing from the table falls back to the \deff font.
    QTest::newRow("unknown font number") << twoFonts + R"(\f7 x})" << u"Arial"_s << 12.0;
    QTest::newRow("plain goes back to the default") << twoFonts + R"(\f1\fs40\plain x})" << u"Arial"_s << 12.0;
    // \fs0, like the negative \fs below, goes back to the default 12 points.
    QTest::newRow("size 0 means the default") << twoFonts + R"(\fs40\fs0 x})" << u"Arial"_s << 12.0;
    QTest::newRow("negative size") << twoFonts + R"(\fs-4 x})" << u"Arial"_s << 12.0;
    // \fs is held at 3276 half-points, so 99999 gives 1638 points.
    QTest::newRow("size beyond the largest") << twoFonts + R"(\fs99999 x})" << u"Arial"_s << 1638.0;
    // Entries can follow one another in the table without groups, separated only by semicolons.
    QTest::newRow("font table without groups")
        << QByteArray(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fnil Devlys 010;}\f1 x})") << devlys << 12.0;
    QTest::newRow("panose and alternative in the entry")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fswiss{\*\panose 020b0604020202020204}Arial{\*\falt Helvetica};}}\f0 x})")
        << u"Arial"_s << 12.0;
    // A closing brace also ends an entry that has no semicolon.
    QTest::newRow("entries without semicolons")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial}{\f1 Tahoma}}\f1 x})") << u"Tahoma"_s << 12.0;
    QTest::newRow("8-bit font name") << QByteArray(R"({\rtf1{\fonttbl{\f0 Caf\'e9 Sans;}}\f0 x})")
                                     << u"Caf\u00e9 Sans"_s << 12.0;
}

void TestRtf::readsFontsAndSizes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, font);
    QFETCH(double, pointSize);
    // Every row holds the single character x, so the whole document must be one run.
    const Document doc = rtf::read(rtf);
    QCOMPARE(doc, document({{u"x"_s, format(font, pointSize)}}));
}

// ------------------------------------------------------------------ bad input

void TestRtf::survivesBrokenDocuments_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    // ok is false when the bytes do not start with "{\rtf" or the outer group never closes. Any
    // text read before the end still comes back.
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("plain text") << QByteArray("hello {\\rtf1 x}") << false << QString();
    QTest::newRow("leading blank") << QByteArray(" {\\rtf1 x}") << false << QString();
    QTest::newRow("just the start") << QByteArray("{\\rtf") << false << QString();
    QTest::newRow("unclosed groups") << QByteArray(R"({\rtf1 abc{\b def)") << false << u"abcdef"_s;
    QTest::newRow("inner group closed, document not") << QByteArray(R"({\rtf1 abc{\b def})") << false << u"abcdef"_s;
    QTest::newRow("cut in a settings value")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\r\n\\uc1\\pard\\f0\\fs20 tav")
        << false << u"tav"_s;
    // Extra closing braces after the document are ignored, and the read is still ok.
    QTest::newRow("extra closing braces") << QByteArray(R"({\rtf1 abc}}} def)") << true << u"abc"_s;
    QTest::newRow("truncated hex") << QByteArray(R"({\rtf1 ab\'4)") << false << u"ab"_s;
    // The bad digit drops the escape, and "x" is read as text.
    QTest::newRow("bad hex digit") << QByteArray(R"({\rtf1 ab\'4x})") << true << u"abx"_s;
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 ab\\") << false << u"ab"_s;
    QTest::newRow("control word at the end") << QByteArray(R"({\rtf1 ab\par)") << false << u"ab\r\n"_s;
    QTest::newRow("unicode at the end") << QByteArray(R"({\rtf1 a\u233)") << false << u"a\u00e9"_s;
    // A \bin count past the end of the file drops the rest and fails the read.
    QTest::newRow("bin longer than the file") << QByteArray(R"({\rtf1 ab\bin99999 xyz})") << false << u"ab"_s;
    // A negative \bin count skips nothing.
    QTest::newRow("negative bin") << QByteArray(R"({\rtf1 a\bin-5 b})") << true << u"ab"_s;
    // Numbers far beyond any range are held within bounds, and the read still succeeds.
    QTest::newRow("huge numbers") << QByteArray(R"({\rtf1 \fs99999999999999999999 a\u99999999999999?b\uc99999999999 })")
                                  << true << u"a?b"_s;
    // \* marks a destination only at the start of a group. After text it is ignored.
    QTest::newRow("star after text is no destination") << QByteArray(R"({\rtf1 a\*b})") << true << u"ab"_s;
    // NUL and other control bytes in the text are dropped.
    QTest::newRow("NUL and control bytes") << "{\\rtf1 a\0b\x01\x1f" "c}"_ba << true << u"abc"_s;
    QTest::newRow("unterminated font table") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial)") << false << QString();
    // A control word that never ends fails the read and gives no text.
    QTest::newRow("endless control word") << "{\\rtf1 \\" + QByteArray(100000, 'a') << false << QString();

    const int deep = 100000;
    // x inside 100000 groups and y after them are both text. Every brace is matched, so the read
    // is ok.
    QTest::newRow("nesting deeper than any document")
        << "{\\rtf1 " + QByteArray(deep, '{') + "x" + QByteArray(deep, '}') + "y}" << true << u"xy"_s;
}

void TestRtf::survivesBrokenDocuments()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // readOk starts as the opposite of the expected value, so the comparison proves read() sets
    // the flag instead of leaving it.
    bool readOk = !ok;
    const Document doc = rtf::read(rtf, &readOk);
    QCOMPARE(readOk, ok);
    QCOMPARE(doc.plainText(), text);
    // Even a failed read must hand out well-shaped runs.
    const QString problem = runShapeProblem(doc);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRtf::survivesGarbage_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("binary");
    // Each of 12 seeds gives one token stream and one byte stream. A seeded generator repeats the
    // same input every time the test runs.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        QTest::addRow("RTF tokens, seed %u", seed) << seed << false;
        QTest::addRow("random bytes, seed %u", seed) << seed << true;
    }
}

void TestRtf::survivesGarbage()
{
    QFETCH(quint32, seed);
    QFETCH(bool, binary);
    // Pieces of RTF in random order reach the corners of the reader that
    // random bytes rarely do: fallbacks, \bin counts, font tables, groups.
    static const char *const pieces[] = {
        "{", "}", "{", "}", "\\", "\\'", "\\'4", "\\'e9", "\\u", "\\u-", "\\uc", "\\bin", "\\par", "\\b",
        "\\ul", "\\ulnone", "\\f", "\\fs", "\\*", "\\fonttbl", "\\pict", "\\plain", "\\deff", "\\tab",
        "0", "7", "12", "-", " ", "a", "Z", "\xe9", "\x81", "\r\n", ";", "\t", "\\{", "\\\\",
    };
    QRandomGenerator random(seed);
    // The valid header gets the reader past its start check and into the random part.
    QByteArray rtf = "{\\rtf1 ";
    if (binary) {
        // 200000 random bytes, against 50000 tokens in the other branch.
        for (int i = 0; i < 200000; ++i)
            rtf += char(random.bounded(256));
    } else {
        for (int i = 0; i < 50000; ++i)
            rtf += pieces[random.bounded(int(std::size(pieces)))];
    }

    bool ok = false;
    // Whether such a stream closes its groups is chance; only its shape counts.
    const Document doc = rtf::read(rtf, &ok);
    const QString problem = runShapeProblem(doc);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRtf::readsHugeDocuments_data()
{
    // Each document is head + unit repeated to 50 MB + tail; it must read as
    // unitText repeated, then endText.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("endText");

    const QByteArray head = R"({\rtf1\ansi{\fonttbl{\f0 Verdana;}}\f0\fs20 )";
    // Each row's unit must read as unitText. The picture, unknown-word and brace rows give nothing
    // per unit, only their end text.
    QTest::newRow("text with escapes") << head << QByteArray("Lesson \\'c5\\'e2 \\{x\\}\\tab\\par\r\n")
                                       << QByteArray("}") << bytes("Lesson \xC5\xE2 {x}\t\r\n") << QString();
    QTest::newRow("format switches") << head << "{\\b " + QByteArray(200, 'x') + "}" + QByteArray(200, 'y')
                                     << QByteArray("}") << QString(200, u'x') + QString(200, u'y') << QString();
    QTest::newRow("unicode with fallbacks") << head << QByteArray(R"(\u2325\'3f\u233?)") << QByteArray("}")
                                            << u"\u0915\u00e9"_s << QString();
    // The hex of a picture is dropped, leaving only "a" and "b" around it.
    QTest::newRow("picture data") << QByteArray(R"({\rtf1 a{\pict\pngblip )") << QByteArray("89504e470d0a1a0a")
                                  << QByteArray("}b}") << QString() << u"ab"_s;
    QTest::newRow("unknown control words") << QByteArray(R"({\rtf1 )") << QByteArray(R"(\kwunknown12 )")
                                           << QByteArray("z}") << QString() << u"z"_s;
    // 52428800 unclosed groups with no tail, so only the "x" before them is text.
    QTest::newRow("open braces") << QByteArray(R"({\rtf1 x)") << QByteArray("{") << QByteArray()
                                 << QString() << u"x"_s;
}

void TestRtf::readsHugeDocuments()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, tail);
    QFETCH(QString, unitText);
    QFETCH(QString, endText);

    // Integer division: the 16-byte picture unit repeats 52428800 / 16 = 3276800 times.
    const qsizetype units = 50 * 1024 * 1024 / unit.size();
    const Document doc = rtf::read(head + unit.repeated(units) + tail);
    const QString text = doc.plainText();
    // Sizes are compared first, so a mismatch reports numbers rather than text.
    QCOMPARE(text.size(), unitText.size() * units + endText.size());
    QVERIFY(text == unitText.repeated(units) + endText); // QCOMPARE would print 50 MB
    const QString problem = runShapeProblem(doc);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Records line their figures up after tabs: the default tab stop must reach
// the file and come back from it, whoever wrote the document.
void TestRtf::keepsTheDefaultTab_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("twips");
    // A missing, zero or negative \deftab gives 720 twips.
    QTest::newRow("not given: RTF's half inch") << QByteArray(R"({\rtf1 a\tab b})") << 720;
    QTest::newRow("LibreOffice's") << QByteArray(R"({\rtf1\deftab709 a\tab b})") << 709;
    QTest::newRow("an inch") << QByteArray(R"({\rtf1\deftab1440 a})") << 1440;
    QTest::newRow("zero is no distance") << QByteArray(R"({\rtf1\deftab0 a})") << 720;
    QTest::newRow("negative") << QByteArray(R"({\rtf1\deftab-5 a})") << 720;
    // 999999 is held at 31680 twips.
    QTest::newRow("absurdly wide") << QByteArray(R"({\rtf1\deftab999999 a})") << 31680;
}

void TestRtf::keepsTheDefaultTab()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, twips);
    const Document doc = rtf::read(rtf);
    QCOMPARE(doc.defaultTabTwips, twips);
    const QByteArray written = rtf::write(doc);
    // The writer puts \deftab right before the font table's brace, carrying whatever value was
    // read.
    QVERIFY(written.contains("\\deftab" + QByteArray::number(twips) + '{'));
    // Reading the written bytes again gives the same value, so the tab survives a full round.
    QCOMPARE(rtf::read(written).defaultTabTwips, twips);
}

QTEST_GUILESS_MAIN(TestRtf)
#include "tst_rtf.moc"
