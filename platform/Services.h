#pragma once
// Every service of the platform that a screen uses goes through this one
// interface, so that a test can replace it: a test double records the call
// and gives the answer the test scripted, and no modal box blocks a test.
#include <QDateTime>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace kw {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
    QString text;
    QString caption = QStringLiteral("Tavik Keywright");
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// The file an open dialog's answer means: the name as typed when it exists,
// else, for a name without an extension, the name with `defaultSuffix`
// (without its dot) when that exists; otherwise the name as typed.
QString withDefaultSuffix(const QString &path, const QString &defaultSuffix);

class Services
{
public:
    virtual ~Services();

    virtual MessageAnswer message(QWidget *owner, const Message &message) = 0;
    // Hands a local file or folder, or a web or mail address ("https:",
    // "mailto:"), to the program the desktop associates with it. Returns at
    // once: false when the desktop has no way to open it (no launcher, or
    // the launcher refused); what the launched program does is not known.
    virtual bool shellOpen(QWidget *owner, const QString &target) = 0;
    // The open-file dialog: the chosen file, or an empty text on cancel.
    // `filters` as Qt writes them ("Text Files (*.txt);;All Files (*.*)").
    virtual QString chooseOpenFile(QWidget *owner, const QString &title, const QString &filters,
                                   const QString &defaultSuffix, const QString &preset) = 0;
    // Starts a WAV file and returns at once; a missing file is silent and a
    // new sound cuts the one still playing.
    virtual void playSound(const QString &localPath) = 0;
    virtual void emptyClipboard() = 0;
    // Ends the program at once: no further events, nothing saved.
    virtual void endProgram() = 0;
    virtual QDateTime now() const = 0;
    // Milliseconds of a steady clock (any origin) for measuring the test's
    // time; unlike now() it never jumps with the system clock.
    virtual qint64 monotonicMs() const = 0;
    // The print dialog, without a page range: the chosen printer, or none
    // when the candidate cancelled. `documentName` names the print job and
    // is what printing to a file proposes as the file's name.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget *owner, const QString &documentName = QString()) = 0;

    // Shorthands for the common boxes.
    void inform(QWidget *owner, const QString &text, MessageIcon icon = MessageIcon::Information,
                const QString &caption = QStringLiteral("Tavik Keywright"));
    bool askYesNo(QWidget *owner, const QString &text, const QString &caption);
};

} // namespace kw
