/*
 * Makes the legacy Hindi font's name draw: an installed font of that name is used as it is.
 * Otherwise the given files are tried in order, and the first that loads with a family stands in
 * under both legacy names. Returns an empty text when none loads.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace kw {

QString provideLegacyFont(const QStringList &ownFontFiles)
{
    if (QFontDatabase::families().contains(legacyFontName, Qt::CaseInsensitive))
        return legacyFontName;
    for (const QString &file : ownFontFiles) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        // Records and screens keep naming the legacy font; ours stands in.
        for (const QString &name : {legacyFontName, QStringLiteral("DevLys 010")})
            QFont::insertSubstitution(name, families.constFirst());
        return families.constFirst();
    }
    return {};
}

} // namespace kw
