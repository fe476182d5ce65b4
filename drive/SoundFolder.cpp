#include "drive/SoundFolder.h"

#include "drive/Installation.h"

#include <QDir>

namespace kw::SoundFolder {

namespace {

QString folder(const DriveMap &drive, const QString &windowsPath)
{
    QString local = drive.toLocal(windowsPath);
    if (local.endsWith(u'/'))
        local.chop(1);
    return local;
}

constexpr QDir::Filters anyEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QStringList soundFiles(const QString &path)
{
    return QDir(path).entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden);
}

// The first entry that keeps a folder from being removed, or empty.
QString blockingEntry(const QString &path)
{
    const QStringList left = QDir(path).entryList(anyEntry);
    return left.isEmpty() ? QString() : QDir(path).filePath(left.first());
}

// Gives the folder `from` the name `to`. A target that exists without sound
// files (an empty leftover, or one holding a stray file) takes the files over
// one by one, so a stray file never blocks the switch for good. Returns
// empty on success, else what blocked it.
QString renameFolder(const QString &from, const QString &to)
{
    QDir target(to);
    if (target.exists() && target.isEmpty(anyEntry))
        QDir().rmdir(to);
    if (!target.exists())
        return QDir().rename(from, to) ? QString() : QStringLiteral("\"%1\" could not be renamed to \"%2\".").arg(from, to);
    QDir source(from);
    for (const QString &name : source.entryList(anyEntry)) {
        if (!QDir().rename(source.filePath(name), target.filePath(name)))
            return QStringLiteral("\"%1\" could not be moved into \"%2\".").arg(source.filePath(name), to);
    }
    if (!QDir().rmdir(from))
        return QStringLiteral("\"%1\" could not be removed.").arg(from);
    return {};
}

// Whether the first folder holds every sound the second one holds: only then
// is the second a spare copy that may be cleared away.
bool holdsEverySound(const QString &first, const QString &second)
{
    const QStringList have = soundFiles(first);
    if (have.isEmpty())
        return false;
    for (const QString &name : soundFiles(second)) {
        if (!have.contains(name))
            return false;
    }
    return true;
}

} // namespace

bool soundsOn(const DriveMap &drive)
{
    return folderHasFile(drive.toLocal(paths::soundFolder));
}

SwitchResult switchMusic(const DriveMap &drive, bool currentlyOn)
{
    const QString on = folder(drive, paths::soundFolder);
    const QString off = folder(drive, paths::soundFolderOff);
    const bool onHasFiles = folderHasFile(on + u'/');
    const bool offHasFiles = folderHasFile(off + u'/');
    if (!onHasFiles && !offHasFiles)
        return {currentlyOn, QStringLiteral("Please Run as Administrator/Re-install Tavik Keywright.")};

    const bool onHasSounds = !soundFiles(on).isEmpty();
    const bool offHasSounds = !soundFiles(off).isEmpty();
    if (onHasSounds && offHasSounds && holdsEverySound(on, off)) {
        // A spare copy under the second name: cleared away, and tried again.
        QDir second(off);
        for (const QString &name : soundFiles(off))
            second.remove(name);
        if (!QDir().rmdir(off)) {
            if (const QString blocker = blockingEntry(off); !blocker.isEmpty())
                return {true, QStringLiteral("The folder \"%1\" could not be removed: it holds \"%2\".").arg(off, blocker)};
        }
        if (!currentlyOn)
            return {true, {}}; // switching on: the sounds are where they belong
        return {true, QStringLiteral("Error occurred. Please try again !")};
    }
    // The mark may be out of date (another copy of the program switched the
    // sounds): what the candidate asked for is already so.
    if (currentlyOn && !onHasSounds && offHasSounds)
        return {false, {}};
    if (!currentlyOn && onHasSounds && !offHasSounds)
        return {true, {}};

    if (currentlyOn) {
        if (const QString why = renameFolder(on, off); !why.isEmpty())
            return {!soundFiles(on).isEmpty(), QStringLiteral("The sounds could not be switched off: ") + why};
        return {false, {}};
    }
    if (const QString why = renameFolder(off, on); !why.isEmpty())
        return {!soundFiles(on).isEmpty(), QStringLiteral("The sounds could not be switched on: ") + why};
    return {true, {}};
}

} // namespace kw::SoundFolder
