// The learning aids on the real screens: the keyboard guide following a test,
// its switch, the progress screen over records typed through the program, and
// the practice text that starts like any text of one's own.
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "text/Rtf.h"
#include "learning/GuideSetting.h"
#include "learning/KeyboardView.h"
#include "learning/PracticeText.h"
#include "learning/ProgressChart.h"
#include "learning/ProgressScreen.h"
#include "results/Form2.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;
namespace kb = kw::keyboard;

namespace {

QString legacyText(QByteArrayView codes)
{
    return cp1252::decode(codes);
}

// What the guide lights, as a text: "RShift+t", "Space", "Backspace", "Alt 0216".
QString lit(const learning::KeyboardView &guide)
{
    const kb::Stroke &stroke = guide.stroke();
    if (!stroke.valid())
        return QString();
    if (stroke.altCode > 0)
        return kb::altCodeText(stroke.altCode);
    const kb::Key &key = kb::keys().at(stroke.key);
    QString name = key.role == kb::Role::Character ? QString(key.normal)
                   : key.role == kb::Role::Space   ? u"Space"_s
                                                   : key.caption;
    if (stroke.shift)
        name = (kb::keys().at(stroke.shiftKey).role == kb::Role::LeftShift ? u"LShift+"_s : u"RShift+"_s) + name;
    return name;
}

// A fresh installation with editable lessons 36 in both languages, the
// keyboard guide switched on or off, and paper mode on or off.
std::unique_ptr<ScreenFixture> fixture(bool guide, bool paper = false)
{
    return std::make_unique<ScreenFixture>([=](const QString &root) {
        const DriveMap drive(root);
        writeFile(drive.toLocal(paths::editFolder + u"ENG (36).txt"_s), lessonText("The cat sat on the mat"));
        writeFile(drive.toLocal(paths::editFolder + u"HND (36).txt"_s), lessonText("\xD8" "e dey gS"));
        writeSetting(drive.toLocal(learning::keyboardGuideFile), guide ? u"1"_s : u"0"_s);
        writeSetting(drive.toLocal(paths::paperModeFlagFile), paper ? u"1"_s : u"0"_s);
    });
}

// One one-minute test of lesson 36 typed with `keys`, run to its end and its
// record saved; the clock moves on so that every record has its own name.
void typeATest(ScreenFixture &f, const QString &languageCode, const QString &keys)
{
    f.services.clock = f.services.clock.addSecs(3600);
    f.typeSavedTest(languageCode, keys);
}

} // namespace

class TestLearningScreens : public QObject
{
    Q_OBJECT
private slots:
    void guideLightsTheNextKey()
    {
        auto f = fixture(true);
        f->startLesson(u"E"_s, 35, 1);
        auto *guide = f->find<learning::KeyboardView>(u"keyboardGuide"_s);
        QVERIFY(guide->isVisible());
        // Under the typing box, which makes room for it.
        auto *box = f->find<TypingBox>(u"rt2"_s);
        QVERIFY(guide->geometry().top() >= box->geometry().bottom());
        QCOMPARE(lit(*guide), u"RShift+t"_s); // a capital of the left hand: the right Shift
        QCOMPARE(guide->accessibleDescription(), u"Shift + T"_s);
        f->type(u"Th"_s);
        QCOMPARE(lit(*guide), u"e"_s);
        f->type(u"e"_s);
        QCOMPARE(lit(*guide), u"Space"_s);
        f->type(u" "_s);
        QCOMPARE(lit(*guide), u"c"_s);
        f->type(u"cx"_s);
        QCOMPARE(lit(*guide), u"Backspace"_s);
        f->type(u"\b"_s);
        QCOMPARE(lit(*guide), u"a"_s);
        // Paused, nothing is lit; resumed, the same key again.
        f->form1().pauseTest(false);
        QCOMPARE(lit(*guide), QString());
        f->form1().resumeTest(false);
        QCOMPARE(lit(*guide), u"a"_s);
    }

    void guideShowsHindiAltCodes()
    {
        auto f = fixture(true);
        f->startLesson(u"H"_s, 35, 1);
        auto *guide = f->find<learning::KeyboardView>(u"keyboardGuide"_s);
        QCOMPARE(guide->language(), Language::Hindi);
        QCOMPARE(lit(*guide), u"Alt 0216"_s);
        f->type(legacyText("\xD8"));
        QCOMPARE(lit(*guide), u"e"_s);
        f->type(legacyText("e "));
        QCOMPARE(lit(*guide), u"d"_s);
    }

    void guideSwitchIsRememberedAndPaperModeHidesIt()
    {
        auto f = fixture(false);
        auto *guide = f->find<learning::KeyboardView>(u"keyboardGuide"_s);
        auto *action = f->find<QAction>(u"keyboardguide"_s);
        QVERIFY(!action->isChecked());
        f->startLesson(u"E"_s, 35, 1);
        QVERIFY(!guide->isVisible());
        const int fullHeight = f->find<TypingBox>(u"rt2"_s)->height();
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(guide->isVisible());
        QVERIFY(f->find<TypingBox>(u"rt2"_s)->height() < fullHeight);
        QCOMPARE(lit(*guide), u"RShift+t"_s);
        QCOMPARE(rtf::plainText(readFile(f->local(learning::keyboardGuideFile))), u"1"_s);

        f->restart();
        QVERIFY(f->find<QAction>(u"keyboardguide"_s)->isChecked());
        f->find<QAction>(u"keyboardguide"_s)->trigger();
        QVERIFY(!f->find<QAction>(u"keyboardguide"_s)->isChecked());
        QCOMPARE(rtf::plainText(readFile(f->local(learning::keyboardGuideFile))), u"0"_s);

        // Paper mode: never shown, whatever the switch says.
        auto paper = fixture(true, true);
        QVERIFY(paper->find<QAction>(u"keyboardguide"_s)->isChecked());
        paper->startLesson(u"E"_s, 35, 1);
        QVERIFY(!paper->find<learning::KeyboardView>(u"keyboardGuide"_s)->isVisible());
    }

    void progressOfRealRecords()
    {
        auto f = fixture(false);
        Form1 &form1 = f->form1();
        form1.setCandidateName(u"Asha"_s, u"Verma"_s);
        typeATest(*f, u"E"_s, u"The cta sat on teh mat and "_s);
        typeATest(*f, u"E"_s, u"The cat sta on the mt and "_s);
        typeATest(*f, u"H"_s, legacyText("\xD8" "e dey xS "));
        form1.setCandidateName(u"Ravi"_s, u"Kumar"_s);
        typeATest(*f, u"E"_s, u"Teh cat sat "_s);
        // Two files that are no records.
        const QString saved = f->local(paths::savedFolder());
        writeFile(saved + u"10-01  01-01-26  (ENG)  broken.rtf"_s, QByteArray("{\\rtf1 Candidate Name :"));
        writeFile(saved + u"10-01  01-01-26  (ENG)  empty.rtf"_s, QByteArray());

        form1.setCandidateName(u"Asha"_s, u"Verma"_s);
        f->services.clear();
        f->find<QAction>(u"myprogress"_s)->trigger();
        learning::ProgressScreen *screen = form1.progressScreen();
        QVERIFY(screen->isVisible());
        QVERIFY(!form1.mainEnabled());
        QCOMPARE(screen->progress().points.size(), 3); // Ravi's record is not hers
        QCOMPARE(f->find<QLabel>(screen, u"progressUnreadable"_s)->text(), u"2 records could not be read"_s);
        // The latest record was Hindi, so Hindi is shown first.
        QCOMPARE(screen->language(), Language::Hindi);
        QCOMPARE(screen->chart()->points().size(), 1);
        // xS for gS: the g key missed, once.
        QCOMPARE(screen->heat().keys, (QMap<int, int>{{kb::strokeFor(u'g').key, 1}}));

        f->find<QRadioButton>(screen, u"progressEnglish"_s)->click();
        QCOMPARE(screen->chart()->points().size(), 2);
        // cta/cat and sta/sat are swaps (t, a twice), teh/the a swap (e, h),
        // mt/mat a missing a: a three times, t twice, e and h once.
        const auto key = [](char16_t ch) { return kb::strokeFor(QChar(ch)).key; };
        QCOMPARE(screen->heat().keys,
                 (QMap<int, int>{{key(u'a'), 3}, {key(u't'), 2}, {key(u'e'), 1}, {key(u'h'), 1}}));
        auto *table = f->find<QTableWidget>(screen, u"weakKeys"_s);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), u"1. A"_s);
        QCOMPARE(table->item(0, 2)->text(), u"3"_s);
        QCOMPARE(table->item(3, 0)->text(), u"4. H"_s);
        QCOMPARE(screen->heatMap()->language(), Language::English);

        // Pointing at a test tells its lesson and date.
        learning::ProgressChart *chart = screen->chart();
        const QPoint at(int(chart->xOf(1)), chart->height() / 2);
        QTest::mouseMove(chart, at);
        QTRY_COMPARE(chart->hovered(), 1);
        const QString said = learning::ProgressChart::describe(chart->points().at(1));
        QVERIFY(said.contains(u"(ENG) 36. Editable Lession-1 E"_s));
        QVERIFY(said.contains(u"10-Dec-16"_s));

        QTest::mouseClick(f->find<QPushButton>(screen, u"progressClose"_s), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(form1.mainEnabled());
    }

    void practiceStartsLikeATextOfOnesOwn()
    {
        auto f = fixture(false);
        Form1 &form1 = f->form1();
        form1.setCandidateName(u"Asha"_s, u"Verma"_s);
        typeATest(*f, u"E"_s, u"The cta sat on teh mat and "_s);
        form1.myProgressCommand();
        learning::ProgressScreen *screen = form1.progressScreen();
        QCOMPARE(screen->language(), Language::English);
        f->services.clear();
        QTest::mouseClick(f->find<QPushButton>(screen, u"practice"_s), Qt::LeftButton);
        QVERIFY(!screen->isVisible());

        const QString folder = f->local(learning::candidateTextsFolder(u"Asha Verma"_s));
        const QString name = learning::practiceFileName(Language::English, f->services.clock);
        const QString path = QDir(folder).filePath(name);
        const QByteArray text = readFile(path);
        QVERIFY(text.size() >= 7168);
        const QList<QByteArray> words = text.split(' ');
        QCOMPARE(QSet<QByteArray>(words.cbegin(), words.cend()), (QSet<QByteArray>{"cat", "the"}));

        Form3 *form3 = form1.setupScreen();
        QVERIFY(form3->isVisible());
        QCOMPARE(form3->language(), Language::English);
        auto *list = f->find<QListWidget>(form3, u"List1"_s);
        QCOMPARE(list->currentItem()->text(), path);
        QCOMPARE(form3->setup().lessonFilePath, path);

        // Started, it is typed and checked like any other text.
        form3->startTest();
        QCOMPARE(form1.windowTitle(), u"Tavik Keywright - ["_s + path + u']');
        QVERIFY(form1.testRunning());
        const QString first = QString::fromLatin1(text.left(text.indexOf(' ')));
        f->type(first + u' ');
        QCOMPARE(form1.testRun().wrongWordCount, 0);
        QCOMPARE(form1.testRun().typedTranscript, first);
        // No messages on the way but the result of the test itself.
        QVERIFY(f->services.messageTexts().isEmpty());
    }

    void practiceNeedsWrongWords()
    {
        auto f = fixture(false);
        Form1 &form1 = f->form1();
        form1.setCandidateName(u"Asha"_s, u"Verma"_s);
        typeATest(*f, u"E"_s, u"The cat sat on the mat and "_s);
        form1.myProgressCommand();
        learning::ProgressScreen *screen = form1.progressScreen();
        QVERIFY(!f->find<QPushButton>(screen, u"practice"_s)->isEnabled());
        f->services.clear();
        screen->practice();
        QCOMPARE(f->services.messageTexts(), QStringList{u"There are no wrong words in English to practise."_s});
        QVERIFY(screen->isVisible());
        QVERIFY(!QDir(f->local(u"C:\\Tavik\\Texts"_s)).exists());
    }

    void progressIsNotForARunningTest()
    {
        auto f = fixture(false);
        f->startLesson(u"E"_s, 35, 1);
        f->form1().myProgressCommand();
        QVERIFY(!f->form1().progressScreen()->isVisible());
        QVERIFY(f->form1().testRunning());
    }
};

QTEST_MAIN(TestLearningScreens)
#include "tst_learningscreens.moc"
