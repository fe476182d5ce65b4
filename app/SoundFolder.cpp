#include "app/SoundFolder.h"

#include "app/Installation.h"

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

// An empty folder of the target's name would block the rename; one with
// files in it is left alone.
bool renameFolder(const QString &from, const QString &to)
{
    QDir target(to);
    if (target.exists() && target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir().rmdir(to);
    return QDir().rename(from, to);
}

// Whether the sound paths lead to files: what the check mark must say.
bool soundsInPlace(const QString &onFolder)
{
    return !QDir(onFolder).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty();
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

    if (currentlyOn) {
        if (offHasFiles) {
            // A second copy under the other name: cleared away, and tried again.
            QDir second(off);
            for (const QString &name : second.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Hidden))
                second.remove(name);
            QDir().rmdir(off);
            return {soundsInPlace(on), QStringLiteral("Error occurred. Please try again !")};
        }
        if (!renameFolder(on, off))
            return {soundsInPlace(on),
                    QStringLiteral("The sounds could not be switched off: \"%1\" could not be renamed to \"%2\".").arg(on, off)};
        return {false, {}};
    }
    if (!renameFolder(off, on))
        return {soundsInPlace(on),
                QStringLiteral("The sounds could not be switched on: \"%1\" could not be renamed to \"%2\".").arg(off, on)};
    return {true, {}};
}

} // namespace kw::SoundFolder
