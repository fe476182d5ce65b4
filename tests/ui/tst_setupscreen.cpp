// The welcome panel's choices and the test-setup screen with its start checks.
#include "access/Form6.h"
#include "drive/DriveMap.h"
#include "app/PictureButton.h"
#include "text/Rtf.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {


// Builds exactly size bytes by repeating "word " and cutting off the overshoot, so the text always
// has spaces between words. For example, size 7 gives "word wo", and size 0 gives an empty array
// because the loop never runs.
QByteArray lessonOfSize(int size)
{
    QByteArray text;
    while (text.size() < size)
        text += "word ";
    // The loop can overshoot by up to four bytes. For 7168 it stops at 1434 words, which is 7170
    // bytes, and left() trims that to 7168.
    return text.left(size);
}

} // namespace

// Every test builds its own ScreenFixture, so no screen, sound log or queued answer carries over
// from one test to the next.
class TestSetupScreen : public QObject
{
    Q_OBJECT
private slots:
    void welcomeChoicesOpenTheSetupScreen_data();
    void welcomeChoicesOpenTheSetupScreen();
    void selectionResolvesToAFile_data();
    void selectionResolvesToAFile();
    void printButtonFollowsPaperMode();
    void languageOptionRefillsTheList();
    void closeAnsweredNoKeepsEverything();
    void closeAnsweredYesEndsTheProgram();
    void startRefusesWithoutSelection_data();
    void startRefusesWithoutSelection();
    void lessonSizeLimit_data();
    void lessonSizeLimit();
    void missingOrSpacelessLesson_data();
    void missingOrSpacelessLesson();
    void otherTextThatIsNoFile_data();
    void otherTextThatIsNoFile();
    void captionOfAnAddedText();
    void freshAfterEveryStart();
    void clockLabelFollowsTheHousekeepingTick();
    void hoverFaces();

private:
    // Opens the setup screen directly through form1, skipping the welcome choice and the name
    // entry, with English ("E") as the default language. It returns whatever screen form1 reports
    // after showing it.
    Form3 *openSetup(ScreenFixture &f, const QString &language = u"E"_s)
    {
        f.form1().showSetupScreen(language);
        return f.form1().setupScreen();
    }
};

// There are four ways to reach the setup screen: Enter on the welcome panel, the two language
// labels, and F2. Each row gives the first list caption and the lesson path expected in that
// language.
void TestSetupScreen::welcomeChoicesOpenTheSetupScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("clicks"); // the choice's own, Login's, and the Hindi option's
    QTest::newRow("Enter") << u"enter"_s << u"01. Home-Row Practice (ASDF & ;LKJ)"_s
                           << u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt"_s << 2;
    QTest::newRow("ENGLISH") << u"Label11"_s << u"01. Home-Row Practice (ASDF & ;LKJ)"_s
                             << u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt"_s << 2;
    QTest::newRow("Hindi word") << u"Label12"_s << u"01. Home-Row Practice Part-1"_s
                                << u"C:\\Windows\\Tavik Keywright\\Texts\\HND (01).txt"_s << 3;
    QTest::newRow("New F2") << u"F2"_s << u"01. Home-Row Practice (ASDF & ;LKJ)"_s
                            << u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt"_s << 1;
}

// Walks the whole route: welcome panel, then name entry, then the setup screen. It then checks the
// list, the defaults, which parts are disabled, the overlay geometry and the number of clicks
// played.
void TestSetupScreen::welcomeChoicesOpenTheSetupScreen()
{
    QFETCH(QString, how);
    ScreenFixture f;
    Form1 &form1 = f.form1();
    QVERIFY(f.find<QWidget>(u"Picture1"_s)->isVisible());
    QVERIFY(!form1.setupScreen()->isVisible());
    // The "how" column selects the input: Return on Picture1, F2 on form1, or a left click on the
    // label of that name.
    if (how == u"enter"_s)
        QTest::keyClick(f.find<QWidget>(u"Picture1"_s), Qt::Key_Return);
    else if (how == u"F2"_s)
        QTest::keyClick(&form1, Qt::Key_F2);
    else
        QTest::mouseClick(f.find<QLabel>(how), Qt::LeftButton);

    // The name entry comes first; Enter confirms the name.
    Form6 *form6 = form1.nameEntry();
    QVERIFY(form6->isVisible());
    QVERIFY(!form1.setupScreen()->isVisible());
    // Both name fields are filled in. Return is pressed in the second field, which is the step
    // that confirms the name.
    QTest::keyClicks(f.find<QLineEdit>(form6, u"Text1"_s), u"Ravi"_s);
    QTest::keyClicks(f.find<QLineEdit>(form6, u"Text2"_s), u"Kumar"_s);
    QTest::keyClick(f.find<QLineEdit>(form6, u"Text2"_s), Qt::Key_Return);

    Form3 *form3 = form1.setupScreen();
    QVERIFY(form3->isVisible());
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    // Each language offers 40 lessons. Row 0 is current and focused, and setup() reports it as
    // index "0", a string rather than an int.
    QCOMPARE(list->count(), 40);
    QTEST(list->item(0)->text(), "firstTitle");
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->hasFocus());
    QTEST(form3->setup().lessonFilePath, "path");
    QCOMPARE(form3->setup().lessonIndex, u"0"_s);
    // Row 0 is a built-in text, so the edit button Command6 stays hidden. This matches the
    // editShown column in selectionResolvesToAFile.
    QVERIFY(f.find<PictureButton>(form3, u"Command6"_s)->isHidden());
    // The duration combo starts at "15 min." and holds 30 entries.
    QCOMPARE(f.find<QComboBox>(form3, u"Combo1"_s)->currentText(), u"15 min."_s);
    QCOMPARE(f.find<QComboBox>(form3, u"Combo1"_s)->count(), 30);
    // While the overlay is open, the main area and Frame1 are disabled and only form3 accepts
    // input.
    QVERIFY(!form1.mainEnabled());
    QVERIFY(!f.find<QWidget>(u"Frame1"_s)->isEnabled());
    QVERIFY(form3->isEnabled());
    // The overlay lies exactly over the welcome panel.
    auto *panel = f.find<QWidget>(u"Picture1"_s);
    // Comparing the global positions of both top-left corners holds even if the two widgets have
    // different parents.
    QCOMPARE(form3->mapToGlobal(QPoint(0, 0)), panel->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(form3->size(), panel->size());
    // New plays no click of its own; the welcome choices do.
    QTEST(int(f.services.sounds.count(u"click.wav"_s)), "clicks");
}

// Rows are zero-based and file numbers are the row plus one, written with two digits. Hindi row 34
// is still a built-in under the Texts folder. Row 35 becomes "HND (36).txt" in the edit folder and
// shows Command6, and English row 39 is also an edit-folder lesson.
void TestSetupScreen::selectionResolvesToAFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("editShown");
    QTest::newRow("English 01") << u"E"_s << 0 << u"C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt"_s << false;
    QTest::newRow("Hindi 35") << u"H"_s << 34 << u"C:\\Windows\\Tavik Keywright\\Texts\\HND (35).txt"_s << false;
    QTest::newRow("Hindi 36") << u"H"_s << 35 << u"C:\\Tavik\\Edit\\HND (36).txt"_s << true;
    QTest::newRow("English 40") << u"E"_s << 39 << u"C:\\Tavik\\Edit\\ENG (40).txt"_s << true;
}

void TestSetupScreen::selectionResolvesToAFile()
{
    QFETCH(QString, language);
    QFETCH(int, row);
    ScreenFixture f;
    Form3 *form3 = openSetup(f, language);
    // qWait(0) lets pending events run before the row changes.
    QTest::qWait(0);
    // Changing the current row alone is enough to update setup(). lessonIndex is expected to be
    // the row number as a string.
    f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(row);
    QTEST(form3->setup().lessonFilePath, "path");
    QCOMPARE(form3->setup().lessonIndex, QString::number(row));
    QTEST(!f.find<PictureButton>(form3, u"Command6"_s)->isHidden(), "editShown");
}

// The paper-mode flag is written before the fixture opens any screen. Command7's visibility must
// match the flag at the first, a middle and the last row, under both settings.
void TestSetupScreen::printButtonFollowsPaperMode()
{
    for (const bool paper : {false, true}) {
        // The callback receives the fixture's root. DriveMap turns the Windows-style path into a
        // local path under that root.
        ScreenFixture f([paper](const QString &root) {
            writeSetting(DriveMap(root).toLocal(paths::paperModeFlagFile), paper ? u"1"_s : u"0"_s);
        });
        Form3 *form3 = openSetup(f);
        auto *list = f.find<QListWidget>(form3, u"List1"_s);
        for (int row : {0, 20, 39}) {
            list->setCurrentRow(row);
            QCOMPARE(!f.find<PictureButton>(form3, u"Command7"_s)->isHidden(), paper);
        }
    }
}

// A 41st entry is added first, so the count of 40 afterwards shows that the Hindi option rebuilds
// the list rather than appending to it.
void TestSetupScreen::languageOptionRefillsTheList()
{
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    list->addItem(u"/home/candidate/own text.txt"_s);
    QCOMPARE(list->count(), 41);
    // Sounds are cleared so that only the click from Option2 is counted below.
    f.services.sounds.clear();
    QTest::mouseClick(f.find<QRadioButton>(form3, u"Option2"_s), Qt::LeftButton);
    QCOMPARE(list->count(), 40);
    // Row 35 in Hindi is the first editable lesson, shown here with its exact caption.
    QCOMPARE(list->item(35)->text(), u"36. Editable Lession-1 Hindi"_s);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(form3->setup().lessonFilePath, u"C:\\Windows\\Tavik Keywright\\Texts\\HND (01).txt"_s);
    QCOMPARE(f.services.sounds, QStringList{u"click.wav"_s});
}

// Sets up a Hindi screen with row 12 and "3 min.", queues a No answer, and moves focus to the
// combo. After No, all of that must survive the exit question, and focus must return to the list.
void TestSetupScreen::closeAnsweredNoKeepsEverything()
{
    ScreenFixture f;
    Form3 *form3 = openSetup(f, u"H"_s);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    list->setCurrentRow(12);
    f.find<QComboBox>(form3, u"Combo1"_s)->setCurrentText(u"3 min."_s);
    f.services.answers = {MessageAnswer::No};
    f.find<QComboBox>(form3, u"Combo1"_s)->setFocus();
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command2"_s), Qt::LeftButton);

    verifyExitQuestionAnsweredNo(f.services, u"Sure to Exit Tavik Keywright ?"_s);
    // The helper cannot return from this test itself, so a failure inside it is caught here to
    // avoid follow-on checks on a bad state.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(form3->isVisible());
    QCOMPARE(list->currentRow(), 12);
    QVERIFY(f.find<QRadioButton>(form3, u"Option2"_s)->isChecked());
    QCOMPARE(f.find<QComboBox>(form3, u"Combo1"_s)->currentText(), u"3 min."_s);
    QVERIFY(list->hasFocus());
    // After the exit question is dismissed, Command2 must not stay stuck showing its hover face.
    QVERIFY(!f.find<PictureButton>(form3, u"Command2"_s)->showsHoverFace());
}

// Sounds are cleared after opening, so the two clicks counted belong to the close. Ending the
// program also empties the clipboard once.
void TestSetupScreen::closeAnsweredYesEndsTheProgram()
{
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    f.services.sounds.clear();
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command2"_s), Qt::LeftButton);
    QCOMPARE(f.services.clipboardEmptied, 1);
    QCOMPARE(f.services.programEnded, 1);
    QCOMPARE(f.services.sounds, (QStringList{u"click.wav"_s, u"click.wav"_s}));
}

// Covers two ways of having no selection: no current row at all, or a current row that is not
// selected.
void TestSetupScreen::startRefusesWithoutSelection_data()
{
    QTest::addColumn<bool>("ctrlClick");
    QTest::newRow("no current entry") << false;
    // Ctrl+click takes the selection away but leaves the entry current.
    QTest::newRow("deselected by Ctrl+click") << true;
}

void TestSetupScreen::startRefusesWithoutSelection()
{
    QFETCH(bool, ctrlClick);
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    // A Ctrl+click at the centre of item 0 deselects it but leaves row 0 current. lessonIndex
    // becomes "-1", which shows it follows the selection, not the current row.
    if (ctrlClick) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(form3->setup().lessonIndex, u"-1"_s);
    } else {
        // Row -1 clears the current entry entirely.
        list->setCurrentRow(-1);
    }
    // Start with nothing selected shows an Information message captioned with the program title,
    // keeps form3 open and puts focus back on the list.
    QTest::mouseClick(f.find<PictureButton>(form3, u"Command1"_s), Qt::LeftButton);
    QCOMPARE(f.services.messageTexts(), QStringList{u"Please select any one text from given list."_s});
    QCOMPARE(f.services.messages.first().icon, MessageIcon::Information);
    QCOMPARE(f.services.messages.first().caption, u"Tavik Keywright"_s);
    QVERIFY(form3->isVisible());
    QVERIFY(f.find<QListWidget>(form3, u"List1"_s)->hasFocus());
    // The typing box was armed before the check, as a start always does.
    QVERIFY(f.form1().mainEnabled());
    // The welcome panel stays visible, since no test was started.
    QVERIFY(f.find<QWidget>(u"Picture1"_s)->isVisible());
}

// The lower limit is 7 KB, or 7168 bytes, so 7167 triggers the edit prompt. On Yes, the file is
// opened and a font hint is shown for the chosen language. The upper limit is 10485760 bytes, and
// one byte more is refused outright.
void TestSetupScreen::lessonSizeLimit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("opened");
    // The too-small prompt is shared by the three 7167-byte rows.
    const QString tooSmall = u"Minimum size of Lession must be 7 KB. Do you want to Edit?"_s;
    QTest::newRow("7168 starts") << u"E"_s << 7168 << QList<MessageAnswer>{} << true << QStringList{} << false;
    QTest::newRow("7167, No") << u"E"_s << 7167 << QList{MessageAnswer::No} << false << QStringList{tooSmall}
                              << false;
    QTest::newRow("7167, Yes, English")
        << u"E"_s << 7167 << QList{MessageAnswer::Yes} << false
        << QStringList{tooSmall, u"Please select 'Verdana' font in Text-Editor before Edit Test-Text."_s} << true;
    QTest::newRow("7167, Yes, Hindi")
        << u"H"_s << 7167 << QList{MessageAnswer::Yes} << false
        << QStringList{tooSmall, u"Please select 'Devlys 010' font in Text-Editor before Edit Test-Text."_s} << true;
    // The largest text accepted starts; one byte more is refused, naming the file and its size.
    QTest::newRow("10 MB starts") << u"E"_s << 10485760 << QList<MessageAnswer>{} << true << QStringList{} << false;
    QTest::newRow("10 MB and a byte")
        << u"E"_s << 10485761 << QList<MessageAnswer>{} << false
        << QStringList{u"The test text \"{file}\" is 10485761 bytes long. A test text may hold at most 10 MB "
                       "(10485760 bytes)."_s}
        << false;
}

void TestSetupScreen::lessonSizeLimit()
{
    QFETCH(QString, language);
    QFETCH(int, size);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, started);
    QFETCH(bool, opened);
    // Row 37 is lesson 38. The file name prefix follows the language.
    const QString name = language == u"H"_s ? u"HND (38).txt"_s : u"ENG (38).txt"_s;
    // The callback writes a lesson of the row's size into the edit folder under the fixture's
    // root.
    ScreenFixture f([&](const QString &root) {
        writeFile(DriveMap(root).toLocal(paths::editFolder + name), lessonOfSize(size));
    });
    Form3 *form3 = openSetup(f, language);
    f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(37);
    f.services.answers = answers;
    // startTest() is called directly, without clicking the Start button.
    form3->startTest();
    const QString local = f.local(paths::editFolder + name);
    QFETCH(QStringList, messages);
    // The expected path depends on the fixture's temporary root, so the {file} placeholder is
    // filled in only now.
    messages.replaceInStrings(u"{file}"_s, local);
    QCOMPARE(f.services.messageTexts(), messages);
    // The measured size is recorded as a string, even when the start is refused.
    QCOMPARE(form3->setup().lessonFileSize, QString::number(size));
    // opened lists the files handed to the editor. It is filled only when the prompt was answered
    // Yes.
    QCOMPARE(f.services.opened, opened ? QStringList{local} : QStringList{});
    // A visible Picture2 means the test actually started.
    QCOMPARE(f.find<QWidget>(u"Picture2"_s)->isVisible(), started);
    if (!started) {
        QVERIFY(form3->isVisible());
        QVERIFY(f.services.messages.first().icon == MessageIcon::Exclamation);
        // The boxes were emptied before the size was checked.
        QCOMPARE(f.find<TypingBox>(u"rt2"_s)->toPlainText(), QString());
    }
}

// Each row puts something different at the lesson's path. The message column holds the wording
// that follows the quoted path.
void TestSetupScreen::missingOrSpacelessLesson_data()
{
    QTest::addColumn<QString>("kind"); // what lies at the lesson's path
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // after the quoted path
    QTest::newRow("missing") << u"missing"_s << QByteArray() << u" cannot be found."_s;
    QTest::newRow("no space") << u"file"_s << QByteArray(8000, 'x')
                              << u" has no spaces between its words, so it cannot be typed as a test."_s;
    QTest::newRow("a folder") << u"folder"_s << QByteArray() << u" is not a file."_s;
    QTest::newRow("a pipe") << u"pipe"_s << QByteArray() << u" is not a file."_s;
}

// Lays `kind` at `path`: a file of `content`, a folder, a named pipe or nothing.
void layAt(const QString &path, const QString &kind, const QByteArray &content)
{
    // Any leftover at the path is removed before the new kind is laid there.
    QFile::remove(path);
    if (kind == u"file"_s)
        writeFile(path, content);
    else if (kind == u"folder"_s)
        QDir().mkpath(path);
    else if (kind == u"pipe"_s && ::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make a pipe at %s", qPrintable(path));
}

void TestSetupScreen::missingOrSpacelessLesson()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QString path;
    // path is captured by reference and set inside the callback, then used afterwards to build the
    // expected message.
    ScreenFixture f([&](const QString &root) {
        path = DriveMap(root).toLocal(paths::editFolder + u"ENG (39).txt"_s);
        layAt(path, kind, content);
    });
    Form3 *form3 = openSetup(f);
    // Row 38 selects "ENG (39).txt".
    f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(38);
    form3->startTest();
    // Exactly one message must appear, and it must name the path.
    QCOMPARE(f.services.messages.size(), 1);
    QFETCH(QString, message);
    QCOMPARE(f.services.messages.first().text, u"The test text \""_s + path + u'"' + message);
    QVERIFY(form3->isVisible());
    QVERIFY(!f.find<QWidget>(u"Picture2"_s)->isVisible());
}

void TestSetupScreen::otherTextThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a pipe") << u"pipe"_s; // opening it would wait for a writer for ever
}

void TestSetupScreen::otherTextThatIsNoFile()
{
    QFETCH(QString, kind);
    // The chosen file lies outside the fixture's root, in a temporary folder that is removed when
    // this test returns.
    QTemporaryDir own;
    const QString path = own.filePath(u"my text.txt"_s);
    layAt(path, kind, QByteArray());
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    const int entries = list->count();
    // filesToChoose supplies the path that choosing another text will receive.
    f.services.filesToChoose = {path};
    form3->chooseOtherText();
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages.first().text, u"\""_s + path + u"\" is not a file."_s);
    // The rejected path must not be added to the list.
    QCOMPARE(list->count(), entries);
}

// Added texts follow the 40 built-ins, so the first one is row 40. Starting it puts its full path
// in brackets in the window title.
void TestSetupScreen::captionOfAnAddedText()
{
    QTemporaryDir own;
    const QString path = own.filePath(u"my text.txt"_s);
    writeFile(path, lessonOfSize(7200));
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    auto *list = f.find<QListWidget>(form3, u"List1"_s);
    list->addItem(path);
    list->setCurrentRow(40);
    QCOMPARE(form3->setup().lessonFilePath, path);
    // An added text also shows the edit button Command6.
    QVERIFY(!f.find<PictureButton>(form3, u"Command6"_s)->isHidden());
    form3->startTest();
    QCOMPARE(f.form1().windowTitle(), u"Tavik Keywright - ["_s + path + u"]"_s);
}

// Enter in the list starts the test. The first screen must be destroyed, not just hidden. The next
// F2 must then open a fresh screen with the default duration and language.
void TestSetupScreen::freshAfterEveryStart()
{
    ScreenFixture f([](const QString &root) {
        writeFile(DriveMap(root).toLocal(paths::editFolder + u"ENG (36).txt"_s), lessonOfSize(7300));
    });
    QPointer<Form3> first = openSetup(f);
    f.find<QComboBox>(first, u"Combo1"_s)->setCurrentText(u"1 min."_s);
    f.find<QListWidget>(first, u"List1"_s)->setCurrentRow(35);
    QTest::keyClick(f.find<QListWidget>(first, u"List1"_s), Qt::Key_Return); // Enter starts
    // QTRY_VERIFY keeps polling while events run, so a deletion that happens later still passes.
    QTRY_VERIFY(first.isNull()); // discarded, not just hidden
    QVERIFY(f.find<QWidget>(u"Picture2"_s)->isVisible());
    // "1 min." becomes 60 remaining seconds.
    QCOMPARE(f.form1().testRun().remainingSeconds, 60);
    QVERIFY(f.form1().mainEnabled());

    // F2 opens a new setup screen. Its defaults show that nothing was carried over from the first
    // one.
    QTest::keyClick(&f.form1(), Qt::Key_F2);
    Form3 *second = f.form1().setupScreen();
    QCOMPARE(f.find<QComboBox>(second, u"Combo1"_s)->currentText(), u"15 min."_s);
    QVERIFY(f.find<QRadioButton>(second, u"Option1"_s)->isChecked());
}

// One tick writes the time text into Label12 of the setup screen without opening it. It also sets
// the speed fields to the zero-padded strings "00" and "000".
void TestSetupScreen::clockLabelFollowsTheHousekeepingTick()
{
    ScreenFixture f;
    f.form1().housekeepingTick();
    QCOMPARE(f.find<QLabel>(f.form1().setupScreen(), u"Label12"_s)->text(), u"2:05:33 PM"_s);
    QCOMPARE(f.form1().testRun().netWpm, u"00"_s);
    QCOMPARE(f.form1().testRun().netKpm, u"000"_s);
}

// Command1 shows picture 3.bmp normally and 33.bmp while the pointer is over it. Enter and Leave
// events are sent directly, so no real pointer movement is needed.
void TestSetupScreen::hoverFaces()
{
    ScreenFixture f;
    Form3 *form3 = openSetup(f);
    auto *start = f.find<PictureButton>(form3, u"Command1"_s);
    QVERIFY(start->currentFacePath().endsWith(u"/pic/3.bmp"_s));
    QVERIFY(start->icon().isNull() == false);
    // The enter event carries local, window and global positions. Only the global one is mapped
    // from the button.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), start->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(start, &enter);
    QVERIFY(start->currentFacePath().endsWith(u"/pic/33.bmp"_s));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(start, &leave);
    QVERIFY(start->currentFacePath().endsWith(u"/pic/3.bmp"_s));
    QCOMPARE(start->accessibleName(), u"Start"_s);

    // A missing picture leaves the words on the face.
    QFile::remove(f.local(paths::picture(u"4.bmp"_s)));
    auto *other = f.find<PictureButton>(form3, u"Command3"_s);
    // After its picture file is removed, redrawing the normal face shows the caption text instead.
    other->showNormalFace();
    QCOMPARE(other->text(), u"Choose Other Text"_s);
}

QTEST_MAIN(TestSetupScreen)
#include "tst_setupscreen.moc"
