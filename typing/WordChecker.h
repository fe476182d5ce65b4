#pragma once
// The word checker: every key typed into the typing box goes through here.
// At each space the word typed since the last space is compared with the
// current word of the source text; a wrong word is counted and logged, and the
// current word moves on in any case. Backspace never crosses a space.
//
// The checker holds the source text with its selection (the current word) and
// the typed text; the screen mirrors both and reports clicks in the source box.
#include "typing/TestRun.h"

#include <QString>

namespace kw {

// A range of the source text. When the candidate types past the last word the
// lesson starts again from its first word: `lap` counts those rounds, and
// start and length stay within the text itself.
struct SourceRange {
    int start = 0; // 0-based
    int length = 0;
    int lap = 0;
    bool operator==(const SourceRange &) const = default;
};

// Error-log and transcript marks of a language (typing/ErrorMarks.h). In the
// legacy Hindi font ']' draws as a comma.
struct CheckMarks {
    QString logOpen, logClose, logSeparator, transcriptOpen, transcriptClose;
    static CheckMarks forLanguage(const QString &languageCode);
};

struct KeyResult {
    enum class Edit { None, Append, DeleteLast };
    Edit edit = Edit::None;
    QChar appended;            // for Append; '\n' for Enter
    bool wordChecked = false;  // a space closed a word
    bool wordWrong = false;
    SourceRange finished;      // the word just closed, to be shown muted green
    SourceRange current;       // the new current word, dark blue and underlined
};

class WordChecker
{
public:
    static constexpr char16_t backspace = 8;
    static constexpr char16_t enter = 13;
    static constexpr char16_t space = 32;

    explicit WordChecker(TestRun &run) : m_run(run) {}

    // After a start has reset the run: loads the source text (line breaks
    // become '\n', as the box shows them), empties the typed text and takes the
    // first word. False when the text holds no space, so has no first word.
    bool begin(const QString &sourceText);

    // One key of the typing box. While the test is not running the checker
    // leaves the run alone and the box only applies the key if it is writable.
    KeyResult keyPress(char16_t key, bool running);

    // A selection made in the source box (a click or drag by the candidate).
    void setSourceSelection(SourceRange range);
    // How often the lesson has started again from its first word.
    int lap() const { return m_lap; }

    const QString &source() const { return m_source; }
    const QString &typedText() const { return m_typed; }
    SourceRange sourceSelection() const { return m_selection; }
    SourceRange firstWord() const;
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

private:
    void checkWord(KeyResult &result);
    int nextSpace(int afterPosition) const; // 1-based, 0 when none
    void select(SourceRange range);
    void appendTyped(QChar ch);
    void chopTyped();

    TestRun &m_run;
    QString m_source;
    QString m_typed;
    SourceRange m_selection;
    int m_lap = 0;
    int m_textEnd = 0; // just behind the last character that is not a blank or line break
    bool m_expectedFollowsSelection = false; // off from a start until its first space
    bool m_readOnly = true;
};

} // namespace kw
