#include "typing/TypingBox.h"

#include "text/Cp1252.h"
#include "typing/WordChecker.h"

#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <utility>

namespace kw {

TypingBox::TypingBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TypingBox::appendCharacter(QChar ch)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(ch));
    caretToEnd();
}

void TypingBox::deleteLastCharacter()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.deletePreviousChar();
    caretToEnd();
}

void TypingBox::caretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool TypingBox::collectAltCode(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!modifiers.testFlag(Qt::AltModifier) || !modifiers.testFlag(Qt::KeypadModifier)
        || modifiers.testFlag(Qt::ControlModifier))
        return false;
    // With Num Lock off the keypad sends its other keys; each still means its digit.
    static const QHash<int, char16_t> keypad = {
        {Qt::Key_Insert, u'0'}, {Qt::Key_End, u'1'},  {Qt::Key_Down, u'2'},     {Qt::Key_PageDown, u'3'},
        {Qt::Key_Left, u'4'},   {Qt::Key_Clear, u'5'}, {Qt::Key_Right, u'6'},   {Qt::Key_Home, u'7'},
        {Qt::Key_Up, u'8'},     {Qt::Key_PageUp, u'9'}};
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        m_altDigits += QChar(char16_t(u'0' + (key - Qt::Key_0)));
    else if (keypad.contains(key))
        m_altDigits += QChar(keypad.value(key));
    else
        return false;
    return true;
}

void TypingBox::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta) && !m_altDigits.isEmpty()) {
        const QString digits = std::exchange(m_altDigits, QString());
        bool ok = false;
        const int code = digits.toInt(&ok);
        // "Alt+0nnn" is a code page byte; without the leading zero Windows
        // means another code page, which this box does not type.
        if (ok && digits.startsWith(u'0') && code > 0 && code <= 0xFF)
            emit keyPressed(cp1252::toChar(static_cast<unsigned char>(code)).unicode());
        event->accept();
        return;
    }
    QPlainTextEdit::keyReleaseEvent(event);
}

void TypingBox::focusOutEvent(QFocusEvent *event)
{
    m_altDigits.clear();
    QPlainTextEdit::focusOutEvent(event);
}

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    if (collectAltCode(event)) {
        event->accept();
        return;
    }
    bool refused = false;
    emit keyDown(event->key(), event->modifiers(), &refused);
    event->accept();
    if (refused)
        return;
    if (event->key() == Qt::Key_Backspace) {
        emit keyPressed(WordChecker::backspace);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit keyPressed(WordChecker::enter);
        return;
    }
    QString text = event->text();
    // With Ctrl alone a letter is a control character, as keyboards send it;
    // the checker counts it, the box shows nothing of it.
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        text = QString(QChar(char16_t(event->key() - Qt::Key_A + 1)));
    if (text.isEmpty()) {
        event->ignore(); // function keys and the like go on to the window
        return;
    }
    // Every character the code page holds is typed, 0x80-0x9F included:
    // they are Hindi letters in the legacy font.
    for (const QChar ch : text) {
        if (cp1252::canEncode(QStringView(&ch, 1)))
            emit keyPressed(ch.unicode());
    }
}

void TypingBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed input takes the same road as keys, one character at a time.
    for (const QChar ch : event->commitString()) {
        if (cp1252::canEncode(QStringView(&ch, 1)))
            emit keyPressed(ch.unicode());
    }
    event->accept();
}

void TypingBox::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit clicked();
}

bool TypingBox::canInsertFromMimeData(const QMimeData *) const
{
    return false;
}

void TypingBox::insertFromMimeData(const QMimeData *)
{
    // Nothing is pasted or dropped: the typed text grows only by keys.
}

SourceBox::SourceBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
}

void SourceBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QTextCursor cursor = textCursor();
    emit selectedByCandidate(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

void SourceBox::keyPressEvent(QKeyEvent *event)
{
    // The candidate reads this box; keys belong to the typing box.
    event->ignore();
}

} // namespace kw
