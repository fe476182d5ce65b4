/*
 * Records each call the program makes to its platform services in public lists and counters that a
 * test reads afterwards, and answers with what the test queued. Message answers and files to
 * choose are taken front first; when a queue is empty, fixed defaults apply. clear() resets those
 * records and queues between runs, but leaves the print settings and counts, the clocks,
 * desktopOpens and the message hook as they are.
 */
#include "support/FakeServices.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTest>

namespace kw::test {

MessageAnswer FakeServices::message(QWidget *, const Message &m)
{
    messages.append(m);
    // The hook runs after the message is recorded, so it can see it, and before an answer is
    // taken, so it can still queue one.
    if (whileMessageIsOpen)
        whileMessageIsOpen();
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With no answer queued, a Yes/No question gets Yes and every other kind gets Ok.
    return m.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

bool FakeServices::shellOpen(QWidget *, const QString &target)
{
    opened.append(target);
    return desktopOpens;
}

QString FakeServices::chooseOpenFile(QWidget *, const QString &title, const QString &filters,
                                     const QString &defaultSuffix, const QString &preset)
{
    fileDialogs.append({title, filters, defaultSuffix, preset});
    // Once the queue is used up, every further dialog returns an empty QString.
    return filesToChoose.isEmpty() ? QString() : filesToChoose.takeFirst();
}

void FakeServices::playSound(const QString &localPath)
{
    // Only sounds that exist are heard, as on the real desktop.
    if (QFileInfo(localPath).isFile())
        sounds.append(QFileInfo(localPath).fileName());
}

void FakeServices::emptyClipboard()
{
    ++clipboardEmptied;
}

void FakeServices::endProgram()
{
    ++programEnded;
}

QDateTime FakeServices::now() const
{
    return clock;
}

std::unique_ptr<QPrinter> FakeServices::choosePrinter(QWidget *, const QString &documentName)
{
    ++printDialogs;
    printDocumentNames.append(documentName);
    // A cancelled print still counts the dialog and records its document name, but returns no
    // printer.
    if (cancelPrint)
        return nullptr;
    auto printer = std::make_unique<QPrinter>();
    printer->setDocName(documentName);
    // The printer writes a PDF to pdfOutput, so a test can check that something was printed by the
    // file's size.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfOutput);
    return printer;
}

QStringList FakeServices::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

void FakeServices::clear()
{
    messages.clear();
    answers.clear();
    opened.clear();
    filesToChoose.clear();
    fileDialogs.clear();
    sounds.clear();
    clipboardEmptied = 0;
    programEnded = 0;
}

// QCOMPARE returns only from this helper when it fails, which is why the caller must check for
// failure before going on.
void verifyExitQuestionAnsweredNo(const FakeServices &services, const QString &question)
{
    QCOMPARE(services.messages.size(), 1);
    const Message &asked = services.messages.first();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.caption, QStringLiteral("Close Tavik Keywright"));
    QCOMPARE(asked.icon, MessageIcon::Question);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(services.programEnded, 0);
    QCOMPARE(services.clipboardEmptied, 0);
}

} // namespace kw::test
