#pragma once
// A small RTF writer and reader for the documents this program keeps: settings
// values, the system file and result records. Text is held as code page 1252
// characters (Hindi as the legacy font's byte codes), written as \'hh above 0x7F.
#include <QByteArray>
#include <QList>
#include <QString>

namespace kw::rtf {

struct CharFormat {
    QString font = QStringLiteral("Verdana");
    // RTF holds sizes in whole half-points: the writer rounds half up (9.75 is
    // written \fs20), so 9.75 reads back as 10, as in a rich-text box.
    double pointSize = 9.75;
    bool bold = false;
    bool underline = false;
    bool operator==(const CharFormat &) const = default;
};

// A stretch of text in one format. Line breaks are "\r\n", as the texts of
// this program join their lines; the writer also takes a lone '\n' or '\r'
// as a break. Breaks are written as \par, tabs '\t' as \tab, and the reader
// gives every \par or \line back as "\r\n".
struct Run {
    QString text;
    CharFormat format;
    bool operator==(const Run &) const = default;
};

struct Document {
    QList<Run> runs;
    // The distance between default tab stops, in twips (\deftab): half an
    // inch unless the document says otherwise, so columns after tabs line up.
    int defaultTabTwips = 720;
    QString plainText() const;
    // A document of one run of the given text in the given format.
    static Document fromPlainText(const QString &text, const CharFormat &format = {});
    bool operator==(const Document &) const = default;
};

// RTF 1.x with \ansicpg1252, \deftab, a font table of the fonts the runs name, and
// \b, \ul, \f, \fs runs. Adjacent runs of equal format are merged and empty
// runs dropped, so reading gives no runs for a document without text.
// Characters outside the code page are written as \uN with a '?' fallback.
QByteArray write(const Document &doc);

// Reads any RTF document: formatting the document shares with Document is kept,
// everything else (unknown control words, \* destinations, pictures, stylesheets,
// info) is skipped. \uN gives its own character (a pair of them one letter
// beyond the first 65,536; a lone half '?'). Where a document names no font or
// size, the runs get the \deff font (else CharFormat's) and RTF's 12pt.
// ok is cleared when the bytes do not start like an RTF document ("{\rtf"; the
// document is then empty) and when the document is damaged: its first group
// never closes, as in a file cut short. A damaged document gives what could be
// read before the break, never a crash.
Document read(const QByteArray &rtf, bool *ok = nullptr);

// read(rtf).plainText(): the text a rich-text box shows for the document.
QString plainText(const QByteArray &rtf, bool *ok = nullptr);

} // namespace kw::rtf
