/*
 * Shows a saved record read-only over its parent. `showRecord` loads the file through
 * `RecordStore::read`, fills the text box and shows the viewer, or only reports the failure. The
 * Close button and Esc both lead to `closeViewer`, which plays a click, hides the viewer and
 * schedules it for deletion. A mouse move over the form resets the button's face.
 */
#include "results/Form5.h"

#include "app/PictureButton.h"
#include "app/ScreenParts.h"
#include "results/RecordStore.h"
#include "platform/RichText.h"
#include "results/ResultRecord.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

namespace kw {

Form5::Form5(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form5"));
    setAccessibleName(QStringLiteral("Typing Test Results"));
    setMouseTracking(true);
    installEventFilter(this);
    resize(twips(10380), twips(7050));

    auto *heading = new QLabel(QStringLiteral("Typing Test Results"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    // Plain text, so the heading is never read as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setAccessibleName(heading->text());
    QFont headingFont(QStringLiteral("Verdana"));
    headingFont.setPointSizeF(18);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setGeometry(twipsRect(1080, 200, 6000, 500));

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("Saved result"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setGeometry(twipsRect(1080, 840, 9015, 6015));
    QFont base(QStringLiteral("Verdana"));
    base.setPointSizeF(9.75);
    // Text with no font of its own falls back to Verdana 9.75 pt.
    RichTextBox1->document()->setDefaultFont(base);

    Command2 = new PictureButton(QStringLiteral("Command2"), QStringLiteral("Close"), this);
    Command2->setGeometry(twipsRect(9170, 240, 950, 350));
    Command2->setFaces(context.picture(QStringLiteral("b.bmp")), context.picture(QStringLiteral("bb.bmp")));
    connect(Command2, &QPushButton::clicked, this, &Form5::closeViewer);
    // Enter presses the focused button; Esc closes, as its one button does.
    installEnterKey(this, [] {});
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Scoped to this viewer and its children, so Esc works while the text box has focus but not
    // from other screens.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc clicks the button rather than calling `closeViewer` directly, so it takes the same path
    // as a mouse click, sound included.
    connect(escape, &QShortcut::activated, Command2, &QPushButton::click);
}

bool Form5::showRecord(const QString &localPath)
{
    QString why;
    const std::optional<rtf::Document> doc = RecordStore::read(localPath, &why);
    // A file that cannot be opened, parsed or is over `maxRecordFileBytes` is reported with its
    // path and reason, and the viewer is never shown.
    if (!doc) {
        m_context.services.inform(this, QStringLiteral("\"%1\" cannot be shown: %2").arg(localPath, why),
                                  MessageIcon::Critical);
        return false;
    }
    fillTextDocument(*RichTextBox1->document(), *doc);
    RichTextBox1->moveCursor(QTextCursor::Start); // the record is read from its top
    show();
    raise();
    Command2->setFocus();
    return true;
}

void Form5::closeViewer()
{
    m_context.clickSound();
    // After `deleteLater` this viewer cannot be shown again; another record needs a new `Form5`.
    hide();
    deleteLater();
}

void Form5::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(236, 255, 217));
    p.setPen(QColor(150, 180, 130));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    paintProgramMark(p, twipsRect(360, 285, 500, 450));
}

bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseMove)
        Command2->showNormalFace();
    return QWidget::eventFilter(watched, event);
}

} // namespace kw
