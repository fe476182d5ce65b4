/*
 * Checks a typing test key by key. keyPress turns each key into a KeyResult for the screen and
 * keeps the typed text. At a space it hands the word to checkWord, which compares it with the
 * expected word, writes the logs and counters into the shared TestRun, and moves the selection on.
 * Calls go resetForStart, then begin, then keyPress once per key. Only ' ' separates words, so a
 * line break stays inside a word.
 */
#include "typing/WordChecker.h"

#include "text/Cp1252.h"
#include "typing/ErrorMarks.h"

namespace kw {

void TestRun::resetForStart(int minutes)
{
    lastKeyKind = KeyKind::None;
    spaceBeforeWord = 0;
    spaceAfterWord = 0;
    typedWord.clear();
    netKpm = netWpm = grossWpm = grossKpm = QStringLiteral("0");
    // Positions are 1-based. typedWord is mid(wordStart - 1, wordKeyCount) of the typed text, and
    // mid stops at its end, so the count only has to reach that far.
    wordStart = 1;
    wordKeyCount = 1;
    wrongWordCount = 0;
    errorLog.clear();
    countedText.clear();
    typedTranscript.clear();
    remainingSeconds = minutes * 60;
    elapsedSeconds = 0;
    clockSeconds = 0;
    clockMinutes = remainingSeconds / 60;
    expectedWord.clear();
    bannerValue.clear();
    countedCharacters = 0;
    typedLessLast.clear();
}

CheckMarks CheckMarks::forLanguage(const QString &languageCode)
{
    const auto byte = [](unsigned char b) { return QString(cp1252::toChar(b)); };
    if (languageCode == QStringLiteral("H"))
        return {QStringLiteral(" ") + byte(errormarks::hindiOpen), byte(errormarks::hindiClose), QStringLiteral("] "),
                QStringLiteral(" ") + byte(errormarks::hindiOpen), byte(errormarks::hindiClose)};
    return {QStringLiteral(" ["), QStringLiteral("]"), QStringLiteral(", "),
            QStringLiteral(" ") + byte(errormarks::englishOpen), byte(errormarks::englishClose)};
}

bool WordChecker::begin(const QString &sourceText)
{
    m_source = sourceText;
    // CRLF is replaced first, then a lone CR, so a CRLF becomes one line break, not two.
    m_source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_source.replace(u'\r', u'\n');
    m_typed.clear();
    m_run.typedLessLast.clear();
    m_run.countedCharacters = int(m_run.countedText.size());
    m_expectedFollowsSelection = false;
    m_lap = 0;
    m_textEnd = int(m_source.size());
    // Trailing blanks are kept out of m_textEnd so the lesson wraps after its last real word, not
    // on an empty one.
    while (m_textEnd > 0 && (m_source.at(m_textEnd - 1) == u' ' || m_source.at(m_textEnd - 1) == u'\n'))
        --m_textEnd;
    m_run.spaceAfterWord = nextSpace(0);
    if (m_run.spaceAfterWord == 0) {
        m_selection = {};
        m_run.expectedWord.clear();
        return false;
    }
    // The first word is marked, but the selection itself stays empty at 0
    // until the first space; the expected word is taken from it here.
    m_run.expectedWord = m_source.left(m_run.spaceAfterWord - 1);
    m_selection = {0, 0};
    return true;
}

SourceRange WordChecker::firstWord() const
{
    const int firstSpace = nextSpace(0);
    return {0, firstSpace > 0 ? firstSpace - 1 : 0};
}

int WordChecker::nextSpace(int afterPosition) const
{
    if (afterPosition >= m_source.size())
        return 0;
    // indexOf's -1 becomes 0. A space at index i gives i + 1, which is also the 0-based start of
    // the following word.
    return int(m_source.indexOf(u' ', afterPosition)) + 1;
}

void WordChecker::select(SourceRange range)
{
    m_selection = range;
    if (m_expectedFollowsSelection)
        m_run.expectedWord = m_source.mid(range.start, range.length);
}

void WordChecker::setSourceSelection(SourceRange range)
{
    // The clamps keep start + length within the text; an empty text gives {0, 0}.
    range.lap = qMax(0, range.lap);
    range.start = qBound(0, range.start, int(m_source.size()));
    range.length = qBound(0, range.length, int(m_source.size()) - range.start);
    select(range);
}

// The typed text grows and shrinks only at its end, so the text without its
// last character follows it a character at a time: no key copies the whole
// typed text, however long the test has run.
void WordChecker::appendTyped(QChar ch)
{
    m_typed += ch;
    // With one character the shadow equals the typed text, and with two it is the first character.
    // For "abc", the third key appends 'b', giving "ab".
    if (m_typed.size() <= 2)
        m_run.typedLessLast = m_typed.size() < 2 ? m_typed : m_typed.left(1);
    else
        m_run.typedLessLast += m_typed.at(m_typed.size() - 2);
    m_run.countedCharacters = int(m_run.countedText.size());
}

void WordChecker::chopTyped()
{
    m_typed.chop(1);
    // Mirrors appendTyped: when "abc" becomes "ab", the shadow "ab" becomes "a".
    if (m_typed.size() < 2)
        m_run.typedLessLast = m_typed;
    else
        m_run.typedLessLast.chop(1);
    m_run.countedCharacters = int(m_run.countedText.size());
}

KeyResult WordChecker::keyPress(char16_t key, bool running)
{
    KeyResult result;
    if (running) {
        TestRun &run = m_run;
        run.wordKeyCount += 1;
        // Taken before this key is appended, so at a space it holds the word without the space.
        run.typedWord = m_typed.mid(run.wordStart - 1, run.wordKeyCount);
        if (key == space) {
            checkWord(result);
        } else if (key == backspace) {
            // The typed text is its text without the last character plus a space.
            if (m_typed.size() >= 2 && m_typed.back() == u' ')
                run.lastKeyKind = KeyKind::Space; // refused below: the space stays
            else if (run.lastKeyKind == KeyKind::Space)
                key = space; // a space instead, which closes no word
        } else {
            run.lastKeyKind = KeyKind::Other;
        }
        // A refused backspace after a space locks the box until a key of another kind; a space
        // leaves it writable.
        if (run.lastKeyKind == KeyKind::Space)
            m_readOnly = key == backspace;
        else if (run.lastKeyKind == KeyKind::Other)
            m_readOnly = false;
    }

    if (m_readOnly)
        return result;
    if (key == backspace) {
        // Backspace on an empty text, and control keys other than Enter, give Edit::None.
        if (!m_typed.isEmpty()) {
            chopTyped();
            result.edit = KeyResult::Edit::DeleteLast;
        }
    } else if (key == enter || key >= space) {
        result.appended = key == enter ? QChar(u'\n') : QChar(key);
        appendTyped(result.appended);
        result.edit = KeyResult::Edit::Append;
    }
    return result;
}

void WordChecker::checkWord(KeyResult &result)
{
    TestRun &run = m_run;
    const CheckMarks marks = CheckMarks::forLanguage(run.languageCode);
    run.lastKeyKind = KeyKind::Space;
    result.wordChecked = true;

    const bool wrong = run.typedWord != run.expectedWord;
    QString piece = run.typedWord;
    if (wrong) {
        result.wordWrong = true;
        run.wrongWordCount += 1;
        // Appended in place: the logs grow by the word, never copied whole.
        if (!run.errorLog.isEmpty())
            run.errorLog += marks.logSeparator;
        run.errorLog += run.typedWord + marks.logOpen + run.expectedWord + marks.logClose;
        piece += marks.transcriptOpen + run.expectedWord + marks.transcriptClose;
    }
    if (!run.typedTranscript.isEmpty())
        run.typedTranscript += u' ';
    run.typedTranscript += piece;
    if (!run.countedText.isEmpty())
        run.countedText += u' ';
    // Credits no more than the expected word: typed "hello" for "help" counts "help", and typed
    // "he" counts "he".
    run.countedText += run.typedWord.size() > run.expectedWord.size() ? run.expectedWord : run.typedWord;

    run.typedWord.clear();
    run.wordKeyCount = 0;
    // The space is appended after this returns, so with typed "ab" it lands at 3 and the next word
    // starts at 4.
    run.wordStart = int(m_typed.size()) + 2;
    // From here on select, clicks included, also sets the expected word.
    m_expectedFollowsSelection = true;

    // On the first word of a lap, finished names that word instead of begin's empty {0, 0}.
    if (run.spaceBeforeWord == 0) {
        run.spaceAfterWord = nextSpace(0);
        select({firstWord().start, firstWord().length, m_lap});
    }
    result.finished = m_selection;

    const int length = int(m_source.size());
    // spaceBeforeWord is the current word's start, so this is the next word's start. For "ab cd "
    // (m_textEnd 5), at "cd" nextSpace(3) is 6, and the lesson wraps.
    const int before = nextSpace(run.spaceBeforeWord);
    if (before == 0 || before >= m_textEnd) {
        // Past the last word the lesson starts again from its first word, and
        // the test runs on until its time is over.
        m_lap += 1;
        run.spaceBeforeWord = 0;
        run.spaceAfterWord = nextSpace(0);
        select({firstWord().start, firstWord().length, m_lap});
        result.current = m_selection;
        return;
    }
    run.spaceBeforeWord = before;
    run.spaceAfterWord = nextSpace(before);
    // A last word without a following space runs to the end: in "ab cd" it is {3, 2}.
    const int end = run.spaceAfterWord > 0 ? run.spaceAfterWord - 1 : length;
    select({before, end - before, m_lap});
    result.current = m_selection;
}

} // namespace kw
