// make-guide: typesets the user guide ZUVFeature.pdf.
//
//     make-guide --font TavikDevanagari.ttf --source tools/make-guide --output ZUVFeature.pdf
//
// The text comes from guide.html in the source folder (Qt's rich-text subset),
// laid out on A4 pages by QTextDocument; a title page and a contents page are
// drawn around it, and every page after them gets a running head and a page
// number. Charts are drawn with QPainter where the text holds an image whose
// source starts with "chart:":
//
//     chart:keyboard-normal, chart:keyboard-shift   the Hindi keyboard
//     chart:alt-digits, chart:alt-letters, ...      the Alt codes, group by group
//     chart:test-screen                             a sketch of a running test
//
// Hindi is drawn in our font Tavik Devanagari from the byte codes of the
// legacy encoding, exactly as the program stores and shows it.

#include "text/Cp1252.h"
#include "hindi/LegacyCodes.h"

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------
// The legacy encoding, from the table of the codes (hindi/LegacyCodes.h).

using kw::legacy::CodeClass;

// How our font draws a code:
//   s  a glyph with its own width
//   m  a mark of no width, drawn over the glyph before it
//   r  a reph (typed after its syllable)
//   p  the short-i sign or one of its variants (typed before the consonants)
//   u  no glyph (the font shows a hollow box)
constexpr char shapeOf(uchar byte)
{
    if (byte < kw::legacy::firstCode)
        return 'u';
    switch (kw::legacy::codeInfo(byte).codeClass) {
    case CodeClass::Spacing: return 's';
    case CodeClass::Mark: return 'm';
    case CodeClass::Reph: return 'r';
    case CodeClass::Prebase: return 'p';
    case CodeClass::Unused: break;
    }
    return 'u';
}

// What a code is, for the colours of the keyboard chart:
//   L  a full letter or a conjunct       H  a half letter
//   V  a vowel sign or another sign      P  a digit, punctuation or a symbol
//   -  nothing to show
constexpr char groupOf(uchar byte)
{
    if (shapeOf(byte) == 'u')
        return '-';
    const std::u16string_view text = kw::legacy::codeInfo(byte).unicode;
    if (text.empty())
        return 'P'; // a glyph nobody has identified
    const char16_t first = text.front();
    if (first == u' ' || first == u'\u00A0')
        return '-';
    if (shapeOf(byte) != 's' || (first >= u'\u0900' && first <= u'\u0903')
        || (first >= u'\u093C' && first <= u'\u094D' && first != u'\u093D'))
        return 'V';
    const bool letter = (first >= u'\u0904' && first <= u'\u0939') || (first >= u'\u0958' && first <= u'\u0961');
    if (!letter)
        return 'P';
    return text.size() > 1 && text.back() == u'\u094D' ? 'H' : 'L';
}

// The keys of a US keyboard and the bytes they type without and with Shift,
// row by row. The Remington layout is the legacy font on an ordinary
// keyboard: each key types the byte of its own character, and the font draws
// that byte as Devanagari.
struct KeyBytes {
    uchar normal;
    uchar shifted;
};
constexpr KeyBytes kNumberRow[] = {
    {0x60, 0x7E}, {0x31, 0x21}, {0x32, 0x40}, {0x33, 0x23}, {0x34, 0x24}, {0x35, 0x25}, {0x36, 0x5E},
    {0x37, 0x26}, {0x38, 0x2A}, {0x39, 0x28}, {0x30, 0x29}, {0x2D, 0x5F}, {0x3D, 0x2B}};
constexpr KeyBytes kUpperRow[] = {
    {0x71, 0x51}, {0x77, 0x57}, {0x65, 0x45}, {0x72, 0x52}, {0x74, 0x54}, {0x79, 0x59}, {0x75, 0x55},
    {0x69, 0x49}, {0x6F, 0x4F}, {0x70, 0x50}, {0x5B, 0x7B}, {0x5D, 0x7D}, {0x5C, 0x7C}};
constexpr KeyBytes kHomeRow[] = {
    {0x61, 0x41}, {0x73, 0x53}, {0x64, 0x44}, {0x66, 0x46}, {0x67, 0x47}, {0x68, 0x48},
    {0x6A, 0x4A}, {0x6B, 0x4B}, {0x6C, 0x4C}, {0x3B, 0x3A}, {0x27, 0x22}};
constexpr KeyBytes kLowerRow[] = {
    {0x7A, 0x5A}, {0x78, 0x58}, {0x63, 0x43}, {0x76, 0x56}, {0x62, 0x42},
    {0x6E, 0x4E}, {0x6D, 0x4D}, {0x2C, 0x3C}, {0x2E, 0x3E}, {0x2F, 0x3F}};

// Each key types what the table of the codes says it types: the byte of its
// own character, and with Shift the byte of its shifted character.
constexpr bool typesItsBytes(const KeyBytes &k)
{
    const std::u8string_view normal = kw::legacy::codeInfo(k.normal).key;
    const std::u8string_view shifted = kw::legacy::codeInfo(k.shifted).key;
    return normal.size() == 1 && normal[0] == char8_t(k.normal) && shifted.size() == 7
           && shifted.substr(0, 6) == u8"Shift+" && shifted[6] == char8_t(k.normal);
}
template <std::size_t N>
constexpr bool rowTypesItsBytes(const KeyBytes (&row)[N])
{
    for (const KeyBytes &k : row)
        if (!typesItsBytes(k))
            return false;
    return true;
}
static_assert(rowTypesItsBytes(kNumberRow) && rowTypesItsBytes(kUpperRow) && rowTypesItsBytes(kHomeRow)
                  && rowTypesItsBytes(kLowerRow),
              "the keyboard chart agrees with the keys of data/hindi/legacy-codes.tsv");

// The useful Alt codes, grouped as a candidate looks for them. Only codes our
// font has a glyph for; a second code is another byte with the same glyph.
struct AltCode {
    uchar code;
    uchar alsoCode = 0;
};
struct AltGroup {
    QString id;
    std::vector<AltCode> codes;
};
const std::vector<AltGroup> &altGroups()
{
    static const std::vector<AltGroup> groups = {
        {u"digits"_s,
         {{0x83}, {0x84}, {0x85}, {0x86}, {0x87}, {0x88}, {0x89}, {0x8A}, {0x8B}, {0xE5, 0x8C}}},
        {u"letters"_s, {{0xC3}, {0xC5}, {0xB3}, {0xA5, 0xB4}, {0xC4}, {0xD2, 0x90}, {0xB7}}},
        {u"conjuncts"_s,
         {{0xD8}, {0xE7, 0xC1}, {0xE6}, {0xDD}, {0xA3}, {0xD1, 0x97}, {0x96}, {0xE2}, {0xE4}, {0xF4},
          {0xE9}, {0xE0}, {0xE1}, {0xE3}, {0xF9}, {0xED, 0xCC}, {0xF6, 0x98}, {0xEA, 0xCD}, {0xEB, 0xCE},
          {0xF0}, {0xEC, 0xCF}, {0xEF, 0xD4}, {0xF3}}},
        {u"halves"_s, {{0xB6}, {0xB8}, {0xBA}, {0xDC}, {0xE8, 0xCB}, {0xD6, 0xF7}, {0xD9, 0x9F}, {0x99}, {0xAB}}},
        {u"signs"_s,
         {{0x82}, {0xA1}, {0xA8, 0xAE}, {0xA9}, {0xC7}, {0xC8}, {0xC6}, {0xC9}, {0xCA}, {0xB1}, {0xF5, 0x9B},
          {0xAA}, {0xEE, 0xD3}}},
        {u"symbols"_s, {{0xBC}, {0xBD}, {0xBE}, {0xF8, 0xBF}, {0xC0}, {0xBB}, {0xDB}, {0xDF}, {0xDE}, {0xF1}}},
    };
    return groups;
}

// The program keeps the legacy bytes as the characters code page 1252 has at
// them, and our font maps those.
QChar legacyChar(uchar byte)
{
    return kw::cp1252::toChar(byte);
}

// One code as a chart shows it: a sign of no width sits on a dotted circle,
// the way Devanagari signs are shown alone.
QString glyphText(uchar byte)
{
    const char shape = shapeOf(byte);
    if (shape == 'm' || shape == 'r')
        return QString(QChar(char16_t(0x25CC))) + legacyChar(byte);
    return QString(legacyChar(byte));
}

QString altCodeText(uchar code)
{
    return u"Alt+0"_s + QString::number(code);
}

// ---------------------------------------------------------------------------
// Fonts and colours shared by the pages and the charts.

QString g_hindiFamily; // our font, as loaded
const QString latinFamily = u"Noto Sans"_s;
const QString monoFamily = u"DejaVu Sans Mono"_s;

const QColor navy(20, 50, 100);
const QColor ink(34, 38, 46);
const QColor rule(176, 190, 208);

QFont hindiFont(qreal pixelSize)
{
    QFont font(g_hindiFamily);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont latinFont(qreal pixelSize, bool bold = false, const QString &family = latinFamily)
{
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Draws text centred on its ink, not on the font's line box: Devanagari
// reaches far above and below the Latin letters the line box is made for.
void drawCentred(QPainter *p, const QRectF &box, const QString &text, const QFont &font)
{
    p->setFont(font);
    const QRectF ink = QFontMetricsF(font, p->device()).tightBoundingRect(text);
    if (ink.isEmpty())
        return;
    const QPointF origin(box.center().x() - ink.center().x(), box.center().y() - ink.center().y());
    p->drawText(origin, text);
}

// ---------------------------------------------------------------------------
// The keyboard chart.

QColor groupColour(char group)
{
    switch (group) {
    case 'L': return QColor(255, 255, 255);
    case 'H': return QColor(221, 234, 250);
    case 'V': return QColor(253, 238, 200);
    case 'P': return QColor(234, 236, 240);
    default: return QColor(214, 222, 232);
    }
}

struct DrawnKey {
    qreal width;        // in key units
    QString label;      // for a key that types nothing of the chart
    const KeyBytes *bytes = nullptr;
};

void drawKeyboard(QPainter *p, const QRectF &area, bool shifted)
{
    const qreal unit = area.width() / 15.0;
    const qreal gap = unit * 0.07;
    std::vector<std::vector<DrawnKey>> rows(5);
    for (const KeyBytes &k : kNumberRow)
        rows[0].push_back({1.0, {}, &k});
    rows[0].push_back({2.0, u"Backspace"_s});
    rows[1].push_back({1.5, u"Tab"_s});
    for (const KeyBytes &k : kUpperRow)
        rows[1].push_back({&k == &kUpperRow[12] ? 1.5 : 1.0, {}, &k});
    rows[2].push_back({1.75, u"Caps Lock"_s});
    for (const KeyBytes &k : kHomeRow)
        rows[2].push_back({1.0, {}, &k});
    rows[2].push_back({2.25, u"Enter"_s});
    rows[3].push_back({2.25, u"Shift"_s});
    for (const KeyBytes &k : kLowerRow)
        rows[3].push_back({1.0, {}, &k});
    rows[3].push_back({2.75, u"Shift"_s});
    rows[4] = {{1.5, u"Ctrl"_s}, {1.25, QString()}, {1.5, u"Alt"_s}, {6.5, u"Space"_s},
               {1.5, u"Alt"_s}, {1.25, QString()}, {1.5, u"Ctrl"_s}};

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QFont labelFont = latinFont(unit * 0.2, true, monoFamily);
    const QFont nameFont = latinFont(unit * 0.19);
    const QFont glyphFont = hindiFont(unit * 0.5);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        qreal x = area.left();
        const qreal y = area.top() + r * unit;
        for (const DrawnKey &key : rows[r]) {
            const QRectF cap(x + gap / 2, y + gap / 2, key.width * unit - gap, unit - gap);
            x += key.width * unit;
            if (!key.bytes) {
                const bool lit = shifted && key.label == u"Shift"_s;
                p->setPen(QPen(QColor(120, 136, 160), unit * 0.025));
                p->setBrush(lit ? QColor(255, 214, 120) : groupColour('-'));
                p->drawRoundedRect(cap, unit * 0.1, unit * 0.1);
                p->setPen(lit ? ink : QColor(70, 82, 100));
                p->setFont(lit ? latinFont(unit * 0.2, true) : nameFont);
                p->drawText(cap, Qt::AlignCenter, key.label);
                continue;
            }
            const uchar byte = shifted ? key.bytes->shifted : key.bytes->normal;
            p->setPen(QPen(QColor(120, 136, 160), unit * 0.025));
            p->setBrush(groupColour(groupOf(byte)));
            p->drawRoundedRect(cap, unit * 0.1, unit * 0.1);
            // The character the key types on an English keyboard, small.
            p->setPen(QColor(90, 96, 110));
            p->setFont(labelFont);
            p->drawText(cap.adjusted(unit * 0.08, unit * 0.04, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        QString(QChar(char16_t(byte))));
            // What our font draws for it, large.
            p->setPen(Qt::black);
            const QRectF glyphBox = cap.adjusted(unit * 0.12, unit * 0.2, -unit * 0.05, -unit * 0.06);
            drawCentred(p, glyphBox, glyphText(byte), glyphFont);
        }
    }

    // The legend.
    const qreal legendY = area.top() + 5 * unit + unit * 0.2;
    const struct {
        char group;
        QString text;
    } legend[] = {{'L', u"full letter or conjunct"_s},
                  {'H', u"half letter"_s},
                  {'V', u"vowel sign or other sign"_s},
                  {'P', u"digit or punctuation"_s}};
    qreal x = area.left();
    p->setFont(latinFont(unit * 0.2));
    for (const auto &item : legend) {
        const QRectF swatch(x, legendY, unit * 0.34, unit * 0.28);
        p->setPen(QPen(QColor(120, 136, 160), unit * 0.02));
        p->setBrush(groupColour(item.group));
        p->drawRoundedRect(swatch, unit * 0.05, unit * 0.05);
        p->setPen(ink);
        const QRectF text(swatch.right() + unit * 0.12, legendY - unit * 0.1, unit * 3.2, unit * 0.48);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, item.text);
        x += unit * 3.75;
    }
    p->restore();
}

// ---------------------------------------------------------------------------
// The Alt code charts: a grid of cells, each the glyph and its code(s).

constexpr int altColumns = 10;

qreal altCellHeight(qreal width) { return width / altColumns * 1.12; }

void drawAltGroup(QPainter *p, const QRectF &area, const AltGroup &group)
{
    const qreal cellW = area.width() / altColumns;
    const qreal cellH = altCellHeight(area.width());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QFont glyphFont = hindiFont(cellW * 0.48);
    const QFont codeFont = latinFont(cellW * 0.135, true);
    const QFont alsoFont = latinFont(cellW * 0.11);
    for (std::size_t i = 0; i < group.codes.size(); ++i) {
        const AltCode &code = group.codes[i];
        const int column = int(i % altColumns);
        const int row = int(i / altColumns);
        const QRectF cell(area.left() + column * cellW, area.top() + row * cellH, cellW, cellH);
        const QRectF box = cell.adjusted(cellW * 0.03, cellW * 0.03, -cellW * 0.03, -cellW * 0.03);
        p->setPen(QPen(QColor(150, 165, 190), cellW * 0.012));
        p->setBrush(QColor(250, 251, 253));
        p->drawRoundedRect(box, cellW * 0.06, cellW * 0.06);
        const QRectF strip(box.left(), box.top() + box.height() * 0.6, box.width(), box.height() * 0.4);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(226, 233, 243));
        QPainterPath path;
        path.addRoundedRect(box, cellW * 0.06, cellW * 0.06);
        p->save();
        p->setClipPath(path, Qt::IntersectClip);
        p->drawRect(strip);
        p->restore();

        p->setPen(Qt::black);
        drawCentred(p, QRectF(box.left(), box.top() + box.height() * 0.04, box.width(), box.height() * 0.54),
                    glyphText(code.code), glyphFont);
        p->setPen(navy);
        if (code.alsoCode == 0) {
            p->setFont(codeFont);
            p->drawText(strip, Qt::AlignCenter, altCodeText(code.code));
        } else {
            const QRectF top(strip.left(), strip.top() + strip.height() * 0.05, strip.width(), strip.height() * 0.5);
            const QRectF bottom(strip.left(), strip.top() + strip.height() * 0.5, strip.width(), strip.height() * 0.42);
            p->setFont(codeFont);
            p->drawText(top, Qt::AlignCenter, altCodeText(code.code));
            p->setFont(alsoFont);
            p->setPen(QColor(80, 96, 120));
            p->drawText(bottom, Qt::AlignCenter, u"or "_s + altCodeText(code.alsoCode));
        }
    }
    p->restore();
}

const AltGroup *findAltGroup(const QString &id)
{
    for (const AltGroup &group : altGroups())
        if (group.id == id)
            return &group;
    return nullptr;
}

// ---------------------------------------------------------------------------
// A sketch of the test screen, to show what the colours mean.

void drawTestScreen(QPainter *p, const QRectF &area)
{
    const qreal u = area.width() / 100.0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Drawn inside the area, strokes included: a page break may lie right above it.
    p->setPen(QPen(rule, u * 0.25));
    p->setBrush(QColor(205, 216, 230));
    p->drawRoundedRect(area.adjusted(u * 0.2, u * 0.2, -u * 0.2, -u * 0.2), u, u);

    const QFont textFont = latinFont(u * 2.5);
    const QFont small = latinFont(u * 1.8);

    // The lesson box.
    const QRectF lesson(area.left() + 3 * u, area.top() + 3 * u, 66 * u, 17 * u);
    p->setPen(QPen(QColor(150, 165, 190), u * 0.2));
    p->setBrush(Qt::white);
    p->drawRect(lesson);
    struct Word {
        QString text;
        int state; // 0 finished, 1 current, 2 still to come
    };
    const Word words[] = {{u"Typing"_s, 0}, {u"is"_s, 0}, {u"a"_s, 0}, {u"skill"_s, 0}, {u"that"_s, 1},
                          {u"grows"_s, 2}, {u"with"_s, 2}, {u"a"_s, 2}, {u"little"_s, 2}, {u"practice"_s, 2},
                          {u"every"_s, 2}, {u"day."_s, 2}};
    QFont font = textFont;
    const QFontMetricsF fm(font, p->device());
    qreal x = lesson.left() + 2 * u;
    qreal y = lesson.top() + 5 * u;
    for (const Word &w : words) {
        const qreal width = fm.horizontalAdvance(w.text);
        if (x + width > lesson.right() - 2 * u) {
            x = lesson.left() + 2 * u;
            y += 4.2 * u;
        }
        font.setUnderline(w.state == 1);
        p->setFont(font);
        p->setPen(w.state == 0 ? QColor(162, 182, 111) : w.state == 1 ? QColor(0, 0, 176) : Qt::black);
        p->drawText(QPointF(x, y), w.text);
        x += width + fm.horizontalAdvance(u" "_s);
    }

    // The line between the boxes: red and thick after a wrong word.
    const qreal lineY = lesson.bottom() + 3 * u;
    p->setPen(QPen(QColor(255, 56, 0), u * 0.8));
    p->drawLine(QPointF(area.left() + 2 * u, lineY), QPointF(lesson.right() + 1 * u, lineY));
    const QRectF caption(lesson.center().x() - 13 * u, lineY - 1.6 * u, 26 * u, 3.2 * u);
    p->setPen(QPen(QColor(40, 60, 90), u * 0.15));
    p->setBrush(QColor(244, 247, 251));
    p->drawRect(caption);
    p->setFont(small);
    p->setPen(ink);
    p->drawText(caption, Qt::AlignCenter, u"Type the above texts below"_s);

    // The typing box.
    const QRectF typing(lesson.left(), lineY + 3 * u, lesson.width(), area.bottom() - lineY - 6 * u);
    p->setPen(QPen(QColor(150, 165, 190), u * 0.2));
    p->setBrush(Qt::white);
    p->drawRect(typing);
    p->setFont(textFont);
    p->setPen(Qt::black);
    // "skil " was just checked: a wrong word, so the line above is red.
    const QString typed = u"Typing is a skil "_s;
    p->drawText(QPointF(typing.left() + 2 * u, typing.top() + 5 * u), typed);
    const qreal caretX = typing.left() + 2 * u + fm.horizontalAdvance(typed) + 0.3 * u;
    p->setPen(QPen(Qt::black, u * 0.2));
    p->drawLine(QPointF(caretX, typing.top() + 2.3 * u), QPointF(caretX, typing.top() + 5.8 * u));

    // The side panel: the clock and the buttons.
    const QRectF side(lesson.right() + 4 * u, area.top() + 3 * u, area.right() - lesson.right() - 7 * u,
                      area.height() - 6 * u);
    p->setPen(QPen(rule, u * 0.2));
    p->setBrush(QColor(240, 244, 249));
    p->drawRect(side);
    p->setPen(navy);
    p->setFont(latinFont(u * 2.1, true));
    p->drawText(QRectF(side.left(), side.top() + 2 * u, side.width(), 4 * u), Qt::AlignCenter, u"Remaining Time"_s);
    const QRectF clock(side.left() + 3 * u, side.top() + 7 * u, side.width() - 6 * u, 7 * u);
    p->setPen(QPen(QColor(159, 176, 198), u * 0.2));
    p->setBrush(Qt::white);
    p->drawRoundedRect(clock, u * 0.6, u * 0.6);
    p->setPen(QColor(11, 46, 89));
    p->setFont(latinFont(u * 4.2, true, monoFamily));
    p->drawText(clock, Qt::AlignCenter, u"09:42"_s);
    const QString buttons[] = {u"Pause"_s, u"New"_s};
    for (int i = 0; i < 2; ++i) {
        const QRectF button(side.left() + 3 * u, side.top() + (18 + i * 7.5) * u, side.width() - 6 * u, 5 * u);
        p->setPen(QPen(QColor(120, 136, 160), u * 0.2));
        p->setBrush(QColor(226, 233, 243));
        p->drawRoundedRect(button, u * 0.8, u * 0.8);
        p->setPen(ink);
        p->setFont(latinFont(u * 2.1, true));
        p->drawText(button, Qt::AlignCenter, buttons[i]);
    }

    p->restore();
}

// ---------------------------------------------------------------------------
// The handler that draws the charts where the text holds "chart:" images.

class ChartHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument *doc, int, const QTextFormat &format) override
    {
        const QString name = format.toImageFormat().name();
        const qreal width = doc->textWidth();
        if (name.startsWith(u"chart:keyboard"_s))
            return {width, width / 15.0 * 5.75};
        if (name == u"chart:test-screen"_s)
            return {width, width * 0.42};
        if (const AltGroup *group = findAltGroup(name.mid(10))) {
            const qsizetype rows = (qsizetype(group->codes.size()) + altColumns - 1) / altColumns;
            return {width, rows * altCellHeight(width)};
        }
        std::fprintf(stderr, "make-guide: unknown chart \"%s\"\n", qPrintable(name));
        m_unknown = true;
        return {width, width * 0.05};
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override
    {
        const QString name = format.toImageFormat().name();
        if (name == u"chart:keyboard-normal"_s)
            drawKeyboard(painter, rect, false);
        else if (name == u"chart:keyboard-shift"_s)
            drawKeyboard(painter, rect, true);
        else if (name == u"chart:test-screen"_s)
            drawTestScreen(painter, rect);
        else if (const AltGroup *group = findAltGroup(name.mid(10)))
            drawAltGroup(painter, rect, *group);
    }

    bool unknownChartSeen() const { return m_unknown; }

private:
    bool m_unknown = false;
};

// ---------------------------------------------------------------------------
// The pages.

struct Page {
    qreal dpi;
    QSizeF size;     // the whole A4 sheet, in device pixels
    QRectF body;     // where the text goes

    qreal mm(qreal millimetres) const { return millimetres * dpi / 25.4; }
};

struct Heading {
    int level;
    QString text;
    int page; // 1-based, in the whole PDF
};

// The pages (0-based) of a block's first and last line. The block's rectangle
// starts where the block was placed; a line that would have crossed the end
// of a page was pushed down within it, onto the next page.
int pageAt(const QTextDocument &doc, qreal y)
{
    // The layout keeps positions in 1/64 pixel: a line pushed to the top of a
    // page may lie a hair above the page's exact start.
    return int(std::floor((y + 0.5) / doc.pageSize().height()));
}

int pageOf(QTextDocument &doc, const QTextBlock &block)
{
    const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *layout = block.layout();
    return pageAt(doc, top + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0));
}

int lastPageOf(QTextDocument &doc, const QTextBlock &block)
{
    const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0)
        return pageAt(doc, top);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return pageAt(doc, top + last.y() + last.height() - 1.5);
}

bool breaksBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void breakBefore(const QTextBlock &block)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
}

// The first and the last page a table row covers, its cells' blocks (and any
// tables inside them) included.
std::pair<int, int> rowPages(QTextDocument &doc, QTextTable *table, int row)
{
    int first = INT_MAX, last = -1;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
            continue; // covered by a spanning cell
        for (QTextBlock block = cell.firstCursorPosition().block();
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
            first = qMin(first, pageOf(doc, block));
            last = qMax(last, lastPageOf(doc, block));
        }
    }
    return {first, last};
}

// Finds the first awkward page break and moves it; false when there is none.
//  - A heading (or a chart's caption, written as a heading) left at the foot
//    of a page while what it introduces begins on the next one.
//  - A table row cut in two by the end of a page. (Rows joined by a cell
//    that spans them are not kept together: the text has no such cells.)
// Either begins the next page instead.
bool moveOneBreak(QTextDocument &doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextTable *table = QTextCursor(block).currentTable();
        if (table) {
            const QTextTableCell cell = table->cellAt(block.position());
            if (cell.isValid() && cell.column() == 0 && block == cell.firstCursorPosition().block()
                && cell.row() >= table->format().headerRowCount() && !breaksBefore(block)) {
                const auto [first, last] = rowPages(doc, table, cell.row());
                if (last > first) {
                    for (int column = 0; column < table->columns(); ++column)
                        breakBefore(table->cellAt(cell.row(), column).firstCursorPosition().block());
                    return true;
                }
            }
        }
        if (block.blockFormat().headingLevel() == 0 || breaksBefore(block))
            continue;
        const QTextBlock next = block.next();
        if (next.isValid() && pageOf(doc, next) != pageOf(doc, block)) {
            breakBefore(block);
            return true;
        }
    }
    return false;
}

void fixPageBreaks(QTextDocument &doc)
{
    for (int pass = 0; pass < 200; ++pass) {
        // The layout that follows a change of format is not always right
        // where tables are involved: lay out everything afresh.
        doc.markContentsDirty(0, doc.characterCount());
        doc.documentLayout()->documentSize();
        if (!moveOneBreak(doc))
            return;
    }
}

// Ruled tables get hairlines of one width and colour in every cell.
void ruleTables(QTextFrame *frame, qreal width, const QColor &colour)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child); table && table->format().border() > 0) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(width);
            format.setBorderBrush(colour);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            table->setFormat(format);
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                    cellFormat.setBorder(width);
                    cellFormat.setBorderBrush(colour);
                    cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                    cell.setFormat(cellFormat);
                }
            }
        }
        ruleTables(child, width, colour);
    }
}

std::vector<Heading> collectHeadings(QTextDocument &doc, int firstPage)
{
    std::vector<Heading> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            headings.push_back({level, block.text().simplified(), firstPage + pageOf(doc, block)});
    }
    return headings;
}

void drawTitlePage(QPainter &p, const Page &page)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = page.size.width();
    // The band with the name.
    const QRectF band(0, 0, w, page.mm(118));
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, QColor(16, 40, 84));
    gradient.setColorAt(1, QColor(36, 72, 130));
    p.fillRect(band, gradient);
    p.setPen(Qt::white);
    p.setFont(latinFont(page.mm(15), true));
    p.drawText(QRectF(page.mm(20), page.mm(40), w - page.mm(40), page.mm(22)), Qt::AlignLeft | Qt::AlignVCenter,
               u"Tavik Keywright"_s);
    p.setPen(QColor(255, 214, 120));
    p.setFont(latinFont(page.mm(9)));
    p.drawText(QRectF(page.mm(20), page.mm(64), w - page.mm(40), page.mm(14)), Qt::AlignLeft | Qt::AlignVCenter,
               u"User Guide"_s);
    p.setPen(QColor(220, 230, 245));
    p.setFont(latinFont(page.mm(4.6)));
    const QString line = u"The typing tutor and typing test for English and "_s;
    const QRectF lineBox(page.mm(20), page.mm(88), w - page.mm(40), page.mm(12));
    p.drawText(lineBox, Qt::AlignLeft | Qt::AlignVCenter, line);
    const qreal after = lineBox.left() + QFontMetricsF(p.font(), p.device()).horizontalAdvance(line);
    p.setFont(hindiFont(page.mm(6.4)));
    const QString hindi = u"fgUnh"_s; // Hindi
    p.drawText(QPointF(after, lineBox.center().y() + page.mm(1.8)), hindi);

    // The word "typing" in Hindi, key by key, as the keyboard makes it.
    const QString keys = u"Vkbfiax"_s; // टाइपिंग
    const qreal keyW = page.mm(19);
    const qreal gap = page.mm(3);
    const qreal rowW = keys.size() * keyW + (keys.size() - 1) * gap;
    qreal x = (w - rowW) / 2;
    const qreal top = page.mm(142);
    for (QChar key : keys) {
        const QRectF cap(x, top, keyW, keyW);
        p.setPen(QPen(QColor(120, 136, 160), page.mm(0.45)));
        p.setBrush(groupColour(groupOf(uchar(key.unicode()))));
        p.drawRoundedRect(cap, page.mm(2.2), page.mm(2.2));
        p.setPen(QColor(90, 96, 110));
        p.setFont(latinFont(page.mm(4), true, monoFamily));
        p.drawText(cap.adjusted(page.mm(1.8), page.mm(1), 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(key));
        p.setPen(Qt::black);
        drawCentred(&p, cap.adjusted(page.mm(2.5), page.mm(4), -page.mm(1), -page.mm(1.2)),
                    glyphText(uchar(key.unicode())), hindiFont(page.mm(9.5)));
        x += keyW + gap;
    }
    p.setPen(navy);
    const QRectF arrow(0, top + keyW + page.mm(4), w, page.mm(10));
    p.setFont(latinFont(page.mm(4.2)));
    p.drawText(arrow, Qt::AlignCenter, u"seven keys, one word:"_s);
    p.setPen(Qt::black);
    drawCentred(&p, QRectF(0, arrow.bottom() + page.mm(2), w, page.mm(26)), keys, hindiFont(page.mm(20)));

    // The foot.
    p.setPen(QPen(rule, page.mm(0.4)));
    p.drawLine(QPointF(page.mm(20), page.mm(262)), QPointF(w - page.mm(20), page.mm(262)));
    p.setPen(ink);
    p.setFont(latinFont(page.mm(3.6)));
    p.drawText(QRectF(page.mm(20), page.mm(265), w - page.mm(40), page.mm(8)), Qt::AlignLeft | Qt::AlignVCenter,
               u"For candidates, teachers and exam centres"_s);
    p.drawText(QRectF(page.mm(20), page.mm(265), w - page.mm(40), page.mm(8)), Qt::AlignRight | Qt::AlignVCenter,
               u"Press F1 in the program to open this guide"_s);
    p.restore();
}

void drawContentsPage(QPainter &p, const Page &page, const std::vector<Heading> &headings)
{
    p.save();
    p.setPen(navy);
    p.setFont(latinFont(page.mm(7.5), true));
    p.drawText(QRectF(page.body.left(), page.body.top(), page.body.width(), page.mm(14)),
               Qt::AlignLeft | Qt::AlignVCenter, u"Contents"_s);
    p.setPen(QPen(rule, page.mm(0.35)));
    p.drawLine(QPointF(page.body.left(), page.body.top() + page.mm(15)),
               QPointF(page.body.right(), page.body.top() + page.mm(15)));

    qreal y = page.body.top() + page.mm(20);
    const qreal bottom = page.body.bottom();
    int count1 = 0, count2 = 0;
    for (const Heading &h : headings)
        (h.level == 1 ? count1 : count2) += 1;
    // Spread the lines over the page, but never looser than comfortable.
    const qreal step = qMin(page.mm(7.4), (bottom - y) / qMax(1, count1 + count2 + count1 / 2));
    for (const Heading &h : headings) {
        const bool major = h.level == 1;
        if (major && &h != &headings.front())
            y += step * 0.45;
        const QFont font = latinFont(major ? page.mm(4.1) : page.mm(3.5), major);
        p.setFont(font);
        p.setPen(major ? navy : ink);
        const qreal indent = major ? 0 : page.mm(7);
        const QString number = QString::number(h.page);
        const QFontMetricsF fm(font, p.device());
        const QRectF line(page.body.left() + indent, y, page.body.width() - indent, step);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, h.text);
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
        // Dotted leaders between the title and its page.
        const qreal from = line.left() + fm.horizontalAdvance(h.text) + page.mm(2);
        const qreal to = line.right() - fm.horizontalAdvance(number) - page.mm(2);
        p.setPen(QPen(QColor(150, 160, 175), page.mm(0.3), Qt::DotLine));
        if (to > from)
            p.drawLine(QPointF(from, line.center().y() + fm.ascent() * 0.3),
                       QPointF(to, line.center().y() + fm.ascent() * 0.3));
        y += step;
    }
    p.restore();
}

void drawRunningHead(QPainter &p, const Page &page, const QString &section, int number)
{
    p.save();
    const qreal left = page.body.left(), right = page.body.right();
    p.setFont(latinFont(page.mm(3)));
    p.setPen(QColor(90, 100, 120));
    const QRectF head(left, page.mm(9), right - left, page.mm(6));
    p.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, u"Tavik Keywright \u2013 User Guide"_s);
    p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, section);
    p.setPen(QPen(rule, page.mm(0.3)));
    p.drawLine(QPointF(left, page.mm(16)), QPointF(right, page.mm(16)));
    p.drawLine(QPointF(left, page.mm(281)), QPointF(right, page.mm(281)));
    p.setPen(QColor(90, 100, 120));
    p.setFont(latinFont(page.mm(3.2)));
    p.drawText(QRectF(left, page.mm(282.5), right - left, page.mm(7)), Qt::AlignCenter,
               u"Page "_s + QString::number(number));
    p.restore();
}

int fail(const QString &message)
{
    std::fprintf(stderr, "make-guide: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"make-guide"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Typesets the Tavik Keywright user guide as an A4 PDF."_s);
    parser.addHelpOption();
    const QCommandLineOption fontOption(u"font"_s, u"Our Hindi font, TavikDevanagari.ttf."_s, u"PATH"_s);
    const QCommandLineOption sourceOption(u"source"_s, u"The folder that holds guide.html."_s, u"DIR"_s);
    const QCommandLineOption outputOption(u"output"_s, u"The PDF to write."_s, u"PDF"_s);
    parser.addOptions({fontOption, sourceOption, outputOption});
    parser.process(app);
    if (!parser.isSet(fontOption) || !parser.isSet(sourceOption) || !parser.isSet(outputOption))
        return fail(u"--font, --source and --output are all needed (see --help)."_s);

    const int fontId = QFontDatabase::addApplicationFont(parser.value(fontOption));
    if (fontId < 0 || QFontDatabase::applicationFontFamilies(fontId).isEmpty())
        return fail(u"cannot load the font \"%1\"."_s.arg(parser.value(fontOption)));
    g_hindiFamily = QFontDatabase::applicationFontFamilies(fontId).constFirst();

    QFile source(parser.value(sourceOption) + u"/guide.html"_s);
    if (!source.open(QIODevice::ReadOnly))
        return fail(u"cannot read \"%1\": %2"_s.arg(source.fileName(), source.errorString()));
    QString html = QString::fromUtf8(source.readAll());
    // The text names our font by a placeholder, so that the family loaded is the one used.
    html.replace(u"@HINDI_FONT@"_s, g_hindiFamily);

    const QString output = parser.value(outputOption);
    QPdfWriter writer(output);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(u"Tavik Keywright \u2013 User Guide"_s);
    writer.setCreator(u"Tavik Keywright make-guide"_s);

    Page page;
    page.dpi = writer.resolution();
    page.size = QSizeF(page.mm(210), page.mm(297));
    page.body = QRectF(page.mm(20), page.mm(24), page.mm(170), page.mm(251));

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    ChartHandler charts;
    doc.documentLayout()->registerHandler(QTextFormat::ImageObject, &charts);
    QFont base(latinFamily);
    base.setPointSizeF(10.5);
    base.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(base);
    doc.setDocumentMargin(0);
    doc.setPageSize(page.body.size());
    doc.setHtml(html);
    ruleTables(doc.rootFrame(), 1.0, rule);
    fixPageBreaks(doc);
    if (charts.unknownChartSeen())
        return fail(u"guide.html names a chart this program does not draw."_s);

    constexpr int firstBodyPage = 3; // after the title and the contents
    const std::vector<Heading> headings = collectHeadings(doc, firstBodyPage);
    const int bodyPages = doc.pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        return fail(u"cannot write \"%1\"."_s.arg(output));
    drawTitlePage(painter, page);
    writer.newPage();
    drawContentsPage(painter, page, headings);

    const qreal pageHeight = doc.pageSize().height();
    for (int i = 0; i < bodyPages; ++i) {
        writer.newPage();
        const int number = firstBodyPage + i;
        // The chapter that begins on this page, or else the one running on.
        QString section;
        for (const Heading &h : headings) {
            if (h.level != 1 || h.page > number)
                continue;
            section = h.text;
            if (h.page == number)
                break;
        }
        drawRunningHead(painter, page, section, number);

        painter.save();
        painter.translate(page.body.left(), page.body.top() - i * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * pageHeight, page.body.width(), pageHeight);
        context.palette.setColor(QPalette::Text, ink);
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end())
        return fail(u"cannot finish \"%1\"."_s.arg(output));
    std::printf("make-guide: %d pages written to %s\n", firstBodyPage - 1 + bodyPages, qPrintable(output));
    return 0;
}

#include "main.moc"
