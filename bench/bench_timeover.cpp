// How long a one-minute test really lasts: the real program, a lesson started
// and one key typed, then nothing but the event loop until the time-over
// message. `--stall MS` keeps the program's own event loop busy in stretches
// of MS milliseconds (as a slow screen or a huge text would), so that the
// countdown's ticks come late; run a CPU hog beside it to load the machine.
// Run: QT_QPA_PLATFORM=offscreen build/<preset>/bin/bench_timeover [--stall MS] [--minutes N]
#include "app/Form1.h"
#include "drive/Installation.h"
#include "bench/BenchServices.h"
#include "setup/Form3.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kw;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, int fallback) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
    };
    const int stallMs = option(QStringLiteral("--stall"), 0);
    const int minutes = option(QStringLiteral("--minutes"), 1);

    QTemporaryDir dir;
    QElapsedTimer since;
    bench::BenchServices services;
    AppContext context{services, DriveMap(dir.path()), QStringLiteral(KW_IMAGE_DIR)};
    if (const QString error = layOutInstallation(context.imageFolder, context.drive); !error.isEmpty())
        qFatal("%s", qPrintable(error));
    Form1 form1(context);
    form1.load();
    form1.show();

    form1.showSetupScreen(QStringLiteral("E"));
    Form3 *form3 = form1.setupScreen();
    form3->findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(0);
    form3->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("%1 min.").arg(minutes));
    form3->startTest();

    long long ticks = 0;
    bool over = false;
    int oldTicks = 0;
    QObject::connect(&form1.session(), &TestSession::remainingTimeChanged, [&] { ++ticks; });
    services.onMessage = [&](const Message &m) {
        std::printf("%9.3f s  message: %s\n", since.nsecsElapsed() / 1e9, qPrintable(m.text));
        if (!m.text.startsWith(QStringLiteral("Your time is over")))
            return;
        const TestRun &run = form1.testRun();
        std::printf("real time from the first key to time-over: %.3f s for a %d s test (%+.3f s); "
                    "elapsedSeconds %d, shown time changed %lld times, stalls of %d ms\n",
                    since.nsecsElapsed() / 1e9, minutes * 60, since.nsecsElapsed() / 1e9 - minutes * 60,
                    run.elapsedSeconds, ticks, stallMs);
        over = true;
        if (oldTicks >= minutes * 60)
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(); });
    };

    if (stallMs > 0) {
        auto *stall = new QTimer(&app);
        QObject::connect(stall, &QTimer::timeout, [stallMs] {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < stallMs) {
            }
        });
        stall->start(1);
    }

    // For comparison, the countdown as it used to be: a 986 ms timer whose
    // every tick counted one second, whenever it came.
    QTimer oldCountdown;
    oldCountdown.setInterval(986);
    QObject::connect(&oldCountdown, &QTimer::timeout, [&] {
        if (++oldTicks != minutes * 60)
            return;
        std::printf("%9.3f s  a countdown of %d ticks of 986 ms would have ended here\n", since.nsecsElapsed() / 1e9,
                    oldTicks);
        if (over)
            QCoreApplication::exit();
    });
    oldCountdown.start();

    // The first key starts the clock.
    QWidget *rt2 = form1.findChild<QWidget *>(QStringLiteral("rt2"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("T"));
    since.start();
    QCoreApplication::sendEvent(rt2, &press);
    return app.exec();
}
