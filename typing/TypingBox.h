#pragma once
// The two boxes of the typing area. The typing box hands every key to the
// main window before it acts, never edits on its own, and takes nothing from
// the clipboard or a drop; the source box reports the candidate's clicks and
// drags as selections.
#include "typing/WordChecker.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace kw {

class TypingBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TypingBox(QWidget *parent);

    void appendCharacter(QChar ch);
    void deleteLastCharacter();
    void caretToEnd();

    // The box shows the end of the typed text: once it holds more than this,
    // whole lines are dropped from its top, so that a key costs the same
    // after thirty minutes as at the first word.
    static constexpr int shownCharactersMax = 600;
    static constexpr int shownCharactersKept = 300;

    // The box draws its own caret, as editors do: solid while keys come,
    // blinking at the desktop's flash time once the candidate pauses (a
    // flash time of 0 means a caret that never blinks). Qt's own caret would
    // blink on through the typing, one repaint every half flash.
    bool caretShown() const { return caretActive() && m_caretOn; }
    bool caretBlinking() const { return m_blink.isActive(); }
    int caretBlinkInterval() const { return m_blink.isActive() ? m_blink.interval() : 0; }
    // Half a flash has passed without a key: the caret turns off or on.
    void blinkCaret();

signals:
    // Before the box acts on a key: `refused` set by a receiver cancels it.
    void keyDown(int qtKey, Qt::KeyboardModifiers modifiers, bool *refused);
    // The character of a key (WordChecker::backspace, WordChecker::enter), for the checker.
    void keyPressed(char16_t key);
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool caretActive() const { return hasFocus() && isEnabled() && !isReadOnly(); }
    // Caret on and the blink started again: a key, focus, the box made editable.
    void holdCaret();
    void followCaretState();
    void repaintCaret();
    // A key's change at the end of the text, `edit`, and the repaint of the
    // lines it can change, from `linesAbove` lines above the last one down.
    void editAtEnd(int linesAbove, const std::function<void()> &edit);
    void dropLeadingLines();
    // Alt held with digits of the numeric keypad types the code page byte of
    // that number when Alt is released ("Alt+0216"), as typists learn it.
    bool collectAltCode(const QKeyEvent *event);
    QString m_altDigits;
    QTimer m_blink;
    bool m_caretOn = true;
    bool m_wasActive = false;
    QRect m_caretRect; // where the caret was last drawn, in the viewport
    int m_caretScrolled = 0; // the scroll bar's value then
};

// The source box holds the lesson text but lays out only a stretch of it
// around the current word: the stretch moves on with the word, so that
// neither a start nor a key costs more for a longer text. Past its end the
// lesson follows again after a visible mark, as often as the test runs on.
class SourceBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit SourceBox(QWidget *parent);

    void showText(const QString &text);
    // Empties the box and forgets the text (hides QTextEdit::clear(), which
    // would keep the stretch's bookkeeping).
    void clear();
    // The current word (dark blue, underlined, kept in sight) and a finished
    // word (muted green); only these characters change their format.
    void markCurrent(const SourceRange &range);
    void markFinished(const SourceRange &range);
    // Both at a space, laid out once.
    void moveMark(const SourceRange &finished, const SourceRange &current);

    // The mark between the end of the lesson and its start again.
    static QString lapMark();
    // Where a range of the text lies in the box (-1 when it is not shown).
    int shownPosition(int start, int lap) const;

    // A box's worth of text (about 400 letters) and some: enough to read on
    // and to scroll back a little, little enough to lay out at every space.
    static constexpr int aheadMin = 300;   // text kept shown after the current word
    static constexpr int aheadAdded = 450;
    static constexpr int behindMax = 400;  // finished text kept before the stretch is cut
    static constexpr int behindKept = 120;

signals:
    void selectedByCandidate(int start, int length, int lap);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qsizetype period() const { return m_text.size() + lapMark().size(); }
    void appendStretch(qsizetype until);
    void dropFinishedLines(qsizetype before);
    // Brings the stretch to a new current word: more text after it, finished lines gone.
    void followStretch(const SourceRange &range);
    // A range's characters in the box (start < 0: not shown).
    struct Span
    {
        int start = -1;
        int end = -1;
        bool current = false;
    };
    Span shownSpan(const SourceRange &range, bool current) const;
    // Both marks in one edit, laid out once, and only their words repainted.
    void recolour(const Span &finished, const Span &current);
    QRect shownArea(const Span &span) const;
    void showCaretAt(const SourceRange &range);

    QString m_text;
    qsizetype m_shownFrom = 0; // positions in the text repeated lap after lap
    qsizetype m_shownTo = 0;
};

} // namespace kw
