/*
 * Reads and writes the keyboard guide setting as a one-value file at the path the drive map
 * localises, "1" meaning on.
 */
#include "learning/GuideSetting.h"

#include "access/SettingsStore.h"

namespace kw::learning {

bool readKeyboardGuide(const DriveMap &drive)
{
    return readValueFile(drive.toLocal(keyboardGuideFile)) == QStringLiteral("1");
}

QString writeKeyboardGuide(const DriveMap &drive, bool on)
{
    return writeValueFile(drive.toLocal(keyboardGuideFile), on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace kw::learning
