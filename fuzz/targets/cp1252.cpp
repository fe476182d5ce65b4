// The code page codec: every byte string survives a decode and encode, and a
// text encodes losslessly exactly when canEncode says so.
#include "FuzzSupport.h"

#include "text/Cp1252.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = cp1252::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(cp1252::encode(decoded) == bytes);
    FUZZ_CHECK(cp1252::canEncode(decoded));

    // The same bytes read as UTF-16 units: any text at all.
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const QByteArray encoded = cp1252::encode(text);
    FUZZ_CHECK(encoded.size() == text.size());
    bool all = true;
    for (const QChar ch : text) {
        bool ok = false;
        const unsigned char byte = cp1252::toByte(ch, &ok);
        FUZZ_CHECK(ok ? cp1252::toChar(byte) == ch : byte == '?');
        all = all && ok;
    }
    FUZZ_CHECK(cp1252::canEncode(text) == all);
    FUZZ_CHECK((cp1252::decode(encoded) == text) == all);
    return 0;
}
