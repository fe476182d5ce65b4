// The end of a test: time over, the result screen, the saved record, the
// previous-results list and the viewer.
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "app/PictureButton.h"
#include "access/Form6.h"
#include "app/Form4.h"
#include "text/Rtf.h"
#include "text/SafeFile.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "results/ResultRecord.h"
#include "platform/RichText.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <sys/time.h>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {



// The first message every finished test shows; the tests compare the services' message list
// against it.
const QString timeOver = u"Your time is over... Press enter-key to know your speed."_s;

} // namespace

class TestResults : public QObject
{
    Q_OBJECT
private slots:
    void aWholeTestEndsInASavedRecord();
    void oneTestEndsOnce();
    void hindiRecordKeepsItsCodes();
    void noSpeedGoesBackToSetup();
    void speedMenuSwitchesTheBanner();
    void printSavesThenPrints();
    void cancelledPrintStillSaves();
    void aNameAlreadySavedIsNeverReplaced();
    void aVanishedFolderIsMadeAgain();
    void aFailedSaveKeepsTheResultScreen_data();
    void aFailedSaveKeepsTheResultScreen();
    void previousResultsNeedASelection_data();
    void previousResultsNeedASelection();
    void resultsListNewestFirstAndFollowsTheFolder();
    void viewerShowsARecordAsSaved();
    void viewerRefusesWhatIsNotARecord();
    void damagedOrHugeRecordsAreRefused_data();
    void damagedOrHugeRecordsAreRefused();
    void theViewerBuildsARecordInOneEdit();
    void enterInTheResultsListOpensTheRecord();
    void viewStaysTheDefaultUntilTheLessonListTakesTheFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void escapeClosesTheViewer();
    void userTextIsPlainText_data();
    void userTextIsPlainText();

private:
    // A one-minute test of editable lesson 36 typed with `keys`, run to its end.
    std::unique_ptr<ScreenFixture> finishTest(const QByteArray &lesson, const QString &keys,
                                              const QString &language = u"E"_s);
};

// Builds a fixture whose setup writes the lesson into the edit folder under the HND or ENG file
// name, then starts it, types the keys and ticks until time is over. The returned fixture still
// shows the result screen, so callers can inspect it or close it to save.
std::unique_ptr<ScreenFixture> TestResults::finishTest(const QByteArray &lesson, const QString &keys,
                                                       const QString &language)
{
    auto f = std::make_unique<ScreenFixture>([&](const QString &root) {
        const QString name = language == u"H"_s ? u"HND (36).txt"_s : u"ENG (36).txt"_s;
        writeFile(DriveMap(root).toLocal(paths::editFolder + name), lessonText(lesson));
    });
    f->form1().setCandidateName(u"Asha"_s, u"Verma"_s);
    // Row 35 is the lesson whose title reads 36 on the result screen.
    f->startLesson(language, 35, 1);
    f->type(keys);
    // Clearing here drops messages and sounds from the start of the test, so callers see only what
    // the end of the test produced, such as the time-over message and end.wav.
    f->services.clear();
    // Sixty calls run the one-minute test out; oneTestEndsOnce checks that elapsedSeconds then
    // reads 60.
    for (int tick = 0; tick < 60; ++tick)
        f->secondPasses();
    return f;
}

void TestResults::aWholeTestEndsInASavedRecord()
{
    auto f = finishTest("The cat sat on the mat", u"The cta sat on teh mat "_s);
    Form1 &form1 = f->form1();
    QCOMPARE(f->services.messageTexts(), QStringList{timeOver});
    QCOMPARE(f->services.sounds, QStringList{u"end.wav"_s});
    const TestRun &run = form1.testRun();
    // K = 19 ("The cta sat on teh mat" less blanks... counted text), E = 2.
    QCOMPARE(run.countedText, u"The cta sat on teh mat"_s);
    // Twenty-two counted keystrokes give the gross 022; two errors take it 10 lower, to the net
    // 012 printed in the record. The word figures agree with five keystrokes to a word: 22 gives
    // 04 and 12 gives 02.
    QCOMPARE(run.netKpm, QString::number(22 - 10));
    Form2 *form2 = form1.resultScreen();
    QVERIFY(form2->isVisible());
    QVERIFY(!form1.mainEnabled());
    QVERIFY(f->find<QWidget>(u"Picture1"_s)->isVisible());
    QVERIFY(!f->find<QWidget>(u"Picture2"_s)->isVisible());
    QVERIFY(f->find<QMenu>(u"speed1"_s)->menuAction()->isVisible());
    QVERIFY(!f->find<QMenu>(u"status"_s)->menuAction()->isVisible());
    // The banner shows the net words per minute.
    QCOMPARE(f->find<QLabel>(u"Label13"_s)->text(), u"02"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label4"_s)->text(), u"01 Minute(s)"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label38"_s)->text(), u"02 Typed [Record]"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label27"_s)->text(), u"cta [cat], teh [the]"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label43"_s)->text(), u"Asha Verma"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label30"_s)->text(), u"10-Dec-16"_s);
    QCOMPARE(f->find<QLabel>(form2, u"Label19"_s)->text(), u"[English Lession - 36. Editable Lession-1 English]"_s);

    // A second later the housekeeping tick has zero-filled the figures.
    f->services.clock = f->services.clock.addSecs(7);
    // The file name below carries 14-05-40, which is the clock at the time of the save (the
    // 2:05:33 of the test plus these 7 seconds), not the time the test ran.
    form1.housekeepingTick();
    QTest::mouseClick(f->find<PictureButton>(form2, u"Command2"_s), Qt::LeftButton);
    // QTRY waits, since the screen may close only after the event loop turns.
    QTRY_VERIFY(!form1.resultScreen()->isVisible());
    QVERIFY(form1.mainEnabled());
    // The welcome panel has the focus again, so Enter leads to the next test.
    QCOMPARE(QApplication::focusWidget(), f->find<QWidget>(u"Picture1"_s));

    const QString name = u"02-01  10-12-16  (ENG)  36. Editable L.........14-05-40....rtf"_s;
    const QString path = f->local(paths::savedFolder()) + name;
    QVERIFY2(QFileInfo::exists(path), qPrintable(QDir(f->local(paths::savedFolder())).entryList().join(u'|')));
    // The saved record has no write permission bit for owner, group or others.
    QVERIFY(!(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    const rtf::Document doc = rtf::read(readFile(path));
    const QStringList lines = doc.plainText().split(u"\r\n"_s);
    QCOMPARE(lines.value(0), u"Dear candidate, Your typing speed is calculated as given below :"_s);
    QCOMPARE(lines.value(3), u"Candidate Name :\tAsha Verma"_s);
    QCOMPARE(lines.value(5), u"Date/Time : \t\t10-Dec-16 / 2:05:33 PM"_s);
    QCOMPARE(lines.value(7), u"Typed Lesson : \t(ENG) 36. Editable Lession-1 E..."_s);
    QCOMPARE(lines.value(11), u"Gross Speed : \t04 (Words/Minute)  -  022 (Keystrokes/Minute)"_s);
    QCOMPARE(lines.value(15), u"Net Speed : \t\t02 (Words/Minute)  -  012 (Keystrokes/Minute)"_s);
    QCOMPARE(lines.value(22), run.typedTranscript);
    // The corrections, and only they, bold and underlined.
    QStringList marked;
    for (const rtf::Run &r : doc.runs) {
        QCOMPARE(r.format.bold, r.format.underline);
        QCOMPARE(r.format.font, u"Verdana"_s);
        if (r.format.bold)
            marked.append(r.text);
    }
    // Code page 1252 bytes 139 and 155 are U+2039 and U+203A, the marks that wrap each correct
    // word after a wrong one, as the printed text in printSavesThenPrints shows.
    const QString open = cp1252::toChar(139), close = cp1252::toChar(155);
    QCOMPARE(marked, (QStringList{open + u"cat"_s + close, open + u"the"_s + close}));

    // Listed first on the setup screen, and shown in the viewer as saved.
    QTest::keyClick(&form1, Qt::Key_F2);
    QVERIFY(form1.nameEntry()->isVisible());
    // Return in the name box keeps the name already entered and moves on to the setup screen.
    QTest::keyClick(f->find<QLineEdit>(form1.nameEntry(), u"Text1"_s), Qt::Key_Return); // the name as before
    Form3 *form3 = form1.setupScreen();
    QVERIFY(form3->isVisible());
    auto *list = f->find<QListWidget>(form3, u"File1"_s);
    // The new record is at the top of the list, ahead of the system file.
    QCOMPARE(list->item(0)->text(), name);
    list->setCurrentRow(0);
    QTest::mouseClick(f->find<PictureButton>(form3, u"Command4"_s), Qt::LeftButton);
    auto *viewer = form1.viewer();
    QVERIFY(viewer->isVisible());
    const QString shown = f->find<QTextEdit>(viewer, u"RichTextBox1"_s)->toPlainText();
    QVERIFY(shown.startsWith(u"Dear candidate"_s));
    QVERIFY(shown.endsWith(run.typedTranscript));
}

void TestResults::oneTestEndsOnce()
{
    // The lesson is shorter than the full test, and fewer keys are typed than in finishTest.
    auto f = std::make_unique<ScreenFixture>([](const QString &root) {
        writeFile(DriveMap(root).toLocal(paths::editFolder + u"ENG (36).txt"_s), lessonText("The cat sat"));
    });
    Form1 &form1 = f->form1();
    f->startLesson(u"E"_s, 35, 1);
    f->type(u"The cat "_s);
    // Timers keep firing while the time-over message is open.
    int reentered = 0;
    // This hook runs while the time-over message is up and fires the second and housekeeping ticks
    // three times. A second end of the test would add a second message, move the counters past 60
    // and 0, or create a second Form2.
    f->services.whileMessageIsOpen = [&] {
        if (reentered++ < 3) {
            f->secondPasses();
            form1.housekeepingTick();
        }
    };
    f->services.messages.clear();
    for (int tick = 0; tick < 60; ++tick)
        f->secondPasses();
    QCOMPARE(f->services.messageTexts(), QStringList{timeOver});
    QCOMPARE(form1.testRun().elapsedSeconds, 60);
    QCOMPARE(form1.testRun().remainingSeconds, 0);
    QVERIFY(form1.resultScreen()->isVisible());
    QCOMPARE(form1.findChildren<Form2 *>().size(), 1);
}

void TestResults::hindiRecordKeepsItsCodes()
{
    // Only the third word differs, so one error is counted. The saved transcript wraps the correct
    // word in the bytes 0xBC and 0xBD instead of the English marks.
    auto f = finishTest("dey \xD8k gS", cp1252::decode("dey \xD8k xS "), u"H"_s);
    Form2 *form2 = f->form1().resultScreen();
    QCOMPARE(f->find<QLabel>(form2, u"Label27"_s)->font().family(), u"Devlys 010"_s);
    f->services.clock = f->services.clock.addSecs(2);
    f->form1().housekeepingTick();
    form2->closeResultScreen();
    // The net speed 00 heads the name, and 14-05-35 is the save time after the two added seconds.
    const QString record = u"00-01  10-12-16  (HND)  36. Editable L.........14-05-35....rtf"_s;
    QVERIFY2(QFileInfo::exists(f->local(paths::savedFolder()) + record),
             qPrintable(QDir(f->local(paths::savedFolder())).entryList().join(u'|')));
    const QByteArray bytes = readFile(f->local(paths::savedFolder()) + record);
    const rtf::Document doc = rtf::read(bytes);
    QVERIFY(doc.plainText().endsWith(cp1252::decode("dey \xD8k xS \xBCgS\xBD")));
    bool sawLegacy = false;
    for (const rtf::Run &r : doc.runs) {
        if (r.format.font == u"Devlys 010"_s) {
            sawLegacy = true;
            QCOMPARE(r.format.pointSize, 14.0);
        }
    }
    QVERIFY(sawLegacy);
    // RTF writes byte 0xD8 as the escape \'d8, so the record keeps the legacy code as a byte and
    // does not hold a Unicode character there.
    QVERIFY(bytes.contains("\\'d8k"));
}

void TestResults::noSpeedGoesBackToSetup()
{
    // Too little is typed for a speed. The time-over message is followed by a critical one, and
    // the screen goes back to setup instead of showing a result.
    auto f = finishTest("The cat sat on", u"Teh ca"_s, u"H"_s);
    QCOMPARE(f->services.messageTexts(),
             (QStringList{timeOver, u"Your typing speed couldn't be calculated. Please type again !"_s}));
    QCOMPARE(f->services.messages.last().icon, MessageIcon::Critical);
    Form1 &form1 = f->form1();
    QVERIFY(!form1.resultScreen()->isVisible());
    Form3 *form3 = form1.setupScreen();
    QVERIFY(form3->isVisible());
    QVERIFY(f->find<QRadioButton>(form3, u"Option2"_s)->isChecked());
    QVERIFY(!form1.mainEnabled());
    QVERIFY(!f->find<QMenu>(u"speed1"_s)->menuAction()->isVisible());
    QVERIFY(f->find<QLabel>(u"Label13"_s)->isHidden());
    QCOMPARE(form1.testRun().grossKpm, u"0"_s);
    // Nothing but the system file in the folder.
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 1);
}

void TestResults::speedMenuSwitchesTheBanner()
{
    // A perfect run gives gross and net alike: 04 words and 022 keystrokes a minute.
    auto f = finishTest("The cat sat on the mat", u"The cat sat on the mat "_s);
    Form1 &form1 = f->form1();
    form1.resultScreen()->closeResultScreen();
    form1.housekeepingTick();
    auto *value = f->find<QLabel>(u"Label13"_s);
    auto *unit = f->find<QLabel>(u"Label8"_s);
    QCOMPARE(value->text(), u"04"_s);
    // F7 switches the banner to keystrokes and F8 back to words. The value label moves and narrows
    // to fit the three-digit figure, while Label7 keeps its place.
    QTest::keyClick(&form1, Qt::Key_F7);
    QCOMPARE(value->text(), u"022"_s);
    QCOMPARE(unit->text(), u"Keystrokes Per Minute."_s);
    QCOMPARE(value->geometry().left(), 319);
    QCOMPARE(value->width(), 45);
    QTest::keyClick(&form1, Qt::Key_F8);
    QCOMPARE(value->text(), u"04"_s);
    QCOMPARE(unit->text(), u"Words Per Minute."_s);
    QCOMPARE(value->geometry().left(), 353);
    QCOMPARE(f->find<QLabel>(u"Label7"_s)->geometry().left(), 99);
}

void TestResults::printSavesThenPrints()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The printed PDF is read back through pdftotext; without that tool the test is skipped and
    // counts as neither pass nor fail.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    auto f = finishTest("The cat sat on the mat", u"The cta sat "_s);
    QTemporaryDir out;
    f->services.pdfOutput = out.filePath(u"record.pdf"_s);
    // Printing saves first, so the folder holds the record and the system file before the single
    // print dialog.
    f->form1().resultScreen()->printRecord();
    QCOMPARE(f->services.printDialogs, 1);
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 2);
    QProcess text;
    // The - argument makes pdftotext write the text to standard output.
    text.start(pdftotext, {f->services.pdfOutput, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(u"Dear candidate, Your typing speed is calculated as given below :"_s), qPrintable(printed));
    QVERIFY(printed.contains(u"cta \u2039cat\u203A sat"_s));
}

void TestResults::cancelledPrintStillSaves()
{
    auto f = finishTest("The cat sat on the mat", u"The cat sat "_s);
    // A cancelled print dialog still leaves the record saved and closes the result screen.
    f->services.cancelPrint = true;
    f->form1().resultScreen()->printRecord();
    QCOMPARE(f->services.printDialogs, 1);
    QTRY_VERIFY(!f->form1().resultScreen()->isVisible());
    QVERIFY(f->form1().mainEnabled());
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 2);
}

void TestResults::aNameAlreadySavedIsNeverReplaced()
{
    auto f = finishTest("The cat sat on the mat", u"The cat sat "_s);
    Form1 &form1 = f->form1();
    form1.housekeepingTick();
    // This is the exact name the save would use at this moment, since the clock has not moved.
    const QString name = u"02-01  10-12-16  (ENG)  36. Editable L.........14-05-33....rtf"_s;
    const QString path = f->local(paths::savedFolder()) + name;
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("{\\rtf1 an earlier record}");
    }
    form1.resultScreen()->closeResultScreen();
    // The second message, after the time-over one, names the clashing path. The screen stays up
    // and the earlier file keeps its bytes.
    QCOMPARE(f->services.messages.size(), 2);
    QVERIFY(f->services.messages.last().text.contains(path));
    QVERIFY(form1.resultScreen()->isVisible());
    QVERIFY(!form1.mainEnabled());
    QCOMPARE(readFile(path), QByteArray("{\\rtf1 an earlier record}"));
    // A second later the save goes through under its own name.
    f->services.clock = f->services.clock.addSecs(1);
    form1.resultScreen()->closeResultScreen();
    QTRY_VERIFY(!form1.resultScreen()->isVisible());
    // Three files now: the system file, the planted earlier record, and the new record under a
    // name one second later.
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 3);
}

void TestResults::aVanishedFolderIsMadeAgain()
{
    auto f = finishTest("The cat sat on the mat", u"The cat sat "_s);
    // The whole saved folder is removed. The save makes it again and writes only the record, so
    // the system file is not among the files.
    QVERIFY(QDir(f->local(paths::savedFolder())).removeRecursively());
    f->form1().resultScreen()->closeResultScreen();
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 1);
}

void TestResults::aFailedSaveKeepsTheResultScreen_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("print");
    QTest::newRow("write fails, Close") << int(WriteFault::Write) << false;
    QTest::newRow("flush fails, Close") << int(WriteFault::Flush) << false;
    QTest::newRow("flush fails, Print") << int(WriteFault::Flush) << true;
}

void TestResults::aFailedSaveKeepsTheResultScreen()
{
    QFETCH(int, fault);
    QFETCH(bool, print);
    auto f = finishTest("The cat sat on the mat", u"The cta sat "_s);
    Form1 &form1 = f->form1();
    const QString folder = f->local(paths::savedFolder());
    // Hidden files are listed too, so a temporary file left behind by a failed write would also
    // show as a change.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    f->services.clear(); // the time-over message

    // The fault is switched off straight after the call, before any check can fail, so the later
    // save and other tests write normally.
    setWriteFaultForTesting(WriteFault(fault));
    if (print)
        form1.resultScreen()->printRecord();
    else
        form1.resultScreen()->closeResultScreen();
    setWriteFaultForTesting(WriteFault::None);

    // Nothing written, not even an empty file; the message names the record.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(f->services.messages.size(), 1);
    const QString text = f->services.messages.first().text;
    QVERIFY2(text.contains(folder) && text.contains(u".rtf"_s), qPrintable(text));
    QCOMPARE(f->services.messages.first().icon, MessageIcon::Critical);
    // With the fault on Print, no print dialog opens, because the save comes first and its failure
    // stops the print.
    QCOMPARE(f->services.printDialogs, 0);
    QVERIFY(form1.resultScreen()->isVisible());
    QVERIFY(!form1.mainEnabled());

    // With room again, the same screen saves the result.
    form1.resultScreen()->closeResultScreen();
    QTRY_VERIFY(!form1.resultScreen()->isVisible());
    // The list before the fault was taken with hidden files, but this count covers only ordinary
    // files.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), before.size() + 1);
}

void TestResults::previousResultsNeedASelection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ctrlClick"); // selected, then deselected with Ctrl+click
    // The view and print messages differ only in their final dots; each button must show its own.
    QTest::newRow("view") << u"Command4"_s << u"Please select any one result from given list."_s << false;
    QTest::newRow("print") << u"Command5"_s << u"Please select any one result from given list.."_s << false;
    QTest::newRow("view, deselected") << u"Command4"_s << u"Please select any one result from given list."_s << true;
    QTest::newRow("print, deselected") << u"Command5"_s << u"Please select any one result from given list.."_s
                                       << true;
}

void TestResults::previousResultsNeedASelection()
{
    QFETCH(QString, button);
    ScreenFixture f;
    // The only entry is the system file, and no row is selected.
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    auto *list = f.find<QListWidget>(form3, u"File1"_s);
    QCOMPARE(list->count(), 1); // the system file
    QFETCH(bool, ctrlClick);
    if (ctrlClick) {
        // A plain click selects row 0; a Ctrl+click then deselects it but keeps it as the current
        // row. That is the case the buttons must still refuse.
        const QPoint entry = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, entry);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());
    }
    QTest::mouseClick(f.find<PictureButton>(form3, button), Qt::LeftButton);
    QFETCH(QString, message);
    QCOMPARE(f.services.messageTexts(), QStringList{message});
    // After the message, the list has the focus and row 0 is selected again, ready for another
    // press.
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(!f.form1().viewer()->isVisible());
    QCOMPARE(f.services.printDialogs, 0);
}

void TestResults::resultsListNewestFirstAndFollowsTheFolder()
{
    QString folder;
    // utimes sets access and modification times to the given hours ago, so files written within
    // the same second still differ in age.
    const auto age = [](const QString &path, int hours) {
        const timeval times[2] = {{time(nullptr) - hours * 3600, 0}, {time(nullptr) - hours * 3600, 0}};
        QVERIFY(utimes(QFile::encodeName(path).constData(), times) == 0);
    };
    ScreenFixture f([&](const QString &root) {
        folder = DriveMap(root).toLocal(paths::savedFolder());
        for (const auto &[name, hours] : {std::pair{"20-15  a.rtf", 5}, std::pair{"30-15  b.rtf", 3}, std::pair{"25-15  c.rtf", 4}}) {
            writeFile(folder + u'/' + QString::fromLatin1(name), "{\\rtf1 x}");
            age(folder + u'/' + QString::fromLatin1(name), hours);
        }
        // The folder itself is aged as well, so adding or removing a file later moves its
        // modification time forward.
        age(folder, 2);
    });
    const auto shownNames = [&] {
        f.form1().showSetupScreen(u"E"_s);
        auto *list = f.find<QListWidget>(f.form1().setupScreen(), u"File1"_s);
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        f.form1().setupScreen()->hide();
        // The filter keeps only the planted names and drops the system file.
        return names.filter(u"-15  "_s);
    };
    // Ages of 5, 3 and 4 hours for a, b and c give the order b, c, a, newest first; the second
    // call must show the same order.
    QCOMPARE(shownNames(), (QStringList{u"30-15  b.rtf"_s, u"25-15  c.rtf"_s, u"20-15  a.rtf"_s}));
    QCOMPARE(shownNames(), (QStringList{u"30-15  b.rtf"_s, u"25-15  c.rtf"_s, u"20-15  a.rtf"_s}));
    // A record saved since, and one gone: the next showing reads the folder again.
    writeFile(folder + u"/40-15  d.rtf"_s, "{\\rtf1 x}");
    QFile::remove(folder + u"/25-15  c.rtf"_s);
    // The folder is read again on each showing: d appears at the top and c is gone.
    QCOMPARE(shownNames(), (QStringList{u"40-15  d.rtf"_s, u"30-15  b.rtf"_s, u"20-15  a.rtf"_s}));
}

void TestResults::viewerShowsARecordAsSaved()
{
    ScreenFixture f;
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    // Row 0 is the system file, which opens in the viewer as a record.
    f.find<QListWidget>(form3, u"File1"_s)->setCurrentRow(0);
    form3->viewSelectedResult();
    Form5 *viewer = f.form1().viewer();
    QVERIFY(viewer->isVisible());
    QVERIFY(f.find<QTextEdit>(viewer, u"RichTextBox1"_s)->toPlainText().contains(u"Welcome to Tavik Keywright"_s));
    QVERIFY(form3->isVisible());
    QTest::mouseClick(f.find<PictureButton>(viewer, u"Command2"_s), Qt::LeftButton);
    QTRY_VERIFY(!f.form1().viewer()->isVisible());
    QVERIFY(form3->isVisible());
}

void TestResults::viewerRefusesWhatIsNotARecord()
{
    ScreenFixture f([](const QString &root) {
        const QString folder = DriveMap(root).toLocal(paths::savedFolder());
        QDir().mkpath(folder);
        QFile junk(folder + u"notes.txt"_s);
        if (junk.open(QIODevice::WriteOnly))
            junk.write("\x00\x01 binary", 9);
    });
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    auto *list = f.find<QListWidget>(form3, u"File1"_s);
    const auto found = list->findItems(u"notes.txt"_s, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    form3->viewSelectedResult();
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(f.services.messages.first().text.contains(u"notes.txt"_s));
    QVERIFY(!f.form1().viewer()->isVisible());
    // Refusing the file leaves the list entries unchanged.
    QCOMPARE(list->count(), 1); // the list is as it was
}

void TestResults::damagedOrHugeRecordsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("why");
    const QByteArray record = rtf::write(rtf::Document::fromPlainText(
        u"Dear candidate, Your typing speed is calculated as given below :\r\nName : Asha Verma"_s));
    // Half of a valid record, so its RTF groups are not closed.
    const QByteArray cut = record.left(record.size() / 2);
    // Valid RTF, but far beyond what any test can make.
    const QByteArray huge = "{\\rtf1 " + QByteArray("word ").repeated(600000) + "}";
    for (const bool print : {false, true}) {
        const char *how = print ? "print" : "view";
        QTest::addRow("cut in the middle, %s", how) << cut << print << u"it is not a readable result."_s;
        QTest::addRow("3 MB, %s", how) << huge << print << u"far larger than any result."_s;
    }
}

void TestResults::damagedOrHugeRecordsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, print);
    QFETCH(QString, why);
    const QString name = u"01-01  10-12-16  (ENG)  36. Editable L.........14-05-33....rtf"_s;
    ScreenFixture f([&](const QString &root) {
        const QString folder = DriveMap(root).toLocal(paths::savedFolder());
        QDir().mkpath(folder);
        writeFile(folder + name, bytes);
    });
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    auto *list = f.find<QListWidget>(form3, u"File1"_s);
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    QVERIFY(list->currentItem());
    if (print)
        form3->printSelectedResult();
    else
        form3->viewSelectedResult();
    QCOMPARE(f.services.messages.size(), 1);
    const QString text = f.services.messages.first().text;
    // The message must name the full path of the record and give the reason the row expects. No
    // viewer or print dialog may open.
    QVERIFY2(text.contains(f.local(paths::savedFolder()) + name) && text.contains(why), qPrintable(text));
    QVERIFY(!f.form1().viewer()->isVisible());
    QCOMPARE(f.services.printDialogs, 0);
}

void TestResults::theViewerBuildsARecordInOneEdit()
{
    // Laid out once, not once per run: a record of 5,000 wrong words froze
    // the viewer for seconds when each run re-laid its paragraph.
    RecordFields fields;
    // Each pass adds a wrong word and its marked correction, so 5,000 passes give more than 10,000
    // runs.
    for (int i = 0; i < 5000; ++i)
        fields.transcript += u"teh "_s + cp1252::toChar(139) + u"the"_s + cp1252::toChar(155) + u' ';
    const QString text = composeRecordText(fields);
    const rtf::Document doc = formatRecordText(text, fields.transcript.size(), Language::English);
    QVERIFY(doc.runs.size() > 10000);
    QTextEdit box;
    box.show();
    int changes = 0;
    // Every change to the document counts; filling it in one edit keeps the count low no matter
    // how many runs there are.
    connect(box.document(), &QTextDocument::contentsChange, &box, [&] { ++changes; });
    fillTextDocument(*box.document(), doc);
    QVERIFY2(changes < 10, qPrintable(QString::number(changes))); // was one per run
    // The record text uses \r\n between lines and the edit shows \n, so the text is converted
    // before comparing.
    QCOMPARE(box.toPlainText(), QString(text).replace(u"\r\n"_s, u"\n"_s));
}

void TestResults::enterInTheResultsListOpensTheRecord()
{
    ScreenFixture f;
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    auto *list = f.find<QListWidget>(form3, u"File1"_s);
    list->setFocus();
    list->setCurrentRow(0);
    // Return in the results list opens the current record, just as the view button does.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(f.form1().viewer()->isVisible());
    QVERIFY(!f.find<QWidget>(u"Picture2"_s)->isVisible()); // no test was started
}

void TestResults::viewStaysTheDefaultUntilTheLessonListTakesTheFocus()
{
    ScreenFixture f;
    f.form1().showSetupScreen(u"E"_s);
    Form3 *form3 = f.form1().setupScreen();
    auto *list = f.find<QListWidget>(form3, u"File1"_s);
    // A click on a record, then a change of duration, then Enter.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->hasFocus());
    auto *duration = f.find<QComboBox>(form3, u"Combo1"_s);
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_Down);
    // One step down in Combo1 reads "16 min.".
    QCOMPARE(duration->currentText(), u"16 min."_s);
    QTest::keyClick(duration, Qt::Key_Return);
    QTRY_VERIFY(f.form1().viewer()->isVisible());
    QVERIFY(!f.find<QWidget>(u"Picture2"_s)->isVisible()); // no test was started
    f.form1().viewer()->closeViewer();

    // Once the lesson list has had the focus, Enter starts again.
    f.find<QListWidget>(form3, u"List1"_s)->setFocus();
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_Return);
    QVERIFY(f.find<QWidget>(u"Picture2"_s)->isVisible());
}

void TestResults::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Print") << u"Command1"_s;
    QTest::newRow("Close") << u"Command2"_s;
}

void TestResults::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    auto f = finishTest("The cat sat on the mat", u"The cat sat "_s);
    Form2 *form2 = f->form1().resultScreen();
    QVERIFY(form2->isVisible());
    auto *pressed = f->find<PictureButton>(form2, button);
    pressed->setFocus();
    // Both buttons save, which gives two files with the system file; only Print opens a print
    // dialog.
    QTest::keyClick(pressed, Qt::Key_Return);
    QVERIFY(!form2->isVisible());
    QCOMPARE(QDir(f->local(paths::savedFolder())).entryList(QDir::Files).size(), 2); // the record, the system file
    QCOMPARE(f->services.printDialogs, button == u"Command1"_s ? 1 : 0);
}

void TestResults::escapeClosesTheViewer()
{
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return}) {
        ScreenFixture f;
        f.form1().showSetupScreen(u"E"_s);
        Form3 *form3 = f.form1().setupScreen();
        f.find<QListWidget>(form3, u"File1"_s)->setCurrentRow(0);
        form3->viewSelectedResult();
        // QPointer turns null if the viewer is deleted when it closes, so the wait below holds
        // whether it is deleted or only hidden.
        QPointer<Form5> viewer = f.form1().viewer();
        QVERIFY(viewer->isVisible());
        f.services.sounds.clear();
        // Escape and Return each close the viewer with one click sound and return to the setup
        // screen.
        QTest::keyClick(QApplication::focusWidget(), key); // the focus is on Close
        QTRY_VERIFY(!viewer || !viewer->isVisible());
        QCOMPARE(f.services.sounds, QStringList{u"click.wav"_s});
        QVERIFY(form3->isVisible());
    }
}

void TestResults::userTextIsPlainText_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"welcome", "name entry", "setup", "result", "viewer", "About", "Paper Mode",
                               "Change Password"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

void TestResults::userTextIsPlainText()
{
    // "<" and ">" are two ordinary Hindi letters, and a name is what was typed.
    QFETCH(QString, screen);
    auto f = finishTest("The cat sat on the mat", u"The <b>cat</b> sat "_s);
    // The name is set after the test, so refreshResultSheet is needed for Label43 to show it.
    f->form1().setCandidateName(u"<b>ram"_s, u"<i>Verma"_s);
    Form2 *form2 = f->form1().resultScreen();
    form2->refreshResultSheet();
    QWidget *shown = nullptr;
    if (screen == u"result"_s) {
        shown = form2;
        auto *name = f->find<QLabel>(form2, u"Label43"_s);
        QCOMPARE(name->text(), u"<b>ram <i>Verma"_s);
        // Drawn as typed, brackets and all: wider than the words alone.
        QVERIFY(name->sizeHint().width() > QFontMetrics(name->font()).horizontalAdvance(u"ram Verma"_s) + 20);
        QVERIFY(f->find<QLabel>(form2, u"Label27"_s)->text().contains(u"<b>cat</b>"_s));
    } else {
        // Closing saves the result, which frees the other screens to be opened.
        form2->closeResultScreen();
        if (screen == u"welcome"_s)
            shown = &f->form1();
        else if (screen == u"name entry"_s)
            shown = f->form1().nameEntry();
        else if (screen == u"setup"_s)
            shown = f->form1().setupScreen();
        else if (screen == u"viewer"_s)
            shown = f->form1().viewer();
        else if (screen == u"About"_s) {
            f->form1().aboutCommand();
            shown = f->form1().aboutScreen();
        } else {
            f->find<QAction>(screen == u"Paper Mode"_s ? u"papermode"_s : u"changepassword"_s)->trigger();
            // The menu actions open the dialogs as children of form1, found by their object names.
            shown = f->form1().findChild<QDialog *>(screen == u"Paper Mode"_s ? u"Form7"_s : u"Form8"_s);
        }
    }
    QVERIFY(shown);
    const QList<QLabel *> labels = shown->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (QLabel *label : labels)
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + u' ' + label->text()));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
