#include "typing/TypingBox.h"

#include "text/Cp1252.h"
#include "typing/WordChecker.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <utility>

namespace kw {

namespace {

// The start of the laid-out line that holds `position`, so that cutting the
// text there leaves every later line broken as before; the block's start
// when its lines are not laid out.
int lineStartAt(QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return 0;
    const QTextLayout *layout = block.layout();
    if (layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(position - block.position());
        if (line.isValid())
            return block.position() + line.textStart();
    }
    return block.position();
}

} // namespace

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
    if (document()->characterCount() > shownCharactersMax)
        dropLeadingLines();
    caretToEnd();
}

void TypingBox::dropLeadingLines()
{
    // Whole lines go from the top; the candidate sees the end, where the
    // caret always is, and the checker keeps the whole typed text.
    const int cut = lineStartAt(document(), document()->characterCount() - shownCharactersKept);
    if (cut <= 0)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(cut, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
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
    // A dead key or a compose sequence commits one letter, which is typed as
    // a key; a longer commit (a word list, a pasted phrase) is no typing and
    // is dropped whole.
    const QString commit = event->commitString();
    if (commit.size() == 1 && cp1252::canEncode(commit))
        emit keyPressed(commit.front().unicode());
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

namespace {
// Colours as the source box shows them.
const QColor currentWordColour(0, 0, 176);
const QColor finishedWordColour(162, 181, 111);
const QColor lapMarkColour(128, 128, 128);
} // namespace

SourceBox::SourceBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    // Every line wraps inside the box, a long run of letters without a
    // blank too: a horizontal scroll bar would cover a line of the text.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString SourceBox::lapMark()
{
    // Letters the lesson's code page cannot hold, so never a lesson's own text.
    return QStringLiteral("\n\u25C6 \u25C6 \u25C6\n");
}

void SourceBox::clear()
{
    QTextEdit::clear();
    setCurrentCharFormat(QTextCharFormat());
    m_text.clear();
    m_shownFrom = m_shownTo = 0;
}

void SourceBox::showText(const QString &text)
{
    clear();
    m_text = text;
    appendStretch(aheadAdded + aheadMin);
    moveCursor(QTextCursor::Start);
}

void SourceBox::appendStretch(qsizetype until)
{
    if (m_text.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat markFormat;
    markFormat.setForeground(lapMarkColour);
    const QString markText = lapMark();
    while (m_shownTo < until) {
        const qsizetype offset = m_shownTo % period();
        if (offset < m_text.size()) {
            const qsizetype length = qMin(m_text.size() - offset, until - m_shownTo);
            cursor.insertText(m_text.mid(offset, length), QTextCharFormat());
            m_shownTo += length;
        } else {
            const QString piece = markText.mid(offset - m_text.size());
            cursor.insertText(piece, markFormat);
            m_shownTo += piece.size();
        }
    }
}

void SourceBox::dropFinishedLines(qsizetype before)
{
    const int cut = lineStartAt(document(), int(before - m_shownFrom));
    if (cut <= 0)
        return;
    // The lines above the cut go; the view stays where it was.
    const QTextBlock block = document()->findBlock(cut);
    qreal height = document()->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        height += layout->lineForTextPosition(cut - block.position()).y();
    const int scrolled = verticalScrollBar()->value();
    QTextCursor cursor(document());
    cursor.setPosition(cut, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_shownFrom += cut;
    verticalScrollBar()->setValue(qMax(0, scrolled - int(height)));
}

int SourceBox::shownPosition(int start, int lap) const
{
    const qsizetype at = lap * period() + start;
    return at >= m_shownFrom && at <= m_shownTo ? int(at - m_shownFrom) : -1;
}

void SourceBox::markCurrent(const SourceRange &range)
{
    mark(range, true);
    showCaretAt(range);
}

void SourceBox::markFinished(const SourceRange &range)
{
    mark(range, false);
}

void SourceBox::moveMark(const SourceRange &finished, const SourceRange &current)
{
    QTextCursor edit(document());
    edit.beginEditBlock();
    mark(finished, false);
    mark(current, true);
    edit.endEditBlock();
    showCaretAt(current);
}

void SourceBox::showCaretAt(const SourceRange &range)
{
    const int end = shownPosition(range.start + range.length, range.lap);
    if (end < 0)
        return;
    // Keep the current word in sight without selecting anything.
    QTextCursor caret(document());
    caret.setPosition(end);
    const QSignalBlocker block(this);
    setTextCursor(caret);
    ensureCursorVisible();
}

void SourceBox::mark(const SourceRange &range, bool current)
{
    if (m_text.isEmpty())
        return;
    const qsizetype from = range.lap * period() + range.start;
    const qsizetype to = from + range.length;
    if (current) {
        if (from < m_shownFrom || from > m_shownTo + aheadAdded) {
            // Far from what is shown (not on the way of a test): show afresh
            // from the start of that line of the lesson.
            QTextEdit::clear();
            const qsizetype lineStart = m_text.lastIndexOf(u'\n', qMax<qsizetype>(0, range.start - 1)) + 1;
            m_shownFrom = m_shownTo = range.lap * period() + qMax<qsizetype>(lineStart, range.start - behindKept);
        }
        if (to + aheadMin > m_shownTo)
            appendStretch(to + aheadAdded);
        if (from - m_shownFrom > behindMax)
            dropFinishedLines(from - behindKept);
    }
    const qsizetype shownStart = qMax(from, m_shownFrom) - m_shownFrom;
    const qsizetype shownEnd = qMin(to, m_shownTo) - m_shownFrom;
    if (shownEnd < shownStart || (shownEnd == shownStart && !current))
        return;
    QTextCursor cursor(document());
    cursor.setPosition(int(shownStart));
    cursor.setPosition(int(shownEnd), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(current ? currentWordColour : finishedWordColour);
    format.setFontUnderline(current);
    cursor.mergeCharFormat(format);
}

void SourceBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QTextCursor cursor = textCursor();
    if (m_text.isEmpty()) {
        emit selectedByCandidate(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), 0);
        return;
    }
    // Back from the shown stretch to the text: which lap, which place in it.
    const qsizetype from = m_shownFrom + cursor.selectionStart();
    int lap = int(from / period());
    qsizetype start = from % period();
    if (start >= m_text.size()) { // on the mark: the lesson's start again
        ++lap;
        start = 0;
    }
    const qsizetype to = qMin<qsizetype>(m_shownFrom + cursor.selectionEnd(), lap * period() + m_text.size());
    emit selectedByCandidate(int(start), int(qMax<qsizetype>(0, to - lap * period() - start)), lap);
}

void SourceBox::keyPressEvent(QKeyEvent *event)
{
    // The candidate reads this box; keys belong to the typing box.
    event->ignore();
}

} // namespace kw
