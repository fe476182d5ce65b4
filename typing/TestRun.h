#pragma once
// The state of the current or last typing test. The test session owns one for
// the whole run; a test start resets it, the word checker and the clock keep
// it, and the result screen and the record read it.
#include <QString>

namespace kw {

enum class KeyKind { None, Space, Other };

struct TestRun {
    QString languageCode; // "E" or "H"

    int remainingSeconds = 0;
    int elapsedSeconds = 0; // whole seconds the countdown has counted since the test began
    int clockMinutes = 0;   // shown in two digits in the clock boxes
    int clockSeconds = 0;

    QString expectedWord;  // the current word of the source text
    int spaceBeforeWord = 0; // 1-based position of the space before it; 0 for the first word
    int spaceAfterWord = 0;  // 1-based position of the space after it; 0 when there is none
    int wordStart = 1;       // 1-based position in the typed text where the current word begins
    int wordKeyCount = 1;    // key presses since the last space
    QString typedWord;
    KeyKind lastKeyKind = KeyKind::None;

    int wrongWordCount = 0;
    QString errorLog;        // wrong words, each with the expected word between marks
    QString typedTranscript; // every checked word; a wrong one followed by its correction
    QString countedText;     // the checked words that count towards the speed
    int countedCharacters = 0;
    QString typedLessLast;   // the typed text without its last character

    static constexpr int charactersPerWord = 5;

    // Speed figures as shown, zero-filled ("07" words, "045" keystrokes per minute).
    QString netKpm = QStringLiteral("0");
    QString netWpm = QStringLiteral("0");
    QString grossWpm = QStringLiteral("0");
    QString grossKpm = QStringLiteral("0");
    QString bannerValue;

    // The start values of a test of `minutes` minutes (language and first word
    // are set by the start itself).
    void resetForStart(int minutes);
};

} // namespace kw
