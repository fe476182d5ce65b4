// A result record from any fields: its text goes through the record's rich
// text and the RTF writer and comes back letter for letter from the reader,
// the transcript in the legacy font after a Hindi test.
#include "FuzzSupport.h"

#include "results/ResultRecord.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    fuzz::Input in(data, size);
    const Language language = in.byte() & 1 ? Language::Hindi : Language::English;
    RecordFields fields;
    fields.candidateName = in.text(30);
    fields.date = in.text(10);
    fields.time = in.text(10);
    fields.lessonLabel = in.text(40);
    fields.timeUsed = in.text(16);
    fields.shownGrossWpm = in.text(4);
    fields.shownNetWpm = in.text(4);
    fields.accuracy = in.text(12);
    fields.remarks = in.text(20);
    fields.totalErrors = in.text(20);
    fields.transcript = in.text(250);

    const QString text = composeRecordText(fields);
    FUZZ_CHECK(text.endsWith(fields.transcript));
    const rtf::Document doc = formatRecordText(text, fields.transcript.size(), language);
    FUZZ_CHECK(doc.plainText() == text);
    bool ok = false;
    const rtf::Document back = rtf::read(rtf::write(doc), &ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(back == fuzz::asStoredDocument(doc));
    FUZZ_CHECK(back.plainText() == fuzz::asStoredText(text));
    return 0;
}
