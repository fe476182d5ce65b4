#pragma once
// The main window: welcome panel, typing area, side panel with the clock, the
// menus, and the overlays laid over the welcome panel.
#include "app/AppContext.h"
#include "results/RecordStore.h"
#include "setup/LessonCatalogue.h"
#include "typing/TestSession.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QShortcut;

namespace kw {

class Form2;
class Form4;
class Form3;
class Form5;
class Form6;
class Form7;
class Form8;
class PictureButton;
class SourceBox;
class TypingBox;
namespace learning {
class KeyboardView;
class ProgressScreen;
}

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(AppContext &context);
    ~Form1() override;

    // The start-up sequence of the window's load step; run once before it is shown.
    void load();
    // What the first frame does not wait for (the intro sound, the name
    // entry made ready): run once the window is first drawn, or earlier by
    // a command that needs it. Running it again does nothing.
    void finishStart();
    // How long the start waits for the first frame before it finishes anyway.
    static constexpr int firstFrameWaitMs = 1000;

    AppContext &context() { return m_context; }
    TestSession &session() { return m_session; }
    const TestRun &testRun() const { return m_session.run(); }
    const WordChecker &checker() const { return m_session.checker(); }

    // The overlays, each created hidden when first asked for and again after
    // it was closed.
    Form3 *setupScreen();
    Form2 *resultScreen();
    Form5 *viewer();
    Form6 *nameEntry();
    void showSetupScreen(const QString &languageCode);
    void openNameEntry(const QString &languageCode);

    // While an overlay is up the window's menus and panels are disabled.
    void setMainEnabled(bool enabled);
    bool mainEnabled() const { return m_mainEnabled; }

    // The pieces of a test start that act on this window, in their order.
    void armTypingBox();
    void resetTest(int minutes);
    void beginTest(const TestStart &start);

    bool paperMode() const;
    // Check mark and layout together; the caller has stored the flag.
    void setPaperMode(bool on);
    void setSoundsOn(bool on);
    void showWelcomePanel();

    const QString &candidateFirstName() const { return m_candidate.first; }
    const QString &candidateLastName() const { return m_candidate.last; }
    void setCandidateName(const QString &first, const QString &last);
    void applyTypingLayout(bool paper);

    // Handlers of the window's commands and timers; public so that the
    // wiring can be followed and tests can call the clock ticks directly.
    void welcomeChoice(const QString &languageCode);
    void enterOnWelcome();
    void newCommand();
    void newButton();
    void exitCommand();
    void musicCommand();
    void aboutCommand();
    void updateNowCommand();
    void paperModeCommand();
    void printTestDocumentCommand();
    void changePasswordCommand();
    void closeButton();
    void pauseTest(bool withSound);
    void resumeTest(bool withSound);
    void countdownTick();
    // The banner after a test, in words or in keystrokes per minute.
    void showBannerInWords();
    void showBannerInKeystrokes();
    void housekeepingTick();
    bool testRunning() const { return m_session.state() == TestSession::State::Running; }
    bool countdownActive() const { return m_session.counting(); }

    // The learning aids: the keyboard guide under the typing box (never in
    // paper mode) and the candidate's progress screen.
    void keyboardGuideCommand();
    bool keyboardGuideOn() const { return m_guideOn; }
    void myProgressCommand();
    learning::ProgressScreen *progressScreen();

    // The About screen while it is shown, else null.
    Form4 *aboutScreen() const;

signals:
    // The start is finished (see finishStart()): what else may wait for the
    // first frame follows.
    void startFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMenus();
    void buildWelcomePanel();
    void buildSidePanel();
    void buildTypingArea();
    void centreFrame();
    void placeOverlays();
    // Made hidden when first asked for, and again after it was closed.
    template <typename Screen, typename Make>
    Screen *overlay(QPointer<Screen> &screen, Make make);
    void stopClock();
    void timeOver(const std::optional<SpeedFigures> &figures);
    void clearTypingArea();
    void layOutBanner(int textLeft, int valueLeft, int valueWidth, int unitLeft, const QString &unit,
                      bool inWords);
    void showClock(int minutes, int seconds);
    void setFeedbackLine(bool wrong);
    void onKeyDown(int qtKey, Qt::KeyboardModifiers modifiers, bool *refused);
    void onKeyPressed(char16_t key);
    void onTypingSelectionChanged();
    void setBoxFonts(const QString &family);
    void followTestInGuide();
    // The password, when the settings allow a Setting dialog to open at all.
    std::optional<QString> passwordForDialog();

    AppContext &m_context;
    TestSession m_session;
    // The word a space just finished, until the session names the next current one.
    std::optional<SourceRange> m_finishedWord;
    bool m_mainEnabled = true;
    // The live switches; their menu entries' check marks show them.
    bool m_paperMode = false;
    bool m_soundsOn = false;
    Candidate m_candidate;
    bool m_startFinished = false;
    QString m_boxFamily; // the typing and source boxes' font family
    int m_lineY = 0; // the separator line's place in the current layout

    QTimer m_housekeeping;  // Timer6

    QWidget *Frame1 = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *Command4 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    SourceBox *rt1 = nullptr;
    TypingBox *rt2 = nullptr;
    QLabel *Label5 = nullptr;
    QWidget *Shape2 = nullptr;
    QWidget *Line1 = nullptr;
    // Holds the typing area; hidden while the welcome panel covers it, so
    // that screen readers do not reach the covered boxes.
    QWidget *m_typingArea = nullptr;
    QLabel *rtt1 = nullptr;
    QLabel *rtt2 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    PictureButton *Command3 = nullptr;
    PictureButton *Command5 = nullptr;

    QMenu *home = nullptr;
    QMenu *setting = nullptr;
    QMenu *status = nullptr;
    QMenu *speed1 = nullptr;
    QMenu *help = nullptr;
    QAction *newAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *music = nullptr;
    QAction *papermode = nullptr;
    QAction *pause = nullptr;
    QAction *resume = nullptr;
    QAction *kpm = nullptr;
    QAction *wpm = nullptr;

    QPointer<Form3> m_form3;
    QPointer<Form2> m_form2;
    QPointer<Form5> m_form5;
    QPointer<Form6> m_form6;
    QPointer<Form4> m_form4;
    QPointer<Form7> m_form7;
    QPointer<Form8> m_form8;

    learning::KeyboardView *m_guide = nullptr;
    bool m_guideOn = false;
    QAction *keyboardguide = nullptr;
    QPointer<learning::ProgressScreen> m_progress;
};

} // namespace kw
