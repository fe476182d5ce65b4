/*
 * Builds fuzz inputs from raw bytes and models the form in which the RTF writer and reader return
 * a document, so targets can compare a round trip with an expected value. Input::text spends one
 * byte on length and one on script; asStoredDocument rounds sizes, drops empty runs and merges
 * neighbours, then stores each text via asStoredText.
 */
#include "FuzzSupport.h"

#include "text/Cp1252.h"

#include <cmath>

namespace kw::fuzz {

QString Input::text(int maxLength)
{
    // Taken modulo maxLength + 1, so 0 to maxLength: maxLength 10 and byte 25 give 3.
    const int length = maxLength > 0 ? byte() % (maxLength + 1) : 0;
    const bool wide = byte() >= 0x80;
    QString text;
    for (int i = 0; i < length && !empty(); ++i)
        text += wide ? QChar(unit()) : cp1252::toChar(byte());
    return text;
}

QString asStoredText(QStringView text)
{
    QString stored;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            // A CR LF pair stays one break, not two.
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            stored += u"\r\n";
        } else if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            stored += ch;
            stored += text[++i];
        } else if (ch.isSurrogate()) {
            stored += u'?';
        } else if (ch.unicode() >= 0xF000 && ch.unicode() <= 0xF1FF) {
            // Private-use characters of symbol fonts are read as the byte they carry.
            stored += cp1252::toChar(static_cast<unsigned char>(ch.unicode() & 0xFF));
        } else {
            stored += ch;
        }
    }
    return stored;
}

rtf::Document asStoredDocument(const rtf::Document &doc)
{
    rtf::Document stored;
    for (const rtf::Run &run : doc.runs) {
        rtf::Run copy = run;
        // 9.75 points: floor(19.5 + 0.5) = 20 half-points, so 10; a non-finite size becomes 12
        // points.
        const double half = std::isfinite(copy.format.pointSize) ? std::floor(copy.format.pointSize * 2 + 0.5) : 24;
        copy.format.pointSize = std::clamp(half, 1.0, 3276.0) / 2;
        if (copy.text.isEmpty())
            continue;
        if (!stored.runs.isEmpty() && stored.runs.last().format == copy.format)
            stored.runs.last().text += copy.text;
        else
            stored.runs.append(copy);
    }
    // Converted after merging, so a surrogate pair split across runs stays whole.
    for (rtf::Run &run : stored.runs)
        run.text = asStoredText(run.text);
    return stored;
}

bool wellShaped(const rtf::Document &doc)
{
    for (qsizetype i = 0; i < doc.runs.size(); ++i) {
        if (doc.runs[i].text.isEmpty())
            return false;
        if (i > 0 && doc.runs[i - 1].format == doc.runs[i].format)
            return false;
    }
    return true;
}

} // namespace kw::fuzz
