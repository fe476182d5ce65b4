#include "text/SafeFile.h"

#include <QDir>
#include <QSaveFile>

namespace kw {

QString saveFileChecked(const QString &localPath, const QByteArray &bytes)
{
    QSaveFile file(localPath);
    const auto failed = [&] {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(localPath), reason);
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failed();
    if (!file.commit())
        return QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(localPath), file.errorString());
    return {};
}

} // namespace kw
