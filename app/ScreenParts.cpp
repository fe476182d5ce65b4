/*
 * Helpers the screens share: plain-text Verdana captions, the exit question, handing files and
 * addresses to the desktop with a message for opening them by hand, an Enter key that favours the
 * focused button, a fixed light palette and two painting routines. The functions keep no state of
 * their own. Those taking an AppContext reach sounds, questions and the desktop only through its
 * services.
 */
#include "app/ScreenParts.h"

#include "app/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QPushButton>
#include <QShortcut>

namespace kw {

QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, double points,
                   bool bold)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // what a caption shows is never markup
    label->setText(text);
    label->setObjectName(name);
    // This is a copy, because remove changes the string in place and the shown text keeps its '&'.
    QString plain = text;
    label->setAccessibleName(plain.remove(u'&'));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

bool confirmExit(const AppContext &context, QWidget *owner, const QString &question)
{
    // A click sounds both when the question opens and when it is answered, whatever the answer.
    context.clickSound();
    const bool yes = context.services.askYesNo(owner, question, QStringLiteral("Close Tavik Keywright"));
    context.clickSound();
    if (yes) {
        context.services.emptyClipboard();
        context.services.endProgram();
    }
    return yes;
}

QString cannotOpenMessage(const QString &target)
{
    const QUrl url(target);
    // A Windows path such as "C:/x/y.txt" parses with the one-letter scheme "c", so it falls
    // through to the folder message, which names "C:/x".
    if (url.scheme().size() > 1) { // an address, not a drive letter
        // For mail, only the part after the scheme is shown, and the user is sent to a mail
        // program rather than a web browser.
        const QString address = url.scheme() == QStringLiteral("mailto") ? url.path() : target;
        return QStringLiteral("This desktop has no program to open \"%1\".\n"
                              "Please open it by hand in your %2.")
            .arg(address, url.scheme() == QStringLiteral("mailto") ? QStringLiteral("mail program")
                                                                    : QStringLiteral("web browser"));
    }
    return QStringLiteral("This desktop has no program to open \"%1\".\n"
                          "It lies in the folder \"%2\": please open it by hand from there.")
        .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
}

bool openOnDesktop(const AppContext &context, QWidget *owner, const QString &target)
{
    if (context.services.shellOpen(owner, target))
        return true;
    // The failure is reported here, so callers need only the returned flag.
    context.services.inform(owner, cannotOpenMessage(target), MessageIcon::Exclamation);
    return false;
}

void installEnterKey(QWidget *scope, const std::function<void()> &defaultAction)
{
    // Return and the keypad's Enter are separate keys, so each gets its own shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), scope);
        // The shortcuts fire only while focus is inside scope, so each screen keeps its own Enter
        // key.
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(enter, &QShortcut::activated, scope, [scope, defaultAction] {
            // A focused push button is clicked, so Enter on Cancel cancels instead of running the
            // default.
            if (auto *button = qobject_cast<QPushButton *>(scope->focusWidget()))
                button->click();
            else
                defaultAction();
        });
    }
}

QPalette lightPalette()
{
    // Qt's own light colours, every role and group set, so that nothing is
    // resolved from the desktop's scheme.
    const QColor window(239, 239, 239), text(0, 0, 0), base(255, 255, 255), disabledText(110, 110, 110);
    // The seven-colour constructor fills every role in every group. The loop then sets each role
    // explicitly, giving the Disabled group grey text and a window-coloured Base.
    QPalette p(text, window, QColor(255, 255, 255), QColor(160, 160, 160), QColor(200, 200, 200), text, base);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, off ? disabledText : text);
        p.setColor(group, QPalette::Base, off ? window : base);
        p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(group, QPalette::Text, off ? disabledText : text);
        p.setColor(group, QPalette::PlaceholderText, QColor(110, 110, 110));
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, off ? disabledText : text);
        p.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        p.setColor(group, QPalette::Light, QColor(255, 255, 255));
        p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, QColor(160, 160, 160));
        p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        p.setColor(group, QPalette::Highlight, off ? QColor(145, 145, 145) : QColor(48, 140, 198));
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        p.setColor(group, QPalette::Link, QColor(0, 0, 160));
        p.setColor(group, QPalette::LinkVisited, QColor(100, 0, 120));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, text);
    }
    return p;
}

void useLightPalette(QWidget *screen)
{
    screen->setPalette(lightPalette());
}

void paintPanel(QPainter &painter, const QRect &rect)
{
    QLinearGradient gradient(0, 0, 0, rect.height());
    gradient.setColorAt(0, QColor(246, 249, 253));
    gradient.setColorAt(1, QColor(222, 232, 243));
    painter.fillRect(rect, gradient);
    painter.setPen(QColor(160, 178, 200));
    // Shrinking by one pixel keeps the one-pixel frame inside rect, since drawRect strokes the
    // right and bottom edges one pixel outside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}


void paintProgramMark(QPainter &painter, const QRect &rect)
{
    // save and restore keep the antialiasing, brush and pen from carrying over into the caller's
    // later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 252, 255));
    painter.setPen(QPen(QColor(30, 60, 110), 2));
    painter.drawRoundedRect(rect, 5, 5);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("K"));
    painter.restore();
}

} // namespace kw
