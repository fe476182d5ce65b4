#pragma once
// The legacy Hindi font: the real one when the candidate has installed it,
// otherwise the program's own, which draws the same byte codes.
#include <QString>
#include <QStringList>

#include "hindi/HindiText.h"

namespace kw {

inline const QString &legacyFontName = legacy::fontName;

// Makes every use of the legacy font's name draw with a font that has its
// glyphs: the installed one, or the first of `ownFontFiles` that loads.
// Returns the family that will draw, or an empty text when none could be had.
QString provideLegacyFont(const QStringList &ownFontFiles);

} // namespace kw
