#pragma once
// A fresh installation in a scratch folder and the main window over it,
// loaded as the program loads it, driven through real key and mouse events.
#include "app/Form1.h"
#include "support/FakeServices.h"

#include <QTemporaryDir>
#include <memory>

namespace kw::test {

class ScreenFixture
{
public:
    // Lays out the installation image into a new scratch drive; `prepare`
    // may change the drive before the window loads.
    explicit ScreenFixture(const std::function<void(const QString &root)> &prepare = {});
    ~ScreenFixture();

    Form1 &form1() { return *m_form1; }
    // A second start of the program on the same drive.
    void restart();
    FakeServices services;
    QString root() const { return m_dir.path(); }
    QString local(const QString &windowsPath) const { return m_context->drive.toLocal(windowsPath); }

    template <typename T>
    T *find(QObject *parent, const QString &name) const
    {
        T *found = parent->findChild<T *>(name);
        if (!found)
            qFatal("no child %s", qPrintable(name));
        return found;
    }
    template <typename T>
    T *find(const QString &name) const { return find<T>(m_form1.get(), name); }

    // Opens the setup screen from the welcome panel in a language and starts
    // lesson `index` (0-based) for `minutes`.
    void startLesson(const QString &languageCode, int index, int minutes = 15);
    // Types text into the typing box key by key; characters above 0x7F
    // go as key events with their text.
    void type(const QString &text);
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One second of test time: the steady clock moves on and the countdown's tick comes.
    void secondPasses();
    // A one-minute test of lesson 36 typed with `keys`, run to its end and
    // its record saved through the result screen's Close.
    void typeSavedTest(const QString &languageCode, const QString &keys);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Form1> m_form1;
    void open();
};

} // namespace kw::test
