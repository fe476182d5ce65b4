#pragma once
// The installation on the program's drive: laying out the image on a fresh
// drive, repairing and refreshing it from the image on later starts, one
// program per drive, the presence test of folders, and the saved-results
// folder with its system file.
#include <QDate>
#include <QList>
#include <QString>

#include <memory>


namespace kw {

class DriveMap;

// True when the local folder exists and holds at least one ordinary file:
// not a sub-folder, not hidden (on this system, a name starting with '.').
bool folderHasFile(const QString &localFolder);

// The installation image's files, as the drive holds them. The same list
// serves the first lay-out, the repair of a drive that lost a file and the
// refresh after the program was upgraded.
struct ImageFile {
    QString path;   // relative to the image (and to the drive's root), '/'-separated
    bool userOwned; // settings, names, editable lessons: copied once, never replaced
};

struct ImageManifest {
    QString version; // empty for an image without a version record
    QList<ImageFile> files;
};

// Where the image records its version; the drive keeps a copy of it at the
// same place, written last, as the record of what it was laid out from.
inline const QString imageVersionFile = QStringLiteral("Tavik/.image-version");

// Lists the image's files (the version record left out).
ImageManifest readImageManifest(const QString &imageFolder);

// True for the files a candidate may change: a refresh never replaces them.
bool isUserOwned(const QString &relativePath);

// Brings the drive in line with the image:
// - a drive without "Tavik" gets the whole image, laid out in a scratch folder
//   of this call's own and moved into place; "Tavik" comes last and whole;
// - an image newer than the drive's record refreshes every file the candidate
//   cannot have changed (each file replaced whole; the record last, so a
//   refresh that fails is tried again at the next start);
// - any file of the image missing from the drive is put back.
// Saved results, settings, names, edited lessons and texts the candidate
// added are never replaced. The sounds go to the folder that holds them now
// ("zuv", or "nzuv" while they are switched off).
// Returns an empty string when the drive is usable, else a message naming
// what failed; a failed refresh or repair of an installed drive leaves it
// usable and is told in *warning.
QString layOutInstallation(const QString &imageFolder, const DriveMap &drive, QString *warning = nullptr);

// One program per drive: a lock on a file in the drive's root folder. The
// system holds it for the open file and lets it go when the process ends,
// however it ends, so a crash leaves no lock behind; the file itself stays.
// Programs the program starts (an editor, a browser) do not inherit it.
class DriveLock
{
public:
    explicit DriveLock(const QString &driveRoot);
    ~DriveLock();
    DriveLock(const DriveLock &) = delete;
    DriveLock &operator=(const DriveLock &) = delete;

    bool tryLock();
    QString filePath() const;

private:
    QString m_path;
    int m_fd = -1;
};

namespace systemfile {
// "35-15  dd-mm-yy  (WEL)  Welcome To T.........rtf"
QString fileName(const QDate &created);
// The twelve lines of the system file, joined by CR LF.
QString text();
} // namespace systemfile

struct SavedFolderResult {
    bool wroteSystemFile = false;
    QString error; // names the folder or file that could not be written
};

// Makes sure the saved-results folder exists and holds at least the system
// file. Nothing on disk changes when the folder already holds an ordinary file.
SavedFolderResult ensureSavedFolder(const DriveMap &drive, const QDate &today);

// Linux has no hidden attribute: the file managers' ".hidden" list of the
// parent folder carries it instead, so the folder keeps its name and path.
bool markHidden(const QString &localPath);

} // namespace kw
