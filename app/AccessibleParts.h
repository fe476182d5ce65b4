#pragma once
// What a screen reader hears. A figure (a speed, the clock, a name) is read
// as what it is, with its current value after it: the label's accessible
// name says what it is, and its value and description follow the text it
// shows. Decoration (colons between captions and values, rules of
// underscores) is kept out of the screen reader's view.
#include <QString>

class QLabel;
class QWidget;

namespace kw {

// `label` is read as `what`, followed by whatever it shows at the moment.
// Both are called once, right after the label is made.
void nameFigure(QLabel *label, const QString &what);

// `label` is decoration: screen readers pass over it.
void markDecorative(QLabel *label);

// `panel` (a plain widget) is passed over, with all it holds, while a widget
// stacked above it covers it whole, as an overlay screen covers the welcome
// panel: what cannot be seen is not read either.
void hideWhenCovered(QWidget *panel);

// True while a visible widget of the same window, stacked above `widget`,
// covers all of it.
bool isCovered(const QWidget *widget);

} // namespace kw
