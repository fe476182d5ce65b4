// The candidate's name before a test, and the Setting menu: paper mode,
// Print Test-Document and the password change.
#include "access/Form6.h"
#include "access/SettingsStore.h"
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "app/PictureButton.h"
#include "text/Rtf.h"
#include "text/SafeFile.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {




// Maps the program-folder path of the first-name RTF file onto the fixture's root, so a setup
// callback can plant, remove or break the file before the screens read it.
QString firstNameFile(const QString &root)
{
    return DriveMap(root).toLocal(paths::programFolder + u"\\firstname.rtf"_s);
}

// Same mapping for the last-name file. The two files are read on their own, so one can be missing
// while the other still fills its field, as the "only the last name" row shows.
QString lastNameFile(const QString &root)
{
    return DriveMap(root).toLocal(paths::programFolder + u"\\lastname.rtf"_s);
}

// Writes the lesson that the typing tests start. switchingDuringATest expects "cat" to be the next
// word after "The ", which follows from this text.
void writeLesson(const QString &root)
{
    writeFile(DriveMap(root).toLocal(paths::editFolder + u"ENG (36).txt"_s), lessonText("The cat sat on the mat"));
}

// Key by key; characters above 0x7F go as key events with their text.
void typeInto(QWidget *widget, const QString &text)
{
    // Each QChar goes as its own event, so a letter beyond the first 65,536 would arrive as two
    // separate halves; typeLetters keeps such a pair together.
    for (const QChar ch : text) {
        // ASCII goes through keyClick, which gives the event a real key code. Any other character
        // has no key code here, so it travels only as the event's text with Qt::Key_unknown.
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Deleted screens and closed dialogs go at once, so that the next command
// cannot find a stale one.
void flushDeletes()
{
    // A null receiver delivers DeferredDelete to every object. Without this, a dialog closed with
    // deleteLater would still be a child of the main window, and findChild could return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString nameStored(const ScreenFixture &f)
{
    // Reads back through SettingsStore on the same root, so the check sees what reached the files
    // rather than what a screen holds.
    const CandidateName name = SettingsStore(DriveMap(f.root())).readCandidateName();
    // Joins with '|' so that one QCOMPARE covers both parts. "|" means both are empty, and a blank
    // first name gives " |rao".
    return name.first + u'|' + name.last;
}

QString nameInMainWindow(ScreenFixture &f)
{
    // The same "first|last" form, taken from the main window's own copy of the name. The tests
    // compare it with the stored form separately.
    return f.form1().candidateFirstName() + u'|' + f.form1().candidateLastName();
}

// The caption Label5 must show this text in paper mode and normalText otherwise; paperState
// compares both.
const QString paperText = u"Type the Texts Printed on Paper below"_s;
const QString normalText = u"Type the above texts below"_s;
// The Critical message that both settings commands give when the settings folder is missing.
const QString adminText = u"Please Run as Administrator/Re-install Tavik Keywright."_s;
// The password the fixture starts with. The change-password tests replace it and then expect it to
// be refused.
const QString initialPassword = u"tavik123"_s;

// "paper" or "normal" when the check mark and the whole typing area agree,
// else what was seen.
QString paperState(ScreenFixture &f)
{
    // The check mark of the papermode menu action. paperState requires it to agree with the
    // layout, not just be set.
    const bool checked = f.find<QAction>(u"papermode"_s)->isChecked();
    const bool rt1Hidden = f.find<QWidget>(u"rt1"_s)->isHidden();
    const QRect rt2 = f.find<TypingBox>(u"rt2"_s)->geometry();
    const QLabel *caption = f.find<QLabel>(u"Label5"_s);
    const QFont font = caption->font();
    // In paper mode rt1 is hidden and rt2 grows upward, from y 279 to y 93 and from height 189 to
    // 371, while the caption becomes bold at 14 pt. All six parts must agree, so a half-done
    // switch falls through to the "mixed" text and the failing QCOMPARE prints what was seen.
    if (checked && rt1Hidden && rt2 == QRect(39, 93, 464, 371) && caption->text() == paperText && font.bold()
        && font.pointSizeF() == 14.0)
        return u"paper"_s;
    if (!checked && !rt1Hidden && rt2 == QRect(39, 279, 464, 189) && caption->text() == normalText && !font.bold()
        && font.pointSizeF() == 10.0)
        return u"normal"_s;
    return u"mixed: checked %1, rt1 hidden %2, rt2 %3,%4 %5x%6, caption \"%7\" %8pt"_s.arg(checked)
        .arg(rt1Hidden)
        .arg(rt2.x())
        .arg(rt2.y())
        .arg(rt2.width())
        .arg(rt2.height())
        .arg(caption->text())
        .arg(font.pointSizeF());
}

// The candidate types into the window in front.
void activate(QWidget *window)
{
    // A dialog's window handle counts as active with its owner, so wait for
    // the application's own idea of the active window.
    window->activateWindow();
    // A window that never becomes active only causes a warning. The keys are still sent, and the
    // test's own checks decide whether the run fails.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("%s not active", qPrintable(window->objectName()));
}

QDialog *openSettingDialog(ScreenFixture &f, const QString &action, const QString &dialogName)
{
    // Flushing first means a dialog closed in an earlier step is gone before findChild searches,
    // so the test cannot type into a dialog that is already dead.
    flushDeletes();
    // trigger runs the menu command as a click would. For papermode it must only open the dialog;
    // rightPasswordSwitchesPaperMode checks that the mark is unchanged.
    f.find<QAction>(action)->trigger();
    // Null when the command refused to open a dialog. settingCommandsNeedTheSettingsFolder and
    // unreadablePasswordFileOpensNoDialog expect exactly that.
    QDialog *dialog = f.form1().findChild<QDialog *>(dialogName);
    // Only an opened dialog is activated, so a null result goes back untouched.
    if (dialog)
        activate(dialog);
    return dialog;
}

QDialog *openPaperMode(ScreenFixture &f)
{
    // Form7 is the single-field paper-mode password dialog. Form8, opened below, is the
    // three-field change-password dialog.
    return openSettingDialog(f, u"papermode"_s, u"Form7"_s);
}

QDialog *openChangePassword(ScreenFixture &f)
{
    return openSettingDialog(f, u"changepassword"_s, u"Form8"_s);
}

// Types the password and presses Enter, as the candidate does.
// Keys that type any letter, as an input method or a keyboard of another
// script would; a letter beyond the first 65,536 comes as one key.
void typeLetters(QWidget *field, const QString &text)
{
    // The index is moved by hand inside the loop, because a surrogate pair uses two code units but
    // is sent as one key.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            // The same value as toLatin1 for ASCII, so keyClick derives the key code just as
            // typeInto does.
            QTest::keyClick(field, char(text[i].unicode()));
            continue;
        }
        // A high surrogate followed by its low half gives a length of 2; a lone high surrogate at
        // the end is sent by itself. For u"\U00020B9Fa" (three code units), i = 0 sends units 0–1,
        // i becomes 1, the loop's ++i lands on 2, and 'a' goes through keyClick.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void enterPassword(ScreenFixture &f, QDialog *dialog, const QString &password)
{
    // Activates the dialog on every call, because a message box or another dialog may have taken
    // the active window since it opened.
    activate(dialog);
    auto *field = f.find<QLineEdit>(dialog, u"txtpassword"_s);
    typeLetters(field, password);
    // Return acts as the dialog's OK. rightPasswordSwitchesPaperMode also checks the OK click, and
    // both must give the same result.
    QTest::keyClick(field, Qt::Key_Return);
}

void changePassword(ScreenFixture &f, QDialog *dialog, const QString &current, const QString &fresh,
                    const QString &confirmation)
{
    // The three fields hold the current password, the new one and the confirmation, in the order
    // of refusedPasswordChange_data's columns.
    activate(dialog);
    typeLetters(f.find<QLineEdit>(dialog, u"pw1"_s), current);
    typeLetters(f.find<QLineEdit>(dialog, u"pw2"_s), fresh);
    auto *pw3 = f.find<QLineEdit>(dialog, u"pw3"_s);
    typeLetters(pw3, confirmation);
    // Return is pressed only in the confirmation field, so the check runs once after all three are
    // filled.
    QTest::keyClick(pw3, Qt::Key_Return);
}

QString storedFlag(const ScreenFixture &f)
{
    // "1" means paper mode is on and "0" means off, as the tests compare the text read from the
    // flag file.
    return SettingsStore(DriveMap(f.root())).readPaperModeFlag();
}

std::function<void(const QString &)> withFlag(const QString &flag)
{
    // Captures the flag by value because the lambda runs later, when the fixture builds its root.
    // The flag is written before the program reads its settings.
    return [flag](const QString &root) { writeSetting(DriveMap(root).toLocal(paths::paperModeFlagFile), flag); };
}

} // namespace

// QtTest runs the slots in the order they are declared, and each _data row as a separate run.
// Every test builds its own ScreenFixture, so no files or screens carry over between them.
class TestCandidate : public QObject
{
    Q_OBJECT
private slots:
    // Name entry
    void confirmedNameLeadsToTheSetupScreen_data();
    void confirmedNameLeadsToTheSetupScreen();
    void missingNameKeepsTheScreen_data();
    void missingNameKeepsTheScreen();
    void backForgetsTheTypedName();
    void closeAnsweredNo_data();
    void closeAnsweredNo();
    void closeAnsweredYesEndsTheProgram();
    void unwritableNameFileIsReported();
    void theNameStaysForTheNextTestAndRun();
    void namesInAnyScriptRoundTrip_data();
    void namesInAnyScriptRoundTrip();
    void nameFilesAtStart_data();
    void nameFilesAtStart();

    // Paper mode
    void rightPasswordSwitchesPaperMode();
    void wrongPasswordChangesNothing_data();
    void wrongPasswordChangesNothing();
    void switchingDuringATest();
    void unwritableFlagFileChangesNothing_data();
    void unwritableFlagFileChangesNothing();
    void settingCommandsNeedTheSettingsFolder_data();
    void settingCommandsNeedTheSettingsFolder();
    void unreadablePasswordFileOpensNoDialog_data();
    void unreadablePasswordFileOpensNoDialog();
    void printTestDocumentIsAReminder_data();
    void printTestDocumentIsAReminder();

    // Change password
    void refusedPasswordChange_data();
    void refusedPasswordChange();
    void passwordChange_data();
    void passwordChange();
    void passwordChangeOnAFullDisk();
    void openPaperModeDialogKeepsItsPassword();
    void passwordFieldsTakeEightCharacters();
    void oneDialogOfEachKind_data();
    void controlCharactersInANameAreRefused_data();
    void controlCharactersInANameAreRefused();
    void unstorablePasswordIsRefused_data();
    void unstorablePasswordIsRefused();
    void escapeCancelsTheNameEntry();
    void oneDialogOfEachKind();

private:
    // "how" chooses the way in: "enter" presses Return on Picture1, "F2" presses F2 on the main
    // window, and anything else is taken as the object name of a label to click. The result is the
    // name entry the main window holds.
    Form6 *openNameEntry(ScreenFixture &f, const QString &how)
    {
        // Clears deletions still pending from an earlier entry, so the main window's nameEntry
        // cannot refer to a form that has already closed.
        flushDeletes();
        // The key presses below go to the main window, so it must be in front. A timeout only
        // gives a warning.
        if (!QTest::qWaitForWindowActive(&f.form1()))
            qWarning("main window not active");
        if (how == u"enter"_s)
            QTest::keyClick(f.find<QWidget>(u"Picture1"_s), Qt::Key_Return);
        else if (how == u"F2"_s)
            QTest::keyClick(&f.form1(), Qt::Key_F2);
        else
            QTest::mouseClick(f.find<QLabel>(how), Qt::LeftButton);
        return f.form1().nameEntry();
    }
};

// ---------------------------------------------------------------- name entry

void TestCandidate::confirmedNameLeadsToTheSetupScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Tab on the first name raises its first letter and lowers the rest, as the first row shows:
    // "aSHA dEVI" becomes "Asha devi".
    QTest::addColumn<QString>("storedFirst"); // raised on leaving the field with Tab
    QTest::addColumn<QString>("storedLast");  // Enter leaves it as typed
    // True when the setup screen opens with Option2 checked rather than Option1. In these rows
    // Label12 gives true, while Label11 and Enter give false, so the way in picks the setup
    // choice.
    QTest::addColumn<bool>("hindi");
    // Only the first name is recased; the last name, ended with Enter, keeps its mixed case.
    QTest::newRow("English, mixed case") << u"Label11"_s << u"aSHA dEVI"_s << u"vERMA"_s << u"Asha devi"_s
                                         << u"vERMA"_s << false;
    // With a leading blank, Tab changes nothing in the first name, and blanks inside and at both
    // ends are kept in both parts.
    QTest::newRow("Hindi word, blanks") << u"Label12"_s << u"  ravi"_s << u" Kumar  Rao "_s << u"  ravi"_s
                                        << u" Kumar  Rao "_s << true;
    // A single blank counts as a first name: no message appears, and it is stored as " ".
    QTest::newRow("Enter, first name a blank") << u"enter"_s << u" "_s << u"rao"_s << u" "_s << u"rao"_s << false;
    // Non-ASCII letters go through typeInto as text-only key events. Inputs and expected values
    // are built through the same code-page decoder.
    QTest::newRow("cp1252 letters") << u"Label12"_s << cp1252::decode("\xF8LE \xC6") << cp1252::decode("\xD8\x8B\xBC")
                                    << cp1252::decode("\xD8le \xE6") << cp1252::decode("\xD8\x8B\xBC") << true;
}

void TestCandidate::confirmedNameLeadsToTheSetupScreen()
{
    QFETCH(QString, how);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, storedFirst);
    QFETCH(QString, storedLast);
    QFETCH(bool, hindi);
    ScreenFixture f;
    Form1 &form1 = f.form1();
    // QPointer because the name entry may be deleted after it is confirmed. The last check accepts
    // either a null pointer or a hidden form.
    QPointer<Form6> form6 = openNameEntry(f, how);
    QVERIFY(form6->isVisible());
    // While the name entry is up, the main window's controls are off. They stay off once the setup
    // screen takes over, as checked below.
    QVERIFY(!form1.mainEnabled());
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    // Focus starts in the first-name field, so typing needs no click.
    QVERIFY(text1->hasFocus());

    typeInto(text1, first);
    QTest::keyClick(text1, Qt::Key_Tab);
    QVERIFY(text2->hasFocus());
    // Checked right after Tab, because the recasing happens on leaving the field, not on Enter.
    QCOMPARE(text1->text(), storedFirst);
    typeInto(text2, last);
    QTest::keyClick(text2, Qt::Key_Return);

    // No message at all means the name passed every check and nothing failed to save.
    QCOMPARE(f.services.messages.size(), 0);
    // Both the main window's copy and the files must hold the recased first name and the last name
    // as typed.
    QCOMPARE(nameInMainWindow(f), storedFirst + u'|' + storedLast);
    QCOMPARE(nameStored(f), storedFirst + u'|' + storedLast);
    Form3 *form3 = form1.setupScreen();
    QVERIFY(form3->isVisible());
    QCOMPARE(f.find<QRadioButton>(form3, u"Option2"_s)->isChecked(), hindi);
    QCOMPARE(f.find<QRadioButton>(form3, u"Option1"_s)->isChecked(), !hindi);
    QVERIFY(!form1.mainEnabled());
    // QTRY because the name entry may hide only after posted events run.
    QTRY_VERIFY(!form6 || !form6->isVisible());
}

void TestCandidate::missingNameKeepsTheScreen_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("byEnter"); // else a click on Login
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("focus");
    // The "Please enter your name." message appears only when the first name is empty.
    QTest::newRow("first name empty, Login") << QString() << u"Devi"_s << false << true << u"Text1"_s;
    QTest::newRow("both empty, Enter") << QString() << QString() << true << true << u"Text1"_s;
    // A missing last name alone gives no message. Focus just moves to Text2, with Login and Enter
    // behaving the same.
    QTest::newRow("last name empty, Login") << u"Asha"_s << QString() << false << false << u"Text2"_s;
    QTest::newRow("last name empty, Enter") << u"Asha"_s << QString() << true << false << u"Text2"_s;
}

void TestCandidate::missingNameKeepsTheScreen()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, byEnter);
    QFETCH(bool, message);
    ScreenFixture f;
    Form1 &form1 = f.form1();
    Form6 *form6 = openNameEntry(f, u"Label11"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    // keyClicks with an empty string sends no keys, so the field stays empty.
    QTest::keyClicks(text1, first);
    QTest::keyClick(text1, Qt::Key_Tab);
    QTest::keyClicks(text2, last);
    if (byEnter)
        QTest::keyClick(text2, Qt::Key_Return);
    else
        QTest::mouseClick(f.find<PictureButton>(form6, u"Command1"_s), Qt::LeftButton);

    if (message) {
        QCOMPARE(f.services.messageTexts(), QStringList{u"Please enter your name."_s});
        QCOMPARE(f.services.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    } else {
        QCOMPARE(f.services.messages.size(), 0);
    }
    QFETCH(QString, focus);
    // Focus lands on the first field still missing: Text1 when both are empty, Text2 when only the
    // last name is.
    QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>(form6, focus));
    QVERIFY(form6->isVisible());
    QVERIFY(!form1.setupScreen()->isVisible());
    // Nothing was stored, so both files still read empty.
    QCOMPARE(nameStored(f), u"|"_s);
    QCOMPARE(nameInMainWindow(f), u"|"_s);
}

void TestCandidate::backForgetsTheTypedName()
{
    // Stored names are written before the start, so the entry opens with them filled in.
    ScreenFixture f([](const QString &root) {
        writeSetting(firstNameFile(root), u"Old"_s);
        writeSetting(lastNameFile(root), u"nAME"_s);
    });
    Form1 &form1 = f.form1();
    QPointer<Form6> form6 = openNameEntry(f, u"Label12"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    QCOMPARE(text1->text(), u"Old"_s);
    QCOMPARE(text2->text(), u"nAME"_s);
    // Ctrl+A selects the old text, so the typed letters replace it instead of being added to it.
    QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text1, u"New"_s);
    QTest::keyClick(text1, Qt::Key_Tab);
    QTest::keyClicks(text2, u"Other"_s);
    // Command2 is Back. The checks below show it closes the entry and returns to the main screen
    // without storing anything.
    QTest::mouseClick(f.find<PictureButton>(form6, u"Command2"_s), Qt::LeftButton);

    QTRY_VERIFY(!form6 || !form6->isVisible());
    QVERIFY(form1.mainEnabled());
    // Picture1 is visible again and the main window enabled, so the candidate is back where the
    // entry started.
    QVERIFY(f.find<QWidget>(u"Picture1"_s)->isVisible());
    QVERIFY(!form1.setupScreen()->isVisible());
    QCOMPARE(nameInMainWindow(f), u"Old|nAME"_s);
    QCOMPARE(nameStored(f), u"Old|nAME"_s);
    QCOMPARE(f.services.messages.size(), 0);

    // Opened again, it offers the name as it was, not what was typed.
    Form6 *again = openNameEntry(f, u"Label11"_s);
    QVERIFY(again->isVisible());
    QCOMPARE(f.find<QLineEdit>(again, u"Text1"_s)->text(), u"Old"_s);
    QCOMPARE(f.find<QLineEdit>(again, u"Text2"_s)->text(), u"nAME"_s);
}

void TestCandidate::closeAnsweredNo_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("focus"); // after the answer
    // The focus starts in the other field each time, so the answer must move it.
    QTest::newRow("first name empty") << QString() << u"Text1"_s;
    // With a first name typed, the answer must leave focus in Text2, even though the focus was in
    // Text1 before the question.
    QTest::newRow("first name given") << u"Asha"_s << u"Text2"_s;
}

void TestCandidate::closeAnsweredNo()
{
    QFETCH(QString, first);
    QFETCH(QString, focus);
    ScreenFixture f;
    Form1 &form1 = f.form1();
    Form6 *form6 = openNameEntry(f, u"enter"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    QTest::keyClicks(text1, first);
    // Tab only in the empty row, so before the question the focus sits in Text2 there and in Text1
    // in the other row. The check below confirms this.
    if (first.isEmpty())
        QTest::keyClick(text1, Qt::Key_Tab);
    // After the answer, focus goes to Text1 when the first name is empty and to Text2 otherwise.
    QCOMPARE(QApplication::focusWidget(), focus == u"Text1"_s ? text2 : text1);
    QTest::keyClicks(text2, u"Devi"_s);

    auto *close = f.find<PictureButton>(form6, u"Command3"_s);
    // Puts the close button in its hover picture as if the pointer were over it, so the test can
    // see when the normal picture returns.
    close->showHoverFace();
    // Earlier messages are dropped, and the queued answer is what the exit question will return.
    f.services.clear();
    f.services.answers = {MessageAnswer::No};
    bool hoverDuringQuestion = false;
    // Runs while the question is showing and records whether the hover face is still up. It is
    // reset right after, so later messages do not call a lambda that refers to this test's local
    // variables.
    f.services.whileMessageIsOpen = [&] { hoverDuringQuestion = close->showsHoverFace(); };
    QTest::mouseClick(close, Qt::LeftButton);
    f.services.whileMessageIsOpen = {};

    verifyExitQuestionAnsweredNo(f.services, u"Sure to exit Tavik Keywright ?"_s);
    // Stops here when the shared check has already failed, so the remaining checks do not pile
    // failures onto a state it already reported.
    if (QTest::currentTestFailed())
        return;
    // The answer No, not the click, brings the normal face back.
    QVERIFY(hoverDuringQuestion);
    QVERIFY(!close->showsHoverFace());
    // c.jpg is the close button's normal picture.
    QVERIFY(close->currentFacePath().endsWith(u"/c.jpg"_s));
    QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>(form6, focus));
    QVERIFY(form6->isVisible());
    QVERIFY(!form1.mainEnabled());
    QCOMPARE(text2->text(), u"Devi"_s);
    // Answering No stores nothing, even with both fields filled.
    QCOMPARE(nameStored(f), u"|"_s);
}

void TestCandidate::closeAnsweredYesEndsTheProgram()
{
    ScreenFixture f([](const QString &root) {
        writeSetting(firstNameFile(root), u"Old"_s);
        writeSetting(lastNameFile(root), u"Name"_s);
    });
    Form6 *form6 = openNameEntry(f, u"Label11"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text1, u"New"_s);
    f.services.clear();
    f.services.answers = {MessageAnswer::Yes};
    QTest::mouseClick(f.find<PictureButton>(form6, u"Command3"_s), Qt::LeftButton);
    // Yes gives exactly one question and no other message.
    QCOMPARE(f.services.messageTexts(), QStringList{u"Sure to exit Tavik Keywright ?"_s});
    // The test process keeps running, so the fixture's counters show one clipboard clearing and
    // one program end.
    QCOMPARE(f.services.clipboardEmptied, 1);
    QCOMPARE(f.services.programEnded, 1);
    // The replacement first name typed before closing is never saved; files and main window keep
    // the earlier name.
    QCOMPARE(nameStored(f), u"Old|Name"_s);
    QCOMPARE(nameInMainWindow(f), u"Old|Name"_s);
}

void TestCandidate::unwritableNameFileIsReported()
{
    QString firstFile;
    // The first-name file is replaced by a folder holding a file, so writing the name there must
    // fail.
    ScreenFixture f([&](const QString &root) {
        firstFile = firstNameFile(root);
        QFile::remove(firstFile);
        writeFile(firstFile + u"/keep"_s, "kept");
    });
    Form6 *form6 = openNameEntry(f, u"Label11"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    QTest::keyClicks(text1, u"Asha"_s);
    QTest::keyClick(text1, Qt::Key_Tab);
    QTest::keyClicks(f.find<QLineEdit>(form6, u"Text2"_s), u"Verma"_s);
    QTest::mouseClick(f.find<PictureButton>(form6, u"Command1"_s), Qt::LeftButton);
    QCOMPARE(f.services.messages.size(), 1);
    // The message must name the path that could not be written. On failure it prints the actual
    // text.
    QVERIFY2(f.services.messages.first().text.contains(firstFile), qPrintable(f.services.messages.first().text));
    // The failed save leaves the folder and its content as they were.
    QVERIFY(QFileInfo(firstFile).isDir());
    QCOMPARE(readFile(firstFile + u"/keep"_s), QByteArray("kept"));
}

void TestCandidate::namesInAnyScriptRoundTrip_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("shownFirst");
    // Tab raises the first letter beyond ASCII as well: the Polish ł becomes Ł in the first name,
    // while the last name keeps its case.
    QTest::newRow("Polish") << u"\u0142ukasz"_s << u"Wr\u00f3bel-\u017bak"_s << u"\u0141ukasz"_s;
    // Devanagari has no case, so the name is shown exactly as typed.
    QTest::newRow("Unicode Devanagari") << u"\u0930\u093E\u092E"_s << u"\u0936\u0930\u094D\u092E\u093E"_s
                                        << u"\u0930\u093E\u092E"_s;
    // Each part includes a letter made of a surrogate pair. typeLetters sends each pair as one
    // key, and the pair survives storage, the restart, the record and the viewer.
    QTest::newRow("beyond the first 65,536") << u"\U00020B9Fa"_s << u"x\U0001D400"_s << u"\U00020B9Fa"_s;
}

void TestCandidate::namesInAnyScriptRoundTrip()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, shownFirst);
    // The lesson file is needed because the test later runs a one-minute test to get a saved
    // record.
    ScreenFixture f(writeLesson);
    Form1 &form1 = f.form1();
    Form6 *form6 = openNameEntry(f, u"F2"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    typeLetters(text1, first);
    QTest::keyClick(text1, Qt::Key_Tab);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    typeLetters(text2, last);
    QTest::keyClick(text2, Qt::Key_Return);
    QVERIFY(form1.setupScreen()->isVisible());

    // From the files after a fresh start, in the main window and the name entry.
    f.restart();
    QCOMPARE(nameInMainWindow(f), shownFirst + u'|' + last);
    Form6 *again = openNameEntry(f, u"Label11"_s);
    QCOMPARE(f.find<QLineEdit>(again, u"Text1"_s)->text(), shownFirst);
    QCOMPARE(f.find<QLineEdit>(again, u"Text2"_s)->text(), last);
    // Closes the entry with Return, leaving the name unchanged.
    QTest::keyClick(f.find<QLineEdit>(again, u"Text2"_s), Qt::Key_Return);

    // On the next record, and in the viewer.
    f.startLesson(u"E"_s, 35, 1);
    f.type(u"The cat sat "_s);
    // Sixty one-second ticks run the one-minute test to its end, which brings up the result
    // screen.
    for (int tick = 0; tick < 60; ++tick)
        f.secondPasses();
    Form2 *form2 = f.form1().resultScreen();
    QVERIFY(form2->isVisible());
    QTest::mouseClick(f.find<PictureButton>(form2, u"Command2"_s), Qt::LeftButton);
    QTRY_VERIFY(!form2->isVisible());
    const QString folder = f.local(paths::savedFolder());
    QString record;
    // The record is looked up by "ENG" in its file name inside the saved folder. If none is found,
    // the check below fails.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        if (name.contains(u"ENG"_s))
            record = folder + name;
    QVERIFY(!record.isEmpty());
    bool ok = false;
    // The record is RTF, and ok reports whether it parsed. The name must appear in its plain text
    // as first and last name with one blank between.
    const QString text = rtf::plainText(readFile(record), &ok);
    QVERIFY(ok);
    QVERIFY2(text.contains(shownFirst + u' ' + last), qPrintable(text));
    f.form1().showSetupScreen(u"E"_s);
    // The viewer must open the same record and render the name as well, so the name survives both
    // writing and reading the RTF.
    QVERIFY(f.form1().viewer()->showRecord(record));
    const QString shown = f.find<QTextEdit>(f.form1().viewer(), u"RichTextBox1"_s)->toPlainText();
    QVERIFY2(shown.contains(shownFirst + u' ' + last), qPrintable(shown));
}

void TestCandidate::theNameStaysForTheNextTestAndRun()
{
    ScreenFixture f(writeLesson);
    Form1 &form1 = f.form1();
    QPointer<Form6> form6 = openNameEntry(f, u"F2"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    QTest::keyClicks(text1, u"aSHA"_s);
    QTest::keyClick(text1, Qt::Key_Tab);
    auto *text2 = f.find<QLineEdit>(form6, u"Text2"_s);
    QTest::keyClicks(text2, u"vERMA"_s);
    QTest::keyClick(text2, Qt::Key_Return);
    QVERIFY(form1.setupScreen()->isVisible());

    // A one-minute test to its end: the result screen shows the name.
    f.startLesson(u"E"_s, 35, 1);
    f.type(u"The cat sat "_s);
    for (int tick = 0; tick < 60; ++tick)
        f.secondPasses();
    Form2 *form2 = form1.resultScreen();
    QVERIFY(form2->isVisible());
    // Label43 on the result screen shows the name as stored: first name recased on Tab, last name
    // as typed, with one blank between.
    QCOMPARE(f.find<QLabel>(form2, u"Label43"_s)->text(), u"Asha vERMA"_s);
    f.services.clock = f.services.clock.addSecs(7);
    form1.housekeepingTick();
    QTest::mouseClick(f.find<PictureButton>(form2, u"Command2"_s), Qt::LeftButton);
    QTRY_VERIFY(!form2->isVisible());
    // By now the name entry has been deleted, not only hidden.
    QTRY_VERIFY(!form6);

    // Opened a second time in the same run: the confirmed name.
    Form6 *second = openNameEntry(f, u"F2"_s);
    QVERIFY(second->isVisible());
    QCOMPARE(f.find<QLineEdit>(second, u"Text1"_s)->text(), u"Asha"_s);
    QCOMPARE(f.find<QLineEdit>(second, u"Text2"_s)->text(), u"vERMA"_s);

    // And after a fresh start, from the files, letter for letter.
    f.restart();
    QCOMPARE(nameInMainWindow(f), u"Asha|vERMA"_s);
    Form6 *third = openNameEntry(f, u"Label11"_s);
    QCOMPARE(f.find<QLineEdit>(third, u"Text1"_s)->text(), u"Asha"_s);
    QCOMPARE(f.find<QLineEdit>(third, u"Text2"_s)->text(), u"vERMA"_s);
}

void TestCandidate::nameFilesAtStart_data()
{
    QTest::addColumn<QByteArray>("firstFile"); // "-" for no file
    QTest::addColumn<QByteArray>("lastFile");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // The files are real RTF written by the program's own writer. On loading, blanks and case come
    // back exactly as stored, with no recasing.
    QTest::newRow("names as stored") << rtf::write(rtf::Document::fromPlainText(u"  aNiL "_s))
                                     << rtf::write(rtf::Document::fromPlainText(cp1252::decode("d'\xC9" "a SOUZA")))
                                     << u"  aNiL "_s << cp1252::decode("d'\xC9" "a SOUZA");
    QTest::newRow("files missing") << QByteArray("-") << QByteArray("-") << QString() << QString();
    // Bytes that are not RTF read as an empty name, and no message is shown, as checked below.
    QTest::newRow("not RTF") << QByteArray("Anil") << QByteArray("Souza") << QString() << QString();
    // Each file is read on its own: a missing first-name file leaves only that field empty.
    QTest::newRow("only the last name") << QByteArray("-") << rtf::write(rtf::Document::fromPlainText(u"Souza"_s))
                                        << QString() << u"Souza"_s;
}

void TestCandidate::nameFilesAtStart()
{
    QFETCH(QByteArray, firstFile);
    QFETCH(QByteArray, lastFile);
    QFETCH(QString, first);
    QFETCH(QString, last);
    ScreenFixture f([&](const QString &root) {
        // Each file is removed first, so a default the fixture may have written does not stay
        // behind when the row wants it missing.
        for (const auto &[path, bytes] : {std::pair{firstNameFile(root), firstFile}, std::pair{lastNameFile(root), lastFile}}) {
            QFile::remove(path);
            if (bytes != "-")
                writeFile(path, bytes);
        }
    });
    QCOMPARE(nameInMainWindow(f), first + u'|' + last);
    Form6 *form6 = openNameEntry(f, u"enter"_s);
    QVERIFY(form6->isVisible());
    QCOMPARE(f.find<QLineEdit>(form6, u"Text1"_s)->text(), first);
    QCOMPARE(f.find<QLineEdit>(form6, u"Text2"_s)->text(), last);
    QCOMPARE(f.services.messages.size(), 0);
}

// ---------------------------------------------------------------- paper mode

void TestCandidate::rightPasswordSwitchesPaperMode()
{
    ScreenFixture f;
    Form1 &form1 = f.form1();
    QCOMPARE(paperState(f), u"normal"_s);

    QPointer<QDialog> dialog = openPaperMode(f);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The dialog is not modal, and the main window stays enabled while it is open.
    QVERIFY(!dialog->isModal());
    QVERIFY(form1.mainEnabled());
    QCOMPARE(paperState(f), u"normal"_s); // choosing the entry alone sets no mark
    bool dialogOpenDuringMessage = true;
    // Records whether the dialog was still showing when the confirmation appeared. It must already
    // be closed by then.
    f.services.whileMessageIsOpen = [&] { dialogOpenDuringMessage = dialog && dialog->isVisible(); };
    enterPassword(f, dialog, initialPassword);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Paper mode successfully Activated !!"_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    QVERIFY(!dialogOpenDuringMessage);
    QCOMPARE(paperState(f), u"paper"_s);
    // The flag file holds "1" once paper mode is on, and the restart below reads it back.
    QCOMPARE(storedFlag(f), u"1"_s);
    QTRY_VERIFY(!dialog);
    f.services.whileMessageIsOpen = {};

    f.restart();
    QCOMPARE(paperState(f), u"paper"_s);

    // The same password switches it off; this time with a click on OK.
    dialog = openPaperMode(f);
    QVERIFY(dialog);
    // The same password, now confirmed with the OK button instead of Return.
    QTest::keyClicks(f.find<QLineEdit>(dialog, u"txtpassword"_s), initialPassword);
    QTest::mouseClick(f.find<QPushButton>(dialog, u"cmdok"_s), Qt::LeftButton);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Paper mode successfully Deactivated !!"_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    QCOMPARE(paperState(f), u"normal"_s);
    // Switching off writes "0" rather than removing the file.
    QCOMPARE(storedFlag(f), u"0"_s);
    QTRY_VERIFY(!dialog);

    f.restart();
    QCOMPARE(paperState(f), u"normal"_s);

    // Cancel changes nothing.
    dialog = openPaperMode(f);
    QTest::keyClicks(f.find<QLineEdit>(dialog, u"txtpassword"_s), initialPassword);
    QTest::mouseClick(f.find<QPushButton>(dialog, u"cmdcancel"_s), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    // So does Esc.
    dialog = openPaperMode(f);
    QTest::keyClicks(f.find<QLineEdit>(dialog, u"txtpassword"_s), initialPassword);
    QTest::keyClick(f.find<QLineEdit>(dialog, u"txtpassword"_s), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    // Neither Cancel nor Escape gives a message or touches the flag, even with the right password
    // typed.
    QCOMPARE(f.services.messages.size(), 0);
    QCOMPARE(paperState(f), u"normal"_s);
    QCOMPARE(storedFlag(f), u"0"_s);
}

void TestCandidate::wrongPasswordChangesNothing_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("entry");
    // An empty entry is refused like any other wrong password.
    QTest::newRow("empty") << u"0"_s << QString();
    QTest::newRow("one short") << u"0"_s << u"tavik12"_s;
    // The check is case-sensitive in both directions: all capitals and a raised first letter are
    // refused alike.
    QTest::newRow("capitals") << u"0"_s << u"TAVIK123"_s;
    QTest::newRow("first letter raised") << u"1"_s << u"Tavik123"_s;
    // Seven letters after the blank keep the entry at eight characters, the field's limit. The
    // blank is not trimmed, so the entry is refused.
    QTest::newRow("leading blank") << u"1"_s << u" tavik12"_s;
}

void TestCandidate::wrongPasswordChangesNothing()
{
    QFETCH(QString, flag);
    QFETCH(QString, entry);
    ScreenFixture f(withFlag(flag));
    const QString state = paperState(f);
    // Raw bytes before the attempt; a refusal must leave the file byte for byte the same.
    const QByteArray ccBefore = readFile(f.local(paths::paperModeFlagFile));
    QDialog *dialog = openPaperMode(f);
    QVERIFY(dialog);
    auto *field = f.find<QLineEdit>(dialog, u"txtpassword"_s);
    enterPassword(f, dialog, entry);

    QCOMPARE(f.services.messageTexts(), QStringList{u"Incorrect Password. Try again !"_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    QVERIFY(dialog->isVisible());
    // After a refusal the field is emptied and keeps focus, and the dialog stays open for another
    // attempt.
    QCOMPARE(field->text(), QString());
    QVERIFY(field->hasFocus());
    QCOMPARE(paperState(f), state);
    QCOMPARE(readFile(f.local(paths::paperModeFlagFile)), ccBefore);

    // Attempts are not limited: the right one still switches.
    f.services.clear();
    enterPassword(f, dialog, initialPassword);
    // The expected state is the opposite of the start: a "0" row ends in paper mode, a "1" row in
    // normal.
    QCOMPARE(paperState(f), state == u"paper"_s ? u"normal"_s : u"paper"_s);
    QCOMPARE(f.services.messages.size(), 1);
}

void TestCandidate::switchingDuringATest()
{
    ScreenFixture f(writeLesson);
    Form1 &form1 = f.form1();
    f.startLesson(u"E"_s, 35, 1);
    f.type(u"The "_s);
    // After "The " the next expected word is "cat"; the loop below must keep this state.
    QCOMPARE(form1.testRun().expectedWord, u"cat"_s);
    QVERIFY(form1.testRunning());

    for (const QString &expected : {u"paper"_s, u"normal"_s}) {
        QDialog *dialog = openPaperMode(f);
        QVERIFY(dialog);
        enterPassword(f, dialog, initialPassword);
        QCOMPARE(paperState(f), expected);
        QVERIFY(form1.testRunning());
        // The countdown keeps running across both switches; the layout change does not pause the
        // test.
        QVERIFY(form1.countdownActive());
    }
    // The test goes on with the same text and the same typing.
    QCOMPARE(f.find<TypingBox>(u"rt2"_s)->toPlainText(), u"The "_s);
    f.type(u"cat sat "_s);
    // Typing goes on from where it stopped: after "cat sat " the next word is "on", and no word
    // counts as wrong.
    QCOMPARE(form1.testRun().expectedWord, u"on"_s);
    QCOMPARE(form1.testRun().wrongWordCount, 0);
    QCOMPARE(f.find<TypingBox>(u"rt2"_s)->toPlainText(), u"The cat sat "_s);
}

void TestCandidate::unwritableFlagFileChangesNothing_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("paper mode off") << u"0"_s;
    QTest::newRow("paper mode on") << u"1"_s;
}

void TestCandidate::unwritableFlagFileChangesNothing()
{
    QFETCH(QString, flag);
    ScreenFixture f(withFlag(flag));
    const QString state = paperState(f);
    // The starting state follows the flag file: "1" gives paper mode, "0" gives normal.
    QCOMPARE(state, flag == u"1"_s ? u"paper"_s : u"normal"_s);
    // "cc" turns into a folder after the start: no write can replace it.
    const QString cc = f.local(paths::paperModeFlagFile);
    QVERIFY(QFile::remove(cc));
    QVERIFY(QDir().mkpath(cc));

    QDialog *dialog = openPaperMode(f);
    QVERIFY(dialog);
    enterPassword(f, dialog, initialPassword);
    QCOMPARE(f.services.messages.size(), 1);
    // The message names the flag file's path. The layout keeps its old state, and the folder stays
    // in place.
    QVERIFY2(f.services.messages.first().text.contains(cc), qPrintable(f.services.messages.first().text));
    QCOMPARE(paperState(f), state);
    QVERIFY(QFileInfo(cc).isDir());
}

void TestCandidate::settingCommandsNeedTheSettingsFolder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("dotFileLeft"); // else the folder is gone
    QTest::newRow("Paper Mode, folder gone") << u"papermode"_s << u"Form7"_s << false;
    QTest::newRow("Paper Mode, only a dot file") << u"papermode"_s << u"Form7"_s << true;
    QTest::newRow("Change Password, folder gone") << u"changepassword"_s << u"Form8"_s << false;
    QTest::newRow("Change Password, only a dot file") << u"changepassword"_s << u"Form8"_s << true;
}

void TestCandidate::settingCommandsNeedTheSettingsFolder()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(bool, dotFileLeft);
    // Paper mode on at the start, so that a stray flip of the mark shows.
    ScreenFixture f(withFlag(u"1"_s));
    // Confirms the starting state before the settings folder is removed.
    QCOMPARE(paperState(f), u"paper"_s);
    const QString folder = f.local(paths::settingsFolder);
    QVERIFY(QDir(folder).removeRecursively());
    // Writes a .pp file holding the password, which is still not enough for either command.
    if (dotFileLeft)
        writeSetting(folder + u".pp"_s, initialPassword);

    // The command opens no dialog and shows the Critical message instead.
    QCOMPARE(openSettingDialog(f, action, dialog), nullptr);
    QCOMPARE(f.services.messageTexts(), QStringList{adminText});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Critical);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    // Paper mode stays on, so the failed command did not touch the mark or the layout.
    QCOMPARE(paperState(f), u"paper"_s);
}

void TestCandidate::unreadablePasswordFileOpensNoDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    // Plain text that is not RTF, a folder, or RTF whose text stops before its closing braces must
    // all be refused the same way.
    QTest::addColumn<QString>("pp"); // "-" missing, "dir" a folder, else the file's bytes
    for (const auto &[action, dialog] : {std::pair{u"papermode"_s, u"Form7"_s}, std::pair{u"changepassword"_s, u"Form8"_s}}) {
        QTest::addRow("%s, pp missing", qPrintable(action)) << action << dialog << u"-"_s;
        QTest::addRow("%s, pp plain text", qPrintable(action)) << action << dialog << u"secret"_s;
        QTest::addRow("%s, pp a folder", qPrintable(action)) << action << dialog << u"dir"_s;
        // An RTF header whose text stops without closing the groups.
        QTest::addRow("%s, pp cut short", qPrintable(action))
            << action << dialog << u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}\\uc1\\pard\\f0\\fs20 tav"_s;
    }
}

void TestCandidate::unreadablePasswordFileOpensNoDialog()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, pp);
    ScreenFixture f([&](const QString &root) {
        const QString path = DriveMap(root).toLocal(paths::passwordFile);
        QFile::remove(path);
        if (pp == u"dir"_s)
            QDir().mkpath(path);
        else if (pp != u"-"_s)
            writeFile(path, pp.toLatin1());
    });
    QCOMPARE(openSettingDialog(f, action, dialog), nullptr);
    QCOMPARE(f.services.messages.size(), 1);
    const QString text = f.services.messages.first().text;
    // Exactly one message, and it names the password file's path. Neither dialog opens.
    QVERIFY2(text.contains(f.local(paths::passwordFile)), qPrintable(text));
    QCOMPARE(paperState(f), u"normal"_s);
    // The refused command leaves paper mode off and the flag at "0".
    QCOMPARE(storedFlag(f), u"0"_s);
}

void TestCandidate::printTestDocumentIsAReminder_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("reminder");
    QTest::newRow("paper mode off") << u"0"_s << u"Please Activate Paper mode."_s;
    QTest::newRow("paper mode on") << u"1"_s << u"Select any Test Lession and Click on Print Lession Button."_s;
}

void TestCandidate::printTestDocumentIsAReminder()
{
    QFETCH(QString, flag);
    ScreenFixture f(withFlag(flag));
    const QString state = paperState(f);
    // The command only shows a reminder, which depends on whether paper mode is on.
    f.find<QAction>(u"printtesttext"_s)->trigger();
    QFETCH(QString, reminder);
    QCOMPARE(f.services.messageTexts(), QStringList{reminder});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    // No print dialog opens and no dialog is left behind, so the command prints nothing itself.
    QCOMPARE(f.services.printDialogs, 0);
    QCOMPARE(paperState(f), state);
    QCOMPARE(f.form1().findChildren<QDialog *>().size(), 0);
}

// ---------------------------------------------------------------- change password

void TestCandidate::refusedPasswordChange_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    const QString incorrect = u"Incorrect Current password. Try again !"_s;
    const QString confirmation = u"Confirmation error. Try again !"_s;
    // The current password is checked first: a wrong one gives this message even when the new
    // entries also differ.
    QTest::newRow("current wrong, new entries differ") << u"wrong"_s << u"abc"_s << u"abd"_s << incorrect
                                                        << int(MessageIcon::Exclamation);
    QTest::newRow("current in capitals, new entries equal") << u"TAVIK123"_s << u"abc"_s << u"abc"_s << incorrect
                                                             << int(MessageIcon::Exclamation);
    // An empty current password is refused, even with the new and confirmation fields empty too.
    QTest::newRow("current empty") << QString() << QString() << QString() << incorrect << int(MessageIcon::Exclamation);
    // The confirmation must match case for case. This message is Critical, while the wrong-current
    // message is an Exclamation.
    QTest::newRow("current right, entries differ in case") << initialPassword << u"abc"_s << u"abC"_s << confirmation
                                                            << int(MessageIcon::Critical);
    QTest::newRow("current right, confirmation empty") << initialPassword << u"abc"_s << QString() << confirmation
                                                        << int(MessageIcon::Critical);
}

void TestCandidate::refusedPasswordChange()
{
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    ScreenFixture f;
    const QByteArray ppBefore = readFile(f.local(paths::passwordFile));
    QDialog *dialog = openChangePassword(f);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    changePassword(f, dialog, current, fresh, confirmation);

    QFETCH(QString, message);
    QCOMPARE(f.services.messageTexts(), QStringList{message});
    // QTEST compares against the row's icon column, which stores the enum as an int.
    QTEST(int(f.services.messages.first().icon), "icon");
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    QVERIFY(dialog->isVisible());
    for (const QString &name : {u"pw1"_s, u"pw2"_s, u"pw3"_s})
        QCOMPARE(f.find<QLineEdit>(dialog, name)->text(), QString());
    // After a refusal all three fields are emptied and focus goes back to the current-password
    // field.
    QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>(dialog, u"pw1"_s));
    // The password file's bytes stay as they were.
    QCOMPARE(readFile(f.local(paths::passwordFile)), ppBefore);

    // The dialog goes on taking attempts.
    f.services.clear();
    // A refusal does not close the dialog, so right entries still succeed afterwards.
    changePassword(f, dialog, initialPassword, u"next"_s, u"next"_s);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Password successfully changed !!"_s});
}

void TestCandidate::passwordChange_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::newRow("mixed case") << u"NewPass9"_s;
    QTest::newRow("blank inside") << u"ab cd"_s;
    // An empty new password is accepted; passwordChange then expects the empty entry to switch
    // paper mode.
    QTest::newRow("empty") << QString();
    QTest::newRow("the old one again") << initialPassword;
    // The rupee sign lies outside code page 1252; this row still expects the change to succeed.
    QTest::newRow("a letter beyond the code page") << u"\u20B9abc"_s;
}

void TestCandidate::passwordChange()
{
    QFETCH(QString, fresh);
    ScreenFixture f;
    QPointer<QDialog> dialog = openChangePassword(f);
    QVERIFY(dialog);
    changePassword(f, dialog, initialPassword, fresh, fresh);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Password successfully changed !!"_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    QTRY_VERIFY(!dialog);
    // readPassword returns the stored value as an optional, and it must equal the new password
    // exactly.
    QCOMPARE(SettingsStore(DriveMap(f.root())).readPassword(), std::optional<QString>(fresh));

    // The next paper-mode dialog takes only the new password.
    f.services.clear();
    QDialog *paper = openPaperMode(f);
    QVERIFY(paper);
    // Builds the entries that must now fail. For "NewPass9" that is the old password, "NEWPASS9"
    // and the empty string, so three refusals. For an empty password only the old one fails. For
    // the old password again, only "TAVIK123" and the empty string fail.
    QStringList refused;
    if (fresh != initialPassword)
        refused << initialPassword;
    if (fresh.toUpper() != fresh)
        refused << fresh.toUpper();
    if (!fresh.isEmpty())
        refused << QString();
    for (const QString &entry : refused) {
        enterPassword(f, paper, entry);
        QCOMPARE(paperState(f), u"normal"_s);
    }
    // One "Incorrect" message per refused entry, in order; QStringList(n, text) holds n copies.
    QCOMPARE(f.services.messageTexts(), QStringList(refused.size(), u"Incorrect Password. Try again !"_s));
    f.services.clear();
    enterPassword(f, paper, fresh);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Paper mode successfully Activated !!"_s});
    QCOMPARE(paperState(f), u"paper"_s);

    // And the next change-password dialog expects it as the current one.
    f.services.clear();
    // The same QPointer is reused for the second dialog; the first one was already destroyed.
    dialog = openChangePassword(f);
    QVERIFY(dialog);
    changePassword(f, dialog, fresh, u"again"_s, u"again"_s);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Password successfully changed !!"_s});
}

void TestCandidate::passwordChangeOnAFullDisk()
{
    ScreenFixture f;
    const QByteArray ppBefore = readFile(f.local(paths::passwordFile));
    QPointer<QDialog> dialog = openChangePassword(f);
    QVERIFY(dialog);
    // Makes the next file flush fail. It is reset right after, because this setting stays in force
    // for every later write in the process.
    setWriteFaultForTesting(WriteFault::Flush);
    changePassword(f, dialog, initialPassword, u"newpass"_s, u"newpass"_s);
    setWriteFaultForTesting(WriteFault::None);
    QCOMPARE(f.services.messages.size(), 1);
    const QString text = f.services.messages.first().text;
    QVERIFY2(text.contains(f.local(paths::passwordFile)), qPrintable(text));
    // Only the failure message appears, never the success text.
    QVERIFY(!text.contains(u"successfully"_s));
    QCOMPARE(readFile(f.local(paths::passwordFile)), ppBefore);
    // Both the file bytes and the parsed password are unchanged after the failed write.
    QCOMPARE(SettingsStore(DriveMap(f.root())).readPassword(), std::optional<QString>(initialPassword));
}

void TestCandidate::openPaperModeDialogKeepsItsPassword()
{
    ScreenFixture f;
    // A paper-mode dialog opened before the change keeps checking the password that was current
    // when it opened.
    QPointer<QDialog> paper = openPaperMode(f);
    QVERIFY(paper);
    QDialog *change = openChangePassword(f);
    QVERIFY(change);
    changePassword(f, change, initialPassword, u"newpass"_s, u"newpass"_s);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Password successfully changed !!"_s});

    f.services.clear();
    // The new password is refused by this older dialog.
    enterPassword(f, paper, u"newpass"_s);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Incorrect Password. Try again !"_s});
    QCOMPARE(paperState(f), u"normal"_s);
    f.services.clear();
    enterPassword(f, paper, initialPassword);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Paper mode successfully Activated !!"_s});
    QCOMPARE(paperState(f), u"paper"_s);
    QTRY_VERIFY(!paper);

    // A dialog opened now reads the new one.
    f.services.clear();
    paper = openPaperMode(f);
    QVERIFY(paper);
    // The newer dialog refuses the old password, and paper mode stays on. The messages are not
    // cleared, so the check below sees this refusal followed by the switch-off.
    enterPassword(f, paper, initialPassword);
    QCOMPARE(paperState(f), u"paper"_s);
    enterPassword(f, paper, u"newpass"_s);
    QCOMPARE(f.services.messageTexts(),
             (QStringList{u"Incorrect Password. Try again !"_s, u"Paper mode successfully Deactivated !!"_s}));
    QCOMPARE(paperState(f), u"normal"_s);
}

void TestCandidate::passwordFieldsTakeEightCharacters()
{
    ScreenFixture f;
    QDialog *paper = openPaperMode(f);
    QVERIFY(paper);
    QDialog *change = openChangePassword(f);
    QVERIFY(change);
    const QList<QLineEdit *> fields{f.find<QLineEdit>(paper, u"txtpassword"_s), f.find<QLineEdit>(change, u"pw1"_s),
                                    f.find<QLineEdit>(change, u"pw2"_s), f.find<QLineEdit>(change, u"pw3"_s)};
    for (QLineEdit *field : fields) {
        // Ten letters are typed but only eight stay, so each field is limited to eight characters.
        QTest::keyClicks(field, u"abcdefghij"_s);
        QCOMPARE(field->text(), u"abcdefgh"_s);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // Password echo shows one '*' per character, eight in all.
        QCOMPARE(field->displayText(), QString(8, u'*'));
    }
    // The two extra keys never arrive, so the password typed with them still fits.
    QLineEdit *field = fields.first();
    activate(paper);
    // Cleared by code, so the eight letters typed in the loop do not count toward the next entry.
    field->clear();
    // "xy" falls beyond the eight-character limit, so the field holds exactly the password and
    // paper mode switches on.
    QTest::keyClicks(field, initialPassword + u"xy"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Paper mode successfully Activated !!"_s});
    QCOMPARE(paperState(f), u"paper"_s);
}

void TestCandidate::oneDialogOfEachKind_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("Paper Mode") << u"papermode"_s << u"Form7"_s;
    QTest::newRow("Change Password") << u"changepassword"_s << u"Form8"_s;
}

void TestCandidate::oneDialogOfEachKind()
{
    QFETCH(QString, action);
    QFETCH(QString, dialogName);
    ScreenFixture f;
    QPointer<QDialog> first = openSettingDialog(f, action, dialogName);
    QVERIFY(first);
    // The main window is brought back in front, so that the second trigger comes from the main
    // window and must raise the dialog.
    f.form1().activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &f.form1());
    f.find<QAction>(action)->trigger();
    // Triggering again keeps a single dialog under the main window.
    QCOMPARE(f.form1().findChildren<QDialog *>(dialogName).size(), 1);
    QVERIFY(first && first->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), first.data()); // brought to the front

    // Only the paper-mode dialog closes on a right answer. The change-password dialog is still
    // open here and is closed below.
    if (dialogName == u"Form7"_s) {
        // One right answer switches paper mode once.
        enterPassword(f, first, initialPassword);
        QCOMPARE(paperState(f), u"paper"_s);
        QTRY_VERIFY(!first);
        QCOMPARE(f.form1().findChildren<QDialog *>(dialogName).size(), 0);
    }
    // Once closed, the command opens a fresh one.
    if (first)
        first->close();
    QTRY_VERIFY(!first);
    // Once the first dialog is destroyed, the command creates a new one.
    QVERIFY(openSettingDialog(f, action, dialogName));
}

void TestCandidate::controlCharactersInANameAreRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("focus");
    QTest::newRow("line break pasted into the first name") << u"Ram\nKumar"_s << u"Verma"_s << u"Text1"_s;
    QTest::newRow("carriage return in the last name") << u"Ram"_s << u"Verma\r"_s << u"Text2"_s;
    QTest::newRow("tab in the last name") << u"Ram"_s << u"Ve\trma"_s << u"Text2"_s;
    // A Unicode line separator counts as a control character too, here in the first name.
    QTest::newRow("line separator") << u"Ram\u2028"_s << u"Verma"_s << u"Text1"_s;
}

void TestCandidate::controlCharactersInANameAreRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    ScreenFixture f;
    Form6 *form6 = openNameEntry(f, u"Label11"_s);
    // As a paste puts them there.
    f.find<QLineEdit>(form6, u"Text1"_s)->setText(first);
    f.find<QLineEdit>(form6, u"Text2"_s)->setText(last);
    // click() presses Login directly, with no mouse event.
    f.find<PictureButton>(form6, u"Command1"_s)->click();
    QCOMPARE(f.services.messages.size(), 1);
    // The message mentions control characters. Focus goes to the field holding one, and nothing is
    // stored.
    QVERIFY(f.services.messages.first().text.contains(u"control character"_s));
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Exclamation);
    QFETCH(QString, focus);
    QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>(form6, focus));
    QVERIFY(form6->isVisible());
    QCOMPARE(nameStored(f), u"|"_s);
    QCOMPARE(nameInMainWindow(f), u"|"_s);
}

void TestCandidate::unstorablePasswordIsRefused_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<bool>("storable");
    QTest::newRow("line break") << u"ab\ncd"_s << false;
    QTest::newRow("tab") << u"ab\tcd"_s << false;
    // Stored as soon as the password file can carry the letter; refused before.
    QTest::newRow("rupee sign") << u"\u20b9abc"_s << valueRoundTrips(u"\u20b9abc"_s);
    QTest::newRow("letter of code page 1252") << u"caf\u00e9"_s << true;
}

void TestCandidate::unstorablePasswordIsRefused()
{
    QFETCH(QString, fresh);
    QFETCH(bool, storable);
    ScreenFixture f;
    const QByteArray ppBefore = readFile(f.local(paths::passwordFile));
    QPointer<QDialog> dialog = openChangePassword(f);
    QVERIFY(dialog);
    activate(dialog);
    // setText rather than keys, because a typed Tab would move focus instead of entering the
    // character.
    f.find<QLineEdit>(dialog, u"pw1"_s)->setText(initialPassword);
    f.find<QLineEdit>(dialog, u"pw2"_s)->setText(fresh);
    auto *pw3 = f.find<QLineEdit>(dialog, u"pw3"_s);
    pw3->setText(fresh);
    QTest::keyClick(pw3, Qt::Key_Return);
    if (storable) {
        QCOMPARE(f.services.messageTexts(), QStringList{u"Password successfully changed !!"_s});
        // value_or turns a failed read into an empty string, so the comparison fails instead of
        // reading an empty optional.
        QCOMPARE(SettingsStore(DriveMap(f.root())).readPassword().value_or(QString()), fresh);
        return;
    }
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Exclamation);
    // The refusal ends with "Please choose another password.". The file is unchanged, the dialog
    // stays open and focus returns to the current-password field.
    QVERIFY(f.services.messages.first().text.endsWith(u"Please choose another password."_s));
    QCOMPARE(readFile(f.local(paths::passwordFile)), ppBefore);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>(dialog, u"pw1"_s));
}

void TestCandidate::escapeCancelsTheNameEntry()
{
    ScreenFixture f;
    Form6 *form6 = openNameEntry(f, u"Label11"_s);
    auto *text1 = f.find<QLineEdit>(form6, u"Text1"_s);
    QTest::keyClicks(text1, u"Typed"_s);
    // Earlier sounds are dropped, so only the Escape's sound is counted.
    f.services.sounds.clear();
    QTest::keyClick(text1, Qt::Key_Escape);
    // Escape hides the entry at once, without waiting for posted events. The main window is
    // enabled again and holds no name.
    QVERIFY(!form6->isVisible());
    QVERIFY(f.form1().mainEnabled());
    QCOMPARE(nameInMainWindow(f), u"|"_s);
    QCOMPARE(f.services.sounds, QStringList{u"click.wav"_s}); // Cancel's
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots. The moc include is
// needed because the test class is declared in this file.
QTEST_MAIN(TestCandidate)
#include "tst_candidate.moc"
