#include "text/Cp1252.h"
#include "hindi/HindiText.h"
#include "hindi/LegacyCodes.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace kw;

namespace {

// Legacy text written as its bytes (hex escapes for the Alt codes).
QString legacyText(const char *bytes)
{
    return cp1252::decode(QByteArrayView(bytes));
}

QString nfc(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// The nukta letters as the single characters U+0958-U+095F, which NFC never
// produces (they are composition exclusions) but text from elsewhere may hold.
QString precomposedNukta(const QString &text)
{
    static const QChar bases[] = {u'क', u'ख', u'ग', u'ज', u'ड', u'ढ', u'फ', u'य'};
    QString out = text.normalized(QString::NormalizationForm_D);
    for (int k = 0; k < 8; ++k)
        out.replace(QString(bases[k]) + QChar(0x093C), QString(QChar(0x0958 + k)));
    return out;
}

// Shows legacy text as its bytes, for failure messages.
QByteArray bytesOf(const QString &legacy)
{
    QByteArray shown;
    for (const char b : cp1252::encode(legacy)) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x20 && u < 0x7F)
            shown += b;
        else
            shown += "\\x" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return shown;
}

// The codes the font draws nothing for (unused), and the three whose glyph
// nobody has identified, from the table of the codes; DEL is a control.
bool withoutGlyph(int byte)
{
    return byte != 0x7F && !legacy::hasGlyph(uchar(byte));
}

} // namespace

class TestHindiText : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void otherNormalisationsSpellTheSame_data();
    void otherNormalisationsSpellTheSame();
    void alternativeSpellingsReadTheSame_data();
    void alternativeSpellingsReadTheSame();
    void sentenceWithPunctuationAndDigits();
    void joinersKeepThePicture_data();
    void joinersKeepThePicture();
    void canonicalSpellingIsStable_data();
    void canonicalSpellingIsStable();
    void spellingReadsAsItsPicture_data();
    void spellingReadsAsItsPicture();
    void everyGlyphHasASpelling_data();
    void everyGlyphHasASpelling();
    void codesWithoutGlyphReadAsReplacement_data();
    void codesWithoutGlyphReadAsReplacement();
    void controlCharactersPassThrough();
    void charactersWithoutSpelling_data();
    void charactersWithoutSpelling();
    void punctuationIsSpelled_data();
    void punctuationIsSpelled();
    void lessonsRoundTrip_data();
    void lessonsRoundTrip();
};

// Hard words with their canonical legacy spelling; both directions, which
// together are the round trips.
void TestHindiText::words_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("legacy");
    const auto row = [](const char *name, const QString &unicode, const char *legacy) {
        QTest::newRow(name) << unicode << legacyText(legacy);
    };
    // The short i goes before the whole cluster, half forms included.
    row("sthiti", u"स्थिति"_s, "fLFkfr");
    row("vidyalay", u"विद्यालय"_s, "fo|ky;");
    row("kshatriya", u"क्षत्रिय"_s, "{kf=;");
    row("kritrim", u"कृत्रिम"_s, "d`f=e");
    // The reph after its syllable: after the vowel sign, before the anusvara.
    row("karya", u"कार्य"_s, "dk;Z");
    row("karyon", u"कार्यों"_s, "dk;ksZa");
    row("nirnay", u"निर्णय"_s, "fu.kZ;");
    row("kirti", u"कीर्ति"_s, "dhfrZ");
    row("nirmit", u"निर्मित"_s, "fufeZr");
    row("party", u"पार्टी"_s, "ikVhZ");
    row("sarvashreshth", u"सर्वश्रेष्ठ"_s, "loZJs\"B");
    row("paryavaran", u"पर्यावरण"_s, "i;kZoj.k");
    row("arthvyavastha", u"अर्थव्यवस्था"_s, "vFkZO;oLFkk");
    // Nukta after the letter, also in a half form.
    row("zindagi", u"ज़िंदगी"_s, "ft+anxh");
    row("angrezi", u"अंग्रेज़ी"_s, "vaxzst+h");
    row("padhai", u"पढ़ाई"_s, "i<+kbZ");
    row("football", u"फ़ुटबॉल"_s, "Q+qVckWy");
    row("zyada", u"ज़्यादा"_s, "T+;knk");
    // A nukta letter keeps its rakar, typed after the nukta.
    row("fransisi", u"फ़्रांसीसी"_s, "Q+zkalhlh");
    row("qra under the half KA", u"क़्र"_s, "D+z");
    row("khra", u"ख़्र"_s, "[k+z");
    row("rra with the caret rakar", u"ड़्र"_s, "M+\xAA");
    // Rakar: under the full letter, under क's and ह's half forms, caret-shaped
    // under the footed letters.
    row("shringar", u"श्रृंगार"_s, "J`axkj");
    row("gram", u"ग्राम"_s, "xzke");
    row("pradhanmantri", u"प्रधानमंत्री"_s, "iz/kkuea=h");
    row("kram", u"क्रम"_s, "Dze");
    row("hras", u"ह्रास"_s, "\xBAzkl");
    row("rashtriya", u"राष्ट्रीय"_s, "jk\"V\xAAh;");
    row("train", u"ट्रेन"_s, "V\xAAsu");
    row("indra", u"इन्द्र"_s, "bUnz");
    row("stri", u"स्त्री"_s, "L=h");
    // Conjunct glyphs: ordinary keys where they exist, Alt codes otherwise.
    row("gyan", u"ज्ञान"_s, "Kku");
    row("shri", u"श्री"_s, "Jh");
    row("buddhi", u"बुद्धि"_s, "cqf)");
    row("vidvan", u"विद्वान"_s, "fo}ku");
    row("lakshmi", u"लक्ष्मी"_s, "y{eh");
    row("patti", u"पट्टी"_s, "i\xEAh");
    row("buddha", u"बुड्ढा"_s, "cq\xEFk");
    row("kabaddi", u"कबड्डी"_s, "dc\xECh");
    row("padma", u"पद्म"_s, "i\xF9");
    row("brahman", u"ब्राह्मण"_s, "czk\xE3.k");
    row("chihn", u"चिह्न"_s, "fp\xE0");
    row("natya", u"नाट्य"_s, "ukV\xEE");
    row("doctor", u"डॉक्टर"_s, "MkWDVj");
    row("vyakti", u"व्यक्ति"_s, "O;fDr");
    row("tattva", u"तत्त्व"_s, "rRRo");
    row("ujjval", u"उज्ज्वल"_s, "mTToy");
    // Without a half form and without a glyph for the pair: a visible halant.
    row("udbhav", u"उद्भव"_s, "mn~Hko");
    row("vangmay", u"वाङ्मय"_s, "ok\xB3~e;");
    row("jagat", u"जगत्"_s, "txr~");
    // Ligatures of a letter and its vowel sign.
    row("rupaye", u"रुपये"_s, "#i;s");
    row("roop", u"रूप"_s, ":i");
    row("hriday", u"हृदय"_s, "g`n;");
    row("adrishya", u"अदृश्य"_s, "vn`';");
    row("singh", u"सिंह"_s, "flag");
    row("hindi", u"हिंदी"_s, "fganh");
    // Independent vowels, some of several codes.
    row("aoge", u"आओगे"_s, "vkvksxs");
    row("aisa", u"ऐसा"_s, ",slk");
    row("aurat", u"औरत"_s, "vkSjr");
    row("oont", u"ऊंट"_s, "\xC5" "aV");
    row("indhan", u"ईंधन"_s, "bZa/ku");
    row("kai", u"कई"_s, "dbZ");
    row("oxygen", u"ऑक्सीजन"_s, "vkWDlhtu");
    row("rishi", u"ऋषि"_s, "_f\"k");
    row("andhera", u"अँधेरा"_s, "v\xA1/ksjk");
    // Visarga, avagraha, abbreviation sign, Devanagari digits.
    row("duhkh", u"दुःख"_s, "nq%[k");
    row("avagraha", u"शिवोऽहम्"_s, "f'koks\xB7ge~");
    row("abbreviation", u"डॉ॰"_s, "MkW\xF1");
    row("digits", u"१९४७ ०"_s, "\x83\x8B\x86\x89 \xE5");
}

void TestHindiText::words()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    QCOMPARE(legacy::toUnicode(legacy), nfc(unicode));
    bool ok = false;
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode, &ok)), bytesOf(legacy));
    QVERIFY(ok);
}

void TestHindiText::otherNormalisationsSpellTheSame_data()
{
    words_data();
}

// Decomposed input and the precomposed nukta letters spell as NFC does, and
// read back in NFC.
void TestHindiText::otherNormalisationsSpellTheSame()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    for (const QString &form : {unicode.normalized(QString::NormalizationForm_D), precomposedNukta(unicode)}) {
        bool ok = false;
        const QString spelled = legacy::fromUnicode(form, &ok);
        QCOMPARE(bytesOf(spelled), bytesOf(legacy));
        QVERIFY(ok);
        QCOMPARE(legacy::toUnicode(spelled), nfc(unicode));
    }
}

// Codes that draw the same picture as the canonical spelling read to the same
// Unicode, which is spelled canonically again.
void TestHindiText::alternativeSpellingsReadTheSame_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("canonical");
    const auto row = [](const char *name, const char *variant, const char *canonical) {
        QTest::newRow(name) << legacyText(variant) << legacyText(canonical);
    };
    row("kra Alt code", "\xD8" "e", "Dze");
    row("pra 0xE7", "\xE7" "dk'k", "izdk'k");
    row("pra 0xC1", "\xC1" "dk'k", "izdk'k");
    row("pra half form + rakar", "Izdk'k", "izdk'k");
    row("o sign 0xA8", "d\xA8", "dks");
    row("o sign 0xAE", "d\xAE", "dks");
    row("au sign", "d\xA9u", "dkSu");
    row("candra o sign", "d\x82y", "dkWy");
    row("candra O after a", "v\x82", "vkW");
    row("O as a + o sign", "v\xA8", "vks");
    row("e sign shifted left", "d\xA2", "ds");
    row("II one glyph", "\xC3", "bZ");
    row("GHA full", "\xC4j", "?kj");
    row("BHA 0xD2", "\xD2kjr", "Hkkjr");
    row("BHA 0x90", "\x90kjr", "Hkkjr");
    row("half SHA 0x93", "fo\x93o", "fo'o");
    row("half SHA 0x94", "fo\x94o", "fo'o");
    row("SHA traditional", "\xDCkj", "'kj");
    row("half SSA 0x91", "d\x91V", "d\"V");
    row("half SSA 0x92", "d\x92V", "d\"V");
    row("half DHA 0xCB", "\xCB;ku", "/;ku");
    row("half DHA 0xE8", "\xE8;ku", "/;ku");
    row("half JHA 0xF7", "\xF7;", "\xD6;");
    row("NYA 0xB4", "\xB4", "\xA5");
    row("KA half + aa", "Dk", "d");
    row("VA half + aa", "Ok", "o");
    row("BA half + aa", "Ck", "c");
    row("PA half + aa", "Ik", "i");
    row("reph + anusvara", "/ke\xB1", "/keZa");
    row("II + reph + anusvara", "b\xB1", "bZa");
    row("anusvara before reph", "dk;ksaZ", "dk;ksZa");
    row("reph with ii sign", "ikV\xCA", "ikVhZ");
    row("reph with ai and anusvara 0xF5", "d\xF5", "dSZa");
    row("reph with ai and anusvara 0x9B", "d\x9B", "dSZa");
    row("short i with anusvara", "\xC7gnh", "fganh");
    row("short i with reph", "fu\xC6" "er", "fufeZr");
    row("short i with reph and anusvara", "\xC9" "d", "fdZa");
    row("kri 0xD1", "\xD1" "f\"k", "d`f\"k");
    row("kri 0x97", "\x97" "f\"k", "d`f\"k");
    row("dri", "\x96" "f\"V", "n`f\"V");
    row("hri", "\xE2n;", "g`n;");
    row("kta", "Hk\xE4", "HkDr");
    row("kka", "i\xF4k", "iDdk");
    row("nna", "i\xE9k", "iUuk");
    row("half nna + aa", "i\x99k", "iUu");
    row("half tta 0x9F + aa", "i\x9Fk", "iRr");
    row("half tta 0xD9 + aa", "i\xD9k", "iRr");
    row("half tra + aa", "\xAB" "k", "=");
    row("stra", "\xF3h", "L=h");
    row("dra", "pa\xE6", "panz");
    row("phra", "\xDDkal", "Qzkal");
    row("khra", "\xA3", "[kz");
    row("post-base ya 0xD3", "ukV\xD3", "ukV\xEE");
    row("dda 0xCF", "dc\xCFh", "dc\xECh");
    row("tta 0xCD", "i\xCDh", "i\xEAh");
    row("ttha 0xCE", "\xCE", "\xEB");
    row("dda 0xCC", "\xCC", "\xED");
    row("ddha 0xD4", "cq\xD4k", "cq\xEFk");
    row("dga 0x98", "\x98", "\xF6");
    row("zero 0x8C", "\x8C", "\xE5");
    row("brace 0xF8", "\xF8", "\xBF");
}

void TestHindiText::alternativeSpellingsReadTheSame()
{
    QFETCH(QString, variant);
    QFETCH(QString, canonical);
    const QString read = legacy::toUnicode(variant);
    QCOMPARE(read, legacy::toUnicode(canonical));
    QCOMPARE(bytesOf(legacy::fromUnicode(read)), bytesOf(canonical));
}

void TestHindiText::sentenceWithPunctuationAndDigits()
{
    const QString unicode = u"भारत 15 अगस्त 1947 को आज़ाद हुआ। क्या तुम आओगे? हाँ, कल (शायद) ‘सुबह’ 9.30 पर! "
                            "2+2=4; 10-3 और 8/2; “ठीक”\u00A0है • ÷ {}"_s;
    const QString legacy = legacyText("Hkkjr 15 vxLr 1947 dks vkt+kn gqvkA D;k rqe vkvksxs\\ gk\xA1] dy \xBC'kk;n\xBD "
                                      "^lqcg* 9-30 ij! 2$2\xBE" "4( 10&3 vkSj 8@2( \xDF" "Bhd\xDE\xA0gS \xDB \xBB \xBF\xC0");
    bool ok = false;
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode, &ok)), bytesOf(legacy));
    QVERIFY(ok);
    QCOMPARE(legacy::toUnicode(legacy), nfc(unicode));
}

// Zero width joiners carry what the letters alone cannot: a half form that
// stands alone, and a typed halant between letters that would otherwise join.
void TestHindiText::joinersKeepThePicture_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("legacy");
    QTest::newRow("half form alone") << u"क्\u200D"_s << legacyText("D");
    QTest::newRow("half form before a space") << u"स्\u200D क"_s << legacyText("L d");
    QTest::newRow("half form with nukta alone") << u"ज़्\u200D"_s << legacyText("T+");
    QTest::newRow("halant kept before a consonant") << u"त्\u200Cक"_s << legacyText("r~d");
    QTest::newRow("halant kept before ra") << u"क्\u200Cर"_s << legacyText("d~j");
    QTest::newRow("halant kept after ra") << u"र्\u200Cय"_s << legacyText("j~;");
    QTest::newRow("halant kept under a footed letter before ya") << u"ट्\u200Cय"_s << legacyText("V~;");
    QTest::newRow("halant kept after a conjunct glyph") << u"द्ध्\u200Cर"_s << legacyText(")~j");
    QTest::newRow("rakar under a conjunct glyph") << u"द्ध्र"_s << legacyText(")z");
    // After a letter with rakar the font has no half form: the halant is the
    // only spelling and needs no joiner.
    QTest::newRow("halant after a rakar") << u"ड्र्य"_s << legacyText("M\xAA~;");
    QTest::newRow("halant without a half form") << u"ङ्क"_s << legacyText("\xB3~d");
}

void TestHindiText::joinersKeepThePicture()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    QCOMPARE(legacy::toUnicode(legacy), nfc(unicode));
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode)), bytesOf(legacy));
}

// Legacy text that is no ordinary spelling (most of it found by fuzzing) reads
// as the picture it draws; its canonical spelling reads as the same Unicode
// and is spelled the same again.
void TestHindiText::canonicalSpellingIsStable_data()
{
    QTest::addColumn<QString>("legacy");
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("canonical");
    const auto row = [](const char *name, const char *legacy, const QString &unicode, const char *canonical) {
        QTest::newRow(name) << legacyText(legacy) << unicode << legacyText(canonical);
    };
    // The one-glyph o, au and candra o signs begin with the aa stroke, which
    // completes a half form before it, as k does: U¨ draws what Uks draws.
    row("half form before the o sign", "fgU\xA8", u"हिने"_s, "fgus");
    row("half form before the au sign", "D\xA9", u"कै"_s, "dS");
    row("half form before the candra o sign", "D\x82", u"कॅ"_s, "dW");
    // A rakar with no letter above it keeps its own stroke, spelled z.
    row("rakar after a digit", "V\xAA\x8A\xAA\xAA", u"ट्र८्र्र"_s, "V\xAA\x8Azz");
    row("rakar after a quote mark", "^z", u"‘्र"_s, "^z");
    // रू holds its vowel sign: a short i with it is typed before it.
    row("reph and short i with ruu", "\xC6:r", u"र्रूित"_s, "f:Zr");
    row("reph and short i among ruu", "nh::\xC6::", u"दीरूरूर्रूिरू"_s, "nh::f:Z:");
    row("short i before a cluster ending in ruu", "fR::", u"त्रूिरू"_s, "fR::");
    row("short i before the kri glyph", "f\x97" "d", u"कृिक"_s, "f\xD1" "d");
    // A short i typed after a lone half form starts a cluster of its own.
    row("short i between half forms", "'fR", u"श्\u200Dत्\u200Dि"_s, "'fR");
    row("short i after a half form", "'fr", u"श्\u200Dति"_s, "'fr");
    row("short i between a half form and the o sign", "Uf\xA8", u"न्\u200Dिो"_s, "Ufks");
    row("short i after a halant", "\xC6\xC6", u"र्िर्ि"_s, "fj~fj~");
    // A nukta typed after a conjunct glyph or a rakar is the dot of its letter.
    row("nukta under a conjunct glyph", ")+", u"द्ध़"_s, ")+");
    row("nukta after a rakar", "xz+", u"ग़्र"_s, "x+z");
    row("nukta after a rakar conjunct glyph", "\xE6+", u"द़्र"_s, "n+z");
    // A conjunct glyph without a half form cannot end in one: its letters' half forms can.
    row("half forms of a conjunct alone", "\xBA" "E", u"ह्म्\u200D"_s, "\xBA" "E");
    // A short i that no letter follows belongs to the syllable before it, or
    // carries its reph on its hook when there is none.
    row("reph on a lone short i", "fZ", u"र्ि"_s, "fj~");
    row("short i and reph after the letter", "d\xC6", u"र्कि"_s, "fdZ");
    row("reph typed on a short i", "fZd", u"र्कि"_s, "fdZ");
    row("short i before a lone half form", "f?", u"घ्\u200Dि"_s, "f?");
    // Unicode puts a reph on a whole cluster: typed after a half form, it is
    // the reph of the cluster that half form begins.
    row("reph after a half form", "RZd", u"र्त्क"_s, "RdZ");
    row("reph between half forms", "RZR", u"र्त्त्\u200D"_s, "RRZ");
    row("two rephs on one syllable", "g\x9B\xB1", u"र्हैंं"_s, "gSZaa");
    row("typed halant after a short i", "\xC6~\x98\x97", u"्र्द्गिकृ"_s, "z~f\xF6" "d`");
    row("half form before a short i with reph", "U\xC6\x99\x98\x97", u"न्\u200Dर्न्न्द्गिकृ"_s, "UfUU\xF6Zd`");
}

void TestHindiText::canonicalSpellingIsStable()
{
    QFETCH(QString, legacy);
    QFETCH(QString, unicode);
    QFETCH(QString, canonical);
    QCOMPARE(legacy::toUnicode(legacy), unicode);
    bool ok = false;
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode, &ok)), bytesOf(canonical));
    QVERIFY(ok);
    QCOMPARE(legacy::toUnicode(canonical), unicode);
}

// Unicode whose letters the legacy spelling would draw as another picture is
// spelled as that picture reads, so that the spelling is canonical.
void TestHindiText::spellingReadsAsItsPicture_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("legacy");
    QTest::newRow("half form and aa sign") << u"क्\u200Dा"_s << legacyText("d");
    QTest::newRow("half form and o sign") << u"न्\u200Dो"_s << legacyText("us");
    QTest::newRow("halant and aa sign") << u"द्\u200Dा"_s << legacyText("n~k");
    QTest::newRow("virama and ra after a digit") << u"८्\u200Cर"_s << legacyText("\x8Az");
    QTest::newRow("joiner after a letter") << u"क\u200Dि"_s << legacyText("fd");
    QTest::newRow("virama typed twice") << u"क््"_s << legacyText("d~");
    QTest::newRow("virama typed twice around a joiner") << u"क्\u200D्"_s << legacyText("D");
}

void TestHindiText::spellingReadsAsItsPicture()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    bool ok = false;
    const QString spelled = legacy::fromUnicode(unicode, &ok);
    QCOMPARE(bytesOf(spelled), bytesOf(legacy));
    QVERIFY(ok);
    QCOMPARE(bytesOf(legacy::fromUnicode(legacy::toUnicode(spelled))), bytesOf(spelled));
}

void TestHindiText::everyGlyphHasASpelling_data()
{
    QTest::addColumn<int>("byte");
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (!withoutGlyph(b))
            QTest::addRow("0x%02X", b) << b;
    }
}

// Whatever a code reads as, alone, can be spelled and reads back the same.
void TestHindiText::everyGlyphHasASpelling()
{
    QFETCH(int, byte);
    const QString read = legacy::toUnicode(QString(cp1252::toChar(uchar(byte))));
    bool ok = false;
    QVERIFY(!read.contains(QChar::ReplacementCharacter));
    const QString spelled = legacy::fromUnicode(read, &ok);
    QVERIFY2(ok, bytesOf(spelled).constData());
    QCOMPARE(legacy::toUnicode(spelled), read);
}

void TestHindiText::codesWithoutGlyphReadAsReplacement_data()
{
    QTest::addColumn<int>("byte");
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (withoutGlyph(b))
            QTest::addRow("0x%02X", b) << b;
    }
}

// Unused and unidentified codes are not guessed at: they read as U+FFFD, in
// place, and leave the letters around them alone.
void TestHindiText::codesWithoutGlyphReadAsReplacement()
{
    QFETCH(int, byte);
    const QString text = legacyText("dk") + cp1252::toChar(uchar(byte)) + legacyText("fd");
    QCOMPARE(legacy::toUnicode(text), u"का\uFFFDकि"_s);
}

void TestHindiText::controlCharactersPassThrough()
{
    QCOMPARE(legacy::toUnicode(legacyText("dk;Z\r\nfd\tD\x7F")), u"कार्य\r\nकि\tक्\u200D\x7F"_s);
    QCOMPARE(legacy::fromUnicode(u"कार्य\r\nकि\tक्\u200D\x7F"_s), legacyText("dk;Z\r\nfd\tD\x7F"));
    // Not legacy text at all: characters outside code page 1252.
    QCOMPARE(legacy::toUnicode(u"dक"_s), u"क\uFFFD"_s);
}

void TestHindiText::charactersWithoutSpelling_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("legacy");
    // The box code, never '?' (which the font draws as a half letter).
    QTest::newRow("Latin letter") << u"कA"_s << legacyText("d\x80");
    QTest::newRow("ASCII apostrophe") << u"'क'"_s << legacyText("\x80" "d\x80");
    QTest::newRow("ASCII double quote") << u"\"क"_s << legacyText("\x80" "d");
    QTest::newRow("double danda") << u"क॥"_s << legacyText("d\x80");
    QTest::newRow("om") << u"ॐ"_s << legacyText("\x80");
    QTest::newRow("vocalic L") << u"ऌ"_s << legacyText("\x80");
    QTest::newRow("short e sign") << u"कॆ"_s << legacyText("d\x80");
    QTest::newRow("replacement character") << u"\uFFFD"_s << legacyText("\x80");
    QTest::newRow("outside the BMP") << u"क\U0001F600क"_s << legacyText("d\x80" "d");
}

void TestHindiText::charactersWithoutSpelling()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    bool ok = true;
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode, &ok)), bytesOf(legacy));
    QVERIFY(!ok);
    // ok is set again by the next call that spells everything.
    legacy::fromUnicode(u"क"_s, &ok);
    QVERIFY(ok);
}

// Every punctuation mark the code table has a glyph for is spelled with it.
void TestHindiText::punctuationIsSpelled_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("legacy");
    QTest::newRow("colon: the visarga's glyph") << u"समय: दस"_s << legacyText("le;% nl");
    QTest::newRow("colon after a sign") << u"नाम:"_s << legacyText("uke%");
    QTest::newRow("danda") << u"है।"_s << legacyText("gSA");
    QTest::newRow("comma") << u"हाँ,"_s << legacyText("gk\xA1]");
    QTest::newRow("full stop") << u"9.30"_s << legacyText("9-30");
    QTest::newRow("question mark") << u"क्या?"_s << legacyText("D;k\\");
    QTest::newRow("exclamation mark") << u"अरे!"_s << legacyText("vjs!");
    QTest::newRow("semicolon") << u"क;"_s << legacyText("d(");
    QTest::newRow("hyphen") << u"10-3"_s << legacyText("10&3");
    QTest::newRow("solidus") << u"8/2"_s << legacyText("8@2");
    QTest::newRow("plus and equals") << u"2+2=4"_s << legacyText("2$2\xBE" "4");
    QTest::newRow("brackets") << u"(क)"_s << legacyText("\xBC" "d\xBD");
    QTest::newRow("braces") << u"{क}"_s << legacyText("\xBF" "d\xC0");
    QTest::newRow("single quotes") << u"‘क’"_s << legacyText("^d*");
    QTest::newRow("double quotes") << u"“क”"_s << legacyText("\xDF" "d\xDE");
    QTest::newRow("bullet") << u"• क"_s << legacyText("\xDB d");
    QTest::newRow("division sign") << u"6÷2"_s << legacyText("6\xBB" "2");
    QTest::newRow("abbreviation sign") << u"डॉ॰"_s << legacyText("MkW\xF1");
}

void TestHindiText::punctuationIsSpelled()
{
    QFETCH(QString, unicode);
    QFETCH(QString, legacy);
    bool ok = false;
    QCOMPARE(bytesOf(legacy::fromUnicode(unicode, &ok)), bytesOf(legacy));
    QVERIFY(ok);
}

void TestHindiText::lessonsRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(QStringLiteral(KW_SOURCE_DIR "/data/image"), {u"HND*.txt"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(it.fileName())) << path;
        ++count;
    }
    QVERIFY2(count > 0, "no Hindi lessons found under data/image");
}

// Every Hindi lesson reads without unknown codes and is spelled back to the
// same bytes: the lessons keep to the canonical spelling.
void TestHindiText::lessonsRoundTrip()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString lesson = cp1252::decode(file.readAll());
    const QString unicode = legacy::toUnicode(lesson);
    QVERIFY2(!unicode.contains(QChar::ReplacementCharacter), "a code without a glyph");

    bool ok = false;
    const QString spelled = legacy::fromUnicode(unicode, &ok);
    QVERIFY(ok);
    if (spelled != lesson) {
        // Name the words spelled differently.
        QStringList differ;
        const QStringList words = lesson.split(u' ');
        for (const QString &word : words) {
            const QString again = legacy::fromUnicode(legacy::toUnicode(word));
            const QString shown = u"'%1' (%2) is spelled '%3'"_s.arg(QString::fromLatin1(bytesOf(word)),
                                                                    legacy::toUnicode(word),
                                                                    QString::fromLatin1(bytesOf(again)));
            if (again != word && !differ.contains(shown))
                differ << shown;
        }
        QFAIL(qPrintable(u"%1 words not in the canonical spelling, such as %2"_s.arg(differ.size())
                             .arg(differ.mid(0, 4).join(u"; "_s))));
    }
}

QTEST_GUILESS_MAIN(TestHindiText)
#include "tst_hinditext.moc"
