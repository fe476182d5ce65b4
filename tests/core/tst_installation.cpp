// The installation on the program's drive: the folder presence test, the
// saved-results folder with its system file, and laying out the image.
#include "app/DriveMap.h"
#include "app/Installation.h"
#include "app/Rtf.h"
#include "setup/LessonCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace kw;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything below a folder, hidden entries included: relative path -> bytes,
// folders as "<dir>".
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> result;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        result.insert(base.relativeFilePath(info.filePath()),
                      info.isDir() ? QByteArray("<dir>") : readFile(info.filePath()));
    }
    return result;
}

// The files of a folder as a directory listing shows them, hidden ones included.
QStringList allFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList hiddenList(const QString &folder)
{
    return QString::fromUtf8(readFile(folder + QStringLiteral("/.hidden"))).split(u'\n', Qt::SkipEmptyParts);
}

const QDate firstStart(2016, 12, 10);
const QString welcomeName = QStringLiteral("35-15  10-12-16  (WEL)  Welcome To T.........rtf");
const QString recordName = QStringLiteral("25-30  09-12-16  (E)  Asha Verma.rtf");

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void folderHasFile_data();
    void folderHasFile();

    void systemFileName_data();
    void systemFileName();
    void systemFileText();

    void firstStartWritesTheSystemFile();
    void nextStartChangesNothing();
    void existingSavedFolder_data();
    void existingSavedFolder();
    void markHiddenKeepsOtherNames();

    void layOutCopiesTheImage();
    void layOutLeavesAnInstalledDriveAlone();
    void layOutRefusesAnIncompleteImage_data();
    void layOutRefusesAnIncompleteImage();
    void layOutMakesReadOnlyFilesWritable();
    void layOutOfTheRealImage();
};

// ---------------------------------------------------------------------------

void TestInstallation::folderHasFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("has");

    const QStringList none;
    QTest::newRow("missing folder") << none << none << true << false;
    QTest::newRow("empty folder") << none << none << false << false;
    QTest::newRow("only a sub-folder") << none << QStringList{QStringLiteral("sub")} << false << false;
    QTest::newRow("file only in a sub-folder") << QStringList{QStringLiteral("sub/click.wav")}
                                               << QStringList{QStringLiteral("sub")} << false << false;
    QTest::newRow("only a dot file") << QStringList{QStringLiteral(".directory")} << none << false << false;
    QTest::newRow("one file") << QStringList{QStringLiteral("cc")} << none << false << true;
    QTest::newRow("one empty file") << QStringList{QStringLiteral("empty.wav")} << none << false << true;
    QTest::newRow("dot file and a file") << QStringList{QStringLiteral(".hidden"), QStringLiteral("click.wav")}
                                         << none << false << true;
    QTest::newRow("sub-folder and a file") << QStringList{QStringLiteral("intro.wav")}
                                           << QStringList{QStringLiteral("sub")} << false << true;
}

void TestInstallation::folderHasFile()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, missing);
    QFETCH(bool, has);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.filePath(QStringLiteral("zuv"));
    if (!missing)
        QVERIFY(QDir().mkpath(folder));
    for (const QString &sub : folders)
        QVERIFY(QDir().mkpath(folder + u'/' + sub));
    for (const QString &file : files)
        QVERIFY(writeFile(folder + u'/' + file, file.endsWith(QStringLiteral("empty.wav")) ? QByteArray() : "RIFF"));

    // Callers pass the mapped form of a folder path with its trailing backslash.
    QCOMPARE(kw::folderHasFile(folder + u'/'), has);
    QCOMPARE(kw::folderHasFile(folder), has);
}

// ---------------------------------------------------------------------------

void TestInstallation::systemFileName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    QTest::newRow("10 December 2016") << firstStart << welcomeName;
    QTest::newRow("leading zeros") << QDate(2009, 2, 1)
                                   << QStringLiteral("35-15  01-02-09  (WEL)  Welcome To T.........rtf");
    QTest::newRow("year 2000") << QDate(2000, 1, 5)
                               << QStringLiteral("35-15  05-01-00  (WEL)  Welcome To T.........rtf");
    QTest::newRow("last day of a year") << QDate(1999, 12, 31)
                                        << QStringLiteral("35-15  31-12-99  (WEL)  Welcome To T.........rtf");
}

void TestInstallation::systemFileName()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(systemfile::fileName(date), name);
}

void TestInstallation::systemFileText()
{
    const QString text = systemfile::text();
    QVERIFY(!text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 12);
    for (const QString &line : lines)
        QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(line));

    const auto spaces = [](int n) { return QString(n, u' '); };
    QCOMPARE(lines.at(0), spaces(30) + QStringLiteral("Welcome to Tavik Keywright"));
    QCOMPARE(lines.at(1), spaces(28) + QStringLiteral("==========================="));
    QCOMPARE(lines.at(1).count(u'='), 27);
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QStringLiteral("1. This is not your result, it's a system file."));
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.at(5), QStringLiteral("2. Please don't delete this folder or file."));
    QCOMPARE(lines.at(6), QString());
    QCOMPARE(lines.at(7), QStringLiteral("3. Choose other results from given list."));
    QCOMPARE(lines.at(8), QString());
    QCOMPARE(lines.at(9), QStringLiteral("4. Thank you for choosing Tavik Keywright."));
    QCOMPARE(lines.at(10), QString());
    QCOMPARE(lines.at(11), spaces(47) + QStringLiteral("* * *"));
}

// ---------------------------------------------------------------------------

// A freshly installed drive: "Tavik" is there, "Saved" is not.
void TestInstallation::firstStartWritesTheSystemFile()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const DriveMap drive(tmp.path());
    const QString tavik = tmp.filePath(QStringLiteral("Tavik"));
    QVERIFY(QDir().mkpath(tavik));

    const SavedFolderResult result = ensureSavedFolder(drive, firstStart);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(result.wroteSystemFile);

    const QString saved = tavik + QStringLiteral("/Saved");
    QVERIFY(QFileInfo(saved).isDir());
    QCOMPARE(allFiles(saved), QStringList{welcomeName});
    QCOMPARE(QDir(saved).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    bool ok = false;
    const QString plain = rtf::plainText(readFile(saved + u'/' + welcomeName), &ok);
    QVERIFY(ok);
    QCOMPARE(plain, systemfile::text());

    // Hidden the way file managers here hide a folder; it keeps its name.
    QVERIFY(hiddenList(tavik).contains(QStringLiteral("Saved")));
}

// The next start, a day later, finds the system file and leaves the drive as it is.
void TestInstallation::nextStartChangesNothing()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const DriveMap drive(tmp.path());
    const QString tavik = tmp.filePath(QStringLiteral("Tavik"));
    QVERIFY(QDir().mkpath(tavik));
    QVERIFY(ensureSavedFolder(drive, firstStart).wroteSystemFile);

    const auto before = snapshot(tavik);
    const SavedFolderResult result = ensureSavedFolder(drive, firstStart.addDays(1));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(!result.wroteSystemFile);
    QCOMPARE(snapshot(tavik), before);
    QCOMPARE(allFiles(tavik + QStringLiteral("/Saved")), QStringList{welcomeName});
}

void TestInstallation::existingSavedFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("withSubFolder");
    QTest::addColumn<bool>("writes");

    QTest::newRow("empty") << QStringList() << false << true;
    QTest::newRow("only a sub-folder") << QStringList() << true << true;
    QTest::newRow("only a dot file") << QStringList{QStringLiteral(".directory")} << false << true;
    QTest::newRow("only a record") << QStringList{recordName} << false << false;
    QTest::newRow("a record and a dot file") << QStringList{QStringLiteral(".directory"), recordName} << false << false;
}

// A Saved folder that is already there gets the system file exactly when it
// holds no ordinary file; a record alone keeps it from being written.
void TestInstallation::existingSavedFolder()
{
    QFETCH(QStringList, files);
    QFETCH(bool, withSubFolder);
    QFETCH(bool, writes);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const DriveMap drive(tmp.path());
    const QString saved = tmp.filePath(QStringLiteral("Tavik/Saved"));
    QVERIFY(QDir().mkpath(saved));
    if (withSubFolder)
        QVERIFY(QDir().mkpath(saved + QStringLiteral("/old")));
    for (const QString &file : files)
        QVERIFY(writeFile(saved + u'/' + file, rtf::write(rtf::Document::fromPlainText(file))));
    const auto before = snapshot(saved);

    const SavedFolderResult result = ensureSavedFolder(drive, firstStart);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.wroteSystemFile, writes);

    auto after = snapshot(saved);
    if (writes) {
        QVERIFY(after.contains(welcomeName));
        QCOMPARE(rtf::plainText(after.take(welcomeName)), systemfile::text());
    }
    // Nothing else is added, removed or rewritten.
    QCOMPARE(after, before);
}

// Marking "Saved" hidden must not disturb what the list already hides, nor
// list it twice.
void TestInstallation::markHiddenKeepsOtherNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString tavik = tmp.filePath(QStringLiteral("Tavik"));
    QVERIFY(QDir().mkpath(tavik + QStringLiteral("/Saved")));
    QVERIFY(writeFile(tavik + QStringLiteral("/.hidden"), "nzuv")); // no final newline

    QVERIFY(markHidden(tavik + QStringLiteral("/Saved/")));
    QVERIFY(markHidden(tavik + QStringLiteral("/Saved")));
    QCOMPARE(hiddenList(tavik), (QStringList{QStringLiteral("nzuv"), QStringLiteral("Saved")}));
}

// ---------------------------------------------------------------------------

class ImageFixture
{
public:
    ImageFixture()
    {
        image = tmp.filePath(QStringLiteral("image"));
        root = tmp.filePath(QStringLiteral("drive"));
        QDir().mkpath(root);
    }
    QString imagePath(const QString &rel) const { return image + u'/' + rel; }
    QString rootPath(const QString &rel) const { return root + u'/' + rel; }

    // A small image shaped like the real one: data under "Tavik", the program
    // and the built-in texts beside it, an empty folder and 8-bit bytes.
    bool buildSmallImage()
    {
        QByteArray lesson;
        for (int i = 0; i < 256; ++i)
            lesson.append(char(i));
        return writeFile(imagePath(QStringLiteral("Tavik/zuv/click.wav")), QByteArrayLiteral("RIFF\x24\0\0\0WAVE"))
            && writeFile(imagePath(QStringLiteral("Tavik/tavik/cc")), rtf::write(rtf::Document::fromPlainText(QStringLiteral("0"))))
            && writeFile(imagePath(QStringLiteral("Tavik/tavik/pp")), rtf::write(rtf::Document::fromPlainText(QStringLiteral("tavik"))))
            && writeFile(imagePath(QStringLiteral("Tavik/Edit/ENG (36).txt")), "Edit me.")
            && writeFile(imagePath(QStringLiteral("Tavik/Edit/.keep")), QByteArray())
            && QDir().mkpath(imagePath(QStringLiteral("Tavik/Files")))
            && writeFile(imagePath(QStringLiteral("Windows/Tavik Keywright/Texts/HND (01).txt")), lesson)
            && writeFile(imagePath(QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf")), "%PDF-1.4\n")
            && writeFile(imagePath(QStringLiteral("Program Files/Tavik Keywright/pic/8.bmp")), "BM")
            && writeFile(imagePath(QStringLiteral("Program Files/Tavik Keywright/firstname.rtf")),
                         rtf::write(rtf::Document::fromPlainText(QString())));
    }

    QTemporaryDir tmp;
    QString image;
    QString root;
};

void TestInstallation::layOutCopiesTheImage()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());

    const QString error = layOutInstallation(f.image, DriveMap(f.root));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The same tree, byte for byte, and no scratch folder left behind.
    QCOMPARE(snapshot(f.root), snapshot(f.image));
}

// An installed drive is the candidate's: a second lay-out must not restore
// what was changed or removed since, nor add what the image has gained.
void TestInstallation::layOutLeavesAnInstalledDriveAlone()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());

    QVERIFY(writeFile(f.rootPath(QStringLiteral("Tavik/Edit/ENG (36).txt")), "My own text."));
    QVERIFY(QFile::remove(f.rootPath(QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf"))));
    QVERIFY(QDir(f.rootPath(QStringLiteral("Tavik/zuv"))).rename(f.rootPath(QStringLiteral("Tavik/zuv")),
                                                                   f.rootPath(QStringLiteral("Tavik/nzuv"))));
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Tavik/Edit/ENG (37).txt")), "New."));
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Program Files/Tavik Keywright/lastname.rtf")), "{\\rtf1 }"));
    const auto before = snapshot(f.root);

    const QString error = layOutInstallation(f.image, drive);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(snapshot(f.root), before);
}

void TestInstallation::layOutRefusesAnIncompleteImage_data()
{
    QTest::addColumn<bool>("imageExists");
    QTest::newRow("image without Tavik") << true;
    QTest::newRow("no image folder") << false;
}

// Without "Tavik" there is no installation to lay out; above all no "Tavik"
// may appear, or the next start would take the drive as installed.
void TestInstallation::layOutRefusesAnIncompleteImage()
{
    QFETCH(bool, imageExists);
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    if (imageExists) {
        QVERIFY(f.buildSmallImage());
        QVERIFY(QDir(f.imagePath(QStringLiteral("Tavik"))).removeRecursively());
    }

    const QString error = layOutInstallation(f.image, DriveMap(f.root));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(f.rootPath(QStringLiteral("Tavik"))));
    QVERIFY(!QFileInfo::exists(f.rootPath(QStringLiteral(".Tavik.partial"))));
}

// An image installed read-only (a package's files) must still give the
// candidate editable lessons and writable settings.
void TestInstallation::layOutMakesReadOnlyFilesWritable()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QStringList files = {QStringLiteral("Tavik/Edit/ENG (36).txt"), QStringLiteral("Tavik/tavik/cc")};
    for (const QString &file : files)
        QVERIFY(QFile::setPermissions(f.imagePath(file), readOnly));

    QVERIFY(layOutInstallation(f.image, DriveMap(f.root)).isEmpty());
    for (const QString &file : files) {
        QVERIFY2(QFile::permissions(f.rootPath(file)).testFlag(QFile::WriteOwner), qPrintable(file));
        QCOMPARE(readFile(f.rootPath(file)), readFile(f.imagePath(file)));
        // The image itself is left as it was.
        QCOMPARE(QFile::permissions(f.imagePath(file)) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
}

// The image the build ships holds every file the program reads from the drive.
void TestInstallation::layOutOfTheRealImage()
{
    const QString image = QStringLiteral(KW_IMAGE_DIR);
    QVERIFY2(QFileInfo(image).isDir(), "the installation image has not been built (target installation_image)");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const DriveMap drive(tmp.path());
    const QString error = layOutInstallation(image, drive);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList lessons, pictures;
    for (Language language : {Language::English, Language::Hindi})
        for (int number = 1; number <= LessonCatalogue::lessonCount; ++number)
            lessons << LessonCatalogue::filePath(language, number);
    for (const char *name : {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp", "8.bmp", "9.bmp",
                             "11.bmp", "22.bmp", "33.bmp", "44.bmp", "55.bmp", "66.bmp", "77.bmp", "88.bmp", "99.bmp",
                             "a.bmp", "b.bmp", "d.bmp", "e.bmp", "aa.bmp", "bb.bmp", "dd.bmp", "ee.bmp",
                             "c.jpg", "cc.jpg"})
        pictures << paths::picture(QLatin1StringView(name));
    QCOMPARE(lessons.size(), 80);
    QCOMPARE(pictures.size(), 28);

    QStringList expected = lessons + pictures;
    for (const char *sound : {"click.wav", "intro.wav", "error.wav", "end.wav"})
        expected << paths::soundFolder + QLatin1StringView(sound);
    expected << paths::paperModeFlagFile << paths::passwordFile
             << paths::programFolder + QStringLiteral("\\firstname.rtf")
             << paths::programFolder + QStringLiteral("\\lastname.rtf")
             << paths::userGuide << paths::fontsFolder + QStringLiteral("\\TavikDevanagari.ttf")
             << paths::fontsFolder + QStringLiteral("\\OFL.txt");

    // Missing files by folder, so a whole missing folder reads as one line.
    QMap<QString, QStringList> missing;
    for (const QString &path : std::as_const(expected))
        if (!QFileInfo(drive.toLocal(path)).isFile())
            missing[path.section(u'\\', 0, -2)] << path.section(u'\\', -1);
    QString report;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        report += QStringLiteral("\n  %1: %2 missing (%3%4)")
                      .arg(it.key())
                      .arg(it.value().size())
                      .arg(it.value().mid(0, 3).join(QStringLiteral(", ")),
                           it.value().size() > 3 ? QStringLiteral(", ...") : QString());
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("after lay-out of ") + image + report));

    // The first start then finds sounds on and a settings folder to read.
    QVERIFY(kw::folderHasFile(drive.toLocal(paths::soundFolder)));
    QVERIFY(kw::folderHasFile(drive.toLocal(paths::settingsFolder)));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
