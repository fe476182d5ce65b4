#pragma once
// Pieces every screen is built from: captions, the exit question, the Enter
// key of a screen with a default button, and the panels' background.
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QPalette;
class QPainter;
class QWidget;

namespace kw {

struct AppContext;

// A caption in Verdana; an '&' marks the access key and is not part of the
// accessible name.
QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                   double points, bool bold = false);

// The close buttons' question: click, ask, click; on Yes the clipboard is
// emptied and the program ends. True when the candidate answered Yes.
bool confirmExit(const AppContext &context, QWidget *owner, const QString &question);

// Hands a file, folder or web or mail address to the desktop. When the
// desktop cannot open it, a message names it, so it can be opened by hand.
// True when the desktop took it.
bool openOnDesktop(const AppContext &context, QWidget *owner, const QString &target);

// The message for a file, folder or address the desktop could not open.
QString cannotOpenMessage(const QString &target);

// Enter presses the focused button, or else whatever `defaultAction` does.
void installEnterKey(QWidget *scope, const std::function<void()> &defaultAction);

// The screens draw their own light backgrounds (gradients, the result sheet's
// green, white boxes), so everything on them takes dark ink from this fixed
// light palette, whatever colour scheme the desktop uses. Set on a screen, it
// reaches every child; dialogs without fixed colours follow the desktop.
QPalette lightPalette();
void useLightPalette(QWidget *screen);

// The calm gradient with a thin frame behind the welcome panel and overlays.
void paintPanel(QPainter &painter, const QRect &rect);
// The program's mark, a key cap, beside the result screens' headings.
void paintProgramMark(QPainter &painter, const QRect &rect);

} // namespace kw
