/*
 * Tests the cp1252 helpers that map each of the 256 bytes to one QChar and back: toChar and toByte
 * work on single characters, decode and encode on whole strings, and canEncode tells whether a
 * string fits the code page. Some rows cover every byte, some cover named characters of the code
 * page, and some cover characters that have no byte. The unassigned bytes 0x81, 0x8D, 0x8F, 0x90
 * and 0x9D decode to the C1 control of the same value. The other C1 controls have no byte: they
 * encode as '?' and clear the ok flag.
 */
#include "text/Cp1252.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kw;

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips_data();
    void everyByteRoundTrips();
    void bytesMapToTheirCharacters_data();
    void bytesMapToTheirCharacters();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
    void wholeCodePageDecodesToDistinctCharacters();
    void encodeReplacesOnlyWhatItCannotKeep();
    void canEncode_data();
    void canEncode();
};

// One row for each byte value, 0 to 255, named by its hex value.
void TestCp1252::everyByteRoundTrips_data()
{
    QTest::addColumn<int>("byte");
    for (int b = 0; b < 256; ++b)
        QTest::addRow("0x%02x", b) << b;
}

void TestCp1252::everyByteRoundTrips()
{
    QFETCH(int, byte);
    const QChar ch = cp1252::toChar(static_cast<unsigned char>(byte));
    bool ok = false;
    // ok starts false, so the check proves that toByte sets it on success.
    QCOMPARE(int(cp1252::toByte(ch, &ok)), byte);
    QVERIFY(ok);

    // The string functions must agree with the single-character ones.
    const QByteArray single(1, char(byte));
    // A one-byte array must decode to exactly the character that toChar gives, and encode back to
    // that byte.
    QCOMPARE(cp1252::decode(single), QString(ch));
    QCOMPARE(cp1252::encode(QString(ch)), single);
}

void TestCp1252::bytesMapToTheirCharacters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("ASCII letter") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro sign") << 0x80 << 0x20AC;
    // An unassigned byte keeps its own value as its code point, so every byte decodes to some
    // character.
    QTest::newRow("unassigned 0x81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("florin") << 0x83 << 0x0192;
    QTest::newRow("circumflex") << 0x88 << 0x02C6;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("unassigned 0x8D") << 0x8D << 0x008D;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("unassigned 0x8F") << 0x8F << 0x008F;
    QTest::newRow("unassigned 0x90") << 0x90 << 0x0090;
    QTest::newRow("left single quote") << 0x91 << 0x2018;
    QTest::newRow("bullet") << 0x95 << 0x2022;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("small tilde") << 0x98 << 0x02DC;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("unassigned 0x9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestCp1252::bytesMapToTheirCharacters()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(cp1252::toChar(static_cast<unsigned char>(byte)).unicode()), unicode);
    // The reverse direction is called without an ok pointer, which toByte must accept.
    QCOMPARE(int(cp1252::toByte(QChar(char16_t(unicode)))), byte);
}

void TestCp1252::charactersOutsideTheCodePage_data()
{
    QTest::addColumn<int>("unicode");
    // C1 controls whose bytes belong to typographic characters in this code page.
    QTest::newRow("U+0080") << 0x0080;
    QTest::newRow("U+0099") << 0x0099;
    QTest::newRow("U+009F") << 0x009F;
    QTest::newRow("first beyond Latin-1") << 0x0100;
    QTest::newRow("Devanagari KA") << 0x0915;
    QTest::newRow("next to the euro sign") << 0x20AD;
    QTest::newRow("next to the trade mark") << 0x2123;
    QTest::newRow("lone surrogate") << 0xD800;
    QTest::newRow("replacement character") << 0xFFFD;
}

void TestCp1252::charactersOutsideTheCodePage()
{
    QFETCH(int, unicode);
    const QChar ch{char16_t(unicode)};
    bool ok = true; // must be cleared, not merely left alone
    // '?' is the byte that stands for any character without a byte.
    QCOMPARE(cp1252::toByte(ch, &ok), static_cast<unsigned char>('?'));
    QVERIFY(!ok);
    QVERIFY(!cp1252::canEncode(QString(ch)));
    // Replacement happens in place: the characters around it are kept, and the length stays the
    // same.
    QCOMPARE(cp1252::encode(u"a"_s + ch + u"b"_s), QByteArray("a?b"));
}

void TestCp1252::wholeCodePageDecodesToDistinctCharacters()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = cp1252::decode(all);
    // One character for each byte: nothing is dropped or widened.
    QCOMPARE(text.size(), all.size());
    // Two bytes sharing a character would make encode lose one of them.
    const QSet<QChar> distinct(text.begin(), text.end());
    // 256 distinct characters make decode one-to-one, so encode(decode(x)) gives back x for every
    // byte string.
    QCOMPARE(distinct.size(), 256);
    QCOMPARE(cp1252::encode(text), all);
    QVERIFY(cp1252::canEncode(text));
}

void TestCp1252::encodeReplacesOnlyWhatItCannotKeep()
{
    // Legacy Hindi font codes between Unicode text that has no byte.
    const QString text = cp1252::decode("\xC5\xE2\xA8 ") + QChar(0x0915) + cp1252::decode("\x81\x9D");
    // Only the Devanagari KA becomes '?'; 0x81 and 0x9D survive because they decode to code points
    // that toByte maps back.
    QCOMPARE(cp1252::encode(text), QByteArray("\xC5\xE2\xA8 ?\x81\x9D"));
    // Empty views give empty results, not null errors.
    QCOMPARE(cp1252::decode(QByteArrayView()), QString());
    QCOMPARE(cp1252::encode(QStringView()), QByteArray());
}

void TestCp1252::canEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // An empty string counts as encodable.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("ASCII") << u"Tavik Keywright"_s << true;
    QTest::newRow("typographic characters") << u"\u20AC \u2122 \u201Cq\u201D \u0160"_s << true;
    QTest::newRow("unassigned bytes") << u"\u0081\u008D\u008F\u0090\u009D"_s << true;
    QTest::newRow("Devanagari at the end") << u"ok \u0915"_s << false;
    // U+0080 has no byte because 0x80 holds the euro sign, although U+0081 has one.
    QTest::newRow("C1 control without a byte") << u"\u0080"_s << false;
}

void TestCp1252::canEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(cp1252::canEncode(text), expected);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
