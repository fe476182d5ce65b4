#include "typing/TypingBox.h"

#include "text/Cp1252.h"
#include "typing/WordChecker.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <QtMath>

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

// Qt lays a changed paragraph out again and then, by default, throws its
// shaped glyphs away, after the layout and after every paint: each caret
// position asked for, each caret drawn and each line painted shaped the
// whole paragraph once more. Kept, a key costs one shaping of its paragraph.
void keepShapedGlyphs(QTextDocument *document)
{
    // Runs before the document lays the change out.
    QObject::connect(document, &QTextDocument::contentsChange, document, [document](int from, int, int added) {
        for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next()) {
            if (QTextLayout *layout = block.layout())
                layout->setCacheEnabled(true);
        }
    });
}

} // namespace

TypingBox::TypingBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    keepShapedGlyphs(document());
    connect(&m_blink, &QTimer::timeout, this, &TypingBox::blinkCaret);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TypingBox::repaintCaret);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this] {
        if (caretActive())
            holdCaret();
    });
}

void TypingBox::appendCharacter(QChar ch)
{
    // Appending can move the last word of the last line down, nothing above it.
    editAtEnd(0, [this, ch] {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString(ch));
    });
}

void TypingBox::deleteLastCharacter()
{
    // A shorter last word may fit at the end of the line above again.
    editAtEnd(1, [this] {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
    });
}

void TypingBox::editAtEnd(int linesAbove, const std::function<void()> &edit)
{
    // Qt repaints a changed paragraph whole, from the box's top down, at
    // every key: the typed text is one paragraph of many lines. The layout's
    // own repaint is held back and only what a key can change is repainted:
    // the end of the last line, or when a word moved, the lines from the
    // last one (or the one above it) down.
    QTextDocument *doc = document();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const int blocks = doc->blockCount();
    const int lines = doc->lineCount();
    const QTextBlock lastBefore = doc->lastBlock();
    const QTextLayout *lastLayout = lastBefore.layout();
    const int blockLines = lastLayout ? lastLayout->lineCount() : 0;
    const int fromLine = qMax(0, blockLines - 1 - linesAbove);
    const QTextLine lastLine = blockLines > 0 ? lastLayout->lineAt(blockLines - 1) : QTextLine();
    const int lastLineStart = lastLine.isValid() ? lastLine.textStart() : -1;
    const int endBefore = lastBefore.length() - 1;
    const qreal endBeforeX = lastLine.isValid() ? lastLine.cursorToX(endBefore) : 0;
    {
        const QSignalBlocker quiet(layout);
        edit();
    }
    if (doc->lineCount() != lines)
        emit layout->documentSizeChanged(layout->documentSize()); // the scroll bar follows
    bool whole = doc->blockCount() != blocks; // Enter, or Backspace over one
    if (doc->characterCount() > shownCharactersMax) {
        dropLeadingLines();
        whole = true;
    }
    caretToEnd();
    if (whole) {
        viewport()->update();
        return;
    }
    const QTextBlock block = doc->lastBlock();
    const QTextLayout *blockLayout = block.layout();
    const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
    if (blockLayout->lineCount() == blockLines && lastLineStart >= 0
        && blockLayout->lineAt(blockLines - 1).textStart() == lastLineStart) {
        // The lines broke as before: only the end of the last line changed,
        // the word there (the Hindi font joins a new code with the letters
        // before it) and the caret after it.
        const QTextLine last = blockLayout->lineAt(blockLines - 1);
        const int end = block.length() - 1;
        const int wordStart = qMax<int>(lastLineStart, block.text().lastIndexOf(u' ', qMin(end, endBefore) - 1) + 1);
        const qreal left = area.left() + last.cursorToX(wordStart);
        const qreal right = area.left() + qMax(endBeforeX, last.cursorToX(end)) + cursorWidth();
        constexpr int margin = 4; // letters reaching past their advance
        viewport()->update(QRect(QPoint(qFloor(left) - margin, qFloor(area.top() + last.y())),
                                 QPoint(qCeil(right) + margin, qCeil(area.top() + last.y() + last.height()))));
        return;
    }
    const QTextLine line = blockLayout->lineAt(qMin(fromLine, blockLayout->lineCount() - 1));
    if (!line.isValid()) {
        viewport()->update();
        return;
    }
    // Down to the text's end, and a line below it after Backspace, which may have emptied one.
    const int top = qFloor(area.top() + line.y());
    const int bottom = qCeil(area.bottom() + (linesAbove > 0 ? line.height() : 0));
    viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
}

void TypingBox::holdCaret()
{
    if (!caretActive()) {
        m_blink.stop();
        return;
    }
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        m_blink.start(flashTime / 2);
    else
        m_blink.stop();
    m_caretOn = true;
    repaintCaret();
}

void TypingBox::blinkCaret()
{
    if (!caretActive()) {
        m_blink.stop();
        return;
    }
    m_caretOn = !m_caretOn;
    repaintCaret();
}

void TypingBox::followCaretState()
{
    const bool active = caretActive();
    if (active == m_wasActive)
        return;
    m_wasActive = active;
    if (active)
        holdCaret();
    else
        m_blink.stop();
    repaintCaret();
}

void TypingBox::repaintCaret()
{
    // Only the caret's own strip, where it was and where it is now.
    const QRect now = caretShown() ? cursorRect().adjusted(-2, 0, 2, 0) : QRect();
    const int scrolled = verticalScrollBar()->value();
    if (scrolled != m_caretScrolled) {
        // The text moved under the caret drawn last: where it lies now is not kept.
        m_caretScrolled = scrolled;
        viewport()->update();
    } else if (now != m_caretRect) {
        viewport()->update(m_caretRect);
        viewport()->update(now);
    }
    m_caretRect = now;
}

void TypingBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!caretShown())
        return;
    // Drawn as Qt draws its own: the height of the font at the caret, text colour.
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    QTextLayout *layout = block.layout();
    if (!layout || !block.isVisible())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    layout->drawCursor(&painter, blockBoundingGeometry(block).translated(contentOffset()).topLeft(),
                       cursor.positionInBlock(), cursorWidth());
}

void TypingBox::focusInEvent(QFocusEvent *event)
{
    // Qt's text control is not told of the focus, so that it never shows
    // its own caret and blinks none: this box draws the caret.
    QAbstractScrollArea::focusInEvent(event);
    followCaretState();
}

void TypingBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange)
        followCaretState();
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

void TypingBox::caretToEnd()
{
    // After a key the caret is at the end already, moved on by the insertion.
    if (const QTextCursor caret = textCursor(); caret.hasSelection() || !caret.atEnd()) {
        QTextCursor cursor = caret;
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
    }
    ensureCursorVisible();
    holdCaret();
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
    QAbstractScrollArea::focusOutEvent(event);
    followCaretState();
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
    keepShapedGlyphs(document());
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
    followStretch(range);
    const Span current = shownSpan(range, true);
    recolour({}, current);
    showCaretAt(range);
}

void SourceBox::markFinished(const SourceRange &range)
{
    recolour(shownSpan(range, false), {});
}

void SourceBox::moveMark(const SourceRange &finished, const SourceRange &current)
{
    followStretch(current);
    recolour(shownSpan(finished, false), shownSpan(current, true));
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

void SourceBox::followStretch(const SourceRange &range)
{
    if (m_text.isEmpty())
        return;
    const qsizetype from = range.lap * period() + range.start;
    const qsizetype to = from + range.length;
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

SourceBox::Span SourceBox::shownSpan(const SourceRange &range, bool current) const
{
    if (m_text.isEmpty())
        return {};
    const qsizetype from = range.lap * period() + range.start;
    const qsizetype to = from + range.length;
    const qsizetype shownStart = qMax(from, m_shownFrom) - m_shownFrom;
    const qsizetype shownEnd = qMin(to, m_shownTo) - m_shownFrom;
    if (shownEnd < shownStart || (shownEnd == shownStart && !current))
        return {};
    return {int(shownStart), int(shownEnd), current};
}

void SourceBox::recolour(const Span &finished, const Span &current)
{
    // A change of format lays the paragraph out again, and Qt then repaints
    // the whole paragraph, the box's whole view; the lines keep their
    // places, so only the marked words are repainted.
    {
        const QSignalBlocker quiet(document()->documentLayout());
        QTextCursor edit(document());
        edit.beginEditBlock();
        for (const Span &span : {finished, current}) {
            if (span.start < 0)
                continue;
            QTextCursor cursor(document());
            cursor.setPosition(span.start);
            cursor.setPosition(span.end, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(span.current ? currentWordColour : finishedWordColour);
            format.setFontUnderline(span.current);
            cursor.mergeCharFormat(format);
        }
        edit.endEditBlock();
    }
    viewport()->update(shownArea(finished).united(shownArea(current)));
}

QRect SourceBox::shownArea(const Span &span) const
{
    if (span.start < 0)
        return {};
    QTextCursor cursor(document());
    cursor.setPosition(span.start);
    const QRect first = cursorRect(cursor);
    cursor.setPosition(span.end);
    const QRect last = cursorRect(cursor);
    // Some pixels more each side: letters that reach past their advance, and
    // the strips Qt repaints around the box's (hidden) caret as it moves.
    constexpr int margin = 6;
    if (first.top() == last.top())
        return QRect(QPoint(first.left() - margin, first.top()), QPoint(last.right() + margin, last.bottom()));
    return QRect(0, first.top(), viewport()->width(), last.bottom() - first.top() + 1);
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
