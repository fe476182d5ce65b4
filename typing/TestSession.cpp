/*
 * Runs one typing test over a TestRun record and a WordChecker bound to that record: start()
 * resets both and loads the text, and key() hands each key to the checker and turns its result
 * into signals. Test time comes from an injected millisecond clock. It is kept as m_countedMs plus
 * the open stretch since m_stretchStart, and it grows only while the watcher sees typed text. A
 * single-shot precise timer wakes at the next whole second of that time. tick() then advances
 * TestClock second by second up to it, and at time-over freezes the checker and emits the speed
 * figures, which keepFigures() and padFigures() write into the record.
 */
#include "typing/TestSession.h"

#include "text/TextNumbers.h"
#include "typing/TestClock.h"

#include <QElapsedTimer>

#include <memory>

namespace kw {

TestSession::TestSession(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock))
{
    if (!m_clock) {
        // Shared so the clock lambda keeps the timer alive; it is started here, so readings count
        // from construction.
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        m_clock = [steady] { return steady->elapsed(); };
    }
    // Single-shot because scheduleTick() restarts it each time with a different gap, the rest of
    // the current second.
    m_refresh.setSingleShot(true);
    m_refresh.setTimerType(Qt::PreciseTimer);
    connect(&m_refresh, &QTimer::timeout, this, &TestSession::tick);
}

Language TestSession::language() const
{
    // Any code but "H" reads as English.
    return m_run.languageCode == QStringLiteral("H") ? Language::Hindi : Language::English;
}

void TestSession::setState(State state)
{
    // Equal states emit nothing, so resume() while already running sends no stateChanged.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void TestSession::arm()
{
    m_checker.setReadOnly(false);
}

void TestSession::reset(int minutes)
{
    // The state stays as it is: a refused start leaves the last test's screen
    // as it was, only emptied.
    stopCounting();
    // Zeroed only after stopCounting() has folded the open stretch in, so no earlier time leaks
    // into the new test.
    m_countedMs = 0;
    m_run.resetForStart(minutes);
    m_checker.begin(QString());
    showTime();
}

bool TestSession::start(const TestStart &start)
{
    reset(start.minutes);
    m_run.languageCode = languageCode(start.language);
    m_caption = start.caption;
    // The test starts even when the text has no word; the flag is only returned.
    const bool words = m_checker.begin(start.text);
    m_checker.setReadOnly(false);
    m_run.bannerValue.clear();
    setState(State::Running);
    emit sourceChanged(m_checker.source());
    emit currentWordChanged(m_checker.firstWord());
    m_watching = true;
    // The clock stays stopped until the typed text holds a character.
    watch();
    return words;
}

void TestSession::interrupt()
{
    m_watching = false;
    stopCounting();
}

bool TestSession::pause()
{
    if (m_state != State::Running)
        return false;
    stopCounting();
    m_watching = false;
    m_checker.setReadOnly(true);
    setState(State::Paused);
    return true;
}

bool TestSession::resume()
{
    if (m_state != State::Running && m_state != State::Paused)
        return false;
    m_watching = true;
    m_checker.setReadOnly(false);
    setState(State::Running);
    watch();
    return true;
}

KeyResult TestSession::key(char16_t key)
{
    // Keys reach the checker in every state; the flag tells it whether to take them.
    const KeyResult result = m_checker.keyPress(key, m_state == State::Running);
    if (result.wordChecked) {
        emit wordFinished(result.finished, result.wordWrong);
        emit currentWordChanged(result.current);
    }
    // Any edit re-checks the watcher: backspacing to empty stops the clock, and the next character
    // restarts it.
    if (result.edit != KeyResult::Edit::None) {
        watch();
        emit typedTextChanged();
    }
    return result;
}

void TestSession::selectSource(SourceRange range)
{
    m_checker.setSourceSelection(range);
}

void TestSession::watch()
{
    if (!m_watching)
        return;
    if (m_checker.typedText().isEmpty())
        stopCounting();
    else if (!m_counting)
        startCounting();
}

qint64 TestSession::countedMs() const
{
    // For example, 4200 ms closed plus a stretch begun at 9000 read at 10500 gives 5700.
    return m_countedMs + (m_counting ? m_clock() - m_stretchStart : 0);
}

void TestSession::startCounting()
{
    m_stretchStart = m_clock();
    m_counting = true;
    scheduleTick();
}

void TestSession::stopCounting()
{
    if (m_counting)
        m_countedMs += m_clock() - m_stretchStart;
    m_counting = false;
    m_refresh.stop();
}

void TestSession::scheduleTick()
{
    // The next whole second of test time, when the shown time changes.
    m_refresh.start(int(1000 - countedMs() % 1000));
}

void TestSession::showTime()
{
    emit remainingTimeChanged(m_run.clockMinutes, m_run.clockSeconds);
}

void TestSession::tick()
{
    // A tick that was already queued when the clock stopped counts for nothing.
    if (!m_counting || m_state != State::Running)
        return;
    const long long testSeconds = m_run.remainingSeconds + m_run.elapsedSeconds;
    // Capped at the test's full length. With 5700 ms counted and 3 seconds elapsed, seconds is 5,
    // so two TestClock ticks run.
    const long long seconds = qMin(countedMs() / 1000, testSeconds);
    const bool changed = m_run.elapsedSeconds < seconds;
    // Each second of test time as the countdown has always counted it.
    while (m_run.elapsedSeconds < seconds)
        TestClock::tick(m_run);
    if (changed)
        showTime();
    if (!TestClock::isOver(m_run)) {
        scheduleTick();
        return;
    }

    // The watcher goes off first, so a later key cannot restart the clock after the test is over.
    m_watching = false;
    stopCounting();
    m_checker.setReadOnly(true);
    setState(State::Over);
    const long long keystrokes = m_run.countedCharacters;
    const long long wrongWords = m_run.wrongWordCount;
    std::optional<SpeedFigures> figures;
    // When speedComputable refuses, figures stays empty and timeOver carries none.
    if (speedComputable(keystrokes, wrongWords))
        figures = computeSpeedFigures(keystrokes, wrongWords, TestRun::charactersPerWord, m_run.elapsedSeconds);
    emit timeOver(figures);
}

void TestSession::keepFigures(const std::optional<SpeedFigures> &figures)
{
    if (figures) {
        storeSpeedFigures(m_run, *figures);
        return;
    }
    // The words-per-minute figure keeps what it held.
    m_run.netKpm = m_run.bannerValue = m_run.grossWpm = m_run.grossKpm = QStringLiteral("0");
}

void TestSession::padFigures()
{
    // Zero-filled to width, e.g. "7" becomes "07" and "45" becomes "045".
    m_run.netWpm = zeroFilled(leadingNumber(m_run.netWpm), 2);
    m_run.grossWpm = zeroFilled(leadingNumber(m_run.grossWpm), 2);
    m_run.netKpm = zeroFilled(leadingNumber(m_run.netKpm), 3);
    m_run.grossKpm = zeroFilled(leadingNumber(m_run.grossKpm), 3);
}

QString TestSession::bannerFigure(bool inWords)
{
    // Kept in the record as well as returned.
    m_run.bannerValue = inWords ? m_run.netWpm : m_run.netKpm;
    return m_run.bannerValue;
}

} // namespace kw
