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
    m_source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_source.replace(u'\r', u'\n');
    m_typed.clear();
    typedChanged();
    m_expectedFollowsSelection = false;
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
    range.start = qBound(0, range.start, int(m_source.size()));
    range.length = qBound(0, range.length, int(m_source.size()) - range.start);
    select(range);
}

void WordChecker::typedChanged()
{
    m_run.typedLessLast = m_typed.size() < 2 ? m_typed : m_typed.left(m_typed.size() - 1);
    m_run.countedCharacters = int(m_run.countedText.size());
}

KeyResult WordChecker::keyPress(char16_t key, bool running)
{
    KeyResult result;
    if (running) {
        TestRun &run = m_run;
        run.wordKeyCount += 1;
        run.typedWord = m_typed.mid(run.wordStart - 1, run.wordKeyCount);
        if (key == space) {
            checkWord(result);
        } else if (key == backspace) {
            if (m_typed.size() >= 2 && m_typed == run.typedLessLast + u' ')
                run.lastKeyKind = KeyKind::Space; // refused below: the space stays
            else if (run.lastKeyKind == KeyKind::Space)
                key = space; // a space instead, which closes no word
        } else {
            run.lastKeyKind = KeyKind::Other;
        }
        if (run.lastKeyKind == KeyKind::Space)
            m_readOnly = key == backspace;
        else if (run.lastKeyKind == KeyKind::Other)
            m_readOnly = false;
    }

    if (m_readOnly)
        return result;
    if (key == backspace) {
        if (!m_typed.isEmpty()) {
            m_typed.chop(1);
            result.edit = KeyResult::Edit::DeleteLast;
        }
    } else if (key == enter || key >= space) {
        result.appended = key == enter ? QChar(u'\n') : QChar(key);
        m_typed += result.appended;
        result.edit = KeyResult::Edit::Append;
    }
    if (result.edit != KeyResult::Edit::None)
        typedChanged();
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
        const QString entry = run.typedWord + marks.logOpen + run.expectedWord + marks.logClose;
        run.errorLog = run.errorLog.isEmpty() ? entry : run.errorLog + marks.logSeparator + entry;
        piece += marks.transcriptOpen + run.expectedWord + marks.transcriptClose;
    }
    run.typedTranscript = run.typedTranscript.isEmpty() ? piece : run.typedTranscript + u' ' + piece;
    const QString counted = run.typedWord.size() > run.expectedWord.size() ? run.expectedWord : run.typedWord;
    run.countedText = run.countedText.isEmpty() ? counted : run.countedText + u' ' + counted;

    run.typedWord.clear();
    run.wordKeyCount = 0;
    run.wordStart = int(m_typed.size()) + 2;
    m_expectedFollowsSelection = true;

    if (run.spaceBeforeWord == 0) {
        run.spaceAfterWord = nextSpace(0);
        select(firstWord());
    }
    result.finished = m_selection;

    // Past the last space there is no next word: the current word becomes an
    // empty one at the end of the text, and later words are checked against it.
    const int length = int(m_source.size());
    int before = nextSpace(run.spaceBeforeWord);
    if (before == 0)
        before = length + 1;
    run.spaceBeforeWord = before;
    run.spaceAfterWord = before > length ? 0 : nextSpace(before);
    const int start = qMin(before, length);
    const int end = run.spaceAfterWord > 0 ? run.spaceAfterWord - 1 : length;
    select({start, end - start});
    result.current = m_selection;
}

} // namespace kw
