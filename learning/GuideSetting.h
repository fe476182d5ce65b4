#pragma once
// Whether the keyboard guide is shown under the typing box: a settings file
// beside the others, holding "1" for on; anything else, or no file, is off.
#include "drive/DriveMap.h"

namespace kw::learning {

inline const QString keyboardGuideFile = QStringLiteral("C:\\Tavik\\tavik\\guide");

bool readKeyboardGuide(const DriveMap &drive);
// Empty on success, else a message naming the file.
QString writeKeyboardGuide(const DriveMap &drive, bool on);

} // namespace kw::learning
