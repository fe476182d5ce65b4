// The Hindi font the build makes (tools/make_font.py). Hindi text is held as
// the byte codes of the legacy Devanagari font, in code page 1252 characters,
// so the font must draw every code the lessons use at its cp1252 code point
// (and at its Latin-1 one, which differs for 0x80-0x9F), its marks without
// width, and a box for the codes the legacy font leaves empty: no other font
// may fill in for them. Qt must also apply the font's own rules, which join
// codes into letters and place the signs.
#include "text/Cp1252.h"
#include "hindi/LegacyCodes.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString fontFile = QStringLiteral(KW_IMAGE_DIR "/Tavik/Files/TavikDevanagari.ttf");
const QString family = u"Tavik Devanagari"_s;
constexpr int pixels = 100;

// From the table of the codes, the bytes for which a condition holds.
template <typename Condition>
QByteArray codesWhere(Condition condition)
{
    QByteArray codes;
    for (int byte = kw::legacy::firstCode; byte <= 0xFF; ++byte)
        if (byte != 0x7F && condition(kw::legacy::codeInfo(uchar(byte))))
            codes += char(byte);
    return codes;
}

// Codes drawn with no width over or under the glyph before them: signs above
// and below, nukta, anusvara, candrabindu, virama, the rakars and the rephs
// (but not the reph that rides on the ii sign, which has its width).
const QByteArray zeroWidth = codesWhere([](const kw::legacy::CodeInfo &c) {
    using kw::legacy::CodeClass;
    return c.codeClass == CodeClass::Mark
           || (c.codeClass == CodeClass::Reph && c.unicode.find(u'\u0940') == std::u16string_view::npos);
});

// Codes the legacy font draws nothing for, and three whose shapes stand for
// no known character.
const QByteArray boxed = codesWhere([](const kw::legacy::CodeInfo &c) {
    return c.codeClass == kw::legacy::CodeClass::Unused || c.unicode.empty();
});

// Every byte of the shipped Hindi lessons: those kept in the source image and
// those the build converts into the built one.
QSet<uchar> lessonBytes()
{
    QSet<uchar> bytes;
    for (const QString &root : {QStringLiteral(KW_SOURCE_DIR "/data/image"), QStringLiteral(KW_IMAGE_DIR)}) {
        QDirIterator it(root, {u"HND*.txt"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                for (char c : f.readAll())
                    bytes.insert(uchar(c));
        }
    }
    return bytes;
}

// The code points a text box may hold for a byte.
QList<QChar> codePoints(uchar byte)
{
    return {QChar(char16_t(byte)), kw::cp1252::toChar(byte)};
}

quint32 glyphOf(const QRawFont &font, QChar ch)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(ch));
    return glyphs.size() == 1 ? glyphs.first() : 0;
}

// HarfBuzz's shaping of text in a font file, as hb-shape prints it: glyph
// names, offsets and advances (clusters left out, which differ between a
// legacy run and a Devanagari one).
QString hbShape(const QString &fontPath, const QString &text)
{
    QProcess hb;
    hb.start(QStringLiteral(KW_HB_SHAPE), {u"--no-clusters"_s, u"--remove-default-ignorables"_s,
                                           u"--font-file="_s + fontPath, u"--text="_s + text});
    if (!hb.waitForFinished(30000) || hb.exitStatus() != QProcess::NormalExit || hb.exitCode() != 0)
        return u"hb-shape failed: "_s + QString::fromLocal8Bit(hb.readAllStandardError());
    return QString::fromUtf8(hb.readAllStandardOutput()).trimmed();
}

QString hex(uchar byte)
{
    return u"0x%1"_s.arg(byte, 2, 16, QLatin1Char('0'));
}

// Legacy text (bytes) laid out by Qt in the font: glyphs and pen positions,
// and the width of the line.
QList<QGlyphRun> layOut(const QByteArray &bytes, qreal *width = nullptr)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(kw::cp1252::decode(bytes), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (width)
        *width = line.naturalTextWidth();
    return layout.glyphRuns();
}

qreal layOutWidth(const QByteArray &bytes)
{
    qreal width = 0;
    layOut(bytes, &width);
    return width;
}

QList<quint32> shapedGlyphs(const QByteArray &bytes)
{
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layOut(bytes))
        glyphs += run.glyphIndexes();
    return glyphs;
}

} // namespace

class TestLegacyFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLessonCodeHasItsOwnGlyph();
    void codesWhereCp1252DiffersDrawAtBoth();
    void marksHaveNoWidth_data();
    void marksHaveNoWidth();
    void lessonCodesBesideMarksHaveWidth();
    void emptyCodesDrawTheBox();
    void codesJoinIntoOneLetter_data();
    void codesJoinIntoOneLetter();
    void drawsAsNotoDrawsTheUnicode_data();
    void drawsAsNotoDrawsTheUnicode();
    void shortIFitsItsCluster();
    void rephJoinsTheShortI();
    void uSignSitsUnderItsLetter();

private:
    QRawFont raw;
    quint32 box = 0;
};

void TestLegacyFont::initTestCase()
{
    QVERIFY2(QFile::exists(fontFile), qPrintable(fontFile + u" is missing: build the target kw_font"_s));
    const int id = QFontDatabase::addApplicationFont(fontFile);
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
    raw.loadFromFile(fontFile, pixels, QFont::PreferDefaultHinting);
    QVERIFY(raw.isValid());
    box = glyphOf(raw, QChar(0xFF));
    QVERIFY(box != 0);
}

void TestLegacyFont::everyLessonCodeHasItsOwnGlyph()
{
    const QSet<uchar> bytes = lessonBytes();
    QVERIFY(bytes.contains('k') && bytes.contains(' ')); // the lessons were found
    for (uchar byte : bytes) {
        const QList<QChar> points = codePoints(byte);
        for (QChar ch : points) {
            QVERIFY2(raw.supportsCharacter(ch), qPrintable(hex(byte)));
            const quint32 glyph = glyphOf(raw, ch);
            QVERIFY2(glyph != 0 && glyph != box, qPrintable(hex(byte)));
        }
        QVERIFY2(glyphOf(raw, points[0]) == glyphOf(raw, points[1]), qPrintable(hex(byte)));
    }
}

// 0x80-0x9F: a text box holds code page 1252's characters (0x8B is U+2039),
// text from elsewhere may hold the Latin-1 ones; the same glyph for both.
void TestLegacyFont::codesWhereCp1252DiffersDrawAtBoth()
{
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        if (boxed.contains(char(byte)))
            continue;
        const QList<QChar> points = codePoints(uchar(byte));
        const quint32 glyph = glyphOf(raw, points[1]);
        QVERIFY2(glyph != 0 && glyph != box, qPrintable(hex(uchar(byte))));
        QVERIFY2(glyphOf(raw, points[0]) == glyph, qPrintable(hex(uchar(byte))));
    }
}

void TestLegacyFont::marksHaveNoWidth_data()
{
    QTest::addColumn<uchar>("byte");
    for (char c : zeroWidth)
        QTest::newRow(qPrintable(hex(uchar(c)))) << uchar(c);
}

void TestLegacyFont::marksHaveNoWidth()
{
    QFETCH(uchar, byte);
    for (QChar ch : codePoints(byte)) {
        const quint32 glyph = glyphOf(raw, ch);
        QVERIFY(glyph != 0 && glyph != box);
        QCOMPARE(raw.advancesForGlyphIndexes({glyph}).first().x(), 0.0);
        QVERIFY(!raw.pathForGlyph(glyph).isEmpty());
    }
}

// Laid out as Qt lays out text: a shaper takes the width of a glyph the font
// classes as a mark, so a spacing code must not be one (Noto's visarga is).
void TestLegacyFont::lessonCodesBesideMarksHaveWidth()
{
    for (uchar byte : lessonBytes())
        if (!zeroWidth.contains(char(byte)))
            QVERIFY2(layOutWidth(QByteArray(1, char(byte))) > pixels / 10, qPrintable(hex(byte)));
}

void TestLegacyFont::emptyCodesDrawTheBox()
{
    for (char c : boxed)
        for (QChar ch : codePoints(uchar(c)))
            QVERIFY2(glyphOf(raw, ch) == box, qPrintable(hex(uchar(c))));
    // A hollow rectangle: ink along the edge, none in the middle.
    const QPainterPath path = raw.pathForGlyph(box);
    const QRectF bounds = path.boundingRect();
    QVERIFY(bounds.width() > pixels / 5 && bounds.height() > pixels / 3);
    QVERIFY(!path.contains(bounds.center()));
    QVERIFY(path.contains(QPointF(bounds.left() + 2, bounds.center().y())));
    QVERIFY(raw.advancesForGlyphIndexes({box}).first().x() > bounds.width());
}

void TestLegacyFont::codesJoinIntoOneLetter_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::newRow("half KHA + aa = KHA") << QByteArray("[k");
    QTest::newRow("half SHA + aa = SHA") << QByteArray("'k");
    QTest::newRow("A + aa + e = O") << QByteArray("vks");
    QTest::newRow("half KA + rakar = KRA") << QByteArray("Dz");
    QTest::newRow("PA + rakar = PRA") << QByteArray("iz");
    QTest::newRow("TTA + caret rakar = TTRA") << QByteArray("V\xaa");
    QTest::newRow("TTA + ya-phala = TTYA") << QByteArray("V\xd3");
    QTest::newRow("JA + nukta = ZA") << QByteArray("t+");
    QTest::newRow("PHA + nukta + rakar = FRA") << QByteArray("Q+z");
    QTest::newRow("half KA + nukta + rakar = QRA") << QByteArray("D+z");
    QTest::newRow("DDA + nukta + caret rakar") << QByteArray("M+\xaa");
}

// Legacy codes drawn in our font and their Unicode drawn in Noto Sans
// Devanagari (the repository's copy, which our font is made from) come out
// as the same glyphs at the same places.
void TestLegacyFont::drawsAsNotoDrawsTheUnicode_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("[k KHA") << QByteArray("[k") << u"ख"_s;
    QTest::newRow("vks O") << QByteArray("vks") << u"ओ"_s;
    QTest::newRow("Dz KRA") << QByteArray("Dz") << u"क्र"_s;
    QTest::newRow("iz PRA") << QByteArray("iz") << u"प्र"_s;
    QTest::newRow("Vª TTRA") << QByteArray("V\xaa") << u"ट्र"_s;
    QTest::newRow("Vî TTYA") << QByteArray("V\xee") << u"ट्य"_s;
    QTest::newRow("t+ ZA") << QByteArray("t+") << u"ज़"_s;
    QTest::newRow("T+ half ZA") << QByteArray("T+") << u"\u091C\u093C\u094D\u200D"_s;
    QTest::newRow("fLFkfr STHITI") << QByteArray("fLFkfr") << u"स्थिति"_s;
    QTest::newRow("dk;Z KARYA") << QByteArray("dk;Z") << u"कार्य"_s;
    // A nukta letter with a rakar: one glyph.
    QTest::newRow("Q+z FRA") << QByteArray("Q+z") << u"फ़्र"_s;
    QTest::newRow("t+z ZRA") << QByteArray("t+z") << u"ज़्र"_s;
    QTest::newRow("x+z GHRA") << QByteArray("x+z") << u"ग़्र"_s;
    QTest::newRow("[k+z KHHRA") << QByteArray("[k+z") << u"ख़्र"_s;
    QTest::newRow("D+z QRA") << QByteArray("D+z") << u"क़्र"_s;
    QTest::newRow("d+z QRA") << QByteArray("d+z") << u"क़्र"_s;
    QTest::newRow("Mª DDDHRA") << QByteArray("M+\xaa") << u"ड़्र"_s;
    QTest::newRow("Q+zk FRA + aa") << QByteArray("Q+zk") << u"फ़्रा"_s;
    QTest::newRow("ft+z ZRI") << QByteArray("ft+z") << u"ज़्रि"_s;
    // A nukta letter with the ya-phala: its half form before YA. (Not ड़्य and
    // ढ़्य: Noto has no half form of them and shows a visible halant, where
    // the legacy font draws the post-base ya as it does for ड्य.)
    QTest::newRow("t+î ZYA") << QByteArray("t+\xee") << u"ज़्य"_s;
    QTest::newRow("t+Ó ZYA") << QByteArray("t+\xd3") << u"ज़्य"_s;
    QTest::newRow("Q+î FYA") << QByteArray("Q+\xee") << u"फ़्य"_s;
    QTest::newRow("[k+î KHHYA") << QByteArray("[k+\xee") << u"ख़्य"_s;
    QTest::newRow("x+î GHYA") << QByteArray("x+\xee") << u"ग़्य"_s;
    QTest::newRow("D+î QYA") << QByteArray("D+\xee") << u"क़्य"_s;
}

void TestLegacyFont::drawsAsNotoDrawsTheUnicode()
{
    QFETCH(QByteArray, codes);
    QFETCH(QString, unicode);
    const QString ours = hbShape(fontFile, kw::cp1252::decode(codes));
    const QString noto = hbShape(QStringLiteral(KW_NOTO_FONT), unicode);
    QVERIFY(noto.startsWith(u'[') && !noto.contains(u"uni25CC"_s));
    QCOMPARE(ours, noto);
}

// Codes that together stand for one letter come out as one glyph, unlike the
// glyphs of the codes one by one.
void TestLegacyFont::codesJoinIntoOneLetter()
{
    QFETCH(QByteArray, codes);
    const QList<quint32> glyphs = shapedGlyphs(codes);
    QCOMPARE(glyphs.size(), 1);
    for (char c : codes)
        QVERIFY(glyphs.first() != glyphOf(raw, kw::cp1252::toChar(uchar(c))));
}

// The hook of the short i reaches over the whole cluster that follows it, so
// a wide cluster takes another (wider) short-i glyph than KA does.
void TestLegacyFont::shortIFitsItsCluster()
{
    const QList<quint32> ki = shapedGlyphs("fd");       // कि
    const QList<quint32> sthi = shapedGlyphs("fLFk");   // स्थि
    QCOMPARE(ki.size(), 2);
    QVERIFY(!sthi.isEmpty());
    QVERIFY(ki.first() != sthi.first());
}

// A reph typed after a syllable with the short i sits on the short i's hook:
// र्ति is drawn with another short-i glyph than ति, and the reph's own glyph
// goes (Noto leaves a zero-width placeholder in its place).
void TestLegacyFont::rephJoinsTheShortI()
{
    const QList<quint32> ti = shapedGlyphs("fr");
    const QList<quint32> rti = shapedGlyphs("frZ");
    QCOMPARE(ti.size(), 2);
    QVERIFY(!rti.isEmpty());
    QVERIFY(rti.first() != ti.first());
    QVERIFY(!rti.contains(glyphOf(raw, u'Z')));
}

// The u sign has no width and would sit at the end of its letter; the font
// moves it under the letter's stem, which lies elsewhere for DDA than for KA.
void TestLegacyFont::uSignSitsUnderItsLetter()
{
    const quint32 u = glyphOf(raw, u'q');
    QList<qreal> offsets;
    for (const QByteArray &codes : {QByteArray("Mq"), QByteArray("dq")}) {
        const QList<QGlyphRun> runs = layOut(codes);
        QCOMPARE(runs.size(), 1);
        const QList<quint32> glyphs = runs.first().glyphIndexes();
        const QList<QPointF> positions = runs.first().positions();
        QCOMPARE(glyphs.size(), 2);
        QCOMPARE(glyphs[1], u);
        const qreal letterEnd = positions[0].x() + raw.advancesForGlyphIndexes({glyphs[0]}).first().x();
        offsets << positions[1].x() - letterEnd;
    }
    QVERIFY(qAbs(offsets[0]) > 1 || qAbs(offsets[1]) > 1);
    QVERIFY(qAbs(offsets[0] - offsets[1]) > 1);
}

QTEST_MAIN(TestLegacyFont)
#include "tst_legacyfont.moc"
