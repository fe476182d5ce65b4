// kw-convert, the converter the build turns the Hindi prose lessons with: a
// character the other form cannot spell is an error that names it and its
// place, and nothing is written, unless a box is asked for in its place.
#include "text/Cp1252.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Starts the converter named by KW_CONVERT with the given arguments and feeds input on standard
// input. The returned exitCode stays -1 when the program fails to start, runs past 30 seconds or
// crashes, so any expected exit code then fails to match.
Run convert(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(KW_CONVERT), args);
    Run run;
    if (!p.waitForStarted())
        return run;
    p.write(input);
    // Closing standard input gives the converter its end of input; without this it would wait for
    // more and the run would time out.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

} // namespace

class TestKwConvert : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void nothingWrittenOnError();
    void placeholderWritesTheFile();
};

// Each row gives the arguments, the standard input bytes, the exit code, the exact standard
// output, and text that must appear somewhere in standard error; an empty list means standard
// error must be empty.
void TestKwConvert::conversions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QStringList>("messages");

    const QStringList toLegacy{u"--to-legacy"_s};
    const QStringList toLegacyBox{u"--to-legacy"_s, u"--placeholder"_s};
    const QStringList toUnicode{u"--to-unicode"_s};
    const QStringList toUnicodeBox{u"--to-unicode"_s, u"--placeholder"_s};

    QTest::newRow("spelled") << toLegacy << u"कार्य है।\nक्या?"_s.toUtf8() << 0
                             << QByteArray("dk;Z gSA\nD;k\\") << QStringList();
    QTest::newRow("ASCII colon as the visarga's glyph")
        << toLegacy << u"समय: दस"_s.toUtf8() << 0 << QByteArray("le;% nl") << QStringList();
    // Columns count characters from 1 on each line, so in "ख B" the B follows ख and a space and
    // lands at column 3. Every bad character is reported, not just the first.
    QTest::newRow("Latin letters: named by line and column, nothing written")
        << toLegacy << u"कA\nख B"_s.toUtf8() << 1 << QByteArray()
        << QStringList{u"standard input: line 1, column 2: U+0041 'A' has no legacy spelling"_s,
                       u"line 2, column 3: U+0042 'B'"_s, u"nothing written"_s};
    // र, ा and म take columns 2 to 4, so the closing quote is column 5, the space 6 and ॥ column
    // 7.
    QTest::newRow("ASCII quote and double danda")
        << toLegacy << u"\"राम\" ॥"_s.toUtf8() << 1 << QByteArray()
        << QStringList{u"line 1, column 1: U+0022 '\"'"_s, u"line 1, column 5: U+0022"_s,
                       u"line 1, column 7: U+0965 '॥'"_s};
    // 😀 takes two UTF-16 units but one column, so the row reads क 1, 😀 2, ख 3, 😀 4.
    QTest::newRow("a character outside the BMP counts as one column")
        << toLegacy << u"क\U0001F600ख😀"_s.toUtf8() << 1 << QByteArray()
        << QStringList{u"line 1, column 2: U+1F600"_s, u"line 1, column 4: U+1F600"_s};
    // With --placeholder each unspellable character becomes byte 0x80 and the run exits 0. The
    // character is still reported in standard error.
    QTest::newRow("placeholder: the box code")
        << toLegacyBox << u"कA\nख B"_s.toUtf8() << 0 << QByteArray("d\x80\n[k \x80")
        << QStringList{u"line 1, column 2: U+0041 'A' has no legacy spelling: written as the box"_s};
    QTest::newRow("legacy read back") << toUnicode << QByteArray("dk;Z gSA") << 0
                                      << u"कार्य है।"_s.toUtf8() << QStringList();
    // Read back from legacy bytes, columns count bytes: in "fd\xA4" the 0xA4 is the third.
    QTest::newRow("code without a glyph: named, nothing written")
        << toUnicode << QByteArray("dk\nfd\xA4") << 1 << QByteArray()
        << QStringList{u"line 2, column 3: 0xA4 is a code the font draws nothing for"_s};
    // In this direction the box is U+FFFD, written after the two characters that "dk" reads back
    // to.
    QTest::newRow("code without a glyph, placeholder")
        << toUnicodeBox << QByteArray("dk\xFF") << 0 << u"का\uFFFD"_s.toUtf8()
        << QStringList{u"line 1, column 3: 0xFF"_s};
    // Asking for both directions is a usage error, exit 2, with nothing written.
    QTest::newRow("both directions") << QStringList{u"--to-legacy"_s, u"--to-unicode"_s} << QByteArray("d") << 2
                                     << QByteArray() << QStringList{u"exactly one"_s};
}

void TestKwConvert::conversions()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QStringList, messages);
    const Run run = convert(args, input);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    for (const QString &m : messages)
        QVERIFY2(run.err.contains(m), qPrintable(run.err));
    // Rows with no expected messages also require the converter to print nothing to standard
    // error.
    if (messages.isEmpty())
        QCOMPARE(run.err, QString());
}

// An output file that exists is left as it was; none is made.
void TestKwConvert::nothingWrittenOnError()
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(u"kept.txt"_s);
    const QString fresh = dir.filePath(u"fresh.txt"_s);
    const QString source = dir.filePath(u"lesson.txt"_s);
    QFile f(kept);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
    f.close();
    QFile s(source);
    QVERIFY(s.open(QIODevice::WriteOnly) && s.write(u"पहली पंक्ति\nदूसरी: Hindi"_s.toUtf8()) > 0);
    s.close();

    // When input comes from a named file, each message starts with that path instead of "standard
    // input". In "दूसरी: Hindi" the H is column 8: five characters, the colon, then the space.
    Run run = convert({u"--to-legacy"_s, u"--paragraph"_s, u"--output"_s, kept, source}, {});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(source + u": line 2, column 8: U+0048 'H'"_s), qPrintable(run.err));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));

    // An output path that did not exist must still not exist after a failed run.
    run = convert({u"--to-legacy"_s, u"--output"_s, fresh, source}, {});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(fresh));
}

void TestKwConvert::placeholderWritesTheFile()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"out.txt"_s);
    const Run run = convert({u"--to-legacy"_s, u"--placeholder"_s, u"--paragraph"_s, u"--output"_s, out},
                            u"नाम:  Om\n"_s.toUtf8());
    QCOMPARE(run.exitCode, 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The expected bytes keep one space where the input has two and end without the newline, so
    // --paragraph does not pass that spacing through unchanged. O and m each become a box.
    QCOMPARE(f.readAll(), QByteArray("uke% \x80\x80"));
}

QTEST_GUILESS_MAIN(TestKwConvert)
#include "tst_kwconvert.moc"
