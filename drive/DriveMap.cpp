#include "drive/DriveMap.h"

#include <QDir>

namespace kw {

QString paths::savedFolder()
{
    return QStringLiteral("C:") + QStringLiteral("\\Tavik\\Saved\\");
}

QString paths::picture(const QString &fileName)
{
    return programFolder + QStringLiteral("\\pic\\") + fileName;
}

DriveMap::DriveMap(QString rootFolder)
    : m_root(QDir::cleanPath(QDir(rootFolder).absolutePath()))
{
    if (m_root.endsWith(u'/') && m_root.size() > 1)
        m_root.chop(1);
}

QString DriveMap::toLocal(const QString &windowsPath) const
{
    // A local path (a text of the candidate's own, anywhere) is used under
    // its own name: a backslash in it is a letter of the name.
    if (windowsPath.startsWith(u'/'))
        return windowsPath;
    QString rest = windowsPath;
    rest.replace(u'\\', u'/');
    if (rest.size() >= 2 && (rest[0] == u'C' || rest[0] == u'c') && rest[1] == u':') {
        rest.remove(0, 2);
        if (!rest.startsWith(u'/'))
            rest.prepend(u'/');
        return base() + rest;
    }
    return rest;
}

QString DriveMap::toWindows(const QString &localPath) const
{
    const QString prefix = base() + u'/';
    if (!localPath.startsWith(prefix) && localPath != m_root)
        return localPath;
    QString rest = localPath.mid(base().size());
    rest.replace(u'/', u'\\');
    return QStringLiteral("C:") + (rest.isEmpty() ? QStringLiteral("\\") : rest);
}

} // namespace kw
