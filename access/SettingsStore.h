#pragma once
// What survives a restart besides the records: the paper-mode flag, its
// password and the last candidate's name, each the plain text of its own
// RTF document. Every call opens, reads or writes one file whole.
#include "drive/DriveMap.h"

#include <optional>

namespace kw {

struct CandidateName {
    QString first;
    QString last;
};

class SettingsStore
{
public:
    explicit SettingsStore(const DriveMap &drive) : m_drive(drive) {}

    // Empty when the settings folder holds no file; a missing, unreadable or
    // non-RTF "cc" reads as empty too, which means paper mode off.
    QString readPaperModeFlag() const;
    // Nothing when "pp" is missing, unreadable or not an RTF document: no
    // entry may then switch paper mode, an empty one included.
    std::optional<QString> readPassword() const;
    // Missing or unreadable name files read as empty names.
    CandidateName readCandidateName() const;

    // Each returns an empty text on success, else a message naming the file;
    // a failed write leaves the old file as it was.
    QString writePaperModeFlag(const QString &flag) const;
    QString writePassword(const QString &password) const;
    QString writeCandidateName(const CandidateName &name) const;

    QString paperModeFlagPath() const;
    QString passwordPath() const;
    QString firstNamePath() const;
    QString lastNamePath() const;

private:
    DriveMap m_drive;
};

// The value of a settings document, or nothing when the file cannot be read
// or is not an RTF document.
std::optional<QString> readValueFile(const QString &localPath);
// Whether `value` comes back letter for letter from its settings document.
bool valueRoundTrips(const QString &value);
// The first control character (a line break, a tab...) of a name or a
// password, or a null character when there is none.
QChar firstControlCharacter(const QString &value);

// Replaces the file with a document holding exactly `value`; empty on success.
QString writeValueFile(const QString &localPath, const QString &value);

} // namespace kw
