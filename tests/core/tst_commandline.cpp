// The program's command line as a terminal meets it: no display at all.
// Help, version and every wrong command line must be answered in the
// terminal, before the program looks for a desktop.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test starts the built program as a child process, so what is checked is only what it writes
// to its two streams and how it exits.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void passesQtsOwnOptionsOn();

private:
    // Holds the plain file that the data rows pass as a wrong --root; as a member it lives as long
    // as the test object, so the file still exists when each row runs.
    QTemporaryDir m_dir;
};

namespace {
// The defaults, -1 and CrashExit, are what a run that never finished reports, so the NormalExit
// comparison fails for it.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;
};

// Removes every way the child could reach a desktop (X11, Wayland or a forced platform plugin) and
// gives it 30 seconds before it is killed.
Run run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KW_PROGRAM), arguments);
    Run r;
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waiting again after kill lets the process end before the QProcess object is destroyed.
        process.waitForFinished();
        return r;
    }
    r.exitCode = process.exitCode();
    r.status = process.exitStatus();
    // Both streams are decoded in the local 8-bit encoding, as a terminal would show them.
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}
} // namespace

void TestCommandLine::answersWithoutADisplay_data()
{
    // A failed check in a _data function stops the whole test function, so no row runs against a
    // missing folder.
    QVERIFY(m_dir.isValid());
    const QString file = m_dir.filePath(u"a-file"_s);
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what standard output holds ("" = nothing)
    QTest::addColumn<QString>("err"); // what standard error holds ("" = nothing)

    // KW_VERSION is joined to the literal at compile time; the rows check that the output contains
    // this text, newline included.
    const QString version = u"tavik-keywright " KW_VERSION "\n"_s;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"--root <DIR>"_s << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("short version") << QStringList{u"-v"_s} << 0 << version << QString();
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << 2 << QString()
                                    << u"Unknown option 'colour'"_s;
    // Qt's "-platform offscreen" pair must not count as unknown, so only --colour is reported and
    // the exit code is still 2.
    QTest::newRow("Qt's own option is no error") << QStringList{u"-platform"_s, u"offscreen"_s, u"--colour"_s} << 2
                                                 << QString() << u"Unknown option 'colour'"_s;
    QTest::newRow("root without a value") << QStringList{u"--root"_s} << 2 << QString()
                                          << u"Missing value after '--root'"_s;
    QTest::newRow("empty root") << QStringList{u"--root="_s} << 2 << QString()
                                << u"--root needs a folder, but its value is empty."_s;
    QTest::newRow("blank root") << QStringList{u"--root"_s, u"  "_s} << 2 << QString()
                                << u"--root needs a folder, but its value is empty."_s;
    QTest::newRow("root is a file") << QStringList{u"--root"_s, file} << 2 << QString()
                                    << u"--root \"%1\" is a file, not a folder."_s.arg(file);
    // A folder below a plain file cannot be created; only the end of the message is checked, since
    // its start holds the path.
    QTest::newRow("root under a file") << QStringList{u"--root"_s, file + u"/drive"_s} << 2 << QString()
                                       << u"the folder cannot be created."_s;
    // Even the same valid folder given twice is refused.
    QTest::newRow("root twice") << QStringList{u"--root"_s, m_dir.path(), u"--root"_s, m_dir.path()} << 2
                                << QString() << u"--root is given more than once."_s;
    QTest::newRow("stray argument") << QStringList{u"lesson.txt"_s} << 2 << QString()
                                    << u"unexpected argument 'lesson.txt'"_s;
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = run(arguments);
    QCOMPARE(r.status, QProcess::NormalExit);
    QCOMPARE(r.exitCode, exitCode);
    // An empty expectation means the stream must hold nothing at all, not merely lack some text.
    if (out.isEmpty())
        QCOMPARE(r.out, QString());
    else
        QVERIFY2(r.out.contains(out), qPrintable(r.out));
    if (err.isEmpty()) {
        QCOMPARE(r.err, QString());
    } else {
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        // A wrong command line says where to look, and nothing of Qt's platform.
        QVERIFY2(r.err.contains(u"Try 'tavik-keywright --help'"_s), qPrintable(r.err));
        // The platform-plugin check shows that the error is reported before any GUI application is
        // made.
        QVERIFY2(!r.err.contains(u"platform plugin"_s), qPrintable(r.err));
    }
}

// A right command line runs the program; Qt's own options, read once for the
// first look, still reach the application object ("-platform offscreen"
// stands in for a display here).
void TestCommandLine::passesQtsOwnOptionsOn()
{
    // A fresh empty folder given as --root; it is removed when the function returns, after the
    // process has been killed.
    QTemporaryDir drive;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KW_PROGRAM), {u"-platform"_s, u"offscreen"_s, u"--root"_s, drive.path()});
    QVERIFY(process.waitForStarted());
    // The installation is laid out, then the window waits for the candidate.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(drive.filePath(u"Tavik/Saved"_s)), 30000);
    // waitForFinished returning false within 1.5 seconds means the program is still running; if it
    // did exit, its error output becomes the failure message.
    QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
    // The program never ends by itself here, so it is killed and reaped before the temporary
    // folder goes away.
    process.kill();
    process.waitForFinished();
}

// The test itself needs no display, so it starts without a GUI application.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
