#include "app/AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace kw {

namespace {

// A label read by its accessible name, with its shown text as value and
// description, so the value is heard whenever the label is reached.
class FigureAccessible : public QAccessibleWidget
{
public:
    explicit FigureAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        switch (t) {
        case QAccessible::Name: return label->accessibleName();
        case QAccessible::Value:
        case QAccessible::Description: return label->text();
        default: return QAccessibleWidget::text(t);
        }
    }
};

// Decoration: present in the tree, as Qt keeps every child there, but
// marked invisible so that screen readers skip it.
class DecorativeAccessible : public QAccessibleWidget
{
public:
    explicit DecorativeAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

// A panel that reports itself invisible while something covers it.
class CoverableAccessible : public QAccessibleWidget
{
public:
    explicit CoverableAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isCovered(widget()))
            s.invisible = true;
        return s;
    }
};

} // namespace

bool isCovered(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Siblings later in their parent's list lie above; so, one level up,
    // do the parent's later siblings, up to the window.
    for (const QWidget *level = widget; level != window && level->parentWidget(); level = level->parentWidget()) {
        const QObjectList &siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (above && !above->isWindow() && above->isVisible()
                && QRect(above->mapTo(window, QPoint(0, 0)), above->size()).contains(area))
                return true;
        }
    }
    return false;
}

void hideWhenCovered(QWidget *panel)
{
    QAccessible::registerAccessibleInterface(new CoverableAccessible(panel));
}

// Qt's own interfaces for labels come from a factory that is asked before
// any other; an interface registered for the object itself is found first.
void nameFigure(QLabel *label, const QString &what)
{
    label->setAccessibleName(what);
    QAccessible::registerAccessibleInterface(new FigureAccessible(label));
}

void markDecorative(QLabel *label)
{
    QAccessible::registerAccessibleInterface(new DecorativeAccessible(label));
}

} // namespace kw
