// Both Hindi converters: no crash, no half surrogate made, legacy output in
// the code page, and the canonical spelling stable both ways round.
#include "FuzzSupport.h"

#include "text/Cp1252.h"
#include "hindi/HindiText.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        const QString legacyText = cp1252::decode(rest);
        const QString unicode = legacy::toUnicode(legacyText);
        FUZZ_CHECK(unicode.isValidUtf16());
        bool ok = false;
        const QString canonical = legacy::fromUnicode(unicode, &ok);
        FUZZ_CHECK(cp1252::canEncode(canonical));
        // The canonical spelling reads as the text it was made from, and is
        // a fixed point: read and spelled again, unchanged.
        if (ok && !unicode.contains(QChar(0xFFFD))) {
            const QString again = legacy::toUnicode(canonical);
            FUZZ_CHECK(again == unicode);
            FUZZ_CHECK(legacy::fromUnicode(again) == canonical);
        }
    } else {
        const QString unicode(reinterpret_cast<const QChar *>(rest.data()), rest.size() / 2);
        bool ok = false;
        const QString spelled = legacy::fromUnicode(unicode, &ok);
        FUZZ_CHECK(cp1252::canEncode(spelled));
        const QString read = legacy::toUnicode(spelled);
        FUZZ_CHECK(read.isValidUtf16());
        // What a text spells as is canonical: read back, it is spelled the same.
        if (ok)
            FUZZ_CHECK(legacy::fromUnicode(read) == spelled);
    }
    return 0;
}
