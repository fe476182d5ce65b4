#pragma once
// The desktop's services for a benchmark: every message is kept and answered
// at once (Ok, or No to a yes/no question), nothing plays, opens or prints,
// and the steady clock is the real one.
#include "platform/Services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPrinter>
#include <QStringList>

#include <functional>

namespace kw::bench {

class BenchServices final : public Services
{
public:
    BenchServices() { m_steady.start(); }
    MessageAnswer message(QWidget *, const Message &m) override
    {
        messages << m.text;
        if (onMessage)
            onMessage(m);
        return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    bool shellOpen(QWidget *, const QString &) override { return true; }
    QString chooseOpenFile(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    void playSound(const QString &) override {}
    void emptyClipboard() override {}
    void endProgram() override {}
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return m_steady.elapsed(); }
    std::unique_ptr<QPrinter> choosePrinter(QWidget *, const QString &) override { return nullptr; }

    QStringList messages;
    std::function<void(const Message &)> onMessage;

private:
    QElapsedTimer m_steady;
};

} // namespace kw::bench
