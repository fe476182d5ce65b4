/*
 * Lays out an installation image on a drive, tests folders for ordinary files, and sets up the
 * saved-results folder with its system file. layOutInstallation copies every top-level entry
 * except "Tavik". It then copies "Tavik" into a scratch folder through copyTree and renames that
 * folder into place. ensureSavedFolder relies on folderHasFile to decide whether to act. It writes
 * the system file as RTF built from systemfile::text, then records the folder in its parent's
 * ".hidden" list through markHidden. Failures come back as message strings, and an empty string
 * means success.
 */
#include "app/Installation.h"

#include "app/Cp1252.h"
#include "app/DriveMap.h"
#include "app/Rtf.h"
#include "app/SafeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kw {

bool folderHasFile(const QString &localFolder)
{
    // QDir::Files without QDir::Hidden leaves out dot files; System is left out too.
    QDirIterator it(localFolder, QDir::Files | QDir::NoDotAndDotDot);
    // Neither Dirs nor Subdirectories is given, so only files directly inside count. A folder that
    // does not exist yields nothing, so the result is false.
    return it.hasNext();
}

namespace {

// Copies every file and folder below from, hidden ones included, to the same relative path under
// to. It stops at the first failure and returns its message; what was already copied stays.
QString copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return QStringLiteral("Cannot create the folder \"%1\".").arg(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo src(it.next());
        const QString target = to + u'/' + QDir(from).relativeFilePath(src.filePath());
        if (src.isDir()) {
            if (!QDir().mkpath(target))
                return QStringLiteral("Cannot create the folder \"%1\".").arg(target);
            continue;
        }
        // QFile::copy does not overwrite an existing file, so the old target is removed first.
        QFile::remove(target);
        if (!QFile::copy(src.filePath(), target))
            return QStringLiteral("Cannot copy \"%1\" to \"%2\".").arg(src.filePath(), target);
        // An image installed read-only must still give the candidate writable lessons.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

} // namespace

QString layOutInstallation(const QString &imageFolder, const DriveMap &drive)
{
    const QString root = drive.root();
    // A drive that already has the folder is left untouched, and this counts as success.
    if (QFileInfo(root + QStringLiteral("/Tavik")).isDir())
        return {};
    const QDir image(imageFolder);
    if (!image.exists(QStringLiteral("Tavik")))
        return QStringLiteral("The installation image \"%1\" is missing or incomplete.").arg(imageFolder);

    // Everything but "Tavik" first; "Tavik" last and by rename, since its
    // presence is what marks the drive as installed.
    for (const QFileInfo &entry : image.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QStringLiteral("Tavik"))
            continue;
        const QString target = root + u'/' + entry.fileName();
        const QString error = entry.isDir() ? copyTree(entry.filePath(), target)
                                            : (QFile::copy(entry.filePath(), target)
                                                   ? QString()
                                                   : QStringLiteral("Cannot copy \"%1\".").arg(target));
        if (!error.isEmpty())
            return error;
    }
    // The leading dot hides the scratch folder. Anything left from an interrupted run is removed
    // before copying.
    const QString scratch = root + QStringLiteral("/.Tavik.partial");
    QDir(scratch).removeRecursively();
    if (QString error = copyTree(image.filePath(QStringLiteral("Tavik")), scratch); !error.isEmpty()) {
        QDir(scratch).removeRecursively();
        return error;
    }
    // Only this rename makes "Tavik" appear, so a failure at any earlier step leaves the drive
    // looking uninstalled.
    if (!QDir().rename(scratch, root + QStringLiteral("/Tavik"))) {
        QDir(scratch).removeRecursively();
        return QStringLiteral("Cannot create the folder \"%1\".").arg(root + QStringLiteral("/Tavik"));
    }
    return {};
}

QString systemfile::fileName(const QDate &created)
{
    // The date is written as two-digit day, month and year, separated by hyphens.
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
    // The lines are joined, not terminated, so the text has no trailing CR LF.
    return lines.join(QStringLiteral("\r\n"));
}

bool markHidden(const QString &localPath)
{
    // cleanPath drops a trailing slash, so fileName() gives the folder's own name rather than an
    // empty string.
    const QFileInfo info(QDir::cleanPath(localPath));
    const QString listPath = info.dir().filePath(QStringLiteral(".hidden"));
    QFile list(listPath);
    QByteArray names;
    // A list that is missing or unreadable counts as empty.
    if (list.open(QIODevice::ReadOnly))
        names = list.readAll();
    list.close();
    const QByteArray name = info.fileName().toUtf8();
    // A name already listed is not added twice, and this counts as success.
    if (names.split('\n').contains(name))
        return true;
    // Without a final newline the new name would join the last line. For example, "x" becomes
    // "x\n" and then "x\ny\n".
    if (!names.isEmpty() && !names.endsWith('\n'))
        names += '\n';
    names += name + '\n';
    return saveFileChecked(listPath, names).isEmpty();
}

SavedFolderResult ensureSavedFolder(const DriveMap &drive, const QDate &today)
{
    SavedFolderResult result;
    const QString folder = drive.toLocal(paths::savedFolder());
    // The file name is appended directly, so the local folder path is expected to end with a
    // separator.
    const QString file = folder + systemfile::fileName(today);
    // The system file is itself an ordinary file, so once it has been written, later calls return
    // here without changes.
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
    // Hiding is recorded only after the file is saved, and its outcome does not change the result.
    markHidden(folder);
    return result;
}

} // namespace kw
