// kw-convert: Hindi text between UTF-8 Unicode and the legacy font's byte codes.
//
//   kw-convert --to-legacy [FILE]    UTF-8 in, legacy bytes (raw 8-bit) out
//   kw-convert --to-unicode [FILE]   legacy bytes in, UTF-8 out
//   --paragraph     join the lines into one paragraph with single blanks,
//                   as a lesson must be
//   --placeholder   write a character that has no spelling in the other form
//                   as the box (the legacy code the font draws as a hollow
//                   box, or U+FFFD) instead of failing
//   --output OUT    write OUT (whole, or not at all) instead of standard output
//
// Reads FILE, or standard input without one, and writes standard output. A
// character the other form cannot spell is named on standard error with its
// line and column (U+XXXX and the character, or the byte's code); then the
// exit status is 1 and nothing is written, unless --placeholder is given.
// Usage and file errors exit with 2.
#include "text/Cp1252.h"
#include "hindi/HindiText.h"
#include "text/SafeFile.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void complain(const QString &message)
{
    std::fprintf(stderr, "kw-convert: %s\n", message.toLocal8Bit().constData());
}


// A character without a spelling in the other form, by its place.
struct Problem {
    int line;
    qsizetype column; // 1-based, in characters (UTF-8 in) or bytes (legacy in)
    QString what;     // "U+0041 'A'" or "0x80"
};

QString describe(const Problem &p)
{
    return u"line %1, column %2: %3"_s.arg(p.line).arg(p.column).arg(p.what);
}

// The characters of a line that have no legacy spelling. Each is tested on its
// own: whatever is spelled alone is also spelled inside a word.
void findUnspellable(QStringView line, int number, QList<Problem> &problems)
{
    qsizetype column = 0;
    for (const char32_t c : line.toUcs4()) {
        ++column;
        const QString one = QString::fromUcs4(&c, 1);
        bool ok = false;
        kw::legacy::fromUnicode(one, &ok);
        if (!ok)
            problems.append({number, column, QString::asprintf("U+%04X '", unsigned(c)) + one + u'\''});
    }
}

// The bytes of a line that the font draws nothing for.
void findUnreadable(QByteArrayView line, int number, QList<Problem> &problems)
{
    qsizetype column = 0;
    for (const char b : line) {
        ++column;
        const QString one = kw::legacy::toUnicode(QString(kw::cp1252::toChar(static_cast<unsigned char>(b))));
        if (one.contains(QChar::ReplacementCharacter))
            problems.append({number, column, QString::asprintf("0x%02X", unsigned(static_cast<unsigned char>(b)))});
    }
}

// Converts line by line (a line break ends every syllable anyway), so that a
// problem can be named by its line.
QList<Problem> toLegacy(const QByteArray &input, QByteArray &output)
{
    QString text = QString::fromUtf8(input);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<Problem> problems;
    int number = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (number > 1)
            output += '\n';
        bool ok = false;
        output += kw::cp1252::encode(kw::legacy::fromUnicode(line, &ok));
        if (!ok) {
            const qsizetype before = problems.size();
            findUnspellable(line, number, problems);
            if (problems.size() == before) // never expected: still no silent success
                problems.append({number, 0, u"a character"_s});
        }
    }
    return problems;
}

QList<Problem> toUnicode(const QByteArray &input, QByteArray &output)
{
    QList<Problem> problems;
    int number = 0;
    for (const QByteArray &line : input.split('\n')) {
        ++number;
        if (number > 1)
            output += '\n';
        const QString unicode = kw::legacy::toUnicode(kw::cp1252::decode(line));
        output += unicode.toUtf8();
        if (unicode.contains(QChar::ReplacementCharacter))
            findUnreadable(line, number, problems);
    }
    return problems;
}

// One line, words joined by single blanks, nothing around them.
QByteArray asParagraph(const QByteArray &text)
{
    QByteArray joined;
    for (const QByteArray &word : text.simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty()) {
        QFile out;
        return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
    }
    return kw::saveFileChecked(path, bytes).isEmpty(); // a full disk must not leave an empty lesson
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"kw-convert"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Converts Hindi between UTF-8 Unicode and the byte codes of the legacy Devanagari font."_s);
    parser.addHelpOption();
    const QCommandLineOption legacyOption(u"to-legacy"_s, u"Read UTF-8, write legacy bytes."_s);
    const QCommandLineOption unicodeOption(u"to-unicode"_s, u"Read legacy bytes, write UTF-8."_s);
    const QCommandLineOption paragraphOption(u"paragraph"_s, u"Join the lines into one paragraph with single blanks."_s);
    const QCommandLineOption placeholderOption(
        u"placeholder"_s, u"Write a character without a spelling as the box instead of failing."_s);
    const QCommandLineOption outputOption(u"output"_s, u"Write OUT instead of standard output."_s, u"OUT"_s);
    parser.addOption(legacyOption);
    parser.addOption(unicodeOption);
    parser.addOption(paragraphOption);
    parser.addOption(placeholderOption);
    parser.addOption(outputOption);
    parser.addPositionalArgument(u"file"_s, u"The file to read; standard input without one."_s, u"[FILE]"_s);
    parser.process(app);

    const bool legacy = parser.isSet(legacyOption);
    if (legacy == parser.isSet(unicodeOption) || parser.positionalArguments().size() > 1) {
        complain(u"give exactly one of --to-legacy and --to-unicode, and at most one file"_s);
        return 2;
    }

    QFile in;
    if (parser.positionalArguments().isEmpty()) {
        in.open(stdin, QIODevice::ReadOnly);
    } else {
        in.setFileName(parser.positionalArguments().constFirst());
        if (!in.open(QIODevice::ReadOnly)) {
            complain(u"cannot read %1: %2"_s.arg(in.fileName(), in.errorString()));
            return 2;
        }
    }
    const QByteArray input = in.readAll();

    QByteArray output;
    const QList<Problem> problems = legacy ? toLegacy(input, output) : toUnicode(input, output);
    const QString source = parser.positionalArguments().value(0, u"standard input"_s);
    const bool placeholder = parser.isSet(placeholderOption);
    for (const Problem &p : problems) {
        complain(u"%1: %2 %3%4"_s.arg(source, describe(p),
                                      legacy ? u"has no legacy spelling"_s : u"is a code the font draws nothing for"_s,
                                      placeholder ? u": written as the box"_s : QString()));
    }
    if (!problems.isEmpty() && !placeholder) {
        complain(u"nothing written (--placeholder writes such characters as the box)"_s);
        return 1;
    }
    if (parser.isSet(paragraphOption))
        output = asParagraph(output);
    if (!writeAll(parser.value(outputOption), output)) {
        complain(u"cannot write the output %1"_s.arg(parser.value(outputOption)));
        return 2;
    }
    return 0;
}
