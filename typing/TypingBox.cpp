#include "typing/TypingBox.h"

#include "app/Cp1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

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

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    bool refused = false;
    emit keyDown(event->key(), event->modifiers(), &refused);
    event->accept();
    if (refused)
        return;
    if (event->key() == Qt::Key_Backspace) {
        emit keyPressed(8);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit keyPressed(13);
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
