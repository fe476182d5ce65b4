#pragma once
// The one way the program writes a file: to a temporary beside it, every write
// and the flush checked, then renamed over the old one. Qt 6.4's QSaveFile
// only buffers in write() and commits an empty file when the final flush fails
// (a full disk), reporting success; checking the flush ourselves closes that.
#include <QByteArray>
#include <QString>

namespace kw {

// Writes `bytes` to `localPath` whole or not at all. Returns an empty text on
// success, else a message that names the file; the old file is then untouched.
QString saveFileChecked(const QString &localPath, const QByteArray &bytes);

// For tests: the step at which every checked write from now on fails, as on a
// full disk (the bytes written before that step are thrown away).
enum class WriteFault { None, Open, Write, Flush };
void setWriteFaultForTesting(WriteFault fault);

} // namespace kw
