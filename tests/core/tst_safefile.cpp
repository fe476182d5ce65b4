// The one checked way to write a file: whole or not at all, also on a disk
// that is really full.
#include "text/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kw;
using namespace Qt::StringLiterals;

namespace {

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file
// never matches an expected empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes setup content without going through saveFileChecked and aborts the whole run on an open
// failure or a short write.
void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Set in the child that runs on a small file system made full.
const char *const fullDiskVariable = "KW_FULL_DISK_DIR";

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReplaces();
    void aFailedStepKeepsTheOldFile_data();
    void aFailedStepKeepsTheOldFile();
    void aReallyFullDiskKeepsTheOldFile();
};

void TestSafeFile::writesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pp"_s);
    // The first content is longer than the second, so the replacement also proves the old bytes
    // are not left at the end.
    QCOMPARE(saveFileChecked(path, "first, and longer"), QString());
    QCOMPARE(readAll(path), QByteArray("first, and longer"));
    QCOMPARE(saveFileChecked(path, "second"), QString());
    QCOMPARE(readAll(path), QByteArray("second"));
    // Listing hidden files as well checks that replacing leaves no leftover file beside the
    // target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"pp"_s});
}

void TestSafeFile::aFailedStepKeepsTheOldFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("open") << int(WriteFault::Open);
    QTest::newRow("write") << int(WriteFault::Write);
    QTest::newRow("flush") << int(WriteFault::Flush);
}

void TestSafeFile::aFailedStepKeepsTheOldFile()
{
    QFETCH(int, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pp"_s);
    writePlain(path, "the old value");
    // The fault is cleared right after the call and before any check, so a failing check cannot
    // leave it set for later tests.
    setWriteFaultForTesting(WriteFault(fault));
    const QString error = saveFileChecked(path, "the new value");
    setWriteFaultForTesting(WriteFault::None);
    // Every injected step is expected to report the path and the full-disk message.
    QVERIFY2(error.contains(path) && error.contains(u"No space left on device"_s), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("the old value"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"pp"_s});
}

void TestSafeFile::aReallyFullDiskKeepsTheOldFile()
{
    // An empty variable means this is the parent run, which only sets up and starts the child.
    const QByteArray fullDir = qgetenv(fullDiskVariable);
    if (fullDir.isEmpty()) {
        // Runs itself again in a mount namespace of its own on a 256 KB tmpfs;
        // that needs root (CI and the developers' machines run as root).
        const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
        if (unshare.isEmpty() || ::geteuid() != 0)
            QSKIP("a tmpfs cannot be mounted here: needs root and unshare(1)");
        QTemporaryDir mountPoint;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(fullDiskVariable), mountPoint.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // In the shell, $0 is the mount point and $1 the test binary; a failed mount exits with
        // 77, and exec runs just this test function in the private namespace.
        child.start(unshare, {u"--mount"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s,
                              u"mount -t tmpfs -o size=256k kwfull \"$0\" || exit 77; exec \"$1\" aReallyFullDiskKeepsTheOldFile"_s,
                              mountPoint.path(), QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // Exit code 77 marks a failed mount, which is a skip rather than a failure.
        if (child.exitCode() == 77)
            QSKIP(qPrintable(u"a tmpfs cannot be mounted here: "_s + output));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        // A skip inside the child also exits with 0, so the PASS line confirms the check really
        // ran.
        QVERIFY2(output.contains(u"PASS   : TestSafeFile::aReallyFullDiskKeepsTheOldFile()"_s), qPrintable(output));
        return;
    }

    // In the child: a real file system, filled to the last byte.
    const QString dir = QString::fromLocal8Bit(fullDir);
    const QString path = dir + u"/record.rtf"_s;
    // The old record is written while the tmpfs still has room.
    writePlain(path, "{\\rtf1 the old record}");
    {
        QFile filler(dir + u"/filler"_s);
        // Unbuffered, so each write reaches the file system at once and the loop stops at the
        // first refused write; closing the scope closes the filler before the save.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Whole blocks fill most of the space, then single bytes fill what a block no longer fits
        // into.
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {
        }
    }
    const QString error = saveFileChecked(path, QByteArray(64 * 1024, 'r'));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("{\\rtf1 the old record}"));
    // Only the filler and the untouched record may remain after the failed save.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{u"filler"_s, u"record.rtf"_s}));

    // And a write that fits after room is made goes through.
    QVERIFY(QFile::remove(dir + u"/filler"_s));
    QCOMPARE(saveFileChecked(path, QByteArray(64 * 1024, 'r')), QString());
    QCOMPARE(readAll(path), QByteArray(64 * 1024, 'r'));
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
