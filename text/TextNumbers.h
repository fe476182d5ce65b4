#pragma once
// Numbers kept as text: read back by the leading-number rule, shown zero-filled.
#include <QString>
#include <QStringView>
#include <QTime>

namespace kw {

// Skips leading blanks and takes the longest leading decimal number;
// "15 min." is 15, "07" is 7, "" and "min." are 0. Saturates instead of overflowing.
long long leadingNumber(QStringView text);

// At least `width` digits, zero-filled: zeroFilled(7, 2) is "07", zeroFilled(45, 3) "045".
QString zeroFilled(long long value, int width);

// The time of day as the desktop's clock shows it, "2:05:33 PM".
inline QString timeOfDayText(const QTime &time)
{
    return time.toString(QStringLiteral("h:mm:ss AP"));
}

} // namespace kw
