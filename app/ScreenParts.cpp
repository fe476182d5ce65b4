#include "app/ScreenParts.h"

#include "app/AppContext.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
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
    context.clickSound();
    const bool yes = context.services.askYesNo(owner, question, QStringLiteral("Close Tavik Keywright"));
    context.clickSound();
    if (yes) {
        context.services.emptyClipboard();
        context.services.endProgram();
    }
    return yes;
}

void installEnterKey(QWidget *scope, const std::function<void()> &defaultAction)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), scope);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(enter, &QShortcut::activated, scope, [scope, defaultAction] {
            if (auto *button = qobject_cast<QPushButton *>(scope->focusWidget()))
                button->click();
            else
                defaultAction();
        });
    }
}

void paintPanel(QPainter &painter, const QRect &rect)
{
    QLinearGradient gradient(0, 0, 0, rect.height());
    gradient.setColorAt(0, QColor(246, 249, 253));
    gradient.setColorAt(1, QColor(222, 232, 243));
    painter.fillRect(rect, gradient);
    painter.setPen(QColor(160, 178, 200));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}


void paintProgramMark(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 252, 255));
    painter.setPen(QPen(QColor(30, 60, 110), 2));
    painter.drawRoundedRect(rect, 5, 5);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("K"));
    painter.restore();
}

} // namespace kw
