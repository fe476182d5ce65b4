// How much one key costs: a whole lesson typed through the word checker, and
// the RTF reading and writing that every settings file and record goes through.
// Run: build/<preset>/bin/bench_typing (Qt Test benchmark options apply, e.g. -callgrind).
#include "text/Rtf.h"
#include "typing/WordChecker.h"

#include <QTest>

using namespace kw;

namespace {
QString lesson(int size)
{
    QString text;
    while (text.size() < size)
        text += QStringLiteral("the quick brown fox jumps over the lazy dog ");
    return text.left(size);
}
} // namespace

class BenchTyping : public QObject
{
    Q_OBJECT
private slots:
    void typeAWholeLesson()
    {
        const QString source = lesson(8192);
        QString keys = source;
        keys.replace(QStringLiteral("fox"), QStringLiteral("fxo")); // some wrong words too
        QBENCHMARK {
            TestRun run;
            run.resetForStart(15);
            run.languageCode = QStringLiteral("E");
            WordChecker checker(run);
            checker.setReadOnly(false);
            checker.begin(source);
            for (const QChar ch : keys)
                checker.keyPress(ch.unicode(), true);
        }
    }

    void writeAndReadARecord()
    {
        rtf::Document doc;
        for (int i = 0; i < 200; ++i) {
            doc.runs.append({lesson(200), {}});
            doc.runs.append({QStringLiteral("correction"), {QStringLiteral("Verdana"), 9.75, true, true}});
        }
        QBENCHMARK {
            const QByteArray bytes = rtf::write(doc);
            const QString text = rtf::plainText(bytes);
            Q_UNUSED(text);
        }
    }
};

QTEST_GUILESS_MAIN(BenchTyping)
#include "bench_typing.moc"
