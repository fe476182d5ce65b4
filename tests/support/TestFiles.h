#pragma once
// Files the screen tests put on a scratch drive, and read back.
#include <QByteArray>
#include <QString>

namespace kw::test {

// Writes the bytes, making the folder first; a test that cannot is stopped.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path); // empty when it cannot be read
// A settings document holding exactly `value`.
void writeSetting(const QString &path, const QString &value);
// A lesson that begins with `start` and is long enough to be started.
QByteArray lessonText(const QByteArray &start, int minimumSize = 7168);

} // namespace kw::test
