#include "hindi/HindiText.h"

#include "text/Cp1252.h"
#include "hindi/LegacyCodes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kw::legacy {
namespace {

// The code points the rules look at.
constexpr char16_t kVirama = u'\u094D';
constexpr char16_t kNukta = u'\u093C';
constexpr char16_t kRa = u'\u0930';
constexpr char16_t kYa = u'\u092F';
constexpr char16_t kSignAa = u'\u093E';
constexpr char16_t kSignI = u'\u093F';
constexpr char16_t kSignU = u'\u0941';
constexpr char16_t kSignUu = u'\u0942';
constexpr char16_t kSignVocalicR = u'\u0943';
constexpr char16_t kLetterI = u'\u0907';
constexpr char16_t kLetterIi = u'\u0908';
constexpr char16_t kZwnj = u'\u200C';
constexpr char16_t kZwj = u'\u200D';
constexpr char16_t kReplacement = u'\uFFFD';
constexpr std::u16string_view kReph = u"\u0930\u094D"; // र्, logically before its syllable

constexpr bool isConsonant(char16_t c)
{
    return c >= u'\u0915' && c <= u'\u0939';
}

constexpr bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

QStringView view(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

// ---------------------------------------------------------------------------
// Spelling Unicode with the legacy codes. These tables are the canonical
// choice: where the font offers several spellings of one picture, the one here
// is the one typed with ordinary keys, or the single Alt code that is needed.
// Spellings are byte strings (code page 1252 bytes).
// ---------------------------------------------------------------------------

struct LetterSpelling {
    std::string_view full; // the letter with its inherent vowel
    std::string_view half; // the half form inside a cluster; empty when the font has none
    // What the rakar stroke goes under when that is not the full letter:
    // क and ह carry it under their half forms (Dz = क्र).
    std::string_view underRa = {};
    // ट ठ ड ढ छ end in a rounded foot, so they take the caret-shaped rakar
    // (Vª = ट्र) and the separate post-base ya (Vî = ट्य).
    bool footed = false;
};

// The consonants U+0915-U+0939. The three nukta letters in that range
// (ऩ ऱ ऴ) never get here: the text is decomposed first.
constexpr std::array<LetterSpelling, 0x3A - 0x15> kLetters = {{
    {"d", "D", "D"},           // क
    {"[k", "["},               // ख: the half form with the aa stroke
    {"x", "X"},                // ग
    {"?k", "?"},               // घ (Ä is the same picture)
    {"\xB3", ""},              // ङ
    {"p", "P"},                // च
    {"N", "", "", true},       // छ
    {"t", "T"},                // ज
    {">", "\xD6"},             // झ
    {"\xA5", ""},              // ञ
    {"V", "", "", true},       // ट
    {"B", "", "", true},       // ठ
    {"M", "", "", true},       // ड
    {"<", "", "", true},       // ढ
    {".k", "."},               // ण
    {"r", "R"},                // त
    {"Fk", "F"},               // थ
    {"n", ""},                 // द: conjuncts of द are glyphs of their own
    {"/k", "/"},               // ध
    {"u", "U"},                // न
    {},                        // ऩ
    {"i", "I"},                // प
    {"Q", "\xB6"},             // फ
    {"c", "C"},                // ब
    {"Hk", "H"},               // भ
    {"e", "E"},                // म
    {";", "\xB8"},             // य
    {"j", ""},                 // र: as a half form it is the reph
    {},                        // ऱ
    {"y", "Y"},                // ल
    {"G", ""},                 // ळ
    {},                        // ऴ
    {"o", "O"},                // व
    {"'k", "'"},               // श
    {"\"k", "\""},             // ष
    {"l", "L"},                // स
    {"g", "\xBA", "\xBA"},     // ह
}};

const LetterSpelling &spellingOf(char16_t consonant)
{
    return kLetters[consonant - u'\u0915'];
}

// Two consonants the font draws as one glyph. Pairs it draws as half form +
// letter (क्त Dr, न्न Uu, त्त Rr, क्क Dd, स्त्र L=) are spelled that way and are
// not listed; neither are the rakar conjuncts (क्र प्र द्र ...), which the
// rakar rule spells.
struct Ligature {
    char16_t first;
    char16_t second;
    std::string_view full;
    std::string_view half; // empty: the font has no half form of it
};

constexpr std::array<Ligature, 18> kLigatures = {{
    {u'क', u'ष', "{k", "{"},   // क्ष
    {u'ज', u'ञ', "K", ""},     // ज्ञ
    {u'त', u'र', "=", "\xAB"}, // त्र (its own key rather than rz)
    {u'श', u'र', "J", ""},     // श्र
    {u'द', u'ध', ")", ""},     // द्ध
    {u'द', u'य', "|", ""},     // द्य
    {u'द', u'व', "}", ""},     // द्व
    // Letters without half forms meet in one glyph, reached only by Alt codes.
    {u'द', u'द', "\xED", ""},  // द्द
    {u'द', u'म', "\xF9", ""},  // द्म
    {u'द', u'ग', "\xF6", ""},  // द्ग, identified by its shape only
    {u'ट', u'ट', "\xEA", ""},  // ट्ट
    {u'ट', u'ठ', "\xEB", ""},  // ट्ठ
    {u'ठ', u'ठ', "\xF0", ""},  // ठ्ठ, identified by its shape only
    {u'ड', u'ड', "\xEC", ""},  // ड्ड
    {u'ड', u'ढ', "\xEF", ""},  // ड्ढ
    // ह has only an Alt-code half form; these conjuncts have glyphs of their own.
    {u'ह', u'न', "\xE0", ""},  // ह्न
    {u'ह', u'य', "\xE1", ""},  // ह्य
    {u'ह', u'म', "\xE3", ""},  // ह्म
}};

const Ligature *findLigature(char16_t first, char16_t second)
{
    const auto it = std::find_if(kLigatures.begin(), kLigatures.end(), [&](const Ligature &l) {
        return l.first == first && l.second == second;
    });
    return it == kLigatures.end() ? nullptr : &*it;
}

// Everything spelled on its own, outside the consonant clusters: vowels,
// signs, digits, punctuation. Sorted by code point for a binary search.
struct Single {
    char16_t unicode;
    std::string_view legacy;
};

constexpr std::array kSingles = {
    Single{u' ', " "},
    Single{u'!', "!"},
    Single{u'(', "\xBC"},
    Single{u')', "\xBD"},
    Single{u'+', "$"},
    Single{u',', "]"},
    Single{u'-', "&"},
    Single{u'.', "-"},
    Single{u'/', "@"},
    Single{u'0', "0"}, Single{u'1', "1"}, Single{u'2', "2"}, Single{u'3', "3"}, Single{u'4', "4"},
    Single{u'5', "5"}, Single{u'6', "6"}, Single{u'7', "7"}, Single{u'8', "8"}, Single{u'9', "9"},
    Single{u':', "%"},         // the visarga's glyph, which Hindi text uses as its colon
    Single{u';', "("},
    Single{u'=', "\xBE"},
    Single{u'?', "\\"},
    Single{u'{', "\xBF"},      // also at 0xF8
    Single{u'}', "\xC0"},
    Single{u'\u00A0', "\xA0"}, // no-break space
    Single{u'\u00F7', "\xBB"}, // ÷
    Single{u'\u0901', "\xA1"}, // candrabindu
    Single{u'\u0902', "a"},    // anusvara
    Single{u'\u0903', "%"},    // visarga
    Single{u'अ', "v"},
    Single{u'आ', "vk"},
    Single{u'इ', "b"},
    Single{u'ई', "bZ"},        // not Ã
    Single{u'उ', "m"},
    Single{u'ऊ', "\xC5"},
    Single{u'ऋ', "_"},
    Single{u'ए', ","},
    Single{u'ऐ', ",s"},
    Single{u'ऑ', "vkW"},       // not v‚
    Single{u'ओ', "vks"},
    Single{u'औ', "vkS"},
    Single{u'\u093C', "+"},    // nukta
    Single{u'ऽ', "\xB7"},
    Single{u'\u093E', "k"},    // aa sign
    Single{u'\u093F', "f"},    // i sign
    Single{u'\u0940', "h"},    // ii sign
    Single{u'\u0941', "q"},    // u sign
    Single{u'\u0942', "w"},    // uu sign
    Single{u'\u0943', "`"},    // vocalic r sign
    Single{u'\u0945', "W"},    // candra e sign
    Single{u'\u0947', "s"},    // e sign
    Single{u'\u0948', "S"},    // ai sign
    Single{u'\u0949', "kW"},   // candra o sign, not ‚
    Single{u'\u094B', "ks"},   // o sign, not ¨
    Single{u'\u094C', "kS"},   // au sign, not ©
    Single{u'\u094D', "~"},    // virama
    Single{u'।', "A"},
    Single{u'०', "\xE5"},      // also at 0x8C
    Single{u'१', "\x83"}, Single{u'२', "\x84"}, Single{u'३', "\x85"}, Single{u'४', "\x86"},
    Single{u'५', "\x87"}, Single{u'६', "\x88"}, Single{u'७', "\x89"}, Single{u'८', "\x8A"},
    Single{u'९', "\x8B"},
    Single{u'॰', "\xF1"},
    Single{kZwnj, ""},         // the joiners only steer a virama; elsewhere they vanish
    Single{kZwj, ""},
    Single{u'\u2018', "^"},    // ‘
    Single{u'\u2019', "*"},    // ’
    Single{u'\u201C', "\xDF"}, // “
    Single{u'\u201D', "\xDE"}, // ”
    Single{u'\u2022', "\xDB"}, // •
};
static_assert(std::is_sorted(kSingles.begin(), kSingles.end(),
                             [](Single a, Single b) { return a.unicode < b.unicode; }),
              "kSingles is searched by halving");

// The spellings above against the table of the codes: a one-code spelling
// must be a code that stands for what it spells, a half form with 'k' the
// half form of the letter.
constexpr bool codeStandsFor(std::string_view spelling, std::u16string_view unicode)
{
    if (spelling.empty())
        return true;
    const std::u16string_view first = codeInfo(static_cast<unsigned char>(spelling[0])).unicode;
    if (spelling.size() == 2 && spelling[1] == 'k' && first.size() > 1 && first.back() == kVirama)
        return first.substr(0, first.size() - 1) == unicode; // half form + aa = the full letter
    return spelling.size() != 1 || first == unicode;          // longer spellings are the readers' to test
}

constexpr bool lettersAgreeWithTheTable()
{
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const char16_t letter[] = {char16_t(u'\u0915' + i), kVirama};
        const LetterSpelling &l = kLetters[i];
        if (!codeStandsFor(l.full, {letter, 1}) || !codeStandsFor(l.half, {letter, 2})
            || !codeStandsFor(l.underRa, {letter, 2}))
            return false;
    }
    for (const Ligature &l : kLigatures) {
        const char16_t pair[] = {l.first, kVirama, l.second, kVirama};
        if (!codeStandsFor(l.full, {pair, 3}) || !codeStandsFor(l.half, {pair, 4}))
            return false;
    }
    return true;
}
static_assert(lettersAgreeWithTheTable(), "kLetters and kLigatures disagree with data/hindi/legacy-codes.tsv");

constexpr bool singlesAgreeWithTheTable()
{
    for (const Single &single : kSingles) {
        if (single.unicode == u':') // a spelling of our choice: the visarga's glyph is the colon
            continue;
        if (!codeStandsFor(single.legacy, {&single.unicode, 1}))
            return false;
    }
    return true;
}
static_assert(singlesAgreeWithTheTable(), "kSingles disagrees with data/hindi/legacy-codes.tsv");

const Single *findSingle(char16_t c)
{
    const auto it = std::lower_bound(kSingles.begin(), kSingles.end(), c,
                                     [](Single s, char16_t key) { return s.unicode < key; });
    return (it != kSingles.end() && it->unicode == c) ? &*it : nullptr;
}

// A vowel sign that can follow a consonant cluster in one syllable.
bool isSpelledVowelSign(char16_t c)
{
    return c >= u'\u093E' && c <= u'\u094C' && findSingle(c);
}

// Anusvara, candrabindu and visarga: drawn over or after the whole syllable.
constexpr bool isModifier(char16_t c)
{
    return c >= u'\u0901' && c <= u'\u0903';
}

struct Letter {
    char16_t base;
    bool nukta;
};

constexpr bool isPlain(Letter letter, char16_t base)
{
    return letter.base == base && !letter.nukta;
}

// A cluster is spelled unit by unit: a letter, or a conjunct glyph of two
// letters, possibly with a rakar or post-base ya drawn under or after it.
// What links a unit to the letter after it decides between a half form and
// a visible halant; reading asks the same question to know whether a typed
// halant was the only way to write its cluster or a choice to keep.
struct Unit {
    enum Shape : std::uint8_t {
        Single,    // one letter
        Conjunct,  // a conjunct glyph of kLigatures
        Subjoined, // anything with a rakar or post-base ya; nothing joins after it
    };
    Shape shape = Subjoined;
    Letter letter = {};                // Single: the letter
    const Ligature *ligature = nullptr; // Conjunct: the glyph
    bool startsCluster = false;         // a single र at the start of a cluster is the reph
};

// Whether the canonical spelling writes the unit and the letter after it
// without a visible halant (reph, conjunct glyph, rakar, post-base ya, half form).
bool linksWithoutHalant(const Unit &unit, char16_t next)
{
    switch (unit.shape) {
    case Unit::Subjoined:
        return false;
    case Unit::Conjunct:
        return next == kRa || !unit.ligature->half.empty();
    case Unit::Single:
        break;
    }
    const LetterSpelling &spelling = spellingOf(unit.letter.base);
    if (isPlain(unit.letter, kRa) && unit.startsCluster)
        return true;
    if (next == kRa || (spelling.footed && next == kYa))
        return true;
    if (!unit.letter.nukta && findLigature(unit.letter.base, next))
        return true;
    return !spelling.half.empty();
}

// ---------------------------------------------------------------------------
// Reading: legacy codes to Unicode
// ---------------------------------------------------------------------------

// What a code does in the reading, beyond standing for its Unicode.
enum class Kind : std::uint8_t {
    Other,     // stands alone: space, punctuation, digits, independent vowels
    Consonant, // a letter, half form or conjunct glyph; starts or continues a cluster
    Joiner,    // virama + letter drawn under the consonant before it (rakar, post-base ya)
    Virama,    // the typed halant
    Nukta,     // the dot under the consonant before it
    Sign,      // a vowel sign, anusvara, candrabindu or visarga after its consonant
    Prebase,   // the short-i sign (alone or with reph/anusvara), typed before its cluster
    Reph,      // the reph (alone or with a sign), typed after its syllable
    NoGlyph,   // unused or unidentified: read as U+FFFD
};

struct Code {
    std::u16string_view text;
    Kind kind;
};

// What each byte does in the reading, from the table of the codes: every
// byte 0x20-0xFF, as the legacy font draws it. Bytes below 0x20 and DEL are
// control characters and pass through.
constexpr bool isSignCharacter(char16_t c)
{
    return (c >= u'\u0900' && c <= u'\u0903') || (c >= kSignAa && c <= u'\u094C');
}

constexpr Kind kindOf(const CodeInfo &info)
{
    const std::u16string_view text = info.unicode;
    if (info.codeClass == CodeClass::Unused || text.empty())
        return Kind::NoGlyph;
    if (info.codeClass == CodeClass::Prebase)
        return Kind::Prebase;
    if (info.codeClass == CodeClass::Reph)
        return Kind::Reph;
    if (text == u"\u094D")
        return Kind::Virama;
    if (text == u"\u093C")
        return Kind::Nukta;
    if (text.front() == kVirama)
        return Kind::Joiner;
    if (isConsonant(text.front()))
        return Kind::Consonant;
    if (isSignCharacter(text.front()))
        return Kind::Sign;
    return Kind::Other;
}

constexpr std::array<Code, codeTable.size()> makeCodes()
{
    std::array<Code, codeTable.size()> codes{};
    for (std::size_t i = 0; i < codeTable.size(); ++i)
        codes[i] = {codeTable[i].unicode, kindOf(codeTable[i])};
    return codes;
}

constexpr std::array<Code, codeTable.size()> kCodes = makeCodes();

constexpr Kind kindOfByte(unsigned char byte)
{
    return kCodes[byte - firstCode].kind;
}

// The rules below lean on these rows of the table.
static_assert(kindOfByte('~') == Kind::Virama && kindOfByte('+') == Kind::Nukta);
static_assert(kindOfByte('z') == Kind::Joiner && kindOfByte(0xAA) == Kind::Joiner
              && kindOfByte(0xD3) == Kind::Joiner && kindOfByte(0xEE) == Kind::Joiner);
static_assert(kindOfByte('f') == Kind::Prebase && kindOfByte('Z') == Kind::Reph);
static_assert(kindOfByte('k') == Kind::Sign && kCodes['k' - firstCode].text == u"\u093E",
              "a half form and k make the full letter");
static_assert(kindOfByte('D') == Kind::Consonant && kCodes['D' - firstCode].text.back() == kVirama);
static_assert(kindOfByte(boxCode) == Kind::NoGlyph, "the box code must draw no letter");

// Signs typed as several codes that Unicode writes as one character:
// vk = आ, vks = ओ, vkS = औ, vkW = ऑ, ,s = ऐ, ks = ो, kS = ौ, kW = ॉ, and
// the one-glyph signs after अ (v¨ = ओ, v‚ = ऑ ...).
struct Composition {
    char16_t first;
    char16_t second;
    char16_t result;
};

constexpr std::array<Composition, 11> kCompositions = {{
    {u'अ', kSignAa, u'आ'},
    {u'आ', u'\u0947', u'ओ'},
    {u'आ', u'\u0948', u'औ'},
    {u'आ', u'\u0945', u'ऑ'},
    {u'अ', u'\u094B', u'ओ'},
    {u'अ', u'\u094C', u'औ'},
    {u'अ', u'\u0949', u'ऑ'},
    {u'ए', u'\u0947', u'ऐ'},
    {kSignAa, u'\u0947', u'\u094B'}, // ा + े = ो
    {kSignAa, u'\u0948', u'\u094C'}, // ा + ै = ौ
    {kSignAa, u'\u0945', u'\u0949'}, // ा + ॅ = ॉ
}};

// The vowel signs drawn as the aa stroke with a mark over it (ो = ा + े):
// the mark, or 0 for any other sign.
constexpr char16_t markAfterAa(char16_t sign)
{
    for (const Composition &c : kCompositions) {
        if (c.first == kSignAa && c.result == sign)
            return c.second;
    }
    return 0;
}
static_assert(markAfterAa(u'\u094B') == u'\u0947' && markAfterAa(u'\u094C') == u'\u0948'
              && markAfterAa(u'\u0949') == u'\u0945' && markAfterAa(u'\u0947') == 0);

// One left-to-right pass. The output grows at its end, except for the reph,
// which goes to the front of the syllable just read.
class Reader
{
public:
    QString read(QStringView legacy)
    {
        m_out.reserve(legacy.size() + legacy.size() / 2);
        for (const QChar ch : legacy) {
            bool known = false;
            const unsigned char byte = cp1252::toByte(ch, &known);
            if (!known)
                other(QStringView(&kReplacement, 1));
            else if (byte < firstCode || byte == 0x7F)
                other(QStringView(&ch, 1));
            else
                code(kCodes[byte - firstCode]);
        }
        endCluster();
        return m_out.normalized(QString::NormalizationForm_C);
    }

private:
    // How the text read so far ends.
    enum class Tail {
        Plain,    // nothing open
        HalfForm, // a half-form code: a consonant can join it, 'k' completes it
        Halant,   // a typed virama
    };

    void code(const Code &c)
    {
        const QStringView text = view(c.text);
        const qsizetype joinerVirama = std::exchange(m_joinerVirama, -1);
        switch (c.kind) {
        case Kind::Other: other(text); break;
        case Kind::Consonant: consonant(text); break;
        case Kind::Joiner: joiner(text); break;
        case Kind::Virama: virama(); break;
        case Kind::Nukta: nukta(joinerVirama); break;
        case Kind::Sign: sign(text); break;
        case Kind::Prebase: prebase(text); break;
        case Kind::Reph: reph(text); break;
        case Kind::NoGlyph: other(QStringView(&kReplacement, 1)); break;
        }
    }

    void other(QStringView text)
    {
        endCluster();
        m_out += text;
        m_syllable = -1;
        m_syllableHasReph = false;
    }

    void consonant(QStringView text)
    {
        bool joins = m_tail == Tail::HalfForm;
        bool keepHalant = false;
        if (m_tail == Tail::Halant && m_clusterOpen) {
            // A typed halant links its letters as a half form would, unless
            // the canonical spelling links them without it: then it was typed
            // to be seen, and a ZERO WIDTH NON-JOINER keeps it visible. One
            // typed after no letter links nothing.
            keepHalant = linksWithoutHalant(unitBeforeHalant(), text.front().unicode());
            joins = !keepHalant;
        }
        if (!joins) {
            if (m_shortI.hasCluster)
                placeShortI();
            if (keepHalant)
                m_out += kZwnj;
            m_syllable = m_out.size();
            m_syllableHasReph = false;
        }
        // The rakar conjunct glyphs (æ = द्र, « = त्र्) take a nukta as the rakar does.
        const qsizetype rakar = text.lastIndexOf(view(u"\u094D\u0930"));
        if (rakar > 0)
            m_joinerVirama = m_out.size() + rakar;
        m_out += text;
        if (!m_shortI.text.isEmpty())
            m_shortI.hasCluster = true;
        m_tail = text.endsWith(kVirama) ? Tail::HalfForm : Tail::Plain;
        m_unit = unitOf(text, !joins);
        m_clusterOpen = true;
        // A glyph that holds its vowel sign (रू :, कृ Ñ) ends its syllable:
        // a short i typed before it goes with it, whatever follows.
        if (isSignCharacter(text.back().unicode()) && m_shortI.hasCluster)
            placeShortI();
    }

    // Rakar and post-base ya bring their own virama; after a half form
    // (Dz = क्र) the cluster has one already.
    void joiner(QStringView text)
    {
        if (m_out.endsWith(kVirama)) {
            m_joinerVirama = m_out.size() - 1;
            m_out += text.sliced(1);
        } else {
            m_joinerVirama = m_out.size();
            m_out += text;
        }
        m_tail = Tail::Plain;
        m_unit = Unit{};
    }

    void virama()
    {
        if (!m_out.endsWith(kVirama))
            m_out += kVirama;
        m_tail = Tail::Halant;
    }

    // The nukta belongs to the letter, before a half form's virama (T+ = ज़्).
    // After a rakar or post-base ya it is the dot of the letter above them
    // (xz+ = ग़्र, as x+z); the font's ra stroke takes no nukta.
    void nukta(qsizetype joinerVirama)
    {
        if (joinerVirama >= 0)
            m_out.insert(joinerVirama, kNukta);
        else if (m_out.endsWith(kVirama))
            m_out.insert(m_out.size() - 1, kNukta);
        else
            m_out += kNukta;
    }

    void sign(QStringView text)
    {
        // A half form and the aa stroke make the full letter: [k = ख. The
        // one-glyph o, au and candra o signs (¨ © ‚) begin with that stroke
        // and draw what ks, kS and kW draw, so after a half form they too
        // complete the letter and leave their upper mark: U¨ = ने, as Uks.
        if (m_tail == Tail::HalfForm && text.size() == 1) {
            if (text.front() == kSignAa) {
                m_out.chop(1);
                m_tail = Tail::Plain;
                return;
            }
            if (const char16_t mark = markAfterAa(text.front().unicode())) {
                m_out.chop(1);
                m_tail = Tail::Plain;
                endCluster(); // the mark is a vowel sign: a waiting short i goes first
                appendComposing(QStringView(&mark, 1));
                return;
            }
        }
        endCluster();
        appendComposing(text);
    }

    // The short i waits until its cluster is complete.
    void prebase(QStringView text)
    {
        endCluster();
        m_shortI = {text.toString(), false};
        // m_syllable stays: a short i that no letter follows belongs, with
        // its reph, to the syllable before it, as df reads कि.
    }

    void reph(QStringView text)
    {
        // A plain reph typed after a half form leaves the cluster open: Unicode
        // puts the reph on a whole cluster, so RZd reads as RdZ, र्त्क.
        if (m_tail == Tail::HalfForm && text == view(kReph)) {
            placeReph();
            return;
        }
        // A reph typed straight after a short i sits on the sign's hook, as
        // Æ draws it: fZ is Æ, and goes with the short i to its letters.
        if (!m_shortI.text.isEmpty() && !m_shortI.hasCluster && !m_shortI.text.startsWith(view(kReph))) {
            m_shortI.text = view(kReph).toString() + m_shortI.text + text.sliced(kReph.size()).toString();
            return;
        }
        endCluster();
        placeReph();
        appendComposing(text.sliced(kReph.size()));
    }

    // Nothing more joins the cluster: a half form left open keeps its shape
    // through a ZERO WIDTH JOINER, and a waiting short i takes its place.
    void endCluster()
    {
        if (m_tail == Tail::HalfForm)
            m_out += kZwj;
        m_tail = Tail::Plain;
        m_unit = Unit{};
        m_clusterOpen = false; // a halant typed after this follows no letter
        if (!m_shortI.text.isEmpty())
            placeShortI();
    }

    void placeShortI()
    {
        const QString shortI = m_shortI.text;
        QStringView text = shortI;
        if (text.startsWith(view(kReph))) {
            placeReph();
            text = text.sliced(kReph.size());
        }
        m_shortI = {};
        appendComposing(text);
    }

    void placeReph()
    {
        if (m_syllable >= 0) {
            // A second reph on one syllable draws over the first: one reph.
            if (!m_syllableHasReph)
                m_out.insert(m_syllable, view(kReph));
            m_syllableHasReph = true;
        } else if (m_out.endsWith(kLetterI)) {
            m_out.back() = QChar(kLetterIi); // bZ = ई: the reph stroke completes the vowel
        } else {
            m_out += view(kReph); // nothing to carry it
        }
    }

    void appendComposing(QStringView text)
    {
        for (const QChar ch : text) {
            const auto it = std::find_if(kCompositions.begin(), kCompositions.end(), [&](const Composition &c) {
                return !m_out.isEmpty() && c.first == m_out.back() && c.second == ch;
            });
            if (it != kCompositions.end())
                m_out.back() = QChar(it->result);
            else
                m_out += ch;
        }
    }

    // The unit a consonant code stands for, as the writer sees units.
    static Unit unitOf(QStringView text, bool startsCluster)
    {
        if (text.endsWith(kVirama))
            text.chop(1);
        Unit unit;
        if (text.size() == 1 && isConsonant(text.front().unicode())) {
            unit.shape = Unit::Single;
            unit.letter = {text.front().unicode(), false};
            unit.startsCluster = startsCluster;
        } else if (text.size() == 3 && text.at(1) == kVirama) {
            unit.ligature = findLigature(text.front().unicode(), text.back().unicode());
            if (unit.ligature)
                unit.shape = Unit::Conjunct;
        }
        return unit; // anything else counts as closed, as a rakar conjunct does
    }

    // The unit the typed halant follows, with a nukta typed after it.
    Unit unitBeforeHalant() const
    {
        Unit unit = m_unit;
        if (unit.shape == Unit::Single)
            unit.letter.nukta = m_out.size() >= 3 && m_out.at(m_out.size() - 2) == kNukta;
        return unit;
    }

    QString m_out;
    qsizetype m_syllable = -1; // where the cluster of the current syllable starts in m_out
    bool m_syllableHasReph = false;
    Tail m_tail = Tail::Plain;
    Unit m_unit;               // the last unit of the current cluster
    bool m_clusterOpen = false;    // letters read since the last sign, prebase, reph or other code
    qsizetype m_joinerVirama = -1; // just after a rakar or post-base ya: where its virama is
    struct {
        QString text;            // empty when no short i waits
        bool hasCluster = false; // a consonant has been read since
    } m_shortI;
};

// ---------------------------------------------------------------------------
// Writing: Unicode to legacy codes
// ---------------------------------------------------------------------------

// How a consonant cluster ends.
enum class ClusterEnd {
    Vowel,    // the last consonant keeps its vowel (inherent or a sign)
    Halant,   // a visible virama
    HalfForm, // virama + ZERO WIDTH JOINER: drawn as a half form
};

struct Syllable {
    QVarLengthArray<Letter, 6> letters;
    ClusterEnd end = ClusterEnd::Vowel;
    bool reph = false;
    char16_t vowelSign = 0;
    bool shortIBefore = false; // a short i after a sign drawn inside the letter's glyph
    QStringView modifiers;
};

// रु and रू: one glyph each (# and :).
bool ruLigatureFor(const QVarLengthArray<Letter, 6> &letters, char16_t vowelSign)
{
    return letters.size() == 1 && isPlain(letters.front(), kRa) && (vowelSign == kSignU || vowelSign == kSignUu);
}

// The glyphs of a letter with its vowel sign inside: the spelling of the
// syllable when a short i must be typed before it, or empty. Typed as a
// letter and a sign, the short i would go between them.
std::string_view signGlyphFor(Letter letter, char16_t vowelSign)
{
    if (isPlain(letter, kRa) && (vowelSign == kSignU || vowelSign == kSignUu))
        return vowelSign == kSignU ? "#" : ":";
    if (letter.nukta || vowelSign != kSignVocalicR)
        return {};
    switch (letter.base) {
    case u'क': return "\xD1"; // also at 0x97
    case u'द': return "\x96";
    case u'ह': return "\xE2";
    default: return {};
    }
}

// Whether the cluster that starts at k ends in a short i, after its last
// letter or after its last half form.
bool carriesShortI(QStringView text, qsizetype k)
{
    const auto at = [&](qsizetype j) { return j < text.size() ? text.at(j).unicode() : char16_t(0); };
    while (isConsonant(at(k))) {
        ++k;
        if (at(k) == kNukta)
            ++k;
        if (at(k) != kVirama) {
            if (at(k) == kSignU || at(k) == kSignUu || at(k) == kSignVocalicR)
                ++k; // a sign some letters hold in their glyph, before which the short i is typed
            return at(k) == kSignI;
        }
        ++k;
        if (at(k) == kZwj && at(k + 1) == kSignI)
            return true;
        if (at(k) == kZwj)
            ++k;
    }
    return false;
}

class Writer
{
public:
    QString write(QStringView unicode, bool *ok)
    {
        // Decomposed, the nukta letters are letter + nukta, and marks come in
        // canonical order.
        const QString text = steeringOnly(unicode.toString().normalized(QString::NormalizationForm_D));
        m_out.reserve(text.size() + text.size() / 2);
        qsizetype i = 0;
        while (i < text.size()) {
            if (isConsonant(text.at(i).unicode()))
                i = syllable(text, i);
            else
                i = single(text, i);
        }
        if (ok)
            *ok = m_ok;
        return m_out;
    }

private:
    // The joiners steer only a virama, and a virama typed twice draws once:
    // anything else of them is dropped before spelling, so that it splits
    // no syllable (क‍ि is कि).
    static QString steeringOnly(const QString &text)
    {
        QString out;
        out.reserve(text.size());
        for (const QChar ch : text) {
            const bool afterVirama = !out.isEmpty() && out.back() == kVirama;
            if ((ch == kZwj || ch == kZwnj) && !afterVirama)
                continue;
            const bool afterJoinedVirama = out.size() > 1 && (out.back() == kZwj || out.back() == kZwnj)
                                           && out.at(out.size() - 2) == kVirama;
            if (ch == kVirama && (afterVirama || afterJoinedVirama))
                continue; // after a virama, or a virama and its joiner
            out += ch;
        }
        return out;
    }

    qsizetype single(QStringView text, qsizetype i)
    {
        const char16_t c = text.at(i).unicode();
        qsizetype ra = i + 1;
        while (ra < text.size() && (text.at(ra) == kZwj || text.at(ra) == kZwnj))
            ++ra;
        if (isControl(c)) {
            m_out += QChar(c);
        } else if (c == kVirama && ra < text.size() && text.at(ra) == kRa) {
            // A virama and ra after no consonant is the rakar stroke under
            // whatever stands there (a digit, a sign, another rakar): z, which
            // reads back as it; a typed halant would join the ra to nothing
            // or make it a reph. The joiners have nothing to steer here.
            put("z");
            return ra + 1;
        } else if (const Single *s = findSingle(c)) {
            put(s->legacy);
        } else {
            unspellable();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i; // one box for the whole character
        }
        return i + 1;
    }

    qsizetype syllable(QStringView text, qsizetype i)
    {
        const qsizetype n = text.size();
        const auto at = [&](qsizetype k) { return k < n ? text.at(k).unicode() : char16_t(0); };
        Syllable s;
        char16_t completingMark = 0;
        bool completes = false;
        for (;;) {
            Letter letter{at(i++), false};
            if (at(i) == kNukta) {
                letter.nukta = true;
                ++i;
            }
            s.letters.append(letter);
            if (at(i) != kVirama)
                break;
            qsizetype next = i + 1;
            const bool zwj = at(next) == kZwj;
            if (zwj)
                ++next;
            // The cluster goes on, unless a half form kept by a joiner meets
            // a reph or a short i: those start a syllable of their own, and
            // the short i typed before it keeps the two apart (न्‍र्दि = UfnZ,
            // श्‍ति = 'fr); typed before both, it would join them.
            const bool rephAfterHalfForm = zwj && at(next) == kRa && at(next + 1) == kVirama
                                           && isConsonant(at(next + 2));
            if (isConsonant(at(next)) && !rephAfterHalfForm && !(zwj && carriesShortI(text, next))) {
                i = next;
                continue;
            }
            completes = zwj && (at(next) == kSignAa || markAfterAa(at(next)));
            if (!zwj && at(next) == kZwnj)
                ++next;
            s.end = zwj ? ClusterEnd::HalfForm : ClusterEnd::Halant;
            i = next;
            break;
        }
        if (s.letters.size() > 1 && isPlain(s.letters.front(), kRa)) {
            s.reph = true;
            s.letters.erase(s.letters.begin());
        }
        if (completes) {
            // A half form before the aa stroke draws the full letter (Dk = क,
            // Dks = के): where the cluster ends in a half-form code, it is
            // spelled as that picture reads.
            const qsizetype mark = m_out.size();
            spellCluster(s.letters, s.end);
            const bool halant = m_out.endsWith(u'~');
            m_out.truncate(mark);
            if (halant) {
                spell(s);
                return i;
            }
            s.end = ClusterEnd::Vowel;
            completingMark = markAfterAa(at(i));
            ++i;
        }
        // A short i after a lone half form or a halant is typed before it
        // (f? = घ्‍ि, fj~ = र्ि): typed after it, it would go to the next
        // cluster. Not where the aa stroke follows, which would complete the
        // half form: there the short i between keeps them apart (Ufks = न्‍िो).
        const bool aaFollows = at(i + 1) == kSignAa || markAfterAa(at(i + 1));
        if (s.end != ClusterEnd::Vowel && at(i) == kSignI && !(s.end == ClusterEnd::HalfForm && aaFollows)) {
            s.shortIBefore = true;
            ++i;
        }
        if (s.end == ClusterEnd::Vowel) {
            if (completingMark)
                s.vowelSign = completingMark;
            else if (isSpelledVowelSign(at(i)))
                s.vowelSign = at(i++);
            // रु and रू are glyphs with their vowel sign inside: a short i
            // after them is typed before them, or it would go to the next cluster.
            s.shortIBefore = at(i) == kSignI && s.vowelSign != kSignI && s.vowelSign != 0
                             && !signGlyphFor(s.letters.back(), s.vowelSign).empty();
            if (s.shortIBefore)
                ++i;
            const qsizetype from = i;
            while (isModifier(at(i)))
                ++i;
            s.modifiers = text.sliced(from, i - from);
        }
        spell(s);
        return i;
    }

    // Visual order: the short i before the cluster, the reph after the
    // consonants and their vowel sign, anusvara and the like last (कार्यों =
    // dk;ksZa).
    void spell(const Syllable &s)
    {
        if (s.vowelSign == kSignI || s.shortIBefore)
            put("f");
        const bool ruLigature = ruLigatureFor(s.letters, s.vowelSign);
        if (ruLigature || (s.shortIBefore && s.end == ClusterEnd::Vowel)) {
            // रु and रू are glyphs of their own; with a short i the glyph of the
            // last letter and its sign ends the cluster (त्रूि = fR:).
            if (s.letters.size() > 1)
                spellCluster(QVarLengthArray<Letter, 6>(s.letters.begin(), s.letters.end() - 1), ClusterEnd::HalfForm);
            put(signGlyphFor(s.letters.back(), s.vowelSign));
        } else {
            spellCluster(s.letters, s.end);
            if (s.vowelSign && s.vowelSign != kSignI)
                put(findSingle(s.vowelSign)->legacy);
        }
        if (s.reph)
            put("Z");
        for (const QChar ch : s.modifiers)
            put(findSingle(ch.unicode())->legacy);
    }

    // Unit by unit (see Unit): a conjunct glyph of two letters or one
    // letter, with a rakar or post-base ya when one follows.
    void spellCluster(const QVarLengthArray<Letter, 6> &letters, ClusterEnd end)
    {
        const qsizetype n = letters.size();
        for (qsizetype i = 0; i < n;) {
            const Letter letter = letters[i];
            // A nukta under the second letter goes under the glyph, as the
            // reader takes a nukta typed after it (द्ध़ = )+).
            const Ligature *ligature = (i + 1 < n && !letter.nukta)
                                           ? findLigature(letter.base, letters[i + 1].base)
                                           : nullptr;
            // A glyph without a half form cannot end in one; where both its
            // letters have half forms, those draw it (ह्म्‍ = ºE).
            if (ligature && ligature->half.empty() && i + 2 == n && end == ClusterEnd::HalfForm
                && !spellingOf(letter.base).half.empty() && !spellingOf(letters[i + 1].base).half.empty())
                ligature = nullptr;
            const bool nukta = ligature ? letters[i + 1].nukta : letter.nukta;
            const LetterSpelling &spelling = spellingOf(letter.base);
            std::string_view full = ligature ? ligature->full : spelling.full;
            std::string_view half = ligature ? ligature->half : spelling.half;
            i += ligature ? 2 : 1;

            std::string_view mark;
            if (i < n && isPlain(letters[i], kRa)) {
                mark = (!ligature && spelling.footed) ? "\xAA" : "z";
                if (!ligature && !spelling.underRa.empty())
                    full = spelling.underRa;
            } else if (i < n && !ligature && spelling.footed && isPlain(letters[i], kYa)) {
                mark = "\xEE";
            }
            if (!mark.empty()) {
                half = {}; // no half form of a letter with a rakar or ya below
                ++i;
            }
            if (full.empty()) { // ऩ ऱ ऴ, which decomposition has split already
                unspellable();
                continue;
            }
            unit(full, half, nukta, mark, i == n, end);
        }
    }

    // Inside the cluster a unit is a half form, or its full form with a
    // visible halant where the font has no half form; at the end it is what
    // the cluster end asks for.
    void unit(std::string_view full, std::string_view half, bool nukta, std::string_view mark, bool last,
              ClusterEnd end)
    {
        const bool wantHalf = !last || end == ClusterEnd::HalfForm;
        const bool useHalf = wantHalf && !half.empty();
        put(useHalf ? half : full);
        if (nukta)
            put("+");
        put(mark);
        if ((wantHalf && !useHalf) || (last && end == ClusterEnd::Halant))
            put("~");
    }

    void unspellable()
    {
        m_out += cp1252::toChar(boxCode);
        m_ok = false;
    }

    void put(std::string_view bytes)
    {
        for (const char b : bytes)
            m_out += cp1252::toChar(static_cast<unsigned char>(b));
    }

    QString m_out;
    bool m_ok = true;
};

} // namespace

QString toUnicode(QStringView legacy)
{
    return Reader().read(legacy);
}

QString fromUnicode(QStringView unicode, bool *ok)
{
    return Writer().write(unicode, ok);
}

} // namespace kw::legacy
