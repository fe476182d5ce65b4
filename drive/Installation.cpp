/*
 * Lays out the program's installation on the mapped drive from an image folder and keeps it
 * current. A first start copies the whole image into a scratch folder under the drive root and
 * moves it into place with "Tavik" last, so that folder's presence marks a complete layout. Later
 * starts compare the image's version file with the drive's copy, rewrite changed files that are
 * not the candidate's own, then restore any file that has gone missing. Errors that stop the
 * layout are returned as text; refresh and restore failures only go into the optional warning.
 */
#include "drive/Installation.h"

#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "text/Rtf.h"
#include "text/SafeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kw {

bool folderHasFile(const QString &localFolder)
{
    // QDir::Files without QDir::Hidden leaves out dot files; System is left out too.
    QDirIterator it(localFolder, QDir::Files | QDir::NoDotAndDotDot);
    // The walk has no Subdirectories flag, so only files directly in the folder count; a missing
    // folder gives false.
    return it.hasNext();
}

namespace {

QString writeFromImage(const QString &source, const QString &target);

// Recreates the image tree under the target, hidden entries included, and stops at the first
// failure with its message.
QString copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return QStringLiteral("Cannot create the folder \"%1\".").arg(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo src(it.next());
        // Keeps each entry's place relative to the source root, so "Tavik/Edit/a.txt" lands at
        // to/Tavik/Edit/a.txt.
        const QString target = to + u'/' + QDir(from).relativeFilePath(src.filePath());
        if (src.isDir()) {
            if (!QDir().mkpath(target))
                return QStringLiteral("Cannot create the folder \"%1\".").arg(target);
            continue;
        }
        if (QString error = writeFromImage(src.filePath(), target); !error.isEmpty())
            return error;
        // An image installed read-only must still give the candidate writable lessons.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

// Moves a laid-out entry into place. What is already there stays: a folder
// that exists gets only the entries it lacks, so a start running beside this
// one is never undone. Returns an error only when nothing could be placed.
QString moveInto(const QString &from, const QString &to)
{
    // A rename works only when nothing is there; when it fails but the target now exists, a start
    // beside this one placed it first.
    if (!QFileInfo::exists(to) && QDir().rename(from, to))
        return {};
    const QFileInfo target(to);
    if (!target.exists())
        return QStringLiteral("Cannot create the folder \"%1\".").arg(to);
    // An existing file, or a file against a folder, is left as it is; the unmoved source is
    // dropped with the scratch folder.
    if (!target.isDir() || !QFileInfo(from).isDir())
        return {};
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (QString error = moveInto(source.filePath(name), to + u'/' + name); !error.isEmpty())
            return error;
    return {};
}

const QString soundPrefix = QStringLiteral("Tavik/zuv/");

QByteArray readBytes(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

QVersionNumber versionIn(const QString &path)
{
    bool ok = false;
    // A missing or unreadable version file gives an empty version, which compares below any real
    // one and so causes a refresh.
    return QVersionNumber::fromString(QString::fromLatin1(readBytes(path, &ok)).trimmed());
}

// The drive's path of an image file. The sounds live in "zuv" while they are
// on and in "nzuv" while they are off; a refreshed or restored sound joins
// them where they are, so the switch keeps its state.
QString driveTarget(const QString &root, const QString &relativePath)
{
    if (relativePath.startsWith(soundPrefix)) {
        const QString on = root + QStringLiteral("/Tavik/zuv/");
        const QString off = root + QStringLiteral("/Tavik/nzuv/");
        // With sounds switched off, "zuv" holds no file and "nzuv" does, so "Tavik/zuv/a.wav" goes
        // to "Tavik/nzuv/a.wav"; when both are empty it goes to "zuv".
        const QString folder = !folderHasFile(on) && folderHasFile(off) ? off : on;
        return folder + relativePath.mid(soundPrefix.size());
    }
    return root + u'/' + relativePath;
}

QString writeFromImage(const QString &source, const QString &target)
{
    bool ok = false;
    const QByteArray bytes = readBytes(source, &ok);
    if (!ok)
        return QStringLiteral("Cannot read \"%1\".").arg(source);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("Cannot create the folder \"%1\".").arg(QFileInfo(target).absolutePath());
    // The parent folders are made first because a restored file may sit in a folder the candidate
    // deleted.
    return saveFileChecked(target, bytes);
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    // The size check skips reading when lengths differ; a missing target counts as different, so
    // it is written.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.readAll() == fb.readAll();
}

QString layOutFresh(const QString &imageFolder, const QString &root)
{
    // A scratch folder of this call's own: two first starts at once never
    // share or delete each other's half-copied files.
    QTemporaryDir scratch(root + QStringLiteral("/.tavik-install-XXXXXX"));
    if (!scratch.isValid())
        return QStringLiteral("Cannot create a folder in \"%1\".").arg(root);
    if (QString error = copyTree(imageFolder, scratch.path()); !error.isEmpty())
        return error;
    // "Tavik" marks the drive as installed, so it is moved last and whole.
    QStringList entries = QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("Tavik"));
    entries.append(QStringLiteral("Tavik"));
    for (const QString &name : std::as_const(entries))
        if (QString error = moveInto(scratch.path() + u'/' + name, root + u'/' + name); !error.isEmpty())
            return error;
    return {};
}

} // namespace

bool isUserOwned(const QString &relativePath)
{
    static const QStringList folders = {QStringLiteral("Tavik/tavik/"), QStringLiteral("Tavik/Edit/"),
                                        QStringLiteral("Tavik/Saved/")};
    static const QStringList files = {QStringLiteral("Program Files/Tavik Keywright/firstname.rtf"),
                                      QStringLiteral("Program Files/Tavik Keywright/lastname.rtf")};
    for (const QString &folder : folders)
        if (relativePath.startsWith(folder))
            return true;
    return files.contains(relativePath);
}

ImageManifest readImageManifest(const QString &imageFolder)
{
    ImageManifest manifest;
    const QDir image(imageFolder);
    manifest.version = QString::fromLatin1(
        [&] { bool ok = false; return readBytes(image.filePath(imageVersionFile), &ok); }()).trimmed();
    QDirIterator it(imageFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Every path the walk gives begins with the folder and one slash.
    const qsizetype prefix = it.path().size() + (it.path().endsWith(u'/') ? 0 : 1);
    while (it.hasNext()) {
        const QString relative = it.next().mid(prefix);
        // The version file is left out of the list, so it is written only after every listed file
        // has been refreshed.
        if (relative != imageVersionFile)
            manifest.files.append({relative, isUserOwned(relative)});
    }
    // Sorting gives every start the same order of writes, whatever order the file system lists
    // them in.
    std::sort(manifest.files.begin(), manifest.files.end(),
              [](const ImageFile &a, const ImageFile &b) { return a.path < b.path; });
    return manifest;
}

QString layOutInstallation(const QString &imageFolder, const DriveMap &drive, QString *warning)
{
    const QString root = drive.root();
    const QDir image(imageFolder);
    // Without "Tavik" in the image there is nothing to lay out, and this is the only check that
    // fails before the drive is touched.
    if (!image.exists(QStringLiteral("Tavik")))
        return QStringLiteral("The installation image \"%1\" is missing or incomplete.").arg(imageFolder);
    if (!QFileInfo(root + QStringLiteral("/Tavik")).isDir())
        if (QString error = layOutFresh(imageFolder, root); !error.isEmpty())
            return error;

    const ImageManifest manifest = readImageManifest(imageFolder);
    QStringList problems;
    const QString record = root + u'/' + imageVersionFile;
    const QVersionNumber imageVersion = QVersionNumber::fromString(manifest.version);
    // Only a newer image rewrites files; an equal or older one leaves the drive's copies, edited
    // or not, as they are.
    if (imageVersion > versionIn(record)) {
        QString failed;
        for (const ImageFile &file : manifest.files) {
            const QString target = driveTarget(root, file.path);
            // Candidate-owned files are never overwritten, and unchanged files are skipped to
            // spare writes.
            if (file.userOwned || sameBytes(image.filePath(file.path), target))
                continue;
            failed = writeFromImage(image.filePath(file.path), target);
            if (!failed.isEmpty())
                break;
        }
        // The version record is written only when every file succeeded, so a failed refresh is
        // tried again at the next start.
        if (failed.isEmpty())
            failed = writeFromImage(image.filePath(imageVersionFile), record);
        if (!failed.isEmpty())
            problems << failed;
    }
    // Restoring runs on every start and includes candidate-owned files, which come back from the
    // image only when absent.
    for (const ImageFile &file : manifest.files) {
        const QString target = driveTarget(root, file.path);
        if (QFileInfo::exists(target))
            continue;
        if (QString failed = writeFromImage(image.filePath(file.path), target); !failed.isEmpty())
            problems << failed;
    }
    if (warning)
        *warning = problems.join(u'\n');
    // Once the layout exists, problems never make the call fail; they reach the caller only
    // through the warning.
    return {};
}

DriveLock::DriveLock(const QString &driveRoot) : m_path(driveRoot + QStringLiteral("/.tavik-keywright.lock")) {}

DriveLock::~DriveLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// A lock on the open file rather than a file whose contents name its owner:
// nothing to judge stale, and no flush to the disk before the first window.
bool DriveLock::tryLock()
{
    // A second call on a held lock returns true without opening the file again.
    if (m_fd >= 0)
        return true;
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and so the lock; the lock
    // file itself is never removed.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // LOCK_NB makes a drive held by another process fail at once rather than wait; the lock lasts
    // until the destructor closes the descriptor.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

QString DriveLock::filePath() const
{
    return m_path;
}

QString systemfile::fileName(const QDate &created)
{
    // The creation date appears as day-month-two-digit year between fixed parts, giving the name
    // the same shape as saved record names.
    return QStringLiteral("35-15  ") + created.toString(QStringLiteral("dd-MM-yy"))
        + QStringLiteral("  (WEL)  Welcome To T.........rtf");
}

QString systemfile::text()
{
    const QStringList lines = {
        QString(30, u' ') + QStringLiteral("Welcome to Tavik Keywright"),
        QString(28, u' ') + QString(27, u'='),
        QString(),
        QStringLiteral("1. This is not your result, it's a system file."),
        QString(),
        QStringLiteral("2. Please don't delete this folder or file."),
        QString(),
        QStringLiteral("3. Choose other results from given list."),
        QString(),
        QStringLiteral("4. Thank you for choosing Tavik Keywright."),
        QString(),
        QString(47, u' ') + QStringLiteral("* * *"),
    };
    // Lines are joined with CRLF and no line break follows the last one.
    return lines.join(QStringLiteral("\r\n"));
}

bool markHidden(const QString &localPath)
{
    // cleanPath drops a trailing slash, so a folder path gives the folder's own name, listed in
    // its parent's ".hidden".
    const QFileInfo info(QDir::cleanPath(localPath));
    const QString listPath = info.dir().filePath(QStringLiteral(".hidden"));
    QFile list(listPath);
    QByteArray names;
    if (list.open(QIODevice::ReadOnly))
        names = list.readAll();
    list.close();
    const QByteArray name = info.fileName().toUtf8();
    // A name already listed is not added twice, and the call counts as success without writing.
    if (names.split('\n').contains(name))
        return true;
    // A list without a final newline gets one first, so the new name never joins the last line.
    if (!names.isEmpty() && !names.endsWith('\n'))
        names += '\n';
    names += name + '\n';
    return saveFileChecked(listPath, names).isEmpty();
}

SavedFolderResult ensureSavedFolder(const DriveMap &drive, const QDate &today)
{
    SavedFolderResult result;
    const QString folder = drive.toLocal(paths::savedFolder());
    const QString file = folder + systemfile::fileName(today);
    // Any visible file, the system file or a record, means the folder is already in use and
    // nothing is written.
    if (folderHasFile(folder))
        return result;
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("Cannot create the folder \"%1\".").arg(folder);
        return result;
    }
    const rtf::CharFormat format{QStringLiteral("Verdana"), 9.75, false, false};
    const QByteArray bytes = rtf::write(rtf::Document::fromPlainText(systemfile::text(), format));
    if (const QString error = saveFileChecked(file, bytes); !error.isEmpty()) {
        result.error = error;
        return result;
    }
    result.wroteSystemFile = true;
    // The folder is hidden only after its system file was saved; a failure to hide it is not
    // reported.
    markHidden(folder);
    return result;
}

} // namespace kw
