/*
 * Keeps each setting as the plain text of its own RTF file. The path methods map fixed
 * Windows-style paths through the DriveMap. Reads fail softly to nothing or to empty. Writes
 * return saveFileChecked's message, which is empty on success.
 */
#include "access/SettingsStore.h"

#include "drive/Installation.h"
#include "text/Rtf.h"
#include "text/SafeFile.h"

#include <QFile>

namespace kw {

std::optional<QString> readValueFile(const QString &localPath)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    // A file that opens but does not parse as RTF gives ok false, which yields nothing, exactly as
    // a missing file does.
    QString value = rtf::plainText(file.readAll(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool valueRoundTrips(const QString &value)
{
    bool ok = false;
    // The value is built into a document, written as RTF and parsed back. It passes only when
    // parsing succeeds and gives back identical text.
    const QString back = rtf::plainText(rtf::write(rtf::Document::fromPlainText(value)), &ok);
    return ok && back == value;
}

QChar firstControlCharacter(const QString &value)
{
    // The loop runs over UTF-16 units. A tab or newline is Other_Control; U+2028 and U+2029 are
    // the line and paragraph separators.
    for (const QChar ch : value) {
        const QChar::Category category = ch.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return ch;
    }
    return {};
}

QString writeValueFile(const QString &localPath, const QString &value)
{
    return saveFileChecked(localPath, rtf::write(rtf::Document::fromPlainText(value)));
}

QString SettingsStore::paperModeFlagPath() const
{
    return m_drive.toLocal(paths::paperModeFlagFile);
}

QString SettingsStore::passwordPath() const
{
    return m_drive.toLocal(paths::passwordFile);
}

QString SettingsStore::firstNamePath() const
{
    return m_drive.toLocal(paths::programFolder + QStringLiteral("\\firstname.rtf"));
}

QString SettingsStore::lastNamePath() const
{
    return m_drive.toLocal(paths::programFolder + QStringLiteral("\\lastname.rtf"));
}

QString SettingsStore::readPaperModeFlag() const
{
    // If the settings folder holds no file at all, this returns empty before the flag file is
    // opened.
    if (!folderHasFile(m_drive.toLocal(paths::settingsFolder)))
        return {};
    return readValueFile(paperModeFlagPath()).value_or(QString());
}

std::optional<QString> SettingsStore::readPassword() const
{
    return readValueFile(passwordPath());
}

CandidateName SettingsStore::readCandidateName() const
{
    return {readValueFile(firstNamePath()).value_or(QString()), readValueFile(lastNamePath()).value_or(QString())};
}

QString SettingsStore::writePaperModeFlag(const QString &flag) const
{
    return writeValueFile(paperModeFlagPath(), flag);
}

QString SettingsStore::writePassword(const QString &password) const
{
    return writeValueFile(passwordPath(), password);
}

QString SettingsStore::writeCandidateName(const CandidateName &name) const
{
    // The first name is written first. If it fails, the last name is not tried. If the last name
    // fails, the first-name file already holds the new name.
    if (QString error = writeValueFile(firstNamePath(), name.first); !error.isEmpty())
        return error;
    return writeValueFile(lastNamePath(), name.last);
}

} // namespace kw
