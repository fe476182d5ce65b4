// What the screens cost, on the real main window over a scratch drive, with
// no window manager (offscreen by default). Each mode prints one line of
// figures, so that a run can be set beside the last one:
//
//   bench_screens keys     a fast 30-minute test: 13,000 keys from the first
//                          lesson; CPU per key of the first and the last
//                          thousand keys, repaints per key
//   bench_screens start    program start to the first shown window, memory
//   bench_screens setup    the setup screen over 2 and over 10,000 records
//   bench_screens bigtext [BYTES]  an own text of 10 MB (or BYTES) in one
//                          paragraph: start, CPU per space
//
// bench/run.sh runs them all and keeps the lines in bench/results/.
#include "text/Cp1252.h"
#include "app/Form1.h"
#include "drive/Installation.h"
#include "bench/BenchServices.h"
#include "setup/Form3.h"
#include "typing/TypingBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <sys/time.h>
#include <memory>

using namespace kw;

namespace {

using QuietServices = bench::BenchServices;

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Counts the window's backing-store flushes: one per repaint that reaches the screen.
class RepaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

struct Bench {
    QTemporaryDir dir;
    QuietServices services;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Form1> form1;

    explicit Bench(const std::function<void(const DriveMap &)> &prepare = {})
    {
        const QString image = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/../share/tavik-keywright/image"));
        context = std::make_unique<AppContext>(AppContext{services, DriveMap(dir.path()), image});
        const QString error = layOutInstallation(image, context->drive);
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
        if (prepare)
            prepare(context->drive);
    }
    void open()
    {
        form1 = std::make_unique<Form1>(*context);
        form1->resize(1280, 800);
        form1->load();
        form1->show();
        if (!QTest::qWaitForWindowExposed(form1.get()))
            qWarning("main window not exposed");
        exposedCpuMs = cpuMs();
        // The rest of the start follows the first frame.
        settle();
    }
    double exposedCpuMs = 0;
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void startLesson(int index)
    {
        form1->showSetupScreen(QStringLiteral("E"));
        Form3 *form3 = form1->setupScreen();
        form3->findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(index);
        form3->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("30 min."));
        form3->startTest();
        settle();
    }
    TypingBox *typingBox() { return form1->findChild<TypingBox *>(QStringLiteral("rt2")); }
    void key(QChar ch)
    {
        TypingBox *box = typingBox();
        if (ch == u' ')
            QTest::keyClick(box, Qt::Key_Space);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
};

// A fast typist's 30 minutes: 13,000 keys, lesson words with one wrong word in ten.
int benchKeys()
{
    Bench b;
    b.open();
    b.startLesson(0);
    const QString lesson = b.form1->checker().source().simplified();
    QString keys;
    int word = 0;
    while (keys.size() < 13000) {
        for (const QString &w : lesson.split(u' ')) {
            keys += (++word % 10 == 0 && w.size() > 1) ? w.mid(1) : w;
            keys += u' ';
        }
    }
    keys.truncate(13000);
    RepaintCounter repaints;
    b.form1->installEventFilter(&repaints);
    const int block = 1000;
    double first = 0, last = 0;
    int firstPaints = 0, lastPaints = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const bool inFirst = i < block, inLast = i >= keys.size() - block;
        const int paintsBefore = repaints.count;
        const double t0 = cpuMs();
        b.key(keys.at(i));
        const double spent = cpuMs() - t0;
        if (inFirst) {
            first += spent;
            firstPaints += repaints.count - paintsBefore;
        }
        if (inLast) {
            last += spent;
            lastPaints += repaints.count - paintsBefore;
        }
    }
    std::printf("keys keys=%lld first1000_ms_per_key=%.3f last1000_ms_per_key=%.3f ratio=%.2f "
                "repaints_per_key_first=%.2f repaints_per_key_last=%.2f words_wrong=%d rss_kb=%ld\n",
                static_cast<long long>(keys.size()), first / block, last / block, last / first,
                double(firstPaints) / block, double(lastPaints) / block, b.form1->testRun().wrongWordCount, rssKb());
    return 0;
}

int benchStart(const QElapsedTimer &sinceMain)
{
    Bench b;
    const double layOut = sinceMain.nsecsElapsed() / 1e6;
    const double cpu0 = cpuMs();
    QElapsedTimer t;
    t.start();
    b.open();
    const double shown = t.nsecsElapsed() / 1e6;
    const double cpu = cpuMs() - cpu0;
    const double firstFrameCpu = b.exposedCpuMs - cpu0;
    QTest::qWait(1000);
    std::printf("start app_and_drive_ms=%.1f window_shown_ms=%.1f window_cpu_ms=%.1f first_frame_cpu_ms=%.1f "
                "total_ms=%.1f rss_kb_after_1s=%ld\n",
                layOut, shown, cpu, firstFrameCpu, sinceMain.nsecsElapsed() / 1e6 - 1000, rssKb());
    return 0;
}

// The setup screen shown over `records` saved results.
void setupOver(int records, double *firstMs, double *ms, long *kb)
{
    Bench b([records](const DriveMap &drive) {
        const QString folder = drive.toLocal(paths::savedFolder());
        QDir().mkpath(folder);
        QByteArray body("{\\rtf1\\ansi Result}");
        for (int i = 0; i < records; ++i) {
            QFile f(folder + QStringLiteral("/%1-15  10-12-16  (ENG)  01. Lesson....%2.%3.rtf")
                                 .arg(20 + i % 50)
                                 .arg(i / 3600, 2, 10, QLatin1Char('0'))
                                 .arg(i % 3600, 4, 10, QLatin1Char('0')));
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot write a record");
            f.write(body);
        }
        // Saved an hour ago, as records are by the time the screen is shown.
        const timeval past[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        utimes(QFile::encodeName(folder).constData(), past);
    });
    b.open();
    // The first showing reads the folder and warms fonts and styles; the
    // second is what every later showing costs.
    QElapsedTimer first;
    first.start();
    b.form1->showSetupScreen(QStringLiteral("E"));
    b.form1->setupScreen()->repaint();
    Bench::settle();
    *firstMs = first.nsecsElapsed() / 1e6;
    b.form1->setupScreen()->hide();
    Bench::settle();
    const long before = rssKb();
    QElapsedTimer t;
    t.start();
    b.form1->showSetupScreen(QStringLiteral("E"));
    b.form1->setupScreen()->repaint();
    Bench::settle();
    *ms = t.nsecsElapsed() / 1e6;
    *kb = rssKb() - before;
}

int benchSetup()
{
    double fewFirst = 0, fewMs = 0, manyFirst = 0, manyMs = 0;
    long fewKb = 0, manyKb = 0;
    setupOver(2, &fewFirst, &fewMs, &fewKb);
    setupOver(10000, &manyFirst, &manyMs, &manyKb);
    std::printf("setup records=2 first_show_ms=%.1f show_ms=%.1f rss_delta_kb=%ld "
                "records=10000 first_show_ms=%.1f show_ms=%.1f rss_delta_kb=%ld\n",
                fewFirst, fewMs, fewKb, manyFirst, manyMs, manyKb);
    return 0;
}

// One paragraph of `size` bytes, started from the editable lesson 36.
int benchBigText(qsizetype size)
{
    Bench b([size](const DriveMap &drive) {
        QByteArray text;
        text.reserve(size + 64);
        const QByteArray words("the quick brown fox jumps over the lazy dog ");
        while (text.size() < size)
            text += words;
        text.truncate(size);
        QFile f(drive.toLocal(paths::editFolder + QStringLiteral("ENG (36).txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            qFatal("cannot write the text");
    });
    b.open();
    const long before = rssKb();
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuMs();
    b.startLesson(35);
    const double startMs = t.nsecsElapsed() / 1e6;
    const double startCpu = cpuMs() - cpu0;
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog ");
    double spaceCpu = 0;
    int spaces = 0;
    const double all0 = cpuMs();
    for (int round = 0; round < 20; ++round) {
        for (const QChar ch : words) {
            const double t0 = cpuMs();
            b.key(ch);
            if (ch == u' ') {
                spaceCpu += cpuMs() - t0;
                ++spaces;
            }
        }
    }
    const double allCpu = cpuMs() - all0;
    std::printf("bigtext bytes=%lld start_ms=%.1f start_cpu_ms=%.1f ms_per_space=%.3f ms_per_key=%.3f "
                "rss_delta_kb=%ld messages=%lld\n",
                static_cast<long long>(size), startMs, startCpu, spaceCpu / spaces,
                allCpu / (20 * words.size()), rssKb() - before, static_cast<long long>(b.services.messages.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QStringLiteral("keys"))
        return benchKeys();
    if (mode == QStringLiteral("start"))
        return benchStart(sinceMain);
    if (mode == QStringLiteral("setup"))
        return benchSetup();
    if (mode == QStringLiteral("bigtext"))
        return benchBigText(argc > 2 ? QByteArray(argv[2]).toLongLong() : 10 * 1000 * 1000);
    std::fprintf(stderr, "usage: bench_screens keys|start|setup|bigtext\n");
    return 2;
}
