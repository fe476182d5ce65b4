// The installation on the program's drive: the folder presence test, the
// saved-results folder with its system file, and laying out the image.
#include "drive/DriveMap.h"
#include "drive/Installation.h"
#include "text/Rtf.h"
#include "setup/LessonCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include <thread>
#include <vector>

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
    void repairPutsBackAMissingFile_data();
    void repairPutsBackAMissingFile();
    void upgradeRefreshesTheImageFiles_data();
    void upgradeRefreshesTheImageFiles();
    void olderImageChangesNothing();
    void failedRefreshIsTriedAgain();
    void firstStartsAtOnce();
    void driveLock();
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
    bool setVersion(const QString &version)
    {
        return writeFile(imagePath(imageVersionFile), version.toLatin1() + '\n');
    }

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

// An installed drive is the candidate's: a start with the same image keeps
// every change the candidate made, the sounds switched off among them, and
// does not re-copy files of an image whose version did not change. Only what
// is missing comes back.
void TestInstallation::layOutLeavesAnInstalledDriveAlone()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    QVERIFY(f.setVersion(QStringLiteral("1.0")));
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());

    QVERIFY(writeFile(f.rootPath(QStringLiteral("Tavik/Edit/ENG (36).txt")), "My own text."));
    QVERIFY(QFile::remove(f.rootPath(QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf"))));
    QVERIFY(QDir(f.rootPath(QStringLiteral("Tavik/zuv"))).rename(f.rootPath(QStringLiteral("Tavik/zuv")),
                                                                   f.rootPath(QStringLiteral("Tavik/nzuv"))));
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Windows/Tavik Keywright/Texts/HND (01).txt")), "Changed, same version."));
    auto expected = snapshot(f.root);
    expected.insert(QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf"), "%PDF-1.4\n");

    QString warning;
    const QString error = layOutInstallation(f.image, drive, &warning);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(snapshot(f.root), expected);
}

void TestInstallation::repairPutsBackAMissingFile_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("soundsOff");
    QTest::addColumn<QString>("restoredAt");

    const QString guide = QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf");
    const QString lesson = QStringLiteral("Windows/Tavik Keywright/Texts/HND (01).txt");
    const QString picture = QStringLiteral("Program Files/Tavik Keywright/pic/8.bmp");
    const QString name = QStringLiteral("Program Files/Tavik Keywright/firstname.rtf");
    const QString edit = QStringLiteral("Tavik/Edit/ENG (36).txt");
    QTest::newRow("guide") << guide << false << guide;
    QTest::newRow("built-in lesson") << lesson << false << lesson;
    QTest::newRow("button face") << picture << false << picture;
    QTest::newRow("name file") << name << false << name;
    QTest::newRow("editable lesson") << edit << false << edit;
    QTest::newRow("sound, sounds on") << QStringLiteral("Tavik/zuv/click.wav") << false
                                      << QStringLiteral("Tavik/zuv/click.wav");
    // Switched off, the sounds live in "nzuv": the lost one joins them there
    // and no "zuv" appears to switch them back on.
    QTest::newRow("sound, sounds off") << QStringLiteral("Tavik/nzuv/click.wav") << true
                                       << QStringLiteral("Tavik/nzuv/click.wav");
}

void TestInstallation::repairPutsBackAMissingFile()
{
    QFETCH(QString, removed);
    QFETCH(bool, soundsOff);
    QFETCH(QString, restoredAt);

    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Tavik/zuv/end.wav")), "RIFF end"));
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    if (soundsOff)
        QVERIFY(QDir().rename(f.rootPath(QStringLiteral("Tavik/zuv")), f.rootPath(QStringLiteral("Tavik/nzuv"))));
    // What the candidate made of the drive stays as it is.
    QVERIFY(writeFile(f.rootPath(QStringLiteral("Tavik/tavik/cc")), "{\\rtf1 1}"));
    QVERIFY(writeFile(f.rootPath(QStringLiteral("Tavik/Saved/") + recordName), "{\\rtf1 record}"));
    const auto expected = snapshot(f.root);
    QVERIFY(QFile::remove(f.rootPath(removed)));

    QString warning;
    QVERIFY(layOutInstallation(f.image, drive, &warning).isEmpty());
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QVERIFY2(QFileInfo(f.rootPath(restoredAt)).isFile(), qPrintable(restoredAt));
    QCOMPARE(snapshot(f.root), expected);
}

void TestInstallation::upgradeRefreshesTheImageFiles_data()
{
    QTest::addColumn<QString>("oldVersion"); // empty: a drive made before versions were recorded
    QTest::addColumn<bool>("soundsOff");
    QTest::newRow("1.0 to 1.1") << QStringLiteral("1.0") << false;
    QTest::newRow("no record to 1.1") << QString() << false;
    QTest::newRow("1.0 to 1.1, sounds off") << QStringLiteral("1.0") << true;
}

// A drive laid out from version 1.0 meets version 1.1 of the image: every
// file the candidate cannot change follows the new image; saved results,
// settings, names, editable lessons and the candidate's own texts stay.
void TestInstallation::upgradeRefreshesTheImageFiles()
{
    QFETCH(QString, oldVersion);
    QFETCH(bool, soundsOff);

    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    if (!oldVersion.isEmpty())
        QVERIFY(f.setVersion(oldVersion));
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    const QString sounds = soundsOff ? QStringLiteral("Tavik/nzuv/") : QStringLiteral("Tavik/zuv/");
    if (soundsOff)
        QVERIFY(QDir().rename(f.rootPath(QStringLiteral("Tavik/zuv")), f.rootPath(QStringLiteral("Tavik/nzuv"))));

    // The candidate's own: an edited lesson, a record, settings, a name and a text.
    const QMap<QString, QByteArray> own = {
        {QStringLiteral("Tavik/Edit/ENG (36).txt"), "My own lesson."},
        {QStringLiteral("Tavik/Saved/") + recordName, "{\\rtf1 my result}"},
        {QStringLiteral("Tavik/tavik/cc"), "{\\rtf1 1}"},
        {QStringLiteral("Program Files/Tavik Keywright/firstname.rtf"), "{\\rtf1 Asha}"},
        {QStringLiteral("Windows/Tavik Keywright/Texts/My text.txt"), "Typed by hand."},
    };
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        QVERIFY(writeFile(f.rootPath(it.key()), it.value()));

    // Version 1.1 changes a lesson, a sound, a face, the guide and the font,
    // adds a lesson, and has new first contents for the candidate's files.
    const QMap<QString, QByteArray> changed = {
        {QStringLiteral("Windows/Tavik Keywright/Texts/HND (01).txt"), "A corrected lesson."},
        {QStringLiteral("Windows/Tavik Keywright/Texts/HND (02).txt"), "A new lesson."},
        {QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf"), "%PDF-1.4 new guide\n"},
        {QStringLiteral("Program Files/Tavik Keywright/pic/8.bmp"), "BM new face"},
        {QStringLiteral("Tavik/Files/TavikDevanagari.ttf"), "new font"},
    };
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        QVERIFY(writeFile(f.imagePath(it.key()), it.value()));
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Tavik/zuv/click.wav")), "RIFF new click"));
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        if (QFileInfo::exists(f.imagePath(it.key())))
            QVERIFY(writeFile(f.imagePath(it.key()), "new first contents"));
    QVERIFY(f.setVersion(QStringLiteral("1.1")));

    QString warning;
    QVERIFY(layOutInstallation(f.image, drive, &warning).isEmpty());
    QVERIFY2(warning.isEmpty(), qPrintable(warning));

    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        QCOMPARE(readFile(f.rootPath(it.key())), it.value());
    QCOMPARE(readFile(f.rootPath(sounds + QStringLiteral("click.wav"))), QByteArray("RIFF new click"));
    QCOMPARE(QFileInfo::exists(f.rootPath(QStringLiteral("Tavik/zuv"))), !soundsOff);
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        QCOMPARE(readFile(f.rootPath(it.key())), it.value());
    QCOMPARE(readFile(f.rootPath(QStringLiteral("Tavik/.image-version"))), QByteArray("1.1\n"));

    // The next start with the same image writes nothing.
    const auto after = snapshot(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    QCOMPARE(snapshot(f.root), after);
}

// An older image (the package was downgraded) never overwrites newer files.
void TestInstallation::olderImageChangesNothing()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    QVERIFY(f.setVersion(QStringLiteral("2.0")));
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    const auto before = snapshot(f.root);
    QVERIFY(writeFile(f.imagePath(QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf")), "%PDF-1.4 old\n"));
    QVERIFY(f.setVersion(QStringLiteral("1.9.9")));
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    QCOMPARE(snapshot(f.root), before);
}

// A refresh that cannot write one file keeps every file whole (old or new,
// never cut short), keeps the old record so the next start tries again, and
// says which file failed; the drive stays usable.
void TestInstallation::failedRefreshIsTriedAgain()
{
    ImageFixture f;
    QVERIFY(f.tmp.isValid());
    QVERIFY(f.buildSmallImage());
    QVERIFY(f.setVersion(QStringLiteral("1.0")));
    const DriveMap drive(f.root);
    QVERIFY(layOutInstallation(f.image, drive).isEmpty());
    const auto old = snapshot(f.root);

    const QString guide = QStringLiteral("Windows/Tavik Keywright/ZUVFeature.pdf");
    const QString lesson = QStringLiteral("Windows/Tavik Keywright/Texts/HND (01).txt");
    QVERIFY(writeFile(f.imagePath(guide), "%PDF-1.4 new guide\n"));
    QVERIFY(writeFile(f.imagePath(lesson), "A corrected lesson."));
    QVERIFY(f.setVersion(QStringLiteral("1.1")));
    // A folder where the guide should be: it cannot be replaced, also not by root.
    QVERIFY(QFile::remove(f.rootPath(guide)));
    QVERIFY(QDir().mkpath(f.rootPath(guide)));

    QString warning;
    QVERIFY(layOutInstallation(f.image, drive, &warning).isEmpty());
    QVERIFY2(warning.contains(QStringLiteral("ZUVFeature.pdf")), qPrintable(warning));
    const auto after = snapshot(f.root);
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        if (it.key() == guide)
            continue;
        const QByteArray now = after.value(it.key());
        QVERIFY2(now == it.value() || now == readFile(f.imagePath(it.key())), qPrintable(it.key()));
    }
    QCOMPARE(after.value(imageVersionFile), QByteArray("1.0\n"));

    QVERIFY(QDir(f.rootPath(guide)).removeRecursively());
    QVERIFY(layOutInstallation(f.image, drive, &warning).isEmpty());
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(readFile(f.rootPath(guide)), QByteArray("%PDF-1.4 new guide\n"));
    QCOMPARE(readFile(f.rootPath(lesson)), QByteArray("A corrected lesson."));
    QCOMPARE(readFile(f.rootPath(imageVersionFile)), QByteArray("1.1\n"));
}

// Several first starts on one empty drive at once: each lays out in its own
// scratch folder, none fails, and the drive ends whole with no scratch left.
void TestInstallation::firstStartsAtOnce()
{
    for (int round = 0; round < 5; ++round) {
        ImageFixture f;
        QVERIFY(f.tmp.isValid());
        QVERIFY(f.buildSmallImage());
        const DriveMap drive(f.root);
        QString errors[4];
        std::vector<std::thread> starts;
        for (QString &error : errors)
            starts.emplace_back([&f, &drive, &error] { error = layOutInstallation(f.image, drive); });
        for (std::thread &start : starts)
            start.join();
        for (const QString &error : errors)
            QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(snapshot(f.root), snapshot(f.image));
    }
}

// One program per drive: a second lock on the same drive fails while the
// first is held, by this process or another; a process that dies lets it
// go, and a program it started does not keep it.
void TestInstallation::driveLock()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    {
        DriveLock first(tmp.path());
        QVERIFY(first.tryLock());
        DriveLock second(tmp.path());
        QVERIFY(!second.tryLock());
        // Another drive is another program's.
        QTemporaryDir other;
        QVERIFY(DriveLock(other.path()).tryLock());
    }
    {
        DriveLock again(tmp.path());
        QVERIFY(again.tryLock());
    }

    // Another process holds the drive, then is killed, as a crash ends it.
    // The shell opens the file, flock(1) takes the same kind of lock on it
    // and ends, and the shell becomes sleep with the file still open: one
    // process holds it, with no second copy of the file left to race with.
    const QString lockFile = DriveLock(tmp.path()).filePath();
    QProcess holder;
    holder.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\" && flock 9 && exec sleep 60"),
                                        lockFile});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY(!DriveLock(tmp.path()).tryLock());
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(DriveLock(tmp.path()).tryLock());

    // A program started while the lock is held outlives the lock's holder
    // without keeping the drive.
    QProcess started;
    {
        DriveLock held(tmp.path());
        QVERIFY(held.tryLock());
        started.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(started.waitForStarted());
    }
    QVERIFY(DriveLock(tmp.path()).tryLock());
    started.kill();
    started.waitForFinished();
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

    // The drive records the version of the image it was laid out from, so a
    // newer package can refresh it.
    const QString version = readImageManifest(image).version;
    QVERIFY(!QVersionNumber::fromString(version).isNull());
    QCOMPARE(readFile(tmp.filePath(imageVersionFile)).trimmed(), version.toLatin1());

    // The first start then finds sounds on and a settings folder to read.
    QVERIFY(kw::folderHasFile(drive.toLocal(paths::soundFolder)));
    QVERIFY(kw::folderHasFile(drive.toLocal(paths::settingsFolder)));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
