#pragma once
// What the fuzz targets share: a failed property stops the run with a message
// (libFuzzer then keeps the input), and a reader that turns the fuzzer's bytes
// into choices and texts.
#include "text/Rtf.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                         \
    do {                                                                                                              \
        if (!(condition)) {                                                                                           \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);                    \
            std::abort();                                                                                             \
        }                                                                                                             \
    } while (false)

namespace kw::fuzz {

class Input
{
public:
    Input(const uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }
    char16_t unit()
    {
        const uint8_t low = byte();
        return char16_t(low | (byte() << 8));
    }
    // A text of up to `maxLength` UTF-16 units; a first byte below 0x80 keeps
    // the text to code page 1252 characters, which most real text is.
    QString text(int maxLength);

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The text as the RTF writer and reader give it back: every lone '\r' or '\n'
// a "\r\n" break, half of a surrogate pair with no other half '?', and a
// private-use character U+F000 to U+F1FF the byte it carries in a symbol font.
QString asStoredText(QStringView text);

// Runs with their texts in stored form, formats at whole half-points, empty
// runs dropped and neighbours in one format merged.
rtf::Document asStoredDocument(const rtf::Document &doc);

// No empty run, and no two neighbouring runs in one format.
bool wellShaped(const rtf::Document &doc);

} // namespace kw::fuzz
