// The music switch: the sound folder's name carries the state.
#include "app/DriveMap.h"
#include "app/SoundFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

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

const QStringList sounds{u"click.wav"_s, u"intro.wav"_s, u"error.wav"_s, u"end.wav"_s};

} // namespace

class TestSoundFolder : public QObject
{
    Q_OBJECT
private slots:
    void offAndOnAgain();
    void secondCopyIsClearedAway();
    void noSoundsAnywhere();
    void emptyTargetDoesNotBlock();
    void blockedRenameKeepsTheMarkHonest();
};

void TestSoundFolder::offAndOnAgain()
{
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/zuv"_s, sounds);
    QVERIFY(SoundFolder::soundsOn(drive));

    SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, true);
    QVERIFY(!result.on);
    QVERIFY(result.message.isEmpty());
    QVERIFY(!QDir(root.path() + u"/Tavik/zuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/nzuv"_s).entryList(QDir::Files).size(), 4);
    QVERIFY(!SoundFolder::soundsOn(drive));

    result = SoundFolder::switchMusic(drive, false);
    QVERIFY(result.on);
    QVERIFY(!QDir(root.path() + u"/Tavik/nzuv"_s).exists());
    QCOMPARE(QDir(root.path() + u"/Tavik/zuv"_s).entryList(QDir::Files).size(), 4);
}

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
    QVERIFY(QDir(root.path() + u"/Tavik/zuv"_s).exists());
}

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
    // Switching on while the first name already holds other files: the
    // rename cannot happen, and the mark follows where the sounds are.
    QTemporaryDir root;
    const DriveMap drive(root.path());
    putFiles(root.path() + u"/Tavik/nzuv"_s, sounds);
    putFiles(root.path() + u"/Tavik/zuv"_s, {u"notes.txt"_s});
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(drive, false);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(result.message.contains(root.path()));
    QVERIFY(!result.on); // no sound file under the first name

    QCOMPARE(QDir(root.path() + u"/Tavik/nzuv"_s).entryList(QDir::Files).size(), 4);
}

QTEST_GUILESS_MAIN(TestSoundFolder)
#include "tst_soundfolder.moc"
