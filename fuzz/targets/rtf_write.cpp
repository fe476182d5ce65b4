// Documents built from the fuzzer's bytes through the RTF writer: the writer's
// output is a whole document, and reading it gives back what was written.
#include "FuzzSupport.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    static const QString fonts[] = {
        QStringLiteral("Verdana"), QStringLiteral("Devlys 010"), QStringLiteral("Arial"),
        QStringLiteral("Odd {Font}; Name\\"), QStringLiteral("\u0141\u00f3d\u017a \u0915"),
    };
    fuzz::Input in(data, size);
    rtf::Document doc;
    while (!in.empty() && doc.runs.size() < 64) {
        rtf::Run run;
        const uint8_t shape = in.byte();
        run.format.font = fonts[shape % std::size(fonts)];
        run.format.bold = shape & 0x10;
        run.format.underline = shape & 0x20;
        run.format.pointSize = (shape & 0x40) ? in.byte() / 4.0 : 9.75;
        run.text = in.text(40);
        doc.runs.append(run);
    }
    const QByteArray written = rtf::write(doc);
    FUZZ_CHECK(written.startsWith("{\\rtf1"));
    bool ok = false;
    const rtf::Document back = rtf::read(written, &ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(back == fuzz::asStoredDocument(doc));
    // A cut anywhere inside the document is seen.
    if (!written.isEmpty() && size > 0) {
        const qsizetype cut = qsizetype(data[0]) * written.size() / 256;
        bool cutOk = true;
        rtf::read(written.left(cut), &cutOk);
        FUZZ_CHECK(!cutOk);
    }
    return 0;
}
