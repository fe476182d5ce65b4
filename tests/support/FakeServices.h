#pragma once
// A stand-in for the platform's services: it records every call and answers
// message boxes as the test scripted, so nothing modal ever blocks a test.
#include "platform/Services.h"

#include <QList>

#include <functional>
#include <QStringList>

namespace kw::test {

class FakeServices : public Services
{
public:
    MessageAnswer message(QWidget *owner, const Message &message) override;
    bool shellOpen(QWidget *owner, const QString &target) override;
    QString chooseOpenFile(QWidget *owner, const QString &title, const QString &filters, const QString &defaultSuffix,
                           const QString &preset) override;
    void playSound(const QString &localPath) override;
    void emptyClipboard() override;
    void endProgram() override;
    QDateTime now() const override;
    qint64 monotonicMs() const override { return steadyMs; }
    // Prints to `pdfOutput` unless the test says the dialog was cancelled.
    std::unique_ptr<QPrinter> choosePrinter(QWidget *owner, const QString &documentName = QString()) override;

    QList<Message> messages;
    QList<MessageAnswer> answers; // taken in order; Yes/Ok when none is left
    QStringList opened;
    bool desktopOpens = true; // false: a desktop without a launcher
    // The open-file dialog: answers in order ("" = cancel); what it was asked.
    QStringList filesToChoose;
    struct FileDialogCall { QString title, filters, defaultSuffix, preset; };
    QList<FileDialogCall> fileDialogs;
    QStringList sounds; // file names of the sounds played, e.g. "click.wav"
    int clipboardEmptied = 0;
    int programEnded = 0;
    // Runs while a message box is "open", as timers do during its event loop.
    std::function<void()> whileMessageIsOpen;
    QString pdfOutput;
    bool cancelPrint = false;
    int printDialogs = 0;
    QStringList printDocumentNames; // the name each print dialog was given
    QDateTime clock = QDateTime(QDate(2016, 12, 10), QTime(14, 5, 33));
    qint64 steadyMs = 0; // the steady clock; a test moves it on

    QStringList messageTexts() const;
    void clear();
};

// The one message so far is the exit question (text as given, the close
// caption, Yes and No) and it was answered No: nothing ended, nothing emptied.
// Check QTest::currentTestFailed() after it.
void verifyExitQuestionAnsweredNo(const FakeServices &services, const QString &question);

} // namespace kw::test
