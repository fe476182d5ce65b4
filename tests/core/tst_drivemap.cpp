// The mapping of the program's fixed Windows paths onto a root folder that
// stands for drive C:.
#include "drive/DriveMap.h"

#include <QDir>
#include <QtTest>

using namespace kw;

namespace {
// Written without a trailing slash, as root() returns it, because the expected paths are built by
// appending to it.
const QString root = QStringLiteral("/srv/drive-c");
}

// Checks both directions of DriveMap, how the root is cleaned up, and where the shared fixed paths
// land.
class TestDriveMap : public QObject
{
    Q_OBJECT

private slots:
    void toLocal_data();
    void toLocal();
    void toWindows_data();
    void toWindows();
    void roundTrip_data();
    void roundTrip();
    void rootIsNormalised_data();
    void rootIsNormalised();
    void fixedPaths();
};

void TestDriveMap::toLocal_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("local");

    // "C:" plus a backslash is replaced by the root, and every following backslash becomes a
    // slash.
    QTest::newRow("folder and file") << QStringLiteral("C:\\X\\Y") << root + QStringLiteral("/X/Y");
    QTest::newRow("lower-case drive") << QStringLiteral("c:\\X\\Y") << root + QStringLiteral("/X/Y");
    // Trailing separators are kept: "C:\" ends in the root plus "/", and a folder path keeps its
    // final slash.
    QTest::newRow("drive root") << QStringLiteral("C:\\") << root + QStringLiteral("/");
    QTest::newRow("working folder c:\\") << QStringLiteral("c:\\") << root + QStringLiteral("/");
    QTest::newRow("trailing backslash") << QStringLiteral("C:\\Tavik\\Saved\\")
                                        << root + QStringLiteral("/Tavik/Saved/");
    QTest::newRow("no trailing backslash") << QStringLiteral("C:\\Tavik\\Saved")
                                           << root + QStringLiteral("/Tavik/Saved");
    QTest::newRow("blanks and brackets")
        << QStringLiteral("C:\\Windows\\Tavik Keywright\\Texts\\ENG (01).txt")
        << root + QStringLiteral("/Windows/Tavik Keywright/Texts/ENG (01).txt");
    // The name is carried over verbatim: runs of dots and double blanks are not collapsed.
    QTest::newRow("dots in a file name")
        << QStringLiteral("C:\\Tavik\\Saved\\35-15  10-12-16  (WEL)  Welcome To T.........rtf")
        << root + QStringLiteral("/Tavik/Saved/35-15  10-12-16  (WEL)  Welcome To T.........rtf");
    // Case below the drive is kept: the mapped file system tells case apart.
    QTest::newRow("case kept") << QStringLiteral("C:\\Tavik\\tavik\\cc") << root + QStringLiteral("/Tavik/tavik/cc");
    // Not on drive C: not mapped below the root, only the separators turned.
    QTest::newRow("other drive") << QStringLiteral("D:\\X\\Y") << QStringLiteral("D:/X/Y");
    QTest::newRow("relative") << QStringLiteral("X\\Y.txt") << QStringLiteral("X/Y.txt");
    // The drive letter alone does not match; it must be followed by a colon.
    QTest::newRow("C without colon") << QStringLiteral("Cats\\Y") << QStringLiteral("Cats/Y");
    QTest::newRow("local path") << QStringLiteral("/home/a/b.rtf") << QStringLiteral("/home/a/b.rtf");
    // A path that is already local is returned untouched, so its backslash stays part of the file
    // name.
    QTest::newRow("local path with a backslash") << QStringLiteral("/home/a/b\\c.txt")
                                                 << QStringLiteral("/home/a/b\\c.txt");
    // An empty path maps to an empty path.
    QTest::newRow("empty") << QString() << QString();
}

void TestDriveMap::toLocal()
{
    QFETCH(QString, windows);
    QFETCH(QString, local);
    // A fresh map on the fixed root for every row; toLocal is called on a const object.
    const DriveMap drive(root);
    QCOMPARE(drive.toLocal(windows), local);
}

void TestDriveMap::toWindows_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("windows");

    // The reverse mapping replaces the root and the slash after it with "C:\" and turns the
    // remaining slashes into backslashes, keeping a trailing one.
    QTest::newRow("file") << root + QStringLiteral("/X/Y") << QStringLiteral("C:\\X\\Y");
    QTest::newRow("folder with slash") << root + QStringLiteral("/Tavik/Saved/")
                                       << QStringLiteral("C:\\Tavik\\Saved\\");
    // The root, with or without its slash, maps to the bare drive "C:\".
    QTest::newRow("root itself") << root << QStringLiteral("C:\\");
    QTest::newRow("root with slash") << root + QStringLiteral("/") << QStringLiteral("C:\\");
    // A sibling whose name merely starts like the root is not on the drive.
    QTest::newRow("sibling with root as prefix") << root + QStringLiteral("-old/X") << root + QStringLiteral("-old/X");
    QTest::newRow("outside the root") << QStringLiteral("/home/a/b.rtf") << QStringLiteral("/home/a/b.rtf");
    // Unlike toLocal, paths outside the root come back unchanged, with their slashes left as they
    // are.
    QTest::newRow("parent of the root") << QStringLiteral("/srv") << QStringLiteral("/srv");
    QTest::newRow("relative") << QStringLiteral("X/Y") << QStringLiteral("X/Y");
}

void TestDriveMap::toWindows()
{
    QFETCH(QString, local);
    QFETCH(QString, windows);
    const DriveMap drive(root);
    QCOMPARE(drive.toWindows(local), windows);
}

void TestDriveMap::roundTrip_data()
{
    QTest::addColumn<QString>("windows");
    QTest::newRow("saved folder") << QStringLiteral("C:\\Tavik\\Saved\\");
    QTest::newRow("edit lesson") << QStringLiteral("C:\\Tavik\\Edit\\HND (40).txt");
    QTest::newRow("picture") << QStringLiteral("C:\\Program Files\\Tavik Keywright\\pic\\8.bmp");
    // The drive root also round-trips: "C:\" maps to root plus "/", which maps back to "C:\".
    QTest::newRow("drive root") << QStringLiteral("C:\\");
}

// What the program shows of a mapped path (the previous results, an added
// text's entry) must read back as the Windows path it came from.
void TestDriveMap::roundTrip()
{
    QFETCH(QString, windows);
    const DriveMap drive(root);
    QCOMPARE(drive.toWindows(drive.toLocal(windows)), windows);
}

void TestDriveMap::rootIsNormalised_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << root << root;
    QTest::newRow("trailing slash") << root + QStringLiteral("/") << root;
    QTest::newRow("dot segments") << QStringLiteral("/srv/./x/../drive-c") << root;
    // A relative root is resolved against the current folder, the same one QDir::current() gives
    // when the row is built.
    QTest::newRow("relative") << QStringLiteral("drive-c") << QDir::current().absoluteFilePath(QStringLiteral("drive-c"));
    QTest::newRow("relative with slash") << QStringLiteral("a/drive-c/")
                                         << QDir::current().absoluteFilePath(QStringLiteral("a/drive-c"));
    // The file-system root stays "/"; it is the only case where the result ends in a slash.
    QTest::newRow("file-system root") << QStringLiteral("/") << QStringLiteral("/");
}

// However the root is given, it maps as the clean absolute folder.
void TestDriveMap::rootIsNormalised()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    const DriveMap drive(given);
    QCOMPARE(drive.root(), expected);
    // Appends a slash unless the root already ends in one, so "/" maps "C:\Tavik" to "/Tavik"
    // rather than "//Tavik".
    const QString base = expected.endsWith(u'/') ? expected : expected + u'/';
    QCOMPARE(drive.toWindows(base + QStringLiteral("Tavik/zuv/intro.wav")),
             QStringLiteral("C:\\Tavik\\zuv\\intro.wav"));
    QCOMPARE(drive.toLocal(QStringLiteral("C:\\Tavik\\zuv\\")), base + QStringLiteral("Tavik/zuv/"));
}

// The shared names map to where the installation puts the files.
void TestDriveMap::fixedPaths()
{
    const DriveMap drive(root);
    // savedFolder is a Windows path with a trailing backslash, which becomes a trailing slash
    // after the root.
    QCOMPARE(drive.toLocal(paths::savedFolder()), root + QStringLiteral("/Tavik/Saved/"));
    QCOMPARE(paths::savedFolder(), QStringLiteral("C:\\Tavik\\Saved\\"));
    // picture puts the given file name under the installation's pic folder.
    QCOMPARE(drive.toLocal(paths::picture(QStringLiteral("8.bmp"))),
             root + QStringLiteral("/Program Files/Tavik Keywright/pic/8.bmp"));
    QCOMPARE(drive.toLocal(QStringLiteral("c:\\")), root + QStringLiteral("/"));
}

// Pure string mapping: no display is needed.
QTEST_GUILESS_MAIN(TestDriveMap)
#include "tst_drivemap.moc"
