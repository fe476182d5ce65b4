#pragma once
// One typing test from its start to its time-over: the record of the test,
// the word checker and the countdown. Keys, clicks into the source text and
// clock ticks go in; what changed comes out as signals, for the screens to
// draw and for anything else that follows a test.
//
// The test's time is read from a monotonic clock, counted only while the
// countdown runs (from the first character typed, less pauses and the
// moments the typing box was empty). A tick only asks for the shown time to
// be brought up to date: a late or missed tick loses nothing, and the test
// ends when its real time is over.
#include "results/SpeedFigures.h"
#include "setup/LessonCatalogue.h"
#include "typing/TestRun.h"
#include "typing/WordChecker.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace kw {

// What a test starts from: the setup screen's choices and the lesson's text.
struct TestStart {
    Language language = Language::English;
    QString caption; // the main window's caption during the test, e.g. "Tavik Keywright - [English Lession - 01. ...]"
    QString text;    // the lesson text, one character per byte
    int minutes = 15;
};

class TestSession : public QObject
{
    Q_OBJECT
public:
    // Idle: no test yet. Running: waiting for or taking keys (the clock runs
    // while the typed text is not empty). Paused. Over: the time is used up.
    enum class State { Idle, Running, Paused, Over };
    Q_ENUM(State)

    // Milliseconds of a monotonic clock; any origin.
    using Clock = std::function<qint64()>;

    // Without a clock the session reads its own steady timer.
    explicit TestSession(Clock clock = {}, QObject *parent = nullptr);

    // The pieces of a start, in their order: the typing box writable before
    // any check of the candidate's choices, the record and clock reset once
    // the duration is known, and the start itself once the text is read.
    void arm();
    void reset(int minutes);
    // Resets for `start.minutes`, loads the text and marks its first word.
    // False when the text has no space, so no word to type.
    bool start(const TestStart &start);

    // Stops the clock while the setup screen is up (New, back to setup); the
    // next start resets everything.
    void interrupt();
    // False when no test is running, or (resume) neither running nor paused.
    bool pause();
    bool resume();

    // One key of the typing box (Backspace and Enter as their codes); the
    // result tells the box how its text changes.
    KeyResult key(char16_t key);
    // A selection made by the candidate in the source box.
    void selectSource(SourceRange range);

    // Brings the shown time up to the clock and ends the test when its time
    // is over. Run by the session's own timer; tests call it directly.
    void tick();

    // Once the time-over message was seen: keeps the figures of timeOver()
    // (or zeros when there were none) in the record.
    void keepFigures(const std::optional<SpeedFigures> &figures);
    // The one-second zero-fill of the kept figures ("07", "045").
    void padFigures();
    // The speed banner's number, in words or keystrokes per minute, as now kept.
    QString bannerFigure(bool inWords);

    State state() const { return m_state; }
    bool counting() const { return m_counting; }
    bool readOnly() const { return m_checker.readOnly(); }
    void setReadOnly(bool readOnly) { m_checker.setReadOnly(readOnly); }
    const TestRun &run() const { return m_run; }
    const WordChecker &checker() const { return m_checker; }
    Language language() const;
    const QString &caption() const { return m_caption; }
    // Milliseconds the countdown has run.
    qint64 countedMs() const;

signals:
    void stateChanged(kw::TestSession::State state);
    // The clock boxes: whole minutes and seconds left.
    void remainingTimeChanged(int minutes, int seconds);
    // The source text of a new test, line breaks as '\n'.
    void sourceChanged(const QString &text);
    void currentWordChanged(kw::SourceRange range);
    void wordFinished(kw::SourceRange range, bool wrong);
    // The typed text took or lost a character (a key, Backspace, Enter).
    void typedTextChanged();
    // The figures, or none when no speed can be given (nothing kept yet).
    void timeOver(const std::optional<kw::SpeedFigures> &figures);

private:
    void setState(State state);
    void watch(); // the start watcher: the clock runs while the typed text is not empty
    void startCounting();
    void stopCounting();
    void scheduleTick();
    void showTime();

    Clock m_clock;
    TestRun m_run;
    WordChecker m_checker{m_run};
    QString m_caption;
    State m_state = State::Idle;
    bool m_watching = false;
    bool m_counting = false;
    qint64 m_countedMs = 0;    // before the current stretch of counting
    qint64 m_stretchStart = 0; // clock reading when it began
    QTimer m_refresh; // the countdown timer: it only asks for the shown time to catch up
};

} // namespace kw
