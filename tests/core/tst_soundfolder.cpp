// The music switch: the sound folder's name carries the state.
#include "drive/DriveMap.h"
#include "drive/SoundFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

// Each file holds just the four bytes RIFF; the tests count files by name and never read them
// back.
void putFiles(const QString &folder, const QStringList &names)
{
    QDir().mkpath(folder);
    for (const QString &name : names) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        file.write("RIFF");
    }
}

// Four names, so every size() == 4 check means all of them arrived.
const QStringList sounds{u"click.wav"_s, u"intro.wav"_s, u"error.wav"_s, u"end.wav"_s};

} // namespace

// switchMusic takes the state the caller believes is current and returns the new state with a
// message; sounds in zuv mean on, in nzuv off.
class TestSoundFolder : public QObject
{
    Q_OBJECT
private slots:
    void offAndOnAgain();
    void secondCopyIsClearedAway();
    void noSoundsAnywhere();
    void emptyTargetDoesNotBlock();
    void blockedRenameKeepsTheMarkHonest();
    void outdatedMarkNeverDeletesTheOnlyCopy_data();
    void outdatedMarkNeverDeletesTheOnlyCopy();
    void strayFileInTheSpareCopy();
};

// A plain round trip: off moves all four files from zuv to nzuv, and on moves them back.
void TestSoundFolder::offAndOnAgain()
{
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/zuv"_s, sounds);
    QVERIFY(SoundFolder::soundsOn(drive));

    // Passing true says the music is on now, so this call switches it off.
    SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, true);
    QVERIFY(!result.on);
    QVERIFY(result.message.isEmpty());
    QVERIFY(!QDir(root.path() + u"/Tavik/zuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/nzuv"_s).entryList(QDir::Files).size(), 4);
    // soundsOn reads the state from the folders alone, with no mark passed.
    QVERIFY(!SoundFolder::soundsOn(drive));

    result = SoundFolder::switchMusic(drive, false);
    QVERIFY(result.on);
    QVERIFY(!QDir(root.path() + u"/Tavik/nzuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList(QDir::Files).size(), 4);
}

// Both folders hold the sounds: the switch is refused with the generic message and the state stays
// on, but the spare nzuv copy is removed, so a retry finds one copy.
void TestSoundFolder::secondCopyIsClearedAway()
{
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/zuv"_s, sounds);
    putFiles(root.path() + u"/Tavik/nzuv"_s, sounds);
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, true);
    QCOMPARE(result.message, u"Error occurred. Please try again !"_s);
    QVERIFY(result.on);
    QVERIFY(!QDir(root.path() + u"/Tavik/nzuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList(QDir::Files).size(), 4);
    // The next attempt succeeds.
    QVERIFY(!SoundFolder::switchMusic(drive, true).on);
}

// An empty zuv and no nzuv: neither mark can switch, the message asks for a reinstall and the
// state comes back as it was passed.
void TestSoundFolder::noSoundsAnywhere()
{
    QTemporaryDir root;
    const DriveMap drive(root.path());
    QDir().mkpath(root.path() + u"/Tavik/zuv"_s);
    for (const bool on : {true, false}) {
        const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, on);
        QCOMPARE(result.message, u"Please Run as Administrator/Re-install Tavik Keywright."_s);
        QCOMPARE(result.on, on);
    }
    // The empty folder is left where it was.
    QVERIFY(QDir(root.path() + u"/Tavik/zuv"_s).exists());
}

// An empty zuv beside a full nzuv must not stop the move back to the first name.
void TestSoundFolder::emptyTargetDoesNotBlock()
{
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/nzuv"_s, sounds);
    QDir().mkpath(root.path() + u"/Tavik/zuv"_s); // an empty leftover of the first name
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, false);
    QVERIFY(result.message.isEmpty());
    QVERIFY(result.on);
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList(QDir::Files).size(), 4);
}

void TestSoundFolder::blockedRenameKeepsTheMarkHonest()
{
    // Switching on while the first name already holds a file of the same
    // name as one beside the sounds: the move cannot happen, and the mark
    // follows where the sounds are.
    QTemporaryDir root;
    const DriveMap drive(root.path());
    // The same file name in both folders is what blocks the move.
    putFiles(root.path() + u"/Tavik/nzuv"_s, sounds + QStringList{u"a-notes.txt"_s});
    putFiles(root.path() + u"/Tavik/zuv"_s, {u"a-notes.txt"_s});
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, false);
    QVERIFY(!result.message.isEmpty());
    // The message carries a path below the scratch root, naming where the move failed.
    QVERIFY(result.message.contains(root.path()));
    QVERIFY(!result.on); // no sound file under the first name

    // Only the .wav files are counted; all four stay in nzuv, which is why the result is off.
    QCOMPARE(QDir(root.path() + u"/Tavik/nzuv"_s).entryList({u"*.wav"_s}, QDir::Files).size(), 4);
}

void TestSoundFolder::outdatedMarkNeverDeletesTheOnlyCopy_data()
{
    // Another copy of the program on the drive switched the sounds: the mark
    // here says the opposite of the folders.
    QTest::addColumn<QString>("soundsIn");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("expectedOn");
    // Sounds in nzuv with a mark of on: the result is off and the only copy is kept.
    QTest::newRow("off already, mark on") << u"nzuv"_s << true << false;
    QTest::newRow("on already, mark off") << u"zuv"_s << false << true;
}

void TestSoundFolder::outdatedMarkNeverDeletesTheOnlyCopy()
{
    QFETCH(QString, soundsIn);
    QFETCH(bool, mark);
    QFETCH(bool, expectedOn);
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/"_s + soundsIn, sounds);
    // The mark disagrees with the folders, and the folders win without an error message.
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, mark);
    QVERIFY2(result.message.isEmpty(), qPrintable(result.message));
    QCOMPARE(result.on, expectedOn);
    QCOMPARE(QDir(root.path() + u"/Tavik/"_s + soundsIn).entryList(QDir::Files).size(), 4);
    // Switching on from there works as ever.
    const SoundFolder::SwitchResult next = SoundFolder::switchMusic(drive, result.on);
    QVERIFY(next.message.isEmpty());
    QCOMPARE(next.on, !expectedOn);
    // Picks the folder the new state points to: zuv when on, nzuv when off.
    QCOMPARE(QDir(root.path() + (next.on ? u"/Tavik/zuv"_s : u"/Tavik/nzuv"_s)).entryList(QDir::Files).size(), 4);
}

void TestSoundFolder::strayFileInTheSpareCopy()
{
    // The spare copy also holds a file of someone else's: the message names
    // it, and the next attempt switches all the same.
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/zuv"_s, sounds);
    // nzuv holds the spare sounds plus notes.txt, so removing the spare copy cannot fully succeed.
    putFiles(root.path() + u"/Tavik/nzuv"_s, sounds + QStringList{u"notes.txt"_s});
    // The state stays on and zuv keeps all four sounds; only the message reports notes.txt.
    const SoundFolder::SwitchResult first = SoundFolder::switchMusic(drive, true);
    QVERIFY(first.on);
    QVERIFY2(first.message.contains(u"notes.txt"_s), qPrintable(first.message));
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList(QDir::Files).size(), 4);

    // The switch off now succeeds although notes.txt may still sit in nzuv, so only .wav files are
    // counted there.
    const SoundFolder::SwitchResult second = SoundFolder::switchMusic(drive, first.on);
    QVERIFY2(second.message.isEmpty(), qPrintable(second.message));
    QVERIFY(!second.on);
    QVERIFY(!QDir(root.path() + u"/Tavik/zuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/nzuv"_s).entryList({u"*.wav"_s}, QDir::Files).size(), 4);

    // Back on again: all four sounds return to zuv.
    const SoundFolder::SwitchResult third = SoundFolder::switchMusic(drive, second.on);
    QVERIFY(third.message.isEmpty());
    QVERIFY(third.on);
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList({u"*.wav"_s}, QDir::Files).size(), 4);
}

// A main with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestSoundFolder)
#include "tst_soundfolder.moc"
