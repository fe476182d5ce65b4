// What the learning aids cost:
// - the keyboard guide: CPU time per key typed into the real typing box,
//   painting included, with the guide off and on;
// - My Progress: the time from the menu command to a painted screen with
//   10,000 records in the saved-results folder.
// Run: QT_QPA_PLATFORM=offscreen build/<preset>/bin/bench_learning [guide|progress]
#include "drive/DriveMap.h"
#include "text/Rtf.h"
#include "learning/KeyboardView.h"
#include "learning/ProgressScreen.h"
#include "results/ResultRecord.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <ctime>

using namespace kw;
using namespace kw::test;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

const QByteArray lessonStart = "The quick brown fox jumps over the lazy dog and the cat sat on the mat";

// CPU microseconds per key for `keys` typed into a running test, each key
// followed by the repaint it asks for.
double cpuPerKey(bool guide, const QString &keys)
{
    ScreenFixture f([guide](const QString &root) {
        const DriveMap drive(root);
        writeFile(drive.toLocal(paths::editFolder + QStringLiteral("ENG (36).txt")), lessonText(lessonStart, 20000));
        writeSetting(drive.toLocal(QStringLiteral("C:\\Tavik\\tavik\\guide")), guide ? QStringLiteral("1") : QStringLiteral("0"));
    });
    f.startLesson(QStringLiteral("E"), 35, 30);
    QApplication::processEvents();
    const double start = cpuSeconds();
    for (const QChar ch : keys) {
        f.type(QString(ch));
        QApplication::processEvents(); // the repaint of the boxes and the guide
    }
    return (cpuSeconds() - start) * 1e6 / double(keys.size());
}

QByteArray record(const QString &candidate, int index, QRandomGenerator &random)
{
    static const QStringList words = QString::fromLatin1(lessonStart).split(u' ');
    QString transcript;
    for (int w = 0; w < 300; ++w) {
        const QString &word = words.at(random.bounded(qsizetype(words.size())));
        if (!transcript.isEmpty())
            transcript += u' ';
        if (random.bounded(30) == 0) {
            QString wrong = word;
            if (wrong.size() > 1)
                std::swap(wrong[0], wrong[1]);
            transcript += wrong + QStringLiteral(" \u2039") + word + QStringLiteral("\u203A");
        } else {
            transcript += word;
        }
    }
    RecordFields f;
    f.candidateName = candidate;
    const QDate date = QDate(2020, 1, 1).addDays(index / 8);
    f.date = QLocale::c().toString(date, QStringLiteral("dd-MMM-yy"));
    f.time = QStringLiteral("2:05:33 PM");
    f.lessonLabel = QStringLiteral("(ENG) 12. The Life of Abraham ");
    f.timeUsed = QStringLiteral("15 Minute(s)");
    f.shownGrossWpm = QString::number(20 + random.bounded(30));
    f.shownGrossKpm = QStringLiteral("200");
    f.shownNetWpm = QString::number(15 + random.bounded(30));
    f.shownNetKpm = QStringLiteral("175");
    f.accuracy = QStringLiteral("%1 % (Good)").arg(80 + random.bounded(20));
    f.remarks = QStringLiteral("Good");
    f.totalErrors = QStringLiteral("10 Typed [Record]");
    f.transcript = transcript;
    return rtf::write(formatRecordText(composeRecordText(f), transcript.size(), Language::English));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    // The guide: the same keys, three rounds each way, the best of each kept
    // (the machine is shared; the least disturbed round is the cost).
    QString keys;
    while (keys.size() < 1500)
        keys += QString::fromLatin1(lessonStart) + u' ';
    double off = 1e9, on = 1e9;
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (int round = 0; round < 3 && only != QStringLiteral("progress"); ++round) {
        off = qMin(off, cpuPerKey(false, keys));
        on = qMin(on, cpuPerKey(true, keys));
    }
    if (only != QStringLiteral("progress")) {
        qInfo("keyboard guide: CPU per key typed (repaint included), %lld keys: off %.0f us, on %.0f us (+%.0f us)",
              qint64(keys.size()), off, on, on - off);
        // The guide's own share, alone: the next stroke and its repaint. (With
        // the guide on the typing box is shorter, so the box paints less.)
        learning::KeyboardView guide;
        guide.resize(464, 139);
        guide.show();
        QApplication::processEvents();
        const QString word = QStringLiteral("Quick");
        const double start = cpuSeconds();
        constexpr int strokes = 5000;
        for (int i = 0; i < strokes; ++i) {
            guide.showStroke(keyboard::nextStroke(word, QStringView(word).left(i % word.size())));
            guide.repaint();
        }
        qInfo("keyboard guide alone: %.0f us CPU per key (next stroke and repaint)",
              (cpuSeconds() - start) * 1e6 / strokes);
    }
    if (only == QStringLiteral("guide"))
        return 0;

    // My Progress with 10,000 records, a quarter of them the candidate's.
    ScreenFixture f;
    const QString saved = f.local(paths::savedFolder());
    QRandomGenerator random(16);
    constexpr int records = 10000;
    qint64 bytes = 0;
    for (int i = 0; i < records; ++i) {
        const QByteArray one = record(i % 4 == 0 ? QStringLiteral("Asha Verma") : QStringLiteral("Candidate %1").arg(i % 97),
                                      i, random);
        bytes += one.size();
        writeFile(saved + QStringLiteral("%1-15  rec %2.rtf").arg(i % 50, 2, 10, QChar(u'0')).arg(i, 5, 10, QChar(u'0')),
                  one);
    }
    f.form1().setCandidateName(QStringLiteral("Asha"), QStringLiteral("Verma"));
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = cpuSeconds();
        f.form1().myProgressCommand();
        learning::ProgressScreen *screen = f.form1().progressScreen();
        screen->repaint(); // painted, chart and heat map included
        QApplication::processEvents();
        qInfo("My Progress with %d records (%.1f MB, files in the page cache): opened in %lld ms wall, %.0f ms CPU; "
              "%lld of them the candidate's, %d slips counted",
              records, double(bytes) / 1e6, wall.elapsed(), (cpuSeconds() - cpu) * 1e3,
              qint64(screen->progress().points.size()), screen->heat().slips);
        screen->closeScreen();
    }
    return 0;
}
