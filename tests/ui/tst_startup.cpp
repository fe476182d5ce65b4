// The first and later starts of the program on a drive.
#include "drive/DriveMap.h"
#include "drive/Installation.h"
#include "text/Rtf.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "typing/TypingBox.h"
#include "access/Form6.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {

// Every file below the root with its bytes' hash, dot files included.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keys are the full paths the iterator returns, and QMap keeps them sorted, so two snapshots
    // of the same tree compare equal whatever order the directory walk took.
    QMap<QString, QByteArray> files;
    // Only files are listed, so a folder that is created or removed while still empty does not
    // change the snapshot; Hidden brings in dot files such as .hidden.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be read stops the whole test binary through qFatal, not just the
        // current test.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        // Only content is hashed, so a file rewritten with the same bytes, or only touched, still
        // matches.
        files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}


} // namespace

// Each private slot is run as a test by QTEST_MAIN, and every slot ending in _data supplies the
// rows for the slot of the same name.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesTheSystemFile();
    void secondStartChangesNothing();
    void paperModeFlag_data();
    void paperModeFlag();
    void introSound_data();
    void introSound();
    void restFollowsFirstFrame();
    void restFollowsWithoutAFrame();
    void welcomeState();
};

void TestStartup::firstStartWritesTheSystemFile()
{
    ScreenFixture f;
    const QDir saved(f.local(paths::savedFolder()));
    const QString name = u"35-15  10-12-16  (WEL)  Welcome To T.........rtf"_s;
    // Hidden is included, so any stray hidden file in the saved folder also fails this
    // single-entry comparison.
    QCOMPARE(saved.entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QFile file(saved.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    // The parse result is only meaningful once ok is true, so ok is checked before the text is
    // compared.
    const QString text = rtf::plainText(file.readAll(), &ok);
    QVERIFY(ok);
    QCOMPARE(text, systemfile::text());
    QVERIFY(text.startsWith(QString(30, u' ') + u"Welcome to Tavik Keywright\r\n"_s));
    // Hidden the way file managers here hide things.
    QFile hiddenList(f.local(u"C:\\Tavik"_s) + u"/.hidden"_s);
    QVERIFY(hiddenList.open(QIODevice::ReadOnly));
    // The list is split on '\n' alone, so "Saved" must be a whole entry: a "\r\n" line end would
    // leave "Saved\r" and fail.
    QVERIFY(hiddenList.readAll().split('\n').contains("Saved"));
}

void TestStartup::secondStartChangesNothing()
{
    ScreenFixture f;
    // The snapshot is taken after the first start, and the clock is then moved a day on; a second
    // start that rewrote or dated any file differently would change a hash.
    const auto before = snapshot(f.root());
    f.services.clock = f.services.clock.addDays(1);
    f.restart();
    QCOMPARE(snapshot(f.root()), before);
}

void TestStartup::paperModeFlag_data()
{
    QTest::addColumn<QString>("flag"); // "-" for no settings file at all
    QTest::addColumn<bool>("paper");
    QTest::newRow("1") << u"1"_s << true;
    QTest::newRow("0") << u"0"_s << false;
    // Only the exact text "1" turns paper mode on: "1 " and "01" both count as off, so the flag is
    // neither trimmed nor read as a number.
    QTest::newRow("stray space") << u"1 "_s << false;
    QTest::newRow("01") << u"01"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("settings folder gone") << u"-"_s << false;
}

void TestStartup::paperModeFlag()
{
    QFETCH(QString, flag);
    QFETCH(bool, paper);
    ScreenFixture f([&](const QString &root) {
        if (flag == u"-"_s)
            QDir(DriveMap(root).toLocal(paths::settingsFolder)).removeRecursively();
        else
            writeSetting(DriveMap(root).toLocal(paths::paperModeFlagFile), flag);
        // The 7200 'a' bytes, with a space put at index 1000, give the lesson two words, of 1000
        // and 6199 letters.
        writeFile(DriveMap(root).toLocal(paths::editFolder + u"ENG (36).txt"_s),
                  QByteArray(7200, 'a').replace(1000, 1, " "));
    });
    QCOMPARE(f.find<QAction>(u"papermode"_s)->isChecked(), paper);
    QCOMPARE(f.form1().paperMode(), paper);

    // The layout is applied in full either way; look at it over a started test.
    f.startLesson(u"E"_s, 35);
    auto *rt1 = f.find<QWidget>(u"rt1"_s);
    auto *rt2 = f.find<TypingBox>(u"rt2"_s);
    auto *caption = f.find<QLabel>(u"Label5"_s);
    QCOMPARE(rt1->isVisible(), !paper);
    // In paper mode the typing box takes the source box's room: its top moves from 279 to 93 and
    // its height grows from 189 to 371, so the bottom edge is 464 instead of 468.
    QCOMPARE(rt2->geometry(), paper ? QRect(39, 93, 464, 371) : QRect(39, 279, 464, 189));
    QCOMPARE(caption->text(), paper ? u"Type the Texts Printed on Paper below"_s : u"Type the above texts below"_s);
    QCOMPARE(caption->font().bold(), paper);
    QCOMPARE(caption->font().pointSizeF(), paper ? 14.0 : 10.0);
    // The test runs from the hidden source text all the same.
    QVERIFY(!f.form1().testRun().expectedWord.isEmpty());
}

void TestStartup::introSound_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("heard");
    QTest::newRow("sounds on") << u"on"_s << true;
    // "nzuv" moves the sound folder to soundFolderOff; "empty" leaves the folder present but
    // holding no files.
    QTest::newRow("switched off earlier") << u"nzuv"_s << false;
    QTest::newRow("sound folder empty") << u"empty"_s << false;
}

void TestStartup::introSound()
{
    QFETCH(QString, state);
    ScreenFixture f([&](const QString &root) {
        const DriveMap drive(root);
        const QString zuv = drive.toLocal(paths::soundFolder);
        if (state == u"nzuv"_s)
            QDir().rename(zuv, drive.toLocal(paths::soundFolderOff));
        if (state == u"empty"_s) {
            QDir(zuv).removeRecursively();
            // The folder is made again after it is removed, so this row tests an empty folder
            // rather than a missing one.
            QDir().mkpath(zuv);
        }
    });
    QFETCH(bool, heard);
    QCOMPARE(f.services.sounds.contains(u"intro.wav"_s), heard);
}

// The window is drawn first; the intro sound and the name entry follow it,
// once, whether the frame or a command comes first.
void TestStartup::restFollowsFirstFrame()
{
    ScreenFixture f;
    // The fixture's own start has already played sounds; clearing them makes the counts below
    // refer to this window alone.
    f.services.sounds.clear();
    Form1 window(f.form1().context());
    QSignalSpy finished(&window, &Form1::startFinished);
    window.load();
    // Once load has run but before the window is shown, neither the intro sound nor Form6 may
    // appear yet.
    QVERIFY(!f.services.sounds.contains(u"intro.wav"_s));
    QVERIFY(!window.findChild<Form6 *>());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY_COMPARE keeps processing events until the count matches or its timeout runs out.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(f.services.sounds.count(u"intro.wav"_s), 1);
    QVERIFY(window.findChild<Form6 *>());

    // Calling finishStart by hand and exposing the window again must neither emit startFinished a
    // second time nor replay the intro.
    window.finishStart();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets any queued follow-up run before the counts are checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.services.sounds.count(u"intro.wav"_s), 1);
}

// A window that is never drawn (opened minimized, on a hidden desktop): the
// start finishes all the same.
void TestStartup::restFollowsWithoutAFrame()
{
    struct ExposeEater : QObject {
        // Every Expose event is swallowed, so the window never receives a first frame.
        bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Expose; }
    } eater;
    ScreenFixture f;
    f.services.sounds.clear();
    Form1 window(f.form1().context());
    QSignalSpy finished(&window, &Form1::startFinished);
    window.load();
    window.show();
    // windowHandle exists only once the window has been shown, so the filter can be installed only
    // after show.
    window.windowHandle()->installEventFilter(&eater);
    // The start has to finish with no frame at all, within three times firstFrameWaitMs.
    QVERIFY(finished.wait(Form1::firstFrameWaitMs * 3));
    QCOMPARE(f.services.sounds.count(u"intro.wav"_s), 1);
}

void TestStartup::welcomeState()
{
    ScreenFixture f;
    Form1 &form1 = f.form1();
    QCOMPARE(form1.windowTitle(), u"Tavik Keywright"_s);
    QVERIFY(f.find<QWidget>(u"Picture1"_s)->isVisible());
    QVERIFY(!f.find<QWidget>(u"Picture2"_s)->isVisible());
    QVERIFY(!f.find<QMenu>(u"status"_s)->menuAction()->isVisible());
    auto *rt2 = f.find<TypingBox>(u"rt2"_s);
    QVERIFY(rt2->isReadOnly());
    QCOMPARE(rt2->font().family(), u"Century"_s);
    QCOMPARE(f.find<QLabel>(u"Label12"_s)->text(), u"fgUnh"_s);
    QCOMPARE(f.find<QLabel>(u"Label12"_s)->font().family(), u"DevLys 010"_s);
    // The content frame lies whole inside the window.
    const QRect frame = f.find<QWidget>(u"Frame1"_s)->geometry();
    // This treats Frame1's geometry as being relative to the central widget's origin.
    QVERIFY(form1.centralWidget()->rect().contains(frame));
    // Every control a candidate may reach has a name for screen readers.
    for (QWidget *w : form1.findChildren<QWidget *>()) {
        if (w->objectName().startsWith(u"qt_"_s))
            continue; // Qt's own parts of the menu bar
        // Only buttons and scroll areas are checked; QVERIFY2 reports the object name of the first
        // one that has no accessible name.
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractScrollArea *>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
