// A typing test on the real main window, driven by keys and mouse.
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "app/PictureButton.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {


// Whether the caret's column, just right of the caret's place, shows ink.
bool inkAtCaret(TypingBox *box)
{
    const QImage shown = box->viewport()->grab().toImage();
    const QRect caret = box->cursorRect();
    for (int y = caret.top() + caret.height() / 4; y < caret.bottom() - caret.height() / 4; ++y) {
        if (qGray(shown.pixel(caret.left(), y)) < 128)
            return true;
    }
    return false;
}

// What the screen holds of `widget` (the window's backing store, drawn key by
// key), beside the widget drawn afresh.
bool screenMatchesFreshPaint(QWidget *widget)
{
    QApplication::processEvents();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    const QImage screen = widget->window()->windowHandle()->screen()
                              ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !screen.isNull() && screen == fresh;
}

// Paint regions a widget receives.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

QTextCharFormat formatAt(SourceBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class TestTypingTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void hindiCodesAreTypedAsTheyAre();
    void altCodesTypeTheirByte_data();
    void altCodesTypeTheirByte();
    void clockStartsWithTheFirstCharacter();
    void countdownRunsToTheEnd();
    void lateTicksLoseNoTime();
    void pauseAndResume();
    void enterPressesResume();
    void refusedKeys_data();
    void refusedKeys();
    void nothingIsPasted();
    void mouseInTheTypingBox();
    void newButtonGoesBackToSetup();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void lessonStartsAgainAtItsEnd();
    void longTestKeepsTheBoxesSmall();
    void hindiSourceWrapsInsideTheBox();
    void hugeTextShowsAStretch();
    void startAfterATestResetsEverything();
    void caretHeldWhileKeysCome();
    void caretFollowsTheFlashTime_data();
    void caretFollowsTheFlashTime();
    void caretOnlyWhileTheBoxTakesKeys();
    void keysRepaintOnlyWhatTheyChange();
    void hindiKeysRepaintTheirLetters();

private:
    // Starts editable English lesson 36 with the given opening text.
    std::unique_ptr<ScreenFixture> startWith(const QByteArray &text, int minutes = 15,
                                             const QString &language = u"E"_s);
};

std::unique_ptr<ScreenFixture> TestTypingTest::startWith(const QByteArray &text, int minutes, const QString &language)
{
    auto fixture = std::make_unique<ScreenFixture>([&](const QString &root) {
        const QString name = language == u"H"_s ? u"HND (36).txt"_s : u"ENG (36).txt"_s;
        writeFile(DriveMap(root).toLocal(paths::editFolder + name), lessonText(text));
    });
    fixture->startLesson(language, 35, minutes);
    return fixture;
}

void TestTypingTest::workedExample()
{
    auto f = startWith("The cat sat on");
    Form1 &form1 = f->form1();
    QCOMPARE(form1.windowTitle(), u"Tavik Keywright - [English Lession - 36. Editable Lession-1 English]"_s);
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    QCOMPARE(formatAt(rt1, 0).foreground().color(), QColor(0, 0, 176));
    QVERIFY(formatAt(rt1, 0).fontUnderline());

    f->type(u"The cta st "_s);
    const TestRun &run = form1.testRun();
    QCOMPARE(run.wrongWordCount, 2);
    QCOMPARE(run.errorLog, u"cta [cat], st [sat]"_s);
    QCOMPARE(run.typedTranscript, u"The cta "_s + cp1252::toChar(139) + u"cat"_s + cp1252::toChar(155) + u" st "_s
                                      + cp1252::toChar(139) + u"sat"_s + cp1252::toChar(155));
    QCOMPARE(run.countedText, u"The cta st"_s);
    QCOMPARE(run.countedCharacters, 10);
    QCOMPARE(run.expectedWord, u"on"_s);
    QCOMPARE(f->find<TypingBox>(u"rt2"_s)->toPlainText(), u"The cta st "_s);
    QCOMPARE(f->services.sounds.count(u"error.wav"_s), 2);

    // Finished words muted green, not underlined; the current one dark blue.
    for (int position : {0, 4, 8}) {
        QCOMPARE(formatAt(rt1, position).foreground().color(), QColor(162, 181, 111));
        QVERIFY(!formatAt(rt1, position).fontUnderline());
    }
    QCOMPARE(formatAt(rt1, 12).foreground().color(), QColor(0, 0, 176));
    QVERIFY(formatAt(rt1, 12).fontUnderline());

    // The red line after the wrong word; the next key puts it back.
    auto *line = f->find<QWidget>(u"Line1"_s);
    QCOMPARE(line->property("lineWidth").toInt(), 5);
    QCOMPARE(line->palette().color(QPalette::Window), QColor(255, 56, 0));
    f->type(u"o"_s);
    QCOMPARE(line->property("lineWidth").toInt(), 1);
    QCOMPARE(line->palette().color(QPalette::Window), QColor(153, 208, 0));
}

void TestTypingTest::hindiCodesAreTypedAsTheyAre()
{
    // "Øk dk" in the legacy codes: 0xD8 is typed as a character above 0x7F.
    QByteArray text("\xD8k dk");
    auto f = startWith(text, 15, u"H"_s);
    QCOMPARE(f->form1().windowTitle(), u"Tavik Keywright - [Hindi Lession - 36. Editable Lession-1 Hindi]"_s);
    QCOMPARE(f->find<SourceBox>(u"rt1"_s)->font().family(), u"Devlys 010"_s);
    f->type(cp1252::decode("\xD8k xy "));
    const TestRun &run = f->form1().testRun();
    QCOMPARE(run.languageCode, u"H"_s);
    QCOMPARE(run.wrongWordCount, 1);
    QCOMPARE(run.errorLog, u"xy "_s + cp1252::toChar(188) + u"dk"_s + cp1252::toChar(189));
    QCOMPARE(cp1252::encode(f->find<TypingBox>(u"rt2"_s)->toPlainText()), QByteArray("\xD8k xy "));
}

void TestTypingTest::altCodesTypeTheirByte_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    // Alt+0216 is the legacy code drawn as kra; with Num Lock off the keypad
    // sends Insert, End, Down... for the same digits.
    QTest::newRow("Num Lock on") << QList<int>{Qt::Key_0, Qt::Key_2, Qt::Key_1, Qt::Key_6} << cp1252::decode("\xD8k ");
    QTest::newRow("Num Lock off") << QList<int>{Qt::Key_Insert, Qt::Key_Down, Qt::Key_End, Qt::Key_Right}
                                  << cp1252::decode("\xD8k ");
    QTest::newRow("a byte of 0x80-0x9F") << QList<int>{Qt::Key_0, Qt::Key_1, Qt::Key_3, Qt::Key_9}
                                         << cp1252::decode("\x8Bk ");
    QTest::newRow("without the leading zero nothing") << QList<int>{Qt::Key_2, Qt::Key_1, Qt::Key_6} << u"k "_s;
    QTest::newRow("above 255 nothing") << QList<int>{Qt::Key_0, Qt::Key_3, Qt::Key_0, Qt::Key_0} << u"k "_s;
}

void TestTypingTest::altCodesTypeTheirByte()
{
    QFETCH(QList<int>, keys);
    auto f = startWith("\xD8k dk", 15, u"H"_s);
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    // Raw events: Alt stays down over all the digits, as the typist holds it
    // (the test library would release and press it again around each key).
    const auto send = [rt2](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(rt2, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    for (int key : keys) {
        send(QEvent::KeyPress, key, Qt::AltModifier | Qt::KeypadModifier);
        send(QEvent::KeyRelease, key, Qt::AltModifier | Qt::KeypadModifier);
    }
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    f->type(u"k "_s);
    QTEST(rt2->toPlainText(), "typed");
    // It went through the checker like any key.
    const bool right = rt2->toPlainText() == cp1252::decode("\xD8k ");
    QCOMPARE(f->form1().testRun().wrongWordCount, right ? 0 : 1);
    QVERIFY(f->form1().countdownActive());
}

void TestTypingTest::clockStartsWithTheFirstCharacter()
{
    auto f = startWith("The cat sat on", 5);
    Form1 &form1 = f->form1();
    QCOMPARE(f->find<QLabel>(u"rtt1"_s)->text(), u"05"_s);
    QCOMPARE(f->find<QLabel>(u"rtt2"_s)->text(), u"00"_s);
    QVERIFY(!form1.countdownActive());

    f->type(u"Th"_s);
    QVERIFY(form1.countdownActive());
    f->secondPasses();
    QCOMPARE(f->find<QLabel>(u"rtt1"_s)->text(), u"04"_s);
    QCOMPARE(f->find<QLabel>(u"rtt2"_s)->text(), u"59"_s);

    // Deleting the whole first word stops the clock; typing starts it again.
    f->type(u"\b\b"_s);
    QVERIFY(!form1.countdownActive());
    f->type(u"T"_s);
    QVERIFY(form1.countdownActive());
}

void TestTypingTest::countdownRunsToTheEnd()
{
    auto f = startWith("The cat sat on", 1);
    Form1 &form1 = f->form1();
    QCOMPARE(form1.testRun().remainingSeconds, 60);
    f->type(u"The ca"_s);
    for (int tick = 0; tick < 59; ++tick)
        f->secondPasses();
    QVERIFY(f->find<TypingBox>(u"rt2"_s)->isEnabled());
    f->secondPasses();
    QCOMPARE(form1.testRun().elapsedSeconds, 60);
    QCOMPARE(f->find<QLabel>(u"rtt1"_s)->text(), u"00"_s);
    QCOMPARE(f->find<QLabel>(u"rtt2"_s)->text(), u"00"_s);
    // Over: the clock stands, the box takes nothing more, the unclosed word is not checked.
    QVERIFY(!form1.countdownActive());
    QVERIFY(!f->find<TypingBox>(u"rt2"_s)->isEnabled());
    QVERIFY(f->find<PictureButton>(u"Command2"_s)->isHidden());
    QVERIFY(f->find<PictureButton>(u"Command1"_s)->isHidden());
    QCOMPARE(form1.testRun().countedText, u"The"_s);
    QVERIFY(f->services.sounds.contains(u"end.wav"_s));
}

void TestTypingTest::pauseAndResume()
{
    auto f = startWith("The cat sat on");
    Form1 &form1 = f->form1();
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    auto *pauseButton = f->find<PictureButton>(u"Command2"_s);
    auto *resumeButton = f->find<PictureButton>(u"Command1"_s);
    f->type(u"Th"_s);

    QTest::mouseClick(pauseButton, Qt::LeftButton);
    QVERIFY(!form1.countdownActive());
    QVERIFY(pauseButton->isHidden());
    QVERIFY(!resumeButton->isHidden());
    QVERIFY(rt2->isReadOnly());
    QCOMPARE(f->services.sounds.last(), u"click.wav"_s);
    f->type(u"e"_s);
    QCOMPARE(rt2->toPlainText(), u"Th"_s);

    // F5 while paused changes nothing; F6 resumes without a sound.
    f->services.sounds.clear();
    QTest::keyClick(&form1, Qt::Key_F5);
    QVERIFY(pauseButton->isHidden());
    QTest::keyClick(&form1, Qt::Key_F6);
    QVERIFY(!pauseButton->isHidden());
    QVERIFY(resumeButton->isHidden());
    QVERIFY(form1.countdownActive());
    QVERIFY(f->services.sounds.isEmpty());
    f->type(u"e "_s);
    QCOMPARE(form1.testRun().wrongWordCount, 0);

    // Pause from the keyboard, Resume with the button.
    QTest::keyClick(&form1, Qt::Key_F5);
    QVERIFY(!resumeButton->isHidden());
    QTest::mouseClick(resumeButton, Qt::LeftButton);
    QVERIFY(!pauseButton->isHidden());
    QVERIFY(!rt2->isReadOnly());
}

void TestTypingTest::enterPressesResume()
{
    auto f = startWith("The cat sat on");
    Form1 &form1 = f->form1();
    f->type(u"Th"_s);
    QTest::keyClick(&form1, Qt::Key_F5);
    QVERIFY(!form1.countdownActive());
    auto *resumeButton = f->find<PictureButton>(u"Command1"_s);
    resumeButton->setFocus();
    QTest::keyClick(resumeButton, Qt::Key_Return);
    QVERIFY(form1.countdownActive());
    QVERIFY(resumeButton->isHidden());
}

void TestTypingTest::refusedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    for (const auto &[name, key] : {std::pair{"Left", Qt::Key_Left}, {"Up", Qt::Key_Up}, {"Right", Qt::Key_Right},
                                    {"Down", Qt::Key_Down}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                    {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
                                    {"Delete", Qt::Key_Delete}, {"Tab", Qt::Key_Tab}}) {
        QTest::addRow("%s", name) << int(key) << none;
        QTest::addRow("Shift+%s", name) << int(key) << shift;
    }
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl;
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl;
}

void TestTypingTest::refusedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto f = startWith("The cat sat on");
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    f->type(u"The ca"_s);
    f->press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rt2->toPlainText(), u"The ca"_s);
    QCOMPARE(rt2->textCursor().position(), 6);
    QVERIFY(!rt2->textCursor().hasSelection());
    f->type(u"t "_s);
    QCOMPARE(f->form1().testRun().wrongWordCount, 0);
}

void TestTypingTest::nothingIsPasted()
{
    auto f = startWith("The cat sat on");
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    QApplication::clipboard()->setText(u"cat sat on"_s);
    f->type(u"The "_s);
    f->press(Qt::Key_V, Qt::ControlModifier);
    f->press(Qt::Key_Insert, Qt::ShiftModifier);
    f->press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rt2->toPlainText(), u"The "_s);
    QVERIFY(!rt2->canPaste());
}

void TestTypingTest::mouseInTheTypingBox()
{
    auto f = startWith("The cat sat on");
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    f->type(u"The cat"_s);

    // A click in the middle leaves the caret at the end.
    const QRect first = rt2->cursorRect(QTextCursor(rt2->document()->findBlockByNumber(0)));
    QTest::mouseClick(rt2->viewport(), Qt::LeftButton, {}, first.center() + QPoint(2, 0));
    QCOMPARE(rt2->textCursor().position(), 7);
    f->type(u" "_s);
    QCOMPARE(rt2->toPlainText(), u"The cat "_s);

    // A drag selects; the guard takes the selection back with one message.
    QTest::mousePress(rt2->viewport(), Qt::LeftButton, {}, first.center());
    QMouseEvent move(QEvent::MouseMove, first.center() + QPoint(60, 0), rt2->viewport()->mapToGlobal(first.center() + QPoint(60, 0)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rt2->viewport(), &move);
    QTest::mouseRelease(rt2->viewport(), Qt::LeftButton, {}, first.center() + QPoint(60, 0));
    QCOMPARE(f->services.messageTexts(), QStringList{u"You can't use pointing device in this section."_s});
    QCOMPARE(f->services.messages.first().icon, MessageIcon::Exclamation);
    QVERIFY(!rt2->textCursor().hasSelection());
    QCOMPARE(rt2->textCursor().position(), 8);
}

void TestTypingTest::newButtonGoesBackToSetup()
{
    auto f = startWith("The cat sat on");
    Form1 &form1 = f->form1();
    f->type(u"The"_s);
    QVERIFY(form1.countdownActive());
    QTest::mouseClick(f->find<PictureButton>(u"Command5"_s), Qt::LeftButton);
    QVERIFY(!form1.countdownActive());
    QVERIFY(form1.setupScreen()->isVisible());
    QVERIFY(!form1.mainEnabled());
    QVERIFY(!f->find<QWidget>(u"Frame1"_s)->isEnabled());
    // The setup screen comes back in the language of the test, fresh.
    QCOMPARE(form1.setupScreen()->setup().lessonFilePath, u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt"_s);
}

void TestTypingTest::lateTicksLoseNoTime()
{
    auto f = startWith("The cat sat on", 1);
    Form1 &form1 = f->form1();
    f->type(u"The cat "_s);
    // A tick 5 s late shows the real time left.
    f->services.steadyMs += 5000;
    form1.countdownTick();
    QCOMPARE(f->find<QLabel>(u"rtt2"_s)->text(), u"55"_s);
    // Paused across a late tick: the pause does not count.
    QTest::keyClick(&form1, Qt::Key_F5);
    f->services.steadyMs += 30000;
    form1.countdownTick();
    QCOMPARE(f->find<QLabel>(u"rtt2"_s)->text(), u"55"_s);
    QTest::keyClick(&form1, Qt::Key_F6);
    // Ticks stop for longer than the rest of the test: the next one ends it,
    // and the figures count the test's 60 seconds.
    f->services.messages.clear();
    f->services.steadyMs += 600000;
    form1.countdownTick();
    QCOMPARE(f->services.messageTexts().value(0), u"Your time is over... Press enter-key to know your speed."_s);
    QCOMPARE(form1.testRun().elapsedSeconds, 60);
    QCOMPARE(form1.testRun().remainingSeconds, 0);
    QVERIFY(!form1.countdownActive());
}

void TestTypingTest::startAfterATestResetsEverything()
{
    auto f = startWith("The cat sat on", 1);
    Form1 &form1 = f->form1();
    f->type(u"The cta st "_s);
    for (int tick = 0; tick < 60; ++tick)
        f->secondPasses();
    f->startLesson(u"E"_s, 35, 2);
    const TestRun &run = form1.testRun();
    QCOMPARE(run.wrongWordCount, 0);
    QCOMPARE(run.errorLog, QString());
    QCOMPARE(run.countedText, QString());
    QCOMPARE(run.remainingSeconds, 120);
    QCOMPARE(run.elapsedSeconds, 0);
    QCOMPARE(run.expectedWord, u"The"_s);
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    QVERIFY(rt2->isEnabled());
    QVERIFY(!rt2->isReadOnly());
    QCOMPARE(rt2->toPlainText(), QString());
    QVERIFY(!f->find<PictureButton>(u"Command2"_s)->isHidden());
    QVERIFY(f->find<QLabel>(u"Label7"_s)->isHidden());
    f->type(u"The "_s);
    QCOMPARE(run.wrongWordCount, 0);
    // The new text starts plain: only the current word is marked.
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    QVERIFY(formatAt(rt1, 4).fontUnderline());
    for (int position : {8, 12, 40, 200}) {
        QVERIFY2(!formatAt(rt1, position).fontUnderline(), qPrintable(QString::number(position)));
        QVERIFY(formatAt(rt1, position).foreground().color() != QColor(0, 0, 176));
    }
}

void TestTypingTest::inputMethodCommits_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("dead key letter") << u"\u00E9"_s << u"T\u00E9"_s;
    QTest::newRow("compose sequence") << u"\u00F1"_s << u"T\u00F1"_s;
    QTest::newRow("plain letter") << u"h"_s << u"Th"_s;
    QTest::newRow("eleven words") << u"the cat sat on the mat and the dog sat on it"_s << u"T"_s;
    QTest::newRow("two letters") << u"he"_s << u"T"_s;
    QTest::newRow("letter outside the code page") << u"\u0915"_s << u"T"_s;
    QTest::newRow("nothing committed") << QString() << u"T"_s;
}

void TestTypingTest::inputMethodCommits()
{
    auto f = startWith("The cat sat on");
    f->type(u"T"_s);
    QFETCH(QString, commit);
    QInputMethodEvent event(u"pre"_s, {});
    event.setCommitString(commit);
    QApplication::sendEvent(f->find<TypingBox>(u"rt2"_s), &event);
    QTEST(f->find<TypingBox>(u"rt2"_s)->toPlainText(), "typed");
    QTEST(f->form1().checker().typedText(), "typed");
    // Nothing was checked or counted beyond the keys.
    QCOMPARE(f->form1().testRun().countedText, QString());
    QCOMPARE(f->form1().testRun().wrongWordCount, 0);
}

void TestTypingTest::lessonStartsAgainAtItsEnd()
{
    auto f = startWith("The cat sat on");
    // A short lesson on the running test's screen.
    f->form1().beginTest({Language::English, f->form1().windowTitle(), u"one two three"_s, 1});
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    const QString again = u"one two three"_s + SourceBox::lapMark() + u"one two three"_s;
    QVERIFY2(rt1->toPlainText().startsWith(again), qPrintable(rt1->toPlainText().left(80)));

    f->type(u"one two three "_s);
    const TestRun &run = f->form1().testRun();
    QCOMPARE(run.wrongWordCount, 0);
    QCOMPARE(run.expectedWord, u"one"_s);
    // The first word again, after the mark: dark blue and underlined; the last word of the lap green.
    const int second = rt1->shownPosition(0, 1);
    QCOMPARE(second, 13 + int(SourceBox::lapMark().size()));
    QCOMPARE(formatAt(rt1, second).foreground().color(), QColor(0, 0, 176));
    QVERIFY(formatAt(rt1, second).fontUnderline());
    QCOMPARE(formatAt(rt1, 8).foreground().color(), QColor(162, 181, 111));
    // The mark itself is no word and stays grey.
    QCOMPARE(formatAt(rt1, 14).foreground().color(), QColor(128, 128, 128));

    f->type(u"one twx "_s);
    QCOMPARE(run.wrongWordCount, 1);
    QCOMPARE(run.errorLog, u"twx [two]"_s);
    QCOMPARE(run.expectedWord, u"three"_s);
    QCOMPARE(formatAt(rt1, second).foreground().color(), QColor(162, 181, 111));
    QVERIFY(formatAt(rt1, rt1->shownPosition(8, 1)).fontUnderline());
    QCOMPARE(run.countedText, u"one two three one twx"_s);
    if (const QString shots = qEnvironmentVariable("KW_SHOTS"); !shots.isEmpty())
        f->form1().grab().save(shots + u"/lesson-again.png"_s);
    // The test runs on: the typing box takes keys as before.
    QVERIFY(!f->find<TypingBox>(u"rt2"_s)->isReadOnly());
}

void TestTypingTest::longTestKeepsTheBoxesSmall()
{
    // A fast half hour: the boxes show the end of the typed text and a stretch
    // of the source around the current word, the run keeps everything.
    auto f = startWith("The cat sat on");
    const QString source = f->form1().checker().source();
    QString typed;
    for (const QString &word : source.split(u' ').mid(0, 600))
        typed += word + u' ';
    f->type(typed);
    const TestRun &run = f->form1().testRun();
    QCOMPARE(run.wrongWordCount, 0);
    QCOMPARE(f->form1().checker().typedText(), typed);
    const QString shownTyped = f->find<TypingBox>(u"rt2"_s)->toPlainText();
    QVERIFY(shownTyped.size() <= TypingBox::shownCharactersMax);
    QVERIFY(shownTyped.size() >= TypingBox::shownCharactersKept - 40);
    QVERIFY(typed.endsWith(shownTyped));
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    QVERIFY(rt1->document()->characterCount() < SourceBox::behindMax + SourceBox::aheadAdded + 200);
    // The current word is shown, marked, and in sight.
    const SourceRange current = f->form1().checker().sourceSelection();
    const int at = rt1->shownPosition(current.start, current.lap);
    QVERIFY(at >= 0);
    QVERIFY(formatAt(rt1, at).fontUnderline());
    QCOMPARE(rt1->toPlainText().mid(at, current.length), run.expectedWord);
    QTextCursor cursor(rt1->document());
    cursor.setPosition(at);
    QVERIFY(rt1->viewport()->rect().contains(rt1->cursorRect(cursor).center()));
    if (const QString shots = qEnvironmentVariable("KW_SHOTS"); !shots.isEmpty())
        f->form1().grab().save(shots + u"/long-test.png"_s);
}

void TestTypingTest::hindiSourceWrapsInsideTheBox()
{
    auto f = std::make_unique<ScreenFixture>();
    f->startLesson(u"H"_s, 0);
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    const QStringList words = f->form1().checker().source().split(u' ');
    QString typed;
    for (int i = 0; i < 12; ++i)
        typed += words.at(i) + u' ';
    f->type(typed);
    QCOMPARE(f->form1().testRun().wrongWordCount, 0);
    // Every line fits the box: nothing to scroll sideways, no bar over a line.
    QVERIFY(!rt1->horizontalScrollBar()->isVisible());
    QCOMPARE(rt1->horizontalScrollBar()->maximum(), 0);
    QVERIFY(rt1->document()->size().width() <= rt1->viewport()->width() + 1);
    if (const QString shots = qEnvironmentVariable("KW_SHOTS"); !shots.isEmpty())
        f->form1().grab().save(shots + u"/hindi-source-box.png"_s);
}

void TestTypingTest::hugeTextShowsAStretch()
{
    // A text of 4 MB in one paragraph starts and is marked like any lesson.
    QByteArray big = lessonText("Huge text", 4 * 1024 * 1024);
    auto f = startWith(big);
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    QVERIFY(rt1->document()->characterCount() < 10000);
    QCOMPARE(formatAt(rt1, 0).foreground().color(), QColor(0, 0, 176));
    f->type(u"Huge txt "_s);
    QCOMPARE(f->form1().testRun().errorLog, u"txt [text]"_s);
    QCOMPARE(formatAt(rt1, 5).foreground().color(), QColor(162, 181, 111));
    QVERIFY(formatAt(rt1, 10).fontUnderline());
}


void TestTypingTest::caretHeldWhileKeysCome()
{
    auto f = startWith("The cat sat on");
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    f->type(u"The "_s);
    QVERIFY(rt2->caretShown());
    QVERIFY(inkAtCaret(rt2));
    // Half a flash without a key: off, and on again after the next half.
    rt2->blinkCaret();
    QVERIFY(!rt2->caretShown());
    QVERIFY(!inkAtCaret(rt2)); // no other caret is drawn either
    QVERIFY(rt2->caretBlinking());
    rt2->blinkCaret();
    QVERIFY(rt2->caretShown());
    rt2->blinkCaret();
    QVERIFY(!rt2->caretShown());
    // A key brings it back at once, at its new place, and the blink starts
    // over: the next change comes half a flash after the last key.
    f->type(u"c"_s);
    QVERIFY(rt2->caretShown());
    QCOMPARE(rt2->caretBlinkInterval(), QGuiApplication::styleHints()->cursorFlashTime() / 2);
    f->type(u"at "_s);
    QVERIFY(rt2->caretShown());
    QVERIFY(inkAtCaret(rt2));
    QCOMPARE(rt2->textCursor().position(), 8);
}

void TestTypingTest::caretFollowsTheFlashTime_data()
{
    QTest::addColumn<int>("flashTime");
    QTest::addColumn<int>("interval");
    QTest::newRow("desktop's 1200 ms") << 1200 << 600;
    QTest::newRow("never blinks") << 0 << 0;
}

void TestTypingTest::caretFollowsTheFlashTime()
{
    QFETCH(int, flashTime);
    QFETCH(int, interval);
    QStyleHints *hints = QGuiApplication::styleHints();
    const int before = hints->cursorFlashTime();
    const auto restore = qScopeGuard([&] { hints->setCursorFlashTime(before); });
    auto f = startWith("The cat sat on");
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    hints->setCursorFlashTime(flashTime);
    f->type(u"Th"_s);
    QVERIFY(rt2->caretShown());
    QCOMPARE(rt2->caretBlinkInterval(), interval);
    QCOMPARE(rt2->caretBlinking(), interval > 0);
}

void TestTypingTest::caretOnlyWhileTheBoxTakesKeys()
{
    auto f = startWith("The cat sat on");
    Form1 &form1 = f->form1();
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    f->type(u"Th"_s);
    QVERIFY(rt2->caretShown());
    QTest::keyClick(&form1, Qt::Key_F5); // pause: the box is read-only
    QVERIFY(!rt2->caretShown());
    QVERIFY(!rt2->caretBlinking());
    QVERIFY(!inkAtCaret(rt2));
    QTest::keyClick(&form1, Qt::Key_F6);
    QVERIFY(rt2->caretShown());
    QVERIFY(rt2->caretBlinking());
    // Where the caret is stays known to screen readers and input methods.
    QCOMPARE(rt2->textCursor().position(), 2);
    QVERIFY(rt2->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersects(rt2->cursorRect()));
}

void TestTypingTest::keysRepaintOnlyWhatTheyChange()
{
    auto f = startWith("aaa sss ddd fff jjj kkk lll aaa sss ddd fff jjj kkk lll aaa sss ddd fff jjj kkk lll aaa sss ddd "
                       "fff jjj kkk lll aaa sss ddd fff jjj kkk lll");
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    const QString words = u"aaa sss ddd fff jjj kkk lll aaa sss ddd fff jjj kkk lll aaa sss ddd fff jjj kkk lll "_s;
    f->type(words);
    QApplication::processEvents();
    const int line = rt2->cursorRect().height();
    QVERIFY(rt2->document()->lineCount() > 1);

    // A letter repaints the typing box's last line, a strip of the box.
    PaintWatch typing(rt2->viewport());
    PaintWatch source(rt1->viewport());
    f->type(u"a"_s);
    QApplication::processEvents();
    QVERIFY(!typing.painted.isEmpty());
    QVERIFY2(typing.painted.boundingRect().height() <= line + 4, qPrintable(QString::number(typing.painted.boundingRect().height())));
    QVERIFY(source.painted.isEmpty());

    // A space: the two marked words of the source box, not its whole view.
    typing.painted = source.painted = QRegion();
    f->type(u"aa "_s);
    QApplication::processEvents();
    QVERIFY(!source.painted.isEmpty());
    QVERIFY(source.painted.boundingRect().height() <= 2 * line + 4);
    QVERIFY(source.painted.boundingRect().height() < rt1->viewport()->height() / 2);

    // Key by key, with words wrapping, Backspace over a wrap and Enter, the
    // screen holds what a fresh paint of each box shows.
    for (const QString &keys : {u"sss ddd fff jjj kkk lll aaa sss ddd fff "_s, u"\b\b\b\b\b"_s, u"fff jjj\nkkk lll"_s,
                                u"\b\b\b\b"_s}) {
        for (const QChar key : keys) {
            f->type(QString(key));
            QApplication::processEvents();
        }
        QVERIFY(screenMatchesFreshPaint(rt2));
        QVERIFY(screenMatchesFreshPaint(rt1));
    }
}

void TestTypingTest::hindiKeysRepaintTheirLetters()
{
    // The Hindi font joins a code with the letters before it: a key's repaint
    // takes in its whole word.
    const QByteArray lesson = "Hkk\"kk dsoy cgkrph dk lk/ku ugha gkssrh] og fdlh lekt dh \xD8k xy Hkk\"kk dsoy cgkrph dk "
                              "lk/ku ugha gkssrh] og fdlh lekt dh";
    auto f = startWith(lesson, 15, u"H"_s);
    auto *rt1 = f->find<SourceBox>(u"rt1"_s);
    auto *rt2 = f->find<TypingBox>(u"rt2"_s);
    const QString text = cp1252::decode(lesson);
    for (qsizetype i = 0; i < text.size(); ++i) {
        f->type(text.mid(i, 1));
        QApplication::processEvents();
        if (text.at(i) == u' ' || text.at(i) == u'k') {
            QVERIFY2(screenMatchesFreshPaint(rt2), qPrintable(text.left(i + 1)));
            QVERIFY(screenMatchesFreshPaint(rt1));
        }
    }
    QCOMPARE(f->form1().testRun().wrongWordCount, 0);
}

QTEST_MAIN(TestTypingTest)
#include "tst_typingtest.moc"
