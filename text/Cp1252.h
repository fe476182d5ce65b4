#pragma once
// Code page 1252, lossless both ways: every byte has exactly one character.
// The five bytes that Windows leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control characters of the same value, so Hindi lesson bytes
// survive a decode and encode unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kw::cp1252 {

QChar toChar(unsigned char byte);
// The byte of a character; characters outside the code page give '?' and clear ok,
// characters inside it set ok.
unsigned char toByte(QChar ch, bool *ok = nullptr);

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);
// True when every character of text has a byte in the code page.
bool canEncode(QStringView text);

} // namespace kw::cp1252
