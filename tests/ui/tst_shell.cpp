// The shell around the tests: menus, sounds, help, own texts, and a whole
// candidate's journey from the welcome panel to Exit.
#include "access/Form6.h"
#include "drive/DriveMap.h"
#include "app/Form4.h"
#include "app/PictureButton.h"
#include "text/Rtf.h"
#include "platform/QtServices.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {

// A text of exactly `size` bytes.
QString writeText(const QString &path, int size)
{
    // Whatever length lessonText returns, left(size) keeps at most size characters, so boundary
    // rows such as 7167 against 7168 land on the exact count. Returning the path lets a caller
    // write the file and keep its path in one expression.
    writeFile(path, lessonText("the quick brown fox", size).left(size));
    return path;
}

QStringList filesIn(const QString &folder)
{
    // Only files are listed, not subfolders, and only their names. The default QDir sort is by
    // name, so two listings of the same folder compare equal whatever order the files were written
    // in. A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

// Each private slot is a Qt Test function, run in declaration order by QTEST_MAIN. A slot ending
// in _data supplies the rows for the slot of the same name without it. Most tests build their own
// ScreenFixture, so the screens, the recording services and the files on disk start fresh in each.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void musicOffAndOnAcrossRestarts();
    void paperModeMarkMovesOnlyWithThePassword();
    void helpCommands();
    void updateNow_data();
    void updateNow();
    void aboutIsSingleAndKeepsNewAndEnterAway();
    void exitQuestion_data();
    void exitQuestion();
    void closingTheWindowEndsWithoutAQuestion();
    void overlaysFollowTheWindow();
    void chooseOtherText_data();
    void chooseOtherText();
    void chooseOtherTextFailures();
    void editAndPrintTestText_data();
    void editAndPrintTestText();
    void aCandidatesJourney();
    void ownTextUnderItsOwnPath();
    void typedNameBeforeTheDefaultSuffix_data();
    void typedNameBeforeTheDefaultSuffix();
    void allFilesShowsEveryFile();
    void tabStaysOnTheWelcomePanel();
    void hoverLastsWhileThePointerIsOver_data();
    void hoverLastsWhileThePointerIsOver();
};

void TestShell::musicOffAndOnAcrossRestarts()
{
    ScreenFixture f;
    // The folder is listed before the toggle so the later checks can show the same files moving
    // out and back.
    const QString zuv = f.local(paths::soundFolder);
    const QStringList before = filesIn(zuv);
    auto *music = f.find<QAction>(u"music"_s);
    QVERIFY(music->isChecked());

    // Sounds are cleared here so that anything counted afterwards comes from the toggle or from
    // later clicks, not from startup.
    f.services.sounds.clear();
    music->trigger();
    QVERIFY(!music->isChecked());
    // Turning music off moves the sound folder aside: the original folder is gone, and the off
    // folder holds exactly the names listed before.
    QVERIFY(!QDir(zuv).exists());
    QCOMPARE(filesIn(f.local(paths::soundFolderOff)), before);
    QVERIFY(f.services.sounds.isEmpty()); // the command plays nothing
    // A click on a setup-screen radio button is a spot that would otherwise play a click, so it
    // shows that the off state really silences the program.
    f.form1().showSetupScreen(u"E"_s);
    QTest::mouseClick(f.find<QRadioButton>(f.form1().setupScreen(), u"Option2"_s), Qt::LeftButton);
    QVERIFY(f.services.sounds.isEmpty()); // and the next click is silent

    // After the restart the mark is read back unchecked, and no intro sound is played at startup.
    f.restart();
    music = f.find<QAction>(u"music"_s);
    QVERIFY(!music->isChecked());
    QVERIFY(!f.services.sounds.contains(u"intro.wav"_s));
    music->trigger();
    QVERIFY(music->isChecked());
    QCOMPARE(filesIn(zuv), before);
    QVERIFY(!QDir(f.local(paths::soundFolderOff)).exists());
    f.form1().welcomeChoice(u"E"_s);
    // The list must hold only the click, so turning music back on plays nothing of its own.
    QCOMPARE(f.services.sounds, QStringList{u"click.wav"_s});
}

void TestShell::paperModeMarkMovesOnlyWithThePassword()
{
    ScreenFixture f;
    Form1 &form1 = f.form1();
    auto *papermode = f.find<QAction>(u"papermode"_s);
    // From the menu and from the command itself: the dialog opens, the mark stays.
    papermode->trigger();
    // Neither the menu action nor the direct command flips the mark or the mode while the password
    // dialog stays unanswered.
    QVERIFY(!papermode->isChecked());
    form1.paperModeCommand();
    QVERIFY(!papermode->isChecked());
    QVERIFY(!form1.paperMode());
    // Dialogs are counted by their object name. One dialog after two commands means the second
    // command reused the open dialog instead of stacking another.
    QCOMPARE(form1.findChildren<QDialog *>(u"Form7"_s).size(), 1); // the second command brings the first forward
}

void TestShell::helpCommands()
{
    ScreenFixture f;
    f.find<QAction>(u"installfonts"_s)->trigger();
    QTest::keyClick(&f.form1(), Qt::Key_F1);
    // The services record opened targets in order: first the fonts folder from the menu, then the
    // guide from F1.
    QCOMPARE(f.services.opened, (QStringList{f.local(paths::fontsFolder), f.local(paths::userGuide)}));
    QVERIFY(QFileInfo::exists(f.services.opened.last()));
    f.find<QAction>(u"shortcut"_s)->trigger();
    QCOMPARE(f.services.messageTexts(), QStringList{u"Important Hindi-Keyboard Shortcuts are Available in User-Guide."_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    // A missing guide brings no message of the program's own.
    QFile::remove(f.local(paths::userGuide));
    QTest::keyClick(&f.form1(), Qt::Key_F1);
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(!f.services.sounds.contains(u"click.wav"_s)); // help commands play no click
}

void TestShell::updateNow_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("No") << MessageAnswer::No << false;
    QTest::newRow("Yes") << MessageAnswer::Yes << true;
}

void TestShell::updateNow()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, opens);
    ScreenFixture f;
    f.services.clear();
    // The queued answer is consumed by the Yes/No question, which decides whether the update
    // target is handed to the desktop.
    f.services.answers = {answer};
    f.find<QAction>(u"web"_s)->trigger();
    QCOMPARE(f.services.messageTexts(), QStringList{u"Check for updates ? (Current version 2.01.0000)"_s});
    QCOMPARE(f.services.messages.first().buttons, MessageButtons::YesNo);
    QCOMPARE(f.services.sounds, QStringList{u"click.wav"_s});
    QCOMPARE(f.services.opened.size(), opens ? 1 : 0);
    if (opens)
        QVERIFY(f.services.opened.first().endsWith(u"/software"_s));
}

void TestShell::aboutIsSingleAndKeepsNewAndEnterAway()
{
    ScreenFixture f;
    Form1 &form1 = f.form1();
    f.find<QAction>(u"about"_s)->trigger();
    f.find<QAction>(u"about"_s)->trigger();
    // About was triggered twice, yet only one Form4 exists, and the main window stays enabled, so
    // About is not modal.
    QCOMPARE(form1.findChildren<Form4 *>().size(), 1);
    Form4 *about = form1.aboutScreen();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), u"About Tavik Keywright"_s);
    QVERIFY(form1.mainEnabled());

    // While About is open, neither F2 nor Enter on the welcome panel may bring up the name entry.
    QTest::keyClick(&form1, Qt::Key_F2);
    form1.enterOnWelcome();
    QVERIFY(!form1.nameEntry()->isVisible());
    QVERIFY(form1.mainEnabled());

    // The links hand their addresses to the desktop, with a click.
    f.services.clear();
    const auto links = about->findChildren<QLabel *>();
    // The two link labels are picked by their text prefix. Each click must open one target and
    // play one click, which gives two opened targets and two clicks.
    for (QLabel *link : links) {
        if (link->text().startsWith(u"Email:-"_s) || link->text().startsWith(u"Web:-"_s))
            QTest::mouseClick(link, Qt::LeftButton);
    }
    QCOMPARE(f.services.opened.size(), 2);
    QVERIFY(f.services.opened.first().startsWith(u"mailto:"_s));
    QCOMPARE(f.services.sounds.count(u"click.wav"_s), 2);

    QTest::mouseClick(about->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events, so a closing that completes through the event loop is
    // still seen before F2 is tried again.
    QTRY_VERIFY(!form1.aboutScreen());
    QTest::keyClick(&form1, Qt::Key_F2);
    QVERIFY(form1.nameEntry()->isVisible());
}

void TestShell::exitQuestion_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("clicks");
    QTest::newRow("menu, No") << u"menu"_s << MessageAnswer::No << u"Sure to exit Tavik Keywright?"_s << 0;
    QTest::newRow("menu, Yes") << u"menu"_s << MessageAnswer::Yes << u"Sure to exit Tavik Keywright?"_s << 0;
    // The side-panel question differs from the menu one by a space before the question mark. Both
    // texts are checked exactly, so neither may drift.
    QTest::newRow("side panel, No") << u"side"_s << MessageAnswer::No << u"Sure to exit Tavik Keywright ?"_s << 2;
    QTest::newRow("side panel, Yes") << u"side"_s << MessageAnswer::Yes << u"Sure to exit Tavik Keywright ?"_s << 2;
}

void TestShell::exitQuestion()
{
    QFETCH(QString, how);
    QFETCH(MessageAnswer, answer);
    // The lesson text is written before the fixture starts the program. Row 35 of the lesson list
    // is the file numbered 36, as the edit and print rows below also show.
    ScreenFixture f([](const QString &root) {
        writeText(DriveMap(root).toLocal(paths::editFolder + u"ENG (36).txt"_s), 7200);
    });
    if (how == u"side"_s)
        f.startLesson(u"E"_s, 35);
    f.services.clear();
    f.services.answers = {answer};
    if (how == u"menu"_s)
        f.find<QAction>(u"exit"_s)->trigger();
    else
        QTest::mouseClick(f.find<PictureButton>(u"Command3"_s), Qt::LeftButton);
    QFETCH(QString, question);
    QCOMPARE(f.services.messageTexts(), QStringList{question});
    QCOMPARE(f.services.messages.first().caption, u"Close Tavik Keywright"_s);
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Question);
    // Yes must empty the clipboard and end the program once each; No must do neither.
    const bool yes = answer == MessageAnswer::Yes;
    QCOMPARE(f.services.clipboardEmptied, yes ? 1 : 0);
    QCOMPARE(f.services.programEnded, yes ? 1 : 0);
    QTEST(int(f.services.sounds.count(u"click.wav"_s)), "clicks");
    // After No from the side panel, focus goes back to the typing box so the candidate can
    // continue.
    if (how == u"side"_s && !yes)
        QVERIFY(f.find<TypingBox>(u"rt2"_s)->hasFocus());
}

void TestShell::closingTheWindowEndsWithoutAQuestion()
{
    ScreenFixture f;
    // Closing the window ends the program directly: no question, and unlike the exit commands, the
    // clipboard is left alone.
    f.form1().close();
    QCOMPARE(f.services.programEnded, 1);
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(f.services.clipboardEmptied, 0);
}

void TestShell::overlaysFollowTheWindow()
{
    ScreenFixture f;
    Form1 &form1 = f.form1();
    form1.showSetupScreen(u"E"_s);
    auto *panel = f.find<QWidget>(u"Picture1"_s);
    // The overlay is compared with Picture1 in global coordinates, because the two widgets may
    // have different parents. processEvents lets each resize be delivered before the geometry is
    // read.
    for (const QSize size : {QSize(1366, 768), QSize(900, 640), QSize(1920, 1050)}) {
        form1.resize(size);
        QApplication::processEvents();
        QCOMPARE(form1.setupScreen()->mapToGlobal(QPoint(0, 0)), panel->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(form1.setupScreen()->size(), panel->size());
        QVERIFY(form1.centralWidget()->rect().contains(f.find<QWidget>(u"Frame1"_s)->geometry()));
    }
}

void TestShell::chooseOtherText_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("added");
    const QString added = u"Test-text added successfully."_s;
    const QString tooSmall = u"Please select a text file of minimum 7 KB."_s;
    const QString hindiNote = u"Text file must be typed using 'Devlys' or 'Krutidev' font."_s;
    // The minimum is 7 KB, that is 7 × 1024 = 7168 bytes. So 7168 is accepted and 7167 is refused
    // with the size message.
    QTest::newRow("7168, English") << 7168 << u"E"_s << QStringList{added} << true;
    QTest::newRow("7167, English") << 7167 << u"E"_s << QStringList{tooSmall} << false;
    // For Hindi the font note comes before the dialog, so it is shown even when the dialog is then
    // cancelled.
    QTest::newRow("7168, Hindi") << 7168 << u"H"_s << QStringList{hindiNote, added} << true;
    // Size 0 writes no file. The empty path it leaves stands for a cancelled dialog.
    QTest::newRow("cancelled, Hindi") << 0 << u"H"_s << QStringList{hindiNote} << false;
}

void TestShell::chooseOtherText()
{
    QFETCH(int, size);
    QFETCH(QString, language);
    QFETCH(bool, added);
    QTemporaryDir own;
    // A cancelled dialog is modelled by offering an empty path as the chosen file.
    const QString path = size > 0 ? writeText(own.filePath(u"my text.txt"_s), size) : QString();
    ScreenFixture f;
    f.form1().showSetupScreen(language);
    Form3 *form3 = f.form1().setupScreen();
    f.services.clear();
    f.services.filesToChoose = {path};
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command3"_s), Qt::LeftButton);

    QTEST(f.services.messageTexts(), "messages");
    QCOMPARE(f.services.sounds.first(), u"click.wav"_s);
    QCOMPARE(f.services.fileDialogs.size(), 1);
    QCOMPARE(f.services.fileDialogs.first().title, u"Choose Other Text..."_s);
    QCOMPARE(f.services.fileDialogs.first().filters, u"Text Files (*.txt);;All Files (*.*)"_s);
    QCOMPARE(f.services.fileDialogs.first().defaultSuffix, u"txt"_s);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    // The list starts with 40 built-in texts. An accepted file is appended as entry 41, at row 40,
    // and becomes current.
    QCOMPARE(list->count(), added ? 41 : 40);
    if (added) {
        QCOMPARE(list->currentRow(), 40);
        QCOMPARE(form3->setup().lessonFilePath, path);
        // The entry count is kept as text, so it is compared with the string "41".
        QCOMPARE(form3->setup().lessonEntryCount, u"41"_s);
        QVERIFY(!f.find<PictureButton>(form3, u"Command6"_s)->isHidden());
        QVERIFY(list->hasFocus());
        // The same file again is a second entry of its own.
        f.services.filesToChoose = {path};
        // Choosing the same file again adds a third own entry rather than being merged with the
        // existing one, so the count reaches 42 with the path as its text.
        form3->chooseOtherText();
        QCOMPARE(list->count(), 42);
        QCOMPARE(list->item(41)->text(), path);
    } else if (size > 0) {
        // A refused file is offered again by the next dialog.
        form3->chooseOtherText();
        // The refused path is handed to the next dialog as its preset.
        QCOMPARE(f.services.fileDialogs.last().preset, path);
    }
}

void TestShell::chooseOtherTextFailures()
{
    ScreenFixture f;
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    // A path that cannot be opened gives a single Critical message, starting with "Error : " and
    // naming the path. The list keeps its 40 built-in entries.
    f.services.filesToChoose = {u"/nowhere/gone.txt"_s};
    form3->chooseOtherText();
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(f.services.messages.first().text.startsWith(u"Error : "_s));
    QVERIFY(f.services.messages.first().text.contains(u"/nowhere/gone.txt"_s));
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Critical);
    QCOMPARE(f.find<QListWidget>(form3, u"List1"_s)->count(), 40);
}

void TestShell::editAndPrintTestText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reminder");
    QTest::addColumn<QString>("file");
    // Built-in rows are numbered from one and padded to two digits: row 0 becomes (01), row 11
    // becomes (12) and row 35 becomes (36). Edit opens the copy in the Edit folder; Print opens
    // the one in the texts folder.
    QTest::newRow("edit English 36") << u"E"_s << 35 << u"Command6"_s
                                     << u"Please select 'Verdana' font in Text-Editor before Edit Test-Text."_s
                                     << u"C:\\Tavik\\Edit\\ENG (36).txt"_s;
    QTest::newRow("edit Hindi 36") << u"H"_s << 35 << u"Command6"_s
                                   << u"Please select 'Devlys 010' font in Text-Editor before Edit Test-Text."_s
                                   << u"C:\\Tavik\\Edit\\HND (36).txt"_s;
    QTest::newRow("print English 12") << u"E"_s << 11 << u"Command7"_s
                                      << u"Please select 'Verdana' font in Text-Editor before Print Test-Text."_s
                                      << u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (12).txt"_s;
    QTest::newRow("print Hindi 01") << u"H"_s << 0 << u"Command7"_s
                                    << u"Please select 'Devlys 010' font in Text-Editor before Print Test-Text."_s
                                    << u"C:\\Windows\\Tavik Keywright\\Texts\\HND (01).txt"_s;
}

void TestShell::editAndPrintTestText()
{
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QString, file);
    // The paper-mode flag is written before startup. With it set, the test requires the chosen
    // edit or print button to be visible.
    ScreenFixture f([](const QString &root) {
        writeSetting(DriveMap(root).toLocal(paths::paperModeFlagFile), u"1"_s);
    });
    f.form1().showSetupScreen(language);
    Form3 *form3 = f.form1().setupScreen();
    f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(row);
    f.services.clear();
    auto *pressed = f.find<PictureButton>(form3, button);
    QVERIFY(!pressed->isHidden());
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Only the first message is compared, and value(0) gives an empty string if there is none, so
    // the comparison fails instead of crashing.
    QTEST(f.services.messageTexts().value(0), "reminder");
    // The paths in the data are program paths, so f.local maps them to the fixture's disk before
    // they are compared with what was opened.
    QCOMPARE(f.services.opened, QStringList{f.local(file)});
    QVERIFY(f.services.sounds.isEmpty()); // no click for these two
}

void TestShell::aCandidatesJourney()
{
    ScreenFixture f([](const QString &root) {
        QFile lesson(DriveMap(root).toLocal(paths::editFolder + u"ENG (37).txt"_s));
        QByteArray text("Every candidate types the words of this lesson with care");
        // The sentence is 56 bytes and each addition is 19, so 376 additions reach exactly 7200
        // bytes and the loop stops there.
        while (text.size() < 7200)
            text += " and goes on typing";
        if (!lesson.open(QIODevice::WriteOnly))
            qFatal("cannot write the lesson");
        lesson.write(text);
    });
    Form1 &form1 = f.form1();

    // Welcome, Enter, the name.
    QTest::keyClick(f.find<QWidget>(u"Picture1"_s), Qt::Key_Return);
    Form6 *form6 = form1.nameEntry();
    QVERIFY(form6->isVisible());
    // The first name is typed in lower case; the result screen later shows it capitalised.
    QTest::keyClicks(f.find<QLineEdit>(form6, u"Text1"_s), u"meera"_s);
    QTest::keyClick(f.find<QLineEdit>(form6, u"Text1"_s), Qt::Key_Tab);
    QTest::keyClicks(f.find<QLineEdit>(form6, u"Text2"_s), u"Joshi"_s);
    QTest::mouseClick(f.find<PictureButton>(form6, u"Command1"_s), Qt::LeftButton);

    // The setup screen: lesson 37 for one minute, Start.
    Form3 *form3 = form1.setupScreen();
    QVERIFY(form3->isVisible());
    // Row 36 is lesson 37, the editable text written above. Combo index 0 must read one minute.
    f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(36);
    auto *duration = f.find<QComboBox>(form3, u"Combo1"_s);
    duration->setCurrentIndex(0);
    QCOMPARE(duration->currentText(), u"1 min."_s);
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command1"_s), Qt::LeftButton);

    // A minute of typing with two mistakes.
    f.type(u"Every candidate tpyes the wrods of this lesson with care and goes "_s);
    QVERIFY(form1.countdownActive());
    // Sixty ticks use up the one-minute countdown. The clock is then moved 3 seconds on before a
    // housekeeping tick, after which the result screen must be showing.
    for (int tick = 0; tick < 60; ++tick)
        f.secondPasses();
    f.services.clock = f.services.clock.addSecs(3);
    form1.housekeepingTick();

    // The result screen, Close, the record.
    Form2 *form2 = form1.resultScreen();
    QVERIFY(form2->isVisible());
    QCOMPARE(f.find<QLabel>(form2, u"Label43"_s)->text(), u"Meera Joshi"_s);
    QCOMPARE(f.find<QLabel>(form2, u"Label38"_s)->text(), u"02 Typed [Record]"_s);
    QTest::mouseClick(f.find<PictureButton>(form2, u"Command2"_s), Qt::LeftButton);
    QTRY_VERIFY(!form1.resultScreen()->isVisible());
    // 65 counted characters less 10 for two mistakes: 11 words, 55 keystrokes.
    const QString name = u"11-01  10-12-16  (ENG)  37. Editable L.........14-05-36....rtf"_s;
    const QString record = f.local(paths::savedFolder()) + name;
    // On failure, the message lists everything in the saved folder joined by '|', so a record with
    // a different name is easy to spot.
    QVERIFY2(QFileInfo::exists(record), qPrintable(filesIn(f.local(paths::savedFolder())).join(u'|')));

    // Back through New: the record is listed first and opens in the viewer.
    QTest::keyClick(&form1, Qt::Key_F2);
    QTest::mouseClick(f.find<PictureButton>(form1.nameEntry(), u"Command1"_s), Qt::LeftButton);
    form3 = form1.setupScreen();
    auto *results = f.find<QListWidget>(form3, u"File1"_s);
    // The saved list shows the new record first, under the same name that was checked on disk.
    QCOMPARE(results->item(0)->text(), name);
    results->setCurrentRow(0);
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command4"_s), Qt::LeftButton);
    const QString shown = f.find<QTextEdit>(form1.viewer(), u"RichTextBox1"_s)->toPlainText();
    QVERIFY(shown.contains(u"Candidate Name :\tMeera Joshi"_s));
    // In the viewer, each mistake appears as the typed word followed by the expected word in
    // single angle quotation marks.
    QVERIFY(shown.contains(u"tpyes \u2039types\u203A"_s));
    QTest::mouseClick(f.find<PictureButton>(form1.viewer(), u"Command2"_s), Qt::LeftButton);

    // Exit, answered Yes, from the setup screen's Close.
    f.services.answers = {MessageAnswer::Yes};
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command2"_s), Qt::LeftButton);
    QCOMPARE(f.services.clipboardEmptied, 1);
    QCOMPARE(f.services.programEnded, 1);
}

void TestShell::ownTextUnderItsOwnPath()
{
    // A Linux file name may hold a backslash and no dot at all.
    QTemporaryDir own;
    // 7168 bytes is the minimum size that is accepted. The name is kept verbatim: it is neither
    // split at the backslash nor given a .txt suffix.
    const QString path = writeText(own.filePath(u"notes\\week one"_s), 7168);
    ScreenFixture f;
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    f.services.filesToChoose = {path};
    form3->chooseOtherText();
    QCOMPARE(f.services.messageTexts(), QStringList{u"Test-text added successfully."_s});
    QCOMPARE(form3->setup().lessonFilePath, path);

    f.services.clear();
    form3->editTestText();
    QCOMPARE(f.services.opened, QStringList{path});

    f.services.clear();
    form3->startTest();
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.messageTexts().join(u'|')));
    QVERIFY(f.find<QWidget>(u"Picture2"_s)->isVisible());
    // Starting the test must show no message at all. It shows Picture2, puts the full path in
    // brackets in the title, and expects "the", the first word of the generated text.
    QCOMPARE(f.form1().windowTitle(), u"Tavik Keywright - ["_s + path + u']');
    QCOMPARE(f.form1().testRun().expectedWord, u"the"_s);
}

void TestShell::typedNameBeforeTheDefaultSuffix_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");
    // A name is taken as typed when that file exists. The suffix is added only when just the
    // suffixed file exists. A name that already has a dot keeps its own extension. When neither
    // file exists, the name stays as typed.
    QTest::newRow("as typed, without a dot") << QStringList{u"story"_s, u"story.txt"_s} << u"story"_s << u"story"_s;
    QTest::newRow("suffix when only that exists") << QStringList{u"story.txt"_s} << u"story"_s << u"story.txt"_s;
    QTest::newRow("other extension kept") << QStringList{u"story.doc.txt"_s} << u"story.doc"_s << u"story.doc"_s;
    QTest::newRow("neither exists") << QStringList{} << u"story"_s << u"story"_s;
}

void TestShell::typedNameBeforeTheDefaultSuffix()
{
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QTemporaryDir folder;
    for (const QString &name : files)
        writeText(folder.filePath(name), 10);
    // Only the file name of the result is compared, so the temporary folder's path does not enter
    // the expected values.
    QTEST(QFileInfo(withDefaultSuffix(folder.filePath(typed), u"txt"_s)).fileName(), "meant");
}

void TestShell::allFilesShowsEveryFile()
{
    // The real dialog: "All Files (*.*)" lists names without a dot too.
    QTemporaryDir folder;
    writeText(folder.filePath(u"plain name"_s), 10);
    writeText(folder.filePath(u"lesson.txt"_s), 10);
    // This uses the real services, so a real dialog opens. chooseOpenFile blocks in the dialog's
    // own event loop, which is why the checks run from a timer.
    QtServices services;
    QStringList textFiles, allFiles;
    // Whatever the checks find, the dialog goes, so the test never hangs.
    QTimer watchdog; // gone with the test, so it never reaches a later one
    watchdog.setSingleShot(true);
    // The watchdog closes whatever modal widget is up after 30 seconds, in case the zero-delay
    // timer never finds the dialog.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    watchdog.start(30000);
    // A zero-delay single shot fires once the dialog's event loop is running, with the dialog as
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The guard rejects the dialog when the lambda leaves, including an early return from a
        // failed QVERIFY, so chooseOpenFile always returns.
        const auto closeDialog = qScopeGuard([dialog] { dialog->reject(); });
        // These object names belong to the widgets inside Qt's own widget-based file dialog. If
        // they are not found, the QVERIFY fails.
        auto *view = dialog->findChild<QListView *>(u"listView"_s);
        auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
        QVERIFY(view && types);
        // The rows under the view's root index are read and sorted, so the order in which the
        // folder model loads them does not matter.
        const auto shown = [&] {
            QStringList names;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names << view->model()->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        // The folder model fills in the background, so QTRY_COMPARE waits until the text filter
        // shows its one file.
        QTRY_COMPARE(shown(), QStringList{u"lesson.txt"_s});
        textFiles = shown();
        types->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, and the dialog applies a chosen filter on
        // activated. Without the emit, the listing would not change.
        emit types->activated(1);
        QTRY_COMPARE(shown().size(), 2);
        allFiles = shown();
    });
    // The preset names a file x inside the temporary folder, so the dialog opens in that folder.
    services.chooseOpenFile(nullptr, u"Choose Other Text..."_s, u"Text Files (*.txt);;All Files (*.*)"_s, u"txt"_s,
                            folder.filePath(u"x"_s));
    // The lists are compared after the dialog has returned, so a failure is reported by the test
    // function itself.
    QCOMPARE(textFiles, QStringList{u"lesson.txt"_s});
    QCOMPARE(allFiles, (QStringList{u"lesson.txt"_s, u"plain name"_s}));
}

void TestShell::tabStaysOnTheWelcomePanel()
{
    ScreenFixture f;
    // The window must be active before focus and key events behave as they would for a user.
    QVERIFY(QTest::qWaitForWindowActive(&f.form1()));
    auto *panel = f.find<QWidget>(u"Picture1"_s);
    panel->setFocus();
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
                                         std::pair{Qt::Key_Tab, Qt::NoModifier}}) {
        // Each key is sent to the current focus widget, where a real key press would go. Tab,
        // Shift+Backtab and Tab again must all leave focus on the panel.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(QApplication::focusWidget(), panel);
    }
    // Return on the panel must still work after the Tab keys and open the name entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f.form1().nameEntry()->isVisible());
}

void TestShell::hoverLastsWhileThePointerIsOver_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::newRow("welcome ENGLISH") << u"welcome"_s << u"Label11"_s;
    QTest::newRow("welcome Hindi") << u"welcome"_s << u"Label12"_s;
    QTest::newRow("setup English") << u"setup"_s << u"Option1"_s;
    QTest::newRow("setup Hindi") << u"setup"_s << u"Option2"_s;
    QTest::newRow("About mail") << u"about"_s << u"mail"_s;
    QTest::newRow("About web") << u"about"_s << u"web"_s;
}

void TestShell::hoverLastsWhileThePointerIsOver()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    ScreenFixture f;
    QWidget *target = nullptr;
    if (where == u"welcome"_s) {
        target = f.find<QLabel>(name);
    } else if (where == u"setup"_s) {
        f.form1().showSetupScreen(u"E"_s);
        target = f.find<QRadioButton>(f.form1().setupScreen(), name);
    } else {
        f.form1().aboutCommand();
        Form4 *about = f.form1().aboutScreen();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        for (QLabel *label : about->findChildren<QLabel *>()) {
            if (label->text().startsWith(name == u"mail"_s ? u"Email:-"_s : u"Web:-"_s))
                target = label;
        }
    }
    QVERIFY(target);
    QWidget *window = target->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // What the pointer changes: the colour, or the link's underline.
    const auto look = [target] { return target->styleSheet() + (target->font().underline() ? u"+u"_s : QString()); };
    const auto moveTo = [window](QWidget *over, QPoint at) {
        // The point is mapped into window coordinates and sent through the window handle.
        // processEvents then delivers the enter and leave events before the look is read.
        QTest::mouseMove(window->windowHandle(), over->mapTo(window, at));
        QCoreApplication::processEvents();
    };
    QWidget *background = target->parentWidget();
    // The point lies 4 pixels up and left of the target's corner, in its parent's coordinates, so
    // the pointer sits over the background rather than the target.
    const QPoint outside = target->mapTo(background, QPoint(0, 0)) - QPoint(4, 4);
    moveTo(background, outside);
    const QString resting = look();

    const QPoint centre = target->rect().center();
    moveTo(target, centre);
    const QString hovered = look();
    QVERIFY(hovered != resting);
    // Small moves inside the target must keep the hovered look, so the highlight lasts while the
    // pointer is over the target and does not flicker back.
    for (int step = 1; step <= 3; ++step) {
        moveTo(target, centre + QPoint(step, 1));
        QCOMPARE(look(), hovered);
    }
    // Leaving the target must bring back exactly the resting look.
    moveTo(background, outside);
    QCOMPARE(look(), resting);
}

// QTEST_MAIN creates the application object and runs every test slot. Because the Q_OBJECT class
// is declared in this .cpp file, its moc output is included here.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
