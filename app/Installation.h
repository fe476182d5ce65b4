#pragma once
// The installation on the program's drive: laying out the image on a fresh
// drive, the presence test of folders, and the saved-results folder with its
// system file.
#include <QDate>
#include <QString>

namespace kw {

class DriveMap;

// True when the local folder exists and holds at least one ordinary file:
// not a sub-folder, not hidden (on this system, a name starting with '.').
bool folderHasFile(const QString &localFolder);

// The image is laid out only when the drive holds no "Tavik" folder. The copy
// goes to a scratch folder that is renamed into place last, so a failed copy
// leaves no half installation behind for the next start to trust.
// Returns an empty string on success, else a message naming what failed.
QString layOutInstallation(const QString &imageFolder, const DriveMap &drive);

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
