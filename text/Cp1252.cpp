#include "text/Cp1252.h"

#include <algorithm>
#include <array>

namespace kw::cp1252 {
namespace {

// 0x80-0x9F is the only stretch where code page 1252 differs from Latin-1.
// The five holes keep their own value so that no byte is ever lost.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr std::array<char16_t, 256> makeByteToChar()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    return table;
}
constexpr auto kByteToChar = makeByteToChar();

struct Reverse {
    char16_t ch;
    unsigned char byte;
};

// The characters of 0x80-0x9F that live outside Latin-1, sorted by character
// so that the way back is a binary search rather than a scan of the table.
constexpr auto makeReverse()
{
    std::array<Reverse, 27> table{};
    std::size_t n = 0;
    for (int b = 0x80; b < 0xA0; ++b) {
        if (kHighControls[b - 0x80] > 0xFF)
            table[n++] = {kHighControls[b - 0x80], static_cast<unsigned char>(b)};
    }
    std::sort(table.begin(), table.end(), [](Reverse a, Reverse b) { return a.ch < b.ch; });
    return table;
}
constexpr auto kReverse = makeReverse();

constexpr bool isHole(char16_t c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

constexpr bool byteOf(char16_t c, unsigned char &byte)
{
    // Latin-1 outside the C1 range maps to itself; of the C1 controls only
    // the five holes do, the others' bytes belong to typographic characters.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || isHole(c)) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), c,
                                     [](Reverse r, char16_t key) { return r.ch < key; });
    if (it != kReverse.end() && it->ch == c) {
        byte = it->byte;
        return true;
    }
    return false;
}

constexpr bool roundTripsEveryByte()
{
    for (int b = 0; b < 256; ++b) {
        unsigned char back = 0;
        if (!byteOf(kByteToChar[b], back) || back != b)
            return false;
    }
    return true;
}
static_assert(roundTripsEveryByte(), "the reverse table must undo the forward table for every byte");

} // namespace

QChar toChar(unsigned char byte)
{
    return QChar(kByteToChar[byte]);
}

unsigned char toByte(QChar ch, bool *ok)
{
    unsigned char byte = '?';
    const bool found = byteOf(ch.unicode(), byte);
    if (ok)
        *ok = found;
    return found ? byte : static_cast<unsigned char>('?');
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes)
        *out++ = QChar(kByteToChar[static_cast<unsigned char>(c)]);
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar ch : text)
        *out++ = static_cast<char>(toByte(ch));
    return bytes;
}

bool canEncode(QStringView text)
{
    unsigned char unused = 0;
    return std::all_of(text.begin(), text.end(), [&](QChar ch) { return byteOf(ch.unicode(), unused); });
}

} // namespace kw::cp1252
