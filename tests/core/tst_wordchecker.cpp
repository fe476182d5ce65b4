// The word checker: what each space records, what Backspace may undo, and
// where the current word of the source text goes.
#include "text/Cp1252.h"
#include "typing/WordChecker.h"

#include <QTest>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

// Feeds keys as the typing box would: '\b' is Backspace, '\n' Enter.
void typeKeys(WordChecker &checker, const QString &keys, bool running = true)
{
    for (const QChar ch : keys) {
        // Maps the two control characters to the checker's own key codes, and each other character
        // to its UTF-16 unit.
        const char16_t key = ch == u'\b' ? WordChecker::backspace : ch == u'\n' ? WordChecker::enter : ch.unicode();
        // running is false only in keysWhileNotRunning, where the box takes keys but checks
        // nothing.
        checker.keyPress(key, running);
    }
}

// Builds a string from cp1252 codes one by one, so expected marks can be written as their codes.
QString bytes(std::initializer_list<unsigned char> codes)
{
    QString text;
    for (unsigned char c : codes)
        text += cp1252::toChar(c);
    return text;
}

// A checker ready for keys on a 1-minute run; the checker writes its results into run, which is
// declared first so it exists when the checker is built.
struct Started {
    TestRun run;
    WordChecker checker{run};
    explicit Started(const QString &source, const QString &language = QStringLiteral("E"))
    {
        run.resetForStart(1);
        run.languageCode = language;
        // The box is made writable before begin so the first keys are taken.
        checker.setReadOnly(false);
        checker.begin(source);
    }
};

} // namespace

class TestWordChecker : public QObject
{
    Q_OBJECT
private slots:
    void checksWordsAtEverySpace_data();
    void checksWordsAtEverySpace();
    void hindiMarks();
    void backspace_data();
    void backspace();
    void currentWordMovesOnAndIsMarked();
    void lastWordAndBeyond();
    void endOfTextWithBlanks_data();
    void endOfTextWithBlanks();
    void longTestKeepsTheRunWhole();
    void clickInSourceChangesExpectedWord();
    void firstWordBeforeAnySpace();
    void sourceWithoutSpaceHasNoFirstWord();
    void keysWhileNotRunning();
};

void TestWordChecker::checksWordsAtEverySpace_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("errorLog");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QString>("expectedWord");

    // The transcript puts the expected word between these two marks after every wrong word; open
    // starts with a space.
    const QString open = QStringLiteral(" ") + cp1252::toChar(139);
    const QString close = cp1252::toChar(155);
    // Two of three closed words are wrong; the log joins "typed [expected]" pairs with ", ", and
    // "on" is still to type.
    QTest::newRow("worked example") << u"The cat sat on"_s << u"The cta st "_s << 2 << u"cta [cat], st [sat]"_s
                                    << u"The cta"_s + open + u"cat"_s + close + u" st"_s + open + u"sat"_s + close
                                    << u"The cta st"_s << u"on"_s;
    QTest::newRow("all right") << u"The cat sat on"_s << u"The cat sat "_s << 0 << u""_s << u"The cat sat"_s << u"The cat sat"_s
                               << u"on"_s;
    // The second space closes an empty word against "cat": an empty typed word in the log, and one
    // more blank in the counted text.
    QTest::newRow("two spaces skip a word") << u"The cat sat on"_s << u"The  "_s << 1 << u" [cat]"_s
                                            << u"The "_s + open + u"cat"_s + close << u"The "_s << u"sat"_s;
    QTest::newRow("space as first key") << u"The cat sat on"_s << u" "_s << 1 << u" [The]"_s << open + u"The"_s + close << u""_s
                                        << u"cat"_s;
    // Per these rows the counted text takes the typed word cut to the expected word's length:
    // "catt" counts as "cat", while "ca" stays "ca".
    QTest::newRow("extra letters count the expected word") << u"The cat sat on"_s << u"The catt "_s << 1
                                                           << u"catt [cat]"_s << u"The catt"_s + open + u"cat"_s + close
                                                           << u"The cat"_s << u"sat"_s;
    QTest::newRow("short word counts as typed") << u"The cat sat on"_s << u"The ca "_s << 1 << u"ca [cat]"_s
                                                << u"The ca"_s + open + u"cat"_s + close << u"The ca"_s << u"sat"_s;
    QTest::newRow("case counts") << u"The cat"_s << u"the "_s << 1 << u"the [The]"_s << u"the"_s + open + u"The"_s + close << u"the"_s
                                 << u"cat"_s;
    // Only a space checks a word, so "ca" is not yet checked and the expected word stays "cat".
    QTest::newRow("unclosed word is not checked") << u"The cat sat on"_s << u"The ca"_s << 0 << u""_s << u"The"_s << u"The"_s
                                                  << u"cat"_s;
    // The source's CR LF becomes an LF inside the word "end.\nNext", so typing Enter there matches
    // it.
    QTest::newRow("line break belongs to the word") << u"end.\r\nNext one here"_s << u"end.\nNext one "_s << 0 << u""_s
                                                    << u"end.\nNext one"_s << u"end.\nNext one"_s << u"here"_s;
    // A space after "end." closes that word too soon, so it is wrong against the whole
    // "end.\nNext" and the next word is "one".
    QTest::newRow("line break typed as space is wrong") << u"end.\r\nNext one here"_s << u"end. "_s << 1
                                                        << u"end. [end.\nNext]"_s << u"end."_s + open + u"end.\nNext"_s + close
                                                        << u"end."_s << u"one"_s;
}

void TestWordChecker::checksWordsAtEverySpace()
{
    QFETCH(QString, source);
    QFETCH(QString, keys);
    Started test(source);
    typeKeys(test.checker, keys);

    QTEST(test.run.wrongWordCount, "wrong");
    QTEST(test.run.errorLog, "errorLog");
    QTEST(test.run.typedTranscript, "transcript");
    QTEST(test.run.countedText, "counted");
    // The counted character total always matches the length of the counted text.
    QCOMPARE(test.run.countedCharacters, test.run.countedText.size());
    QTEST(test.run.expectedWord, "expectedWord");
    QString typed = keys;
    // No row holds a Backspace, so the box must hold exactly the keys typed.
    QCOMPARE(test.checker.typedText(), typed);
}

void TestWordChecker::hindiMarks()
{
    // Both words are wrong, and for language "H" the log and transcript put the expected word
    // between other marks, as the expected strings spell out.
    Started test(QStringLiteral("cd gh ij"), QStringLiteral("H"));
    typeKeys(test.checker, QStringLiteral("ab ef "));
    QCOMPARE(test.run.wrongWordCount, 2);
    QCOMPARE(test.run.errorLog, QStringLiteral("ab ") + bytes({188}) + QStringLiteral("cd") + bytes({189})
                                    + QStringLiteral("] ef ") + bytes({188}) + QStringLiteral("gh") + bytes({189}));
    QCOMPARE(test.run.typedTranscript, QStringLiteral("ab ") + bytes({188}) + QStringLiteral("cd") + bytes({189})
                                           + QStringLiteral(" ef ") + bytes({188}) + QStringLiteral("gh")
                                           + bytes({189}));

    // Legacy codes above 0x7F are compared byte for byte like any others.
    Started codes(bytes({0xD8, 0x6B, 0x20, 0x64, 0x6B}), QStringLiteral("H"));
    // The typed first word matches the source byte for byte, so nothing is wrong.
    typeKeys(codes.checker, bytes({0xD8, 0x6B, 0x20}));
    QCOMPARE(codes.run.wrongWordCount, 0);
    QCOMPARE(codes.run.expectedWord, QStringLiteral("dk"));
}

void TestWordChecker::backspace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("readOnly");

    // A Backspace right after a space is refused and leaves the box read-only.
    QTest::newRow("after a space it does nothing") << "The \b" << "The " << true;
    QTest::newRow("again and again it does nothing") << "The \b\b\b" << "The " << true;
    QTest::newRow("inside a word it deletes") << "The ca\b" << "The c" << false;
    // Backspaces delete only the unfinished word; the refused one sets read-only again.
    QTest::newRow("back to the space, never over it") << "The ca\b\b\b\b" << "The " << true;
    QTest::newRow("the first word down to nothing") << "Th\b\b\b" << "" << false;
    // Per these rows, a Backspace after a lone first space leaves two spaces in a writable box,
    // and a second Backspace is refused.
    QTest::newRow("a single space becomes two") << " \b" << "  " << false;
    QTest::newRow("then it stops") << " \b\b" << "  " << true;
    // A letter after a refused Backspace is still typed, and the box is writable again.
    QTest::newRow("a key after a refused one types") << "The \bc" << "The c" << false;
}

void TestWordChecker::backspace()
{
    QFETCH(QString, keys);
    Started test(QStringLiteral("The cat sat on"));
    typeKeys(test.checker, keys);
    QTEST(test.checker.typedText(), "typed");
    QTEST(test.checker.readOnly(), "readOnly");
    // The finished word stays finished: nothing was checked twice.
    QVERIFY(test.run.wrongWordCount <= 1);
}

void TestWordChecker::currentWordMovesOnAndIsMarked()
{
    Started test(QStringLiteral("The cat sat on"));
    // Before any key the first word is known but nothing is selected in the source.
    QCOMPARE(test.checker.firstWord(), (SourceRange{0, 3}));
    QCOMPARE(test.checker.sourceSelection(), (SourceRange{0, 0}));

    TestRun &run = test.run;
    KeyResult result;
    for (const QChar ch : QStringLiteral("The"))
        test.checker.keyPress(ch.unicode(), true);
    result = test.checker.keyPress(u' ', true);
    QVERIFY(result.wordChecked);
    QVERIFY(!result.wordWrong);
    QCOMPARE(result.finished, (SourceRange{0, 3}));
    QCOMPARE(result.current, (SourceRange{4, 3}));
    // Positions here count from 1: in "The cat sat on" the spaces around "cat" are at 4 and 8 and
    // its first letter at 5.
    QCOMPARE(run.spaceBeforeWord, 4);
    QCOMPARE(run.spaceAfterWord, 8);
    QCOMPARE(run.wordStart, 5);
    // The key count for the new word starts again from 0 after the space.
    QCOMPARE(run.wordKeyCount, 0);

    for (const QChar ch : QStringLiteral("cta"))
        test.checker.keyPress(ch.unicode(), true);
    result = test.checker.keyPress(u' ', true);
    QVERIFY(result.wordWrong);
    QCOMPARE(result.finished, (SourceRange{4, 3}));
    QCOMPARE(result.current, (SourceRange{8, 3}));
    QCOMPARE(run.expectedWord, QStringLiteral("sat"));
}

void TestWordChecker::lastWordAndBeyond()
{
    Started test(QStringLiteral("a b"));
    typeKeys(test.checker, QStringLiteral("a "));
    QCOMPARE(test.run.expectedWord, QStringLiteral("b"));
    QCOMPARE(test.checker.sourceSelection(), (SourceRange{2, 1}));

    // Past the last word the lesson starts again from its first word.
    typeKeys(test.checker, QStringLiteral("b"));
    KeyResult result = test.checker.keyPress(u' ', true);
    QCOMPARE(result.finished, (SourceRange{2, 1}));
    // The third field is the lap: wrapping to the first word starts lap 1.
    QCOMPARE(result.current, (SourceRange{0, 1, 1}));
    QCOMPARE(test.checker.lap(), 1);
    QCOMPARE(test.run.expectedWord, QStringLiteral("a"));
    QCOMPARE(test.run.spaceBeforeWord, 0);
    // On a new lap there is no space before the first word (0), and the space after "a" is at 2.
    QCOMPARE(test.run.spaceAfterWord, 2);

    // and moves on as usual, lap after lap, checking every word against the lesson.
    typeKeys(test.checker, QStringLiteral("a b a x "));
    QCOMPARE(test.checker.lap(), 3);
    QCOMPARE(test.run.wrongWordCount, 1);
    QCOMPARE(test.run.errorLog, QStringLiteral("x [b]"));
    QCOMPARE(test.run.countedText, QStringLiteral("a b a b a x"));
    QCOMPARE(test.checker.sourceSelection(), (SourceRange{0, 1, 3}));
    QCOMPARE(test.run.expectedWord, QStringLiteral("a"));
}

void TestWordChecker::endOfTextWithBlanks_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("trailing space") << u"a b "_s;
    QTest::newRow("trailing line break") << u"a b\r\n"_s;
    QTest::newRow("blanks and breaks") << u"a b \n \n"_s;
}

void TestWordChecker::endOfTextWithBlanks()
{
    // Blanks and line breaks after the last word make no empty word to type.
    QFETCH(QString, source);
    Started test(source);
    typeKeys(test.checker, QStringLiteral("a "));
    // The expected word may carry the trailing blanks, so it is compared trimmed.
    QCOMPARE(test.run.expectedWord.trimmed(), QStringLiteral("b"));
    // Typing the expected word as given, blanks and all, then a space, must count as right and
    // wrap to the first word.
    typeKeys(test.checker, test.run.expectedWord + u' ');
    QCOMPARE(test.checker.lap(), 1);
    QCOMPARE(test.run.expectedWord, QStringLiteral("a"));
    typeKeys(test.checker, QStringLiteral("a "));
    QCOMPARE(test.run.wrongWordCount, 0);
}

void TestWordChecker::clickInSourceChangesExpectedWord()
{
    Started test(QStringLiteral("one two three four five"));
    // Before the first space the expected word does not follow the source box.
    test.checker.setSourceSelection({8, 5});
    QCOMPARE(test.run.expectedWord, QStringLiteral("one"));

    // Once a word is closed, a selection in the source sets the expected word: 14 to 18 is "four".
    typeKeys(test.checker, QStringLiteral("one "));
    test.checker.setSourceSelection({14, 4});
    QCOMPARE(test.run.expectedWord, QStringLiteral("four"));
    typeKeys(test.checker, QStringLiteral("four "));
    QCOMPARE(test.run.wrongWordCount, 0);
    // The next word is taken from the space before the old current word on.
    QCOMPARE(test.run.expectedWord, QStringLiteral("three"));

    // A plain click leaves an empty selection, so an empty expected word.
    test.checker.setSourceSelection({2, 0});
    QCOMPARE(test.run.expectedWord, QString());
    // The selection is clamped to the 23-character text: the start goes to the end and the length
    // to 0.
    test.checker.setSourceSelection({500, 9});
    QCOMPARE(test.checker.sourceSelection(), (SourceRange{23, 0}));
}

void TestWordChecker::firstWordBeforeAnySpace()
{
    Started test(QStringLiteral("Hello world"));
    QCOMPARE(test.run.expectedWord, QStringLiteral("Hello"));
    QCOMPARE(test.run.spaceAfterWord, 6);
    QCOMPARE(test.run.spaceBeforeWord, 0);
    typeKeys(test.checker, QStringLiteral("Hel"));
    // The typed word and the text without its last key lag one key behind: after "Hel" both hold
    // "He".
    QCOMPARE(test.run.typedWord, QStringLiteral("He"));
    QCOMPARE(test.run.typedLessLast, QStringLiteral("He"));
    // A letter counts as the other key kind, not a space.
    QCOMPARE(test.run.lastKeyKind, KeyKind::Other);
}

void TestWordChecker::sourceWithoutSpaceHasNoFirstWord()
{
    TestRun run;
    WordChecker checker(run);
    // begin refuses a text with no space, including an empty one.
    QVERIFY(!checker.begin(QStringLiteral("Onewordonly")));
    QVERIFY(!checker.begin(QString()));
    QVERIFY(checker.begin(QStringLiteral("two words")));
}

void TestWordChecker::keysWhileNotRunning()
{
    Started test(QStringLiteral("The cat"));
    typeKeys(test.checker, QStringLiteral("The "), false);
    // The box takes the keys while writable, but nothing is checked.
    QCOMPARE(test.checker.typedText(), QStringLiteral("The "));
    QCOMPARE(test.run.countedText, QString());
    // Unchecked keys leave the word key count at its reset value of 1.
    QCOMPARE(test.run.wordKeyCount, 1);

    test.checker.setReadOnly(true);
    // A read-only box refuses even a key sent while not running.
    const KeyResult result = test.checker.keyPress(u'x', false);
    QCOMPARE(result.edit, KeyResult::Edit::None);
    QCOMPARE(test.checker.typedText(), QStringLiteral("The "));
}

void TestWordChecker::longTestKeepsTheRunWhole()
{
    // Thousands of words: every field the report reads is the whole of the
    // test, and the text without its last character follows every key.
    Started test(QStringLiteral("one two three"));
    QString typed;
    for (int i = 0; i < 3000; ++i) {
        // Every seventh word, starting at 0, is "xx" and can never match the lesson; i from 0 to
        // 2996 in steps of 7 gives 429 such words.
        const QString word = i % 7 == 0 ? QStringLiteral("xx") : QStringList{u"one"_s, u"two"_s, u"three"_s}.at(i % 3);
        typeKeys(test.checker, word + u' ');
        typed += word + u' ';
    }
    // Backspace inside the last, unclosed word takes back the "h", leaving "tt".
    typeKeys(test.checker, QStringLiteral("th\bt"));
    typed += QStringLiteral("tt");
    QCOMPARE(test.checker.typedText(), typed);
    // typedLessLast is the whole box without its last character, even after thousands of keys.
    QCOMPARE(test.run.typedLessLast, typed.chopped(1));
    QCOMPARE(test.run.wrongWordCount, 429);
    QCOMPARE(test.run.countedCharacters, int(test.run.countedText.size()));
    // 3000 closed words are joined by 2999 blanks in the counted text.
    QCOMPARE(test.run.countedText.count(u' '), 2999);
    QCOMPARE(test.run.errorLog.count(QStringLiteral("xx [")), 429);
    // Backspace right after a space is still refused after all those words.
    typeKeys(test.checker, QStringLiteral(" \b"));
    QCOMPARE(test.checker.typedText(), typed + u' ');
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWordChecker)
#include "tst_wordchecker.moc"
