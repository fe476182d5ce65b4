// What a saved record costs in the viewer and on paper: reading the file,
// building the viewer's document and laying it out, and printing it to PDF.
// Run: QT_QPA_PLATFORM=offscreen build/<preset>/bin/bench_viewer
#include "text/Cp1252.h"
#include "text/Rtf.h"
#include "platform/RichText.h"
#include "results/ResultRecord.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace kw;

namespace {

// The largest record a 30-minute test makes when typed badly: every word
// wrong, so each is followed by its correction in bold and underlined.
QByteArray wrongWordsRecord(int words)
{
    RecordFields fields;
    fields.candidateName = QStringLiteral("Asha Verma");
    QString transcript;
    const QChar open = cp1252::toChar(139), close = cp1252::toChar(155);
    for (int i = 0; i < words; ++i)
        transcript += QStringLiteral("teh ") + open + QStringLiteral("the") + close + u' ';
    fields.transcript = transcript;
    const QString text = composeRecordText(fields);
    return rtf::write(formatRecordText(text, transcript.size(), Language::English));
}

// A damaged or hostile record: many short runs, each in a font of its own.
QByteArray runsInFonts(int runs, int fonts)
{
    rtf::Document doc;
    for (int i = 0; i < runs; ++i) {
        rtf::CharFormat format;
        format.font = QStringLiteral("Font %1").arg(i % fonts);
        format.bold = i % 2;
        doc.runs.append(rtf::Run{QStringLiteral("w%1 ").arg(i), format});
    }
    return rtf::write(doc);
}

void addRows()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("5,000 wrong words") << wrongWordsRecord(5000);
    QTest::newRow("15,000 wrong words") << wrongWordsRecord(15000);
    QTest::newRow("2,000 runs in distinct fonts") << runsInFonts(2000, 2000);
    QTest::newRow("100,000 runs in 50 fonts") << runsInFonts(100000, 50);
}

} // namespace

class BenchViewer : public QObject
{
    Q_OBJECT
private slots:
    void openInTheViewer_data() { addRows(); }
    void openInTheViewer()
    {
        QFETCH(QByteArray, rtf);
        qInfo("%lld bytes", static_cast<long long>(rtf.size()));
        QTextEdit box;
        box.resize(600, 400);
        box.show();
        QBENCHMARK_ONCE {
            bool ok = false;
            const rtf::Document doc = rtf::read(rtf, &ok);
            fillTextDocument(*box.document(), doc);
            box.document()->documentLayout()->documentSize(); // laid out, as shown
            QCoreApplication::processEvents();
        }
    }

    void printToPdf_data() { addRows(); }
    void printToPdf()
    {
        QFETCH(QByteArray, rtf);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("record.pdf")));
        QBENCHMARK_ONCE {
            printDocument(printer, rtf::read(rtf));
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    BenchViewer bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_viewer.moc"
