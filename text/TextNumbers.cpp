/*
 * Reads and formats numbers held as text, with no locale and no sign on input.
 */
#include "text/TextNumbers.h"

#include <limits>

namespace kw {

long long leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    long long value = 0;
    // Checked before each digit: any value up to this stays within long long after times ten plus
    // a digit.
    constexpr long long limit = std::numeric_limits<long long>::max() / 10 - 9;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value > limit)
            return std::numeric_limits<long long>::max();
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

QString zeroFilled(long long value, int width)
{
    // The sign goes before the padding: zeroFilled(-7, 2) is "-07".
    if (value < 0)
        return u'-' + zeroFilled(-value, width);
    return QString::number(value).rightJustified(width, u'0');
}

} // namespace kw
