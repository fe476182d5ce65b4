#pragma once
// The program speaks of fixed Windows paths ("C:\Tavik\Saved\"). They are kept
// as written and mapped onto the file system here, at one boundary: a root
// folder stands for drive C:, so "C:\X\Y" is root/X/Y.
#include <QString>

namespace kw {

namespace paths {
// Every fixed folder and file of the installation, as the program names them.
inline const QString soundFolder = QStringLiteral("C:\\Tavik\\zuv\\");
inline const QString soundFolderOff = QStringLiteral("C:\\Tavik\\nzuv\\");
inline const QString settingsFolder = QStringLiteral("C:\\Tavik\\tavik\\");
inline const QString paperModeFlagFile = QStringLiteral("C:\\Tavik\\tavik\\cc");
inline const QString passwordFile = QStringLiteral("C:\\Tavik\\tavik\\pp");
inline const QString editFolder = QStringLiteral("C:\\Tavik\\Edit\\");
inline const QString fontsFolder = QStringLiteral("C:\\Tavik\\Files");
inline const QString textsFolder = QStringLiteral("C:\\Windows\\Tavik Keywright\\Texts\\");
inline const QString userGuide = QStringLiteral("C:\\Windows\\Tavik Keywright\\ZUVFeature.pdf");
// The program's own folder: button pictures and the candidate's name files.
inline const QString programFolder = QStringLiteral("C:\\Program Files\\Tavik Keywright");
// "C:" followed by "\Tavik\Saved\", with its trailing backslash.
QString savedFolder();
QString picture(const QString &fileName); // program folder + "\pic\" + name
} // namespace paths

class DriveMap
{
public:
    explicit DriveMap(QString rootFolder);

    const QString &root() const { return m_root; }
    // The local path of a Windows path on drive C: (either case). A trailing
    // backslash gives a trailing '/'. Paths on another drive or relative paths
    // are returned with their backslashes turned, unmapped; a local path
    // (starting with '/') is returned as it is.
    QString toLocal(const QString &windowsPath) const;
    // The Windows path of a local path below the root; other paths as they are.
    QString toWindows(const QString &localPath) const;

private:
    // The root as a prefix of paths below it: empty for the file system's root.
    QString base() const { return m_root == QStringLiteral("/") ? QString() : m_root; }
    QString m_root; // absolute, without trailing '/'
};

} // namespace kw
