// A lesson and a stream of keys through the word checker. The typed text is
// what the box would show after applying each reported edit; the current word
// lies inside the source; wrong words only add up, at most one per space; a
// running test never loses a space to backspace.
#include "FuzzSupport.h"

#include "typing/WordChecker.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    fuzz::Input in(data, size);
    const bool hindi = in.byte() & 1;
    const QString lesson = in.text(200);
    TestRun run;
    run.resetForStart(15);
    run.languageCode = hindi ? QStringLiteral("H") : QStringLiteral("E");
    WordChecker checker(run);
    if (!checker.begin(lesson))
        return 0;
    checker.setReadOnly(false);

    QString box = checker.typedText();
    int spaces = 0;
    static const char16_t common[] = {u' ', u' ', WordChecker::backspace, WordChecker::enter, u'a', u'e', u't'};
    while (!in.empty()) {
        const uint8_t choice = in.byte();
        char16_t key = 0;
        if (choice < 0x80)
            key = lesson.isEmpty() ? u'x' : lesson[choice % lesson.size()].unicode(); // mostly the right letters
        else if (choice < 0xF0)
            key = common[choice % std::size(common)];
        else
            key = in.unit();
        const bool running = choice != 0xFF;
        const int wrongBefore = run.wrongWordCount;
        const QString typedBefore = checker.typedText();

        const KeyResult result = checker.keyPress(key, running);
        if (result.edit == KeyResult::Edit::Append) {
            box += result.appended;
        } else if (result.edit == KeyResult::Edit::DeleteLast) {
            FUZZ_CHECK(!box.isEmpty());
            if (running)
                FUZZ_CHECK(!typedBefore.endsWith(u' ') || typedBefore.size() < 2);
            box.chop(1);
        }
        FUZZ_CHECK(box == checker.typedText());
        if (result.wordChecked)
            ++spaces;
        FUZZ_CHECK(run.wrongWordCount >= wrongBefore);
        FUZZ_CHECK(run.wrongWordCount - wrongBefore <= (result.wordChecked ? 1 : 0));
        FUZZ_CHECK(result.wordWrong == (run.wrongWordCount > wrongBefore));
        FUZZ_CHECK(run.wrongWordCount <= spaces);
        const SourceRange sel = checker.sourceSelection();
        FUZZ_CHECK(sel.start >= 0 && sel.length >= 0 && sel.start + sel.length <= checker.source().size());
    }
    return 0;
}
