#pragma once
// The services of the desktop: Qt's message boxes, the desktop's file
// associations, the desktop's event-sound library (libcanberra) and the clipboard.
#include "platform/Services.h"

#include <QElapsedTimer>

#include <memory>

namespace kw {

class QtServices final : public Services
{
public:
    QtServices();
    ~QtServices() override;

    MessageAnswer message(QWidget *owner, const Message &message) override;
    bool shellOpen(QWidget *owner, const QString &target) override;
    QString chooseOpenFile(QWidget *owner, const QString &title, const QString &filters, const QString &defaultSuffix,
                           const QString &preset) override;
    void playSound(const QString &localPath) override;
    void emptyClipboard() override;
    void endProgram() override;
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    std::unique_ptr<QPrinter> choosePrinter(QWidget *owner, const QString &documentName = QString()) override;

    // Whether a desktop launcher is there to open files and addresses.
    static bool desktopCanOpen();

private:
    struct Sound;
    std::unique_ptr<Sound> m_sound;
    QElapsedTimer m_steady;
};

} // namespace kw
