#pragma once
// The two boxes of the typing area. The typing box hands every key to the
// main window before it acts, never edits on its own, and takes nothing from
// the clipboard or a drop; the source box reports the candidate's clicks and
// drags as selections.
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kw {

class TypingBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TypingBox(QWidget *parent);

    void appendCharacter(QChar ch);
    void deleteLastCharacter();
    void caretToEnd();

signals:
    // Before the box acts on a key: `refused` set by a receiver cancels it.
    void keyDown(int qtKey, Qt::KeyboardModifiers modifiers, bool *refused);
    // The character of a key (WordChecker::backspace, WordChecker::enter), for the checker.
    void keyPressed(char16_t key);
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Alt held with digits of the numeric keypad types the code page byte of
    // that number when Alt is released ("Alt+0216"), as typists learn it.
    bool collectAltCode(const QKeyEvent *event);
    QString m_altDigits;
};

class SourceBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit SourceBox(QWidget *parent);

signals:
    void selectedByCandidate(int start, int length);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kw
