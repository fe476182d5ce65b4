/*
 * File helpers for the screen tests: writeFile and readFile move raw bytes, writeSetting wraps a
 * plain value in a rich-text document before writing it, and lessonText pads a start with a fixed
 * phrase.
 */
#include "support/TestFiles.h"

#include "text/Rtf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw::test {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write stops the test just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSetting(const QString &path, const QString &value)
{
    writeFile(path, rtf::write(rtf::Document::fromPlainText(value)));
}

QByteArray lessonText(const QByteArray &start, int minimumSize)
{
    QByteArray text = start;
    // Padding is added a whole 27-byte phrase at a time, so the text can pass minimumSize by up to
    // 26 bytes: a 10-byte start with the default 7168 takes 266 phrases and ends at 7192 bytes. A
    // start already long enough comes back unchanged.
    while (text.size() < minimumSize)
        text += " and the cat sat on the mat";
    return text;
}

} // namespace kw::test
