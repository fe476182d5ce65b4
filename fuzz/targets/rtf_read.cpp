// Any bytes through the RTF reader: no crash, runs in shape, and what was read
// is written and read back unchanged (in the form the format stores).
#include "FuzzSupport.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    bool ok = false;
    const rtf::Document doc = rtf::read(bytes, &ok);
    FUZZ_CHECK(fuzz::wellShaped(doc));
    if (!bytes.startsWith("{\\rtf"))
        FUZZ_CHECK(!ok && doc.runs.isEmpty());

    bool againOk = false;
    const rtf::Document again = rtf::read(rtf::write(doc), &againOk);
    FUZZ_CHECK(againOk);
    FUZZ_CHECK(again == fuzz::asStoredDocument(doc));
    return 0;
}
