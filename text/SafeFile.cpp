/*
 * Writes a file through QSaveFile, checking open, write, flush and commit in turn, and returns an
 * empty text on success or a message naming the file. A process-wide fault setting lets tests make
 * any of the first three steps fail with a disk-full message, which cancels the save as a real
 * failure would.
 */
#include "text/SafeFile.h"

#include <QDir>
#include <QSaveFile>

#include <atomic>

namespace kw {
namespace {
std::atomic<WriteFault> g_fault{WriteFault::None};
} // namespace

void setWriteFaultForTesting(WriteFault fault)
{
    g_fault = fault;
}

QString saveFileChecked(const QString &localPath, const QByteArray &bytes)
{
    // Read once, so a call sees one fault even if a test changes it meanwhile.
    const WriteFault fault = g_fault;
    QSaveFile file(localPath);
    const auto failed = [&](const QString &reason) {
        file.cancelWriting();
        return QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(localPath), reason);
    };
    const QString diskFull = QStringLiteral("No space left on device");
    if (fault == WriteFault::Open || !file.open(QIODevice::WriteOnly))
        return failed(fault == WriteFault::Open ? diskFull : file.errorString());
    if (fault == WriteFault::Write || file.write(bytes) != bytes.size())
        return failed(fault == WriteFault::Write ? diskFull : file.errorString());
    if (fault == WriteFault::Flush || !file.flush())
        return failed(fault == WriteFault::Flush ? diskFull : file.errorString());
    if (!file.commit())
        return QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(localPath), file.errorString());
    return {};
}

} // namespace kw
