/*
 * Makes a scratch folder, an application context whose drive maps onto it, and an installation
 * laid out there from the image directory, then opens the main window over it. The helpers then
 * drive that window as a candidate would: startLesson goes through the setup screen, type and
 * press send key events to the typing box, and secondPasses moves the steady clock on in step with
 * the countdown. restart destroys the window and builds a new one on the same drive and context. A
 * scratch folder that cannot be made, a failed layout or a missing child ends the process with
 * qFatal.
 */
#include "support/ScreenFixture.h"

#include "drive/Installation.h"
#include "results/Form2.h"
#include "setup/Form3.h"
#include "typing/TypingBox.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace kw::test {

ScreenFixture::ScreenFixture(const std::function<void(const QString &)> &prepare)
{
    if (!m_dir.isValid())
        qFatal("no scratch folder");
    m_context = std::make_unique<AppContext>(AppContext{services, DriveMap(m_dir.path()), QStringLiteral(KW_IMAGE_DIR)});
    // The context must exist first, since the installation is laid out through its drive map.
    const QString error = layOutInstallation(QStringLiteral(KW_IMAGE_DIR), m_context->drive);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    // prepare runs after the layout and before open, so changes it makes to the drive are seen
    // when the window loads.
    if (prepare)
        prepare(m_dir.path());
    open();
}

void ScreenFixture::restart()
{
    // The old window is destroyed before the records are cleared, so what it does while closing is
    // not kept, and only the second start is recorded.
    m_form1.reset();
    services.clear();
    open();
}

void ScreenFixture::open()
{
    m_form1 = std::make_unique<Form1>(*m_context);
    m_form1->resize(1280, 800);
    m_form1->load();
    m_form1->show();
    // A window that is never exposed only warns; the test goes on.
    if (!QTest::qWaitForWindowExposed(m_form1.get()))
        qWarning("main window not exposed");
    // What follows the first frame, at once rather than at the next turn of events.
    m_form1->finishStart();
}

ScreenFixture::~ScreenFixture() = default;

void ScreenFixture::startLesson(const QString &languageCode, int index, int minutes)
{
    m_form1->showSetupScreen(languageCode);
    Form3 *form3 = m_form1->setupScreen();
    find<QListWidget>(form3, QStringLiteral("List1"))->setCurrentRow(index);
    // The combo is set by its visible text, e.g. 1 minute gives "1 min."; on a combo that cannot
    // be edited, a text matching no item leaves the selection as it was.
    find<QComboBox>(form3, QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("%1 min.").arg(minutes));
    form3->startTest();
}

void ScreenFixture::type(const QString &text)
{
    auto *box = find<TypingBox>(QStringLiteral("rt2"));
    // Space, backspace and newline go as their keys and other ASCII as Latin-1 key clicks; any
    // other character, such as a Hindi letter, goes as an unknown key carrying the character as
    // its text.
    for (const QChar ch : text) {
        if (ch == u' ')
            QTest::keyClick(box, Qt::Key_Space);
        else if (ch == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (ch == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (ch.unicode() < 0x80)
            QTest::keyClick(box, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void ScreenFixture::press(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(find<TypingBox>(QStringLiteral("rt2")), Qt::Key(qtKey), modifiers);
}

void ScreenFixture::secondPasses()
{
    // The clock moves before the tick, so the countdown reads the later time.
    services.steadyMs += 1000;
    m_form1->countdownTick();
}

void ScreenFixture::typeSavedTest(const QString &languageCode, const QString &keys)
{
    // Index 35 is the 36th lesson, run for one minute.
    startLesson(languageCode, 35, 1);
    type(keys);
    for (int tick = 0; tick < 60; ++tick)
        secondPasses();
    // The wall clock also moves on two seconds before housekeeping.
    services.clock = services.clock.addSecs(2);
    m_form1->housekeepingTick();
    m_form1->resultScreen()->closeResultScreen();
    // Pending events run so that closing the result screen is finished before the caller goes on.
    QApplication::processEvents();
}

} // namespace kw::test
