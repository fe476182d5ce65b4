#include "app/AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace kw {

namespace {

const char figureProperty[] = "kwFigure";
const char decorativeProperty[] = "kwDecorative";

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

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className != QStringLiteral("QLabel") || !object || !object->isWidgetType())
        return nullptr;
    auto *label = static_cast<QLabel *>(object);
    if (label->property(decorativeProperty).toBool())
        return new DecorativeAccessible(label);
    if (label->property(figureProperty).toBool())
        return new FigureAccessible(label);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void nameFigure(QLabel *label, const QString &what)
{
    installFactory();
    label->setProperty(figureProperty, true);
    label->setAccessibleName(what);
}

void markDecorative(QLabel *label)
{
    installFactory();
    label->setProperty(decorativeProperty, true);
}

} // namespace kw
