#include "text/Rtf.h"

#include "text/Cp1252.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

namespace kw::rtf {
namespace {

// Empty runs say nothing, and neighbours in one format are one run; both the
// writer and the reader hand out runs in this shape.
QList<Run> mergedRuns(const QList<Run> &runs)
{
    QList<Run> merged;
    for (const Run &run : runs) {
        if (run.text.isEmpty())
            continue;
        if (!merged.isEmpty() && merged.last().format == run.format)
            merged.last().text += run.text;
        else
            merged.append(run);
    }
    return merged;
}

constexpr int kDefaultHalfPoints = 24; // what RTF means when a document names no size
constexpr int kMaxHalfPoints = 3276;    // 1638pt, the largest size Word offers
constexpr int kMaxDefaultTab = 31680;   // 22 inches, the widest page Word lays out

// ---------------------------------------------------------------- writing

// RTF sizes are whole half-points. Word and the rich-text box round a size in
// between half up, so 9.75pt goes out as \fs20 (and comes back as 10pt).
int halfPoints(double pointSize)
{
    if (!std::isfinite(pointSize))
        return kDefaultHalfPoints;
    return static_cast<int>(std::clamp(std::floor(pointSize * 2 + 0.5), 1.0, double(kMaxHalfPoints)));
}

// The family only helps a reader that lacks the font. The legacy Hindi fonts
// draw glyphs at Latin code points, so no family could stand in for them.
const char *fontFamily(const QString &font)
{
    static const QStringList sansSerif = {
        QStringLiteral("Verdana"),         QStringLiteral("Arial"),       QStringLiteral("Tahoma"),
        QStringLiteral("Segoe UI"),        QStringLiteral("Calibri"),     QStringLiteral("Helvetica"),
        QStringLiteral("Trebuchet MS"),    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Microsoft Sans Serif"),
    };
    return sansSerif.contains(font, Qt::CaseInsensitive) ? "\\fswiss" : "\\fnil";
}

// Runs with their sizes as RTF holds them, so that runs which differ only
// below half a point are one run, on paper and in the file.
QList<Run> asWritten(QList<Run> runs)
{
    for (Run &run : runs)
        run.format.pointSize = halfPoints(run.format.pointSize) / 2.0;
    return runs;
}

class Writer
{
public:
    explicit Writer(const Document &doc) : m_runs(mergedRuns(asWritten(doc.runs))), m_defaultTab(doc.defaultTabTwips) {}

    QByteArray write()
    {
        collectFonts();
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab";
        m_out += QByteArray::number(m_defaultTab);
        writeFontTable();
        m_out += "\r\n\\uc1\\pard";
        for (const Run &run : std::as_const(m_runs)) {
            writeFormat(run.format);
            writeText(run.text);
        }
        m_out += '}';
        return m_out;
    }

private:
    void collectFonts()
    {
        for (const Run &run : std::as_const(m_runs)) {
            if (!m_fonts.contains(run.format.font))
                m_fonts.append(run.format.font);
        }
        if (m_fonts.isEmpty()) // \deff0 must name something even in an empty document
            m_fonts.append(CharFormat{}.font);
    }

    void writeFontTable()
    {
        m_out += "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            m_out += "{\\f" + QByteArray::number(i) + fontFamily(m_fonts[i]) + "\\fcharset0 ";
            for (const QChar ch : std::as_const(m_fonts[i]))
                writeChar(ch, InFontName);
            m_out += ";}";
        }
        m_out += '}';
    }

    // Only what changes is written, as the reader keeps the format between runs.
    void writeFormat(const CharFormat &format)
    {
        QByteArray words;
        const int font = int(m_fonts.indexOf(format.font));
        const int size = halfPoints(format.pointSize);
        if (font != m_font)
            words += "\\f" + QByteArray::number(font);
        if (size != m_halfPoints)
            words += "\\fs" + QByteArray::number(size);
        if (format.bold != m_bold)
            words += format.bold ? "\\b" : "\\b0";
        if (format.underline != m_underline)
            words += format.underline ? "\\ul" : "\\ulnone";
        if (!words.isEmpty())
            m_out += words + ' '; // the space ends the last word and is not text
        m_font = font;
        m_halfPoints = size;
        m_bold = format.bold;
        m_underline = format.underline;
    }

    void writeText(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'\r' || ch == u'\n') {
                if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                m_out += "\\par\r\n"; // the line end is only there for people reading the file
            } else if (ch == u'\t') {
                m_out += "\\tab ";
            } else if (ch == u' ' && ((i + 1 < text.size() && text[i + 1] == u' ') || (i > 0 && text[i - 1] == u' '))) {
                // LibreOffice reads a run of blanks as blanks only when each
                // stands in a group of its own; bare, it makes them wider spaces.
                m_out += "{ }";
            } else {
                writeChar(ch, InText);
            }
        }
    }

    enum Context { InText, InFontName };

    void writeChar(QChar ch, Context context)
    {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            m_out += '\\';
            m_out += char(c);
        } else if (c >= 0x20 && c < 0x7F && !(c == u';' && context == InFontName)) {
            m_out += char(c); // a raw ';' would end the font name
        } else {
            bool ok = false;
            const unsigned char byte = cp1252::toByte(ch, &ok);
            if (ok)
                writeHexByte(byte);
            else // not in the code page: Unicode, with '?' for readers that skip \u
                m_out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
        }
    }

    void writeHexByte(unsigned char byte)
    {
        static constexpr char digits[] = "0123456789abcdef";
        m_out += "\\'";
        m_out += digits[byte >> 4];
        m_out += digits[byte & 0xF];
    }

    QList<Run> m_runs;
    int m_defaultTab = 720;
    QStringList m_fonts; // in order of first use; the index is the \f number
    QByteArray m_out;
    // The format a reader has in force; nothing is in force before the first run.
    int m_font = -1;
    int m_halfPoints = -1;
    bool m_bold = false;
    bool m_underline = false;
};

// ---------------------------------------------------------------- reading

// What a control word means to this reader.
enum class Word : unsigned char {
    Unknown, // anything else, ignored
    Bin,
    Unicode,
    UnicodeSkip,
    DefaultFont,
    DefaultTab,
    FontTable,
    Skipped, // a destination whose text is not part of the document's text
    Font,
    FontSize,
    Bold,
    Underline,
    UnderlineNone,
    UnderlineColour,
    Plain,
    Break,
    Tab,
    Character,
};

struct WordInfo {
    std::string_view name;
    Word word = Word::Unknown;
    char16_t character = 0; // for Word::Character
};

// Sorted by name for a binary search.
constexpr auto kWords = std::to_array<WordInfo>({
    {"aftncn", Word::Skipped},
    {"aftnsep", Word::Skipped},
    {"aftnsepc", Word::Skipped},
    {"annotation", Word::Skipped},
    {"atnauthor", Word::Skipped},
    {"atnid", Word::Skipped},
    {"author", Word::Skipped},
    {"b", Word::Bold},
    {"bin", Word::Bin},
    {"bkmkend", Word::Skipped},
    {"bkmkstart", Word::Skipped},
    {"bullet", Word::Character, 0x2022},
    {"buptim", Word::Skipped},
    {"cell", Word::Tab},
    {"colorschememapping", Word::Skipped},
    {"colortbl", Word::Skipped},
    {"comment", Word::Skipped},
    {"company", Word::Skipped},
    {"creatim", Word::Skipped},
    {"datastore", Word::Skipped},
    {"deff", Word::DefaultFont},
    {"deftab", Word::DefaultTab},
    {"doccomm", Word::Skipped},
    {"docvar", Word::Skipped},
    {"emdash", Word::Character, 0x2014},
    {"emspace", Word::Character, u' '},
    {"endash", Word::Character, 0x2013},
    {"enspace", Word::Character, u' '},
    {"f", Word::Font},
    {"falt", Word::Skipped},
    {"fldinst", Word::Skipped},
    {"fonttbl", Word::FontTable},
    {"footer", Word::Skipped},
    {"footerf", Word::Skipped},
    {"footerl", Word::Skipped},
    {"footerr", Word::Skipped},
    {"footnote", Word::Skipped},
    {"fs", Word::FontSize},
    {"ftncn", Word::Skipped},
    {"ftnsep", Word::Skipped},
    {"ftnsepc", Word::Skipped},
    {"generator", Word::Skipped},
    {"header", Word::Skipped},
    {"headerf", Word::Skipped},
    {"headerl", Word::Skipped},
    {"headerr", Word::Skipped},
    {"info", Word::Skipped},
    {"keywords", Word::Skipped},
    {"latentstyles", Word::Skipped},
    {"ldblquote", Word::Character, 0x201C},
    {"line", Word::Break},
    {"listoverridetable", Word::Skipped},
    {"listtable", Word::Skipped},
    {"lquote", Word::Character, 0x2018},
    {"manager", Word::Skipped},
    {"nestcell", Word::Tab},
    {"nestrow", Word::Break},
    {"nonshppict", Word::Skipped},
    {"objdata", Word::Skipped},
    {"object", Word::Skipped},
    {"operator", Word::Skipped},
    {"page", Word::Break},
    {"panose", Word::Skipped},
    {"par", Word::Break},
    {"pgdsctbl", Word::Skipped},
    {"pict", Word::Skipped},
    {"plain", Word::Plain},
    {"pn", Word::Skipped},
    {"printim", Word::Skipped},
    {"private", Word::Skipped},
    {"qmspace", Word::Character, u' '},
    {"rdblquote", Word::Character, 0x201D},
    {"revtbl", Word::Skipped},
    {"revtim", Word::Skipped},
    {"row", Word::Break},
    {"rquote", Word::Character, 0x2019},
    {"rsidtbl", Word::Skipped},
    {"sect", Word::Break},
    {"shp", Word::Skipped},
    {"shprslt", Word::Skipped},
    {"stylesheet", Word::Skipped},
    {"subject", Word::Skipped},
    {"tab", Word::Tab},
    {"tc", Word::Skipped},
    {"template", Word::Skipped},
    {"themedata", Word::Skipped},
    {"title", Word::Skipped},
    {"txe", Word::Skipped},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"ul", Word::Underline},
    {"ulc", Word::UnderlineColour},
    {"ulnone", Word::UnderlineNone},
    {"userprops", Word::Skipped},
    {"xe", Word::Skipped},
    {"xmlnstbl", Word::Skipped},
});
static_assert(std::is_sorted(kWords.begin(), kWords.end(),
                             [](const WordInfo &a, const WordInfo &b) { return a.name < b.name; }));

WordInfo classify(std::string_view name)
{
    const auto it = std::lower_bound(kWords.begin(), kWords.end(), name,
                                     [](const WordInfo &w, std::string_view key) { return w.name < key; });
    if (it != kWords.end() && it->name == name)
        return *it;
    // \ulw, \uld, \uldb, \ulwave and the rest are all some style of underline.
    if (name.starts_with("ul"))
        return {name, Word::Underline};
    return {name, Word::Unknown};
}

// The character a \uN (not a surrogate) stands for: itself, except where a
// private-use character carries a byte.
QChar unicodeCharacter(char16_t unit)
{
    // Word writes byte b of a symbol font as U+F000+b, LibreOffice a byte its
    // code page leaves undefined (0x81, 0x8D, ...) as U+F100+b. Lesson text
    // is bytes, so the byte is it.
    if (unit >= 0xF000 && unit <= 0xF1FF)
        return cp1252::toChar(static_cast<unsigned char>(unit & 0xFF));
    return QChar(unit);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Plain text runs up to the next markup or control byte.
bool isTextByte(char c)
{
    return static_cast<unsigned char>(c) >= 0x20 && c != '\\' && c != '{' && c != '}';
}

enum class Destination : unsigned char { Text, FontTable, Skipped };

// Everything a group takes over from its parent and drops again at its '}'.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // -1: the document's default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool underline = false;
    int unicodeSkip = 1; // \ucN: fallback characters that follow each \uN

    bool sameFormat(const GroupState &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && bold == o.bold && underline == o.underline;
    }
};

// One pass over the bytes with an explicit group stack, so that no input can
// recurse deeply, loop or cost more than linear time.
class Reader
{
public:
    explicit Reader(const QByteArray &rtf) : m_pos(rtf.constData()), m_end(rtf.constData() + rtf.size()) {}

    Document read()
    {
        while (m_pos < m_end && !m_finished) {
            const bool atGroupStart = m_atGroupStart;
            m_atGroupStart = false;
            switch (*m_pos) {
            case '{': ++m_pos; openGroup(); break;
            case '}': ++m_pos; closeGroup(); break;
            case '\\': ++m_pos; readControl(atGroupStart); break;
            case '\r':
            case '\n': // line ends in the file are layout, not text
                ++m_pos;
                m_atGroupStart = atGroupStart;
                break;
            default: readText(); break;
            }
        }
        settleSurrogate();
        flushRun();
        Document doc;
        doc.runs = mergedRuns(m_runs);
        doc.defaultTabTwips = m_defaultTab;
        return doc;
    }

    // A document ends with the '}' of its first group; one that stops before
    // (a file cut short) is damaged even though its start read well.
    bool complete() const { return m_finished; }

private:
    // Real documents nest a dozen groups deep; beyond this the groups are
    // only counted, so a file of nothing but '{' cannot eat the memory.
    static constexpr std::size_t kMaxDepth = 1000;

    GroupState &state() { return m_groups.back(); }

    void openGroup()
    {
        settleSurrogate();
        m_fallbackLeft = 0; // a \uN fallback never reaches past a group's edge
        if (m_groups.size() >= kMaxDepth) {
            ++m_groupsTooDeep;
            return;
        }
        m_groups.push_back(m_groups.empty() ? GroupState{} : m_groups.back());
        m_atGroupStart = true;
    }

    void closeGroup()
    {
        settleSurrogate();
        m_fallbackLeft = 0;
        if (m_groupsTooDeep > 0) {
            --m_groupsTooDeep;
            return;
        }
        if (state().destination == Destination::FontTable)
            commitFontName(); // the last entry may lack its ';'
        m_groups.pop_back();
        m_finished = m_groups.empty(); // whatever follows the document's '}' is not ours
    }

    void readControl(bool atGroupStart)
    {
        if (m_pos == m_end) // a backslash at the very end of a truncated file
            return;
        const char c = *m_pos;
        if (isLetter(c)) {
            readControlWord();
        } else if (c == '\'') {
            ++m_pos;
            readHexByte();
        } else {
            ++m_pos;
            controlSymbol(c, atGroupStart);
        }
    }

    void readControlWord()
    {
        const char *start = m_pos;
        while (m_pos < m_end && isLetter(*m_pos))
            ++m_pos;
        const std::string_view name(start, std::size_t(m_pos - start));

        const bool negative = m_end - m_pos >= 2 && *m_pos == '-' && isDigit(m_pos[1]);
        if (negative)
            ++m_pos;
        bool hasParam = false;
        qint64 value = 0;
        while (m_pos < m_end && isDigit(*m_pos)) {
            hasParam = true;
            value = std::min<qint64>(value * 10 + (*m_pos - '0'), INT_MAX); // overlong numbers saturate
            ++m_pos;
        }
        if (m_pos < m_end && *m_pos == ' ') // the delimiting space belongs to the word
            ++m_pos;
        controlWord(classify(name), hasParam, int(negative ? -value : value));
    }

    void readHexByte()
    {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_end && hexValue(*m_pos) >= 0) {
            value = value * 16 + hexValue(*m_pos);
            ++m_pos;
            ++digits;
        }
        if (consumeFallback() || digits < 2) // a broken escape is dropped
            return;
        putChar(cp1252::toChar(static_cast<unsigned char>(value)));
    }

    void controlSymbol(char c, bool atGroupStart)
    {
        if (consumeFallback())
            return;
        switch (c) {
        case '*': // an optional destination: nothing of this reader's kind is in it
            if (atGroupStart)
                state().destination = Destination::Skipped;
            break;
        case '\\':
        case '{':
        case '}': putChar(QLatin1Char(c)); break;
        case '~': putChar(QChar(0xA0)); break; // non-breaking space
        case '_': putChar(u'-'); break;        // non-breaking hyphen
        case '\r':
        case '\n': lineBreak(); break;         // an escaped line end is an old spelling of \par
        default: break;                        // optional hyphen, index marks: nothing to show
        }
    }

    void controlWord(const WordInfo &info, bool hasParam, int param)
    {
        if (info.word == Word::Bin) {
            // Raw bytes follow; skipped unread, as they may hold braces or backslashes.
            m_pos += std::clamp<qint64>(hasParam ? param : 0, 0, m_end - m_pos);
            consumeFallback();
            return;
        }
        if (consumeFallback())
            return;
        if (info.word != Word::Unicode && info.word != Word::UnicodeSkip)
            settleSurrogate(); // a lone half keeps the format it came in
        switch (info.word) {
        case Word::UnicodeSkip: state().unicodeSkip = hasParam ? std::max(param, 0) : 1; return;
        case Word::Unicode: unicodeChar(param); return;
        default: break;
        }
        switch (state().destination) {
        case Destination::Text: textWord(info, hasParam, param); break;
        case Destination::FontTable: fontTableWord(info.word, param); break;
        case Destination::Skipped: break;
        }
    }

    void textWord(const WordInfo &info, bool hasParam, int param)
    {
        GroupState &s = state();
        const bool on = !hasParam || param != 0; // \b and \b1 switch on, \b0 off
        switch (info.word) {
        case Word::FontTable: s.destination = Destination::FontTable; break;
        case Word::Skipped: s.destination = Destination::Skipped; break;
        case Word::DefaultFont: m_defaultFont = param; break;
        case Word::DefaultTab:
            if (hasParam && param > 0)
                m_defaultTab = std::min(param, kMaxDefaultTab);
            break;
        case Word::Font:
            if (hasParam)
                s.font = param;
            break;
        case Word::FontSize: s.halfPoints = param > 0 ? std::min(param, kMaxHalfPoints) : kDefaultHalfPoints; break;
        case Word::Bold: s.bold = on; break;
        case Word::Underline: s.underline = on; break;
        case Word::UnderlineNone: s.underline = false; break;
        case Word::Plain:
            s.font = -1;
            s.halfPoints = kDefaultHalfPoints;
            s.bold = false;
            s.underline = false;
            break;
        case Word::Break: lineBreak(); break;
        case Word::Tab: putChar(u'\t'); break;
        case Word::Character: putChar(QChar(info.character)); break;
        default: break; // \ulc is a colour, not a style; the rest is layout
        }
    }

    void fontTableWord(Word word, int param)
    {
        if (word == Word::Font) {
            commitFontName();
            m_fontEntry = param;
        } else if (word == Word::Skipped) {
            state().destination = Destination::Skipped; // \falt, \panose
        }
    }

    void unicodeChar(int value)
    {
        // N is a signed 16-bit number: units above 0x7FFF are written negative.
        // A letter beyond the first 65,536 comes as a pair of \uN, high then
        // low; it is kept only when the two stand side by side.
        const int unit = value < 0 ? value + 0x10000 : value;
        if (unit < 0 || unit > 0xFFFF) {
            putChar(u'?');
        } else if (QChar::isHighSurrogate(char16_t(unit))) {
            settleSurrogate();
            m_highSurrogate = char16_t(unit);
        } else if (QChar::isLowSurrogate(char16_t(unit))) {
            if (m_highSurrogate != 0) {
                const QChar pair[2] = {QChar(m_highSurrogate), QChar(char16_t(unit))};
                m_highSurrogate = 0;
                putText(QStringView(pair, 2));
            } else {
                putChar(u'?');
            }
        } else {
            putChar(unicodeCharacter(char16_t(unit)));
        }
        m_fallbackLeft = state().unicodeSkip;
    }

    // A \uN is followed by \ucN characters for readers that do not know \u;
    // each byte, \'hh, control word or symbol counts as one.
    bool consumeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    void readText()
    {
        if (consumeFallback()) {
            ++m_pos;
            return;
        }
        const char *start = m_pos;
        while (m_pos < m_end && isTextByte(*m_pos))
            ++m_pos;
        if (m_pos == start) { // a control byte: only a tab means something
            if (*m_pos++ == '\t')
                putChar(u'\t');
            return;
        }
        putBytes(QByteArrayView(start, m_pos - start));
    }

    // A high surrogate waits for its low half; anything else in between
    // leaves it alone, and a lone half is no letter.
    void settleSurrogate()
    {
        if (m_highSurrogate == 0)
            return;
        m_highSurrogate = 0;
        putChar(u'?');
    }

    void putBytes(QByteArrayView bytes)
    {
        settleSurrogate();
        switch (state().destination) {
        case Destination::Text: appendToRun(cp1252::decode(bytes)); break;
        case Destination::FontTable:
            for (const char c : bytes) {
                if (c == ';')
                    commitFontName();
                else
                    m_fontName += cp1252::toChar(static_cast<unsigned char>(c));
            }
            break;
        case Destination::Skipped: break;
        }
    }

    void putChar(QChar ch)
    {
        settleSurrogate();
        putText(QStringView(&ch, 1));
    }

    void putText(QStringView text)
    {
        if (state().destination == Destination::Text)
            appendToRun(text);
        else if (state().destination == Destination::FontTable)
            m_fontName += text;
    }

    void lineBreak()
    {
        settleSurrogate();
        if (state().destination == Destination::Text)
            appendToRun(u"\r\n");
    }

    void appendToRun(QStringView text)
    {
        if (!m_runText.isEmpty() && !state().sameFormat(m_runState))
            flushRun();
        if (m_runText.isEmpty())
            m_runState = state();
        m_runText += text;
    }

    void flushRun()
    {
        if (m_runText.isEmpty())
            return;
        CharFormat format;
        format.font = fontName(m_runState.font);
        format.pointSize = m_runState.halfPoints / 2.0;
        format.bold = m_runState.bold;
        format.underline = m_runState.underline;
        m_runs.append(Run{m_runText, format});
        m_runText.clear();
    }

    QString fontName(int number) const
    {
        const QString fallback = m_fonts.value(m_defaultFont, CharFormat{}.font);
        return number < 0 ? fallback : m_fonts.value(number, fallback);
    }

    void commitFontName()
    {
        const QString name = m_fontName.trimmed();
        if (m_fontEntry >= 0 && !name.isEmpty())
            m_fonts.insert(m_fontEntry, name);
        m_fontEntry = -1;
        m_fontName.clear();
    }

    const char *m_pos;
    const char *const m_end;
    std::vector<GroupState> m_groups;
    std::size_t m_groupsTooDeep = 0;
    bool m_atGroupStart = false;
    bool m_finished = false;
    int m_fallbackLeft = 0;
    char16_t m_highSurrogate = 0; // a \uN high half waiting for its low half

    int m_defaultFont = 0;
    int m_defaultTab = 720; // RTF's own default, half an inch
    QHash<int, QString> m_fonts;
    int m_fontEntry = -1; // the font table entry being read
    QString m_fontName;

    GroupState m_runState; // the format of the run being collected
    QString m_runText;
    QList<Run> m_runs;
};

} // namespace

QString Document::plainText() const
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    return text;
}

Document Document::fromPlainText(const QString &text, const CharFormat &format)
{
    Document doc;
    doc.runs.append(Run{text, format});
    return doc;
}

QByteArray write(const Document &doc)
{
    return Writer(doc).write();
}

Document read(const QByteArray &rtf, bool *ok)
{
    const bool looksLikeRtf = rtf.startsWith("{\\rtf");
    if (ok)
        *ok = looksLikeRtf;
    if (!looksLikeRtf)
        return {};
    Reader reader(rtf);
    Document doc = reader.read();
    if (ok)
        *ok = reader.complete();
    return doc;
}

QString plainText(const QByteArray &rtf, bool *ok)
{
    return read(rtf, ok).plainText();
}

} // namespace kw::rtf
