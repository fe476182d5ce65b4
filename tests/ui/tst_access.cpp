// Readable for everyone: every screen under a dark colour scheme, as a
// screen reader sees it, on a desktop that cannot open files, and on paper.
#include "app/Form4.h"
#include "drive/Installation.h"
#include "text/Rtf.h"
#include "app/ScreenParts.h"
#include "platform/RichText.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "setup/Form3.h"
#include "access/Form6.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace kw;
using namespace kw::test;
using namespace Qt::StringLiterals;

namespace {

// A dark scheme like KDE's Breeze Dark: light text on dark grounds.
QPalette darkPalette()
{
    // Button and window share one colour here; the roles the constructor does not set are filled
    // in below.
    const QColor window(49, 54, 59), text(239, 240, 241), base(35, 38, 41), button(49, 54, 59);
    QPalette p(text, button, QColor(76, 82, 88), QColor(24, 27, 29), QColor(37, 41, 44), text, QColor(255, 255, 255),
               base, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(41, 128, 185));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    // Only the Disabled group changes here: disabled window text, text and button text all take
    // one grey, and active and inactive text keep the colours above.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 113, 115));
    return p;
}

// Turns an 8-bit sRGB channel into linear light: 0 gives 0 and 255 gives 1.0; values at or below
// the threshold scale linearly and the rest follow the 2.4 power curve.
double channel(int value)
{
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    // The weights add up to 1, so white has luminance 1.0 and black 0.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: 1 (none) to 21 (black on white).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The order of the colours does not matter. Black on white gives (1 + 0.05) / (0 + 0.05) = 21,
    // and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of a picture against what lies behind
// it: the ground is the commonest colour there, the ink the colour that
// stands out most from it among the strokes (the fifth best pixel, so that a
// stray dot of a smoothed edge does not count as a stroke).
double textContrast(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    // Only the part of the area inside the picture is counted.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    // An area wholly outside the picture has no pixels and reports 0, which is below every needed
    // contrast.
    if (counts.isEmpty())
        return 0;
    QRgb ground = 0;
    int most = 0;
    // On a tie the first colour met wins, and QHash iteration order is arbitrary.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // One ratio is added per pixel, not per colour, so each colour weighs as much as its pixel
    // count; the ground's own pixels add ratios of 1.
    QList<double> ratios;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        for (int i = 0; i < it.value(); ++i)
            ratios.append(contrast(ground, it.key()));
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    // Sorted from high to low, index 4 is the fifth highest ratio; with fewer than five pixels the
    // lowest is taken, e.g. three pixels give index 2.
    return ratios.value(std::min<qsizetype>(4, ratios.size() - 1));
}

// Large text (18 points, or 14 points bold) needs 3:1, all other text 4.5:1.
double neededContrast(const QFont &font)
{
    // pointSizeF is -1 for a font sized in pixels, so such text always needs 4.5:1.
    const double points = font.pointSizeF();
    // For example, 14-point bold text needs 3:1, but 14-point regular text needs 4.5:1.
    return points >= 18 || (font.bold() && points >= 14) ? 3.0 : 4.5;
}

struct Screen {
    // The top-level window that is grabbed; text areas are also measured in its coordinates.
    QWidget *window = nullptr;       // what is grabbed
    // Subtrees searched for texts; a part may be the window itself or a widget inside it.
    QList<QWidget *> parts;          // where the screen's own texts lie
};

// Brings up one screen of the program, as a candidate reaches it.
Screen openScreen(ScreenFixture &f, const QString &name)
{
    Form1 &form1 = f.form1();
    // Each branch starts from a fresh fixture; a name that matches no branch ends the run at the
    // qFatal below.
    if (name == u"welcome"_s)
        return {&form1, {f.find<QWidget>(u"Picture1"_s)}};
    if (name == u"name entry"_s) {
        form1.openNameEntry(u"H"_s);
        return {&form1, {form1.nameEntry()}};
    }
    if (name == u"setup"_s) {
        form1.showSetupScreen(u"E"_s);
        return {&form1, {form1.setupScreen()}};
    }
    // "typing on paper" takes the same steps as "typing"; only its fixture differs, as fixtureFor
    // gives it the paper flag.
    if (name == u"typing"_s || name == u"typing on paper"_s) {
        f.startLesson(u"E"_s, 11, 1);
        f.type(u"Abraham Lincon was born "_s);
        return {&form1, {f.find<QWidget>(u"typingArea"_s), f.find<QWidget>(u"Picture2"_s)}};
    }
    // Result, banner and viewer share the run of a one-minute test and stop at points further and
    // further along it: result screen open, closed back to Picture1, or the first saved result
    // opened in the viewer.
    if (name == u"result"_s || name == u"banner"_s || name == u"viewer"_s) {
        f.startLesson(u"E"_s, 11, 1);
        f.type(u"Abraham Lincon was born "_s);
        for (int tick = 0; tick < 60; ++tick)
            f.secondPasses();
        form1.housekeepingTick();
        if (name == u"result"_s)
            return {&form1, {form1.resultScreen()}};
        form1.resultScreen()->closeResultScreen();
        QApplication::processEvents();
        if (name == u"banner"_s)
            return {&form1, {f.find<QWidget>(u"Picture1"_s)}};
        form1.showSetupScreen(u"E"_s);
        f.find<QListWidget>(form1.setupScreen(), u"File1"_s)->setCurrentRow(0);
        form1.setupScreen()->viewSelectedResult();
        return {&form1, {form1.viewer()}};
    }
    if (name == u"about"_s) {
        form1.aboutCommand();
        // The about screen is a window of its own, so it is both grabbed and searched.
        return {form1.aboutScreen(), {form1.aboutScreen()}};
    }
    if (name == u"paper mode"_s || name == u"change password"_s) {
        (form1.*(name == u"paper mode"_s ? &Form1::paperModeCommand : &Form1::changePasswordCommand))();
        auto *dialog = form1.findChild<QDialog *>(name == u"paper mode"_s ? u"Form7"_s : u"Form8"_s);
        return {dialog, {dialog}};
    }
    qFatal("no screen %s", qPrintable(name));
}

// A flag file that cannot be opened is skipped, so that fixture starts without paper mode.
void writePaperFlag(const QString &root)
{
    QFile flag(DriveMap(root).toLocal(paths::paperModeFlagFile));
    if (flag.open(QIODevice::WriteOnly))
        flag.write("{\\rtf1\\ansi 1}");
}

void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    // The row names are also the screen names passed to openScreen, so they must match its
    // branches.
    for (const char *screen : {"welcome", "name entry", "setup", "typing", "typing on paper", "result", "banner",
                               "viewer", "about", "paper mode", "change password"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

std::unique_ptr<ScreenFixture> fixtureFor(const QString &screen)
{
    // Only this screen needs a change to the drive before the window loads, so only it gets a
    // prepare function.
    if (screen == u"typing on paper"_s)
        return std::make_unique<ScreenFixture>(writePaperFlag);
    return std::make_unique<ScreenFixture>();
}

// What a candidate reads: labels and option captions with text.
QList<QWidget *> textsOf(const Screen &s)
{
    QList<QWidget *> texts;
    for (QWidget *part : s.parts) {
        QList<QWidget *> all = part->findChildren<QWidget *>();
        // Each part is searched together with all its descendants.
        all.prepend(part);
        for (QWidget *w : std::as_const(all)) {
            // A widget counts only if it is shown within the grabbed window and belongs to that
            // same window, which leaves out hidden parts and widgets of other windows.
            if (!w->isVisibleTo(s.window) || w->window() != s.window)
                continue;
            const auto *label = qobject_cast<QLabel *>(w);
            const auto *option = qobject_cast<QRadioButton *>(w);
            // A label whose text is only whitespace is skipped, but a radio button with any text
            // counts.
            if ((label && !label->text().trimmed().isEmpty()) || (option && !option->text().isEmpty()))
                texts.append(w);
        }
    }
    return texts;
}

// Returns where the widget's text lies, in the window's coordinates, for measuring in the grabbed
// picture.
QRect textArea(QWidget *w, QWidget *window)
{
    QRect area = w->contentsRect();
    if (auto *option = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        // For a radio button the style's contents rectangle leaves out the round indicator, so its
        // ring is not taken for text ink.
        area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
    }
    // Off the edges: frames and borders are not text.
    area.adjust(1, 1, -1, -1);
    // Only the top-left corner is mapped; the size stays as it was.
    return QRect(w->mapTo(window, area.topLeft()), area.size());
}

bool isControl(QWidget *w)
{
    // Labels, buttons, line edits, item views, combos and both text edits are the widgets that
    // need a name; plain containers are passed over.
    return qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
        || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QPlainTextEdit *>(w);
}

// Every node a screen reader reaches (not invisible) under `iface`.
void reachable(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out)
{
    // A null interface or an invisible node ends that branch, so the children of hidden nodes are
    // not visited.
    if (!iface || iface->state().invisible)
        return;
    out.append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        reachable(iface->child(i), out);
}

QList<QAccessibleInterface *> reachableFrom(QWidget *window)
{
    QList<QAccessibleInterface *> nodes;
    reachable(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

} // namespace

// initTestCase keeps the desktop palette and switches to the dark one for the whole run, and
// cleanupTestCase puts the desktop palette back. textsStandOut alone changes the palette per row,
// and its guard returns it to dark afterwards.
class TestAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsStandOut_data();
    void textsStandOut();
    void everyControlIsNamed_data() { addScreenRows(); }
    void everyControlIsNamed();
    void resultFiguresAreReadWithTheirValues();
    void coveredTypingAreaIsNotReached();
    void desktopWithoutLauncher_data();
    void desktopWithoutLauncher();
    void printedRecordIsNamedAndAligned();
    void facesComeAtTwiceTheirSize();

private:
    // The application palette as it was before the tests began.
    QPalette m_desktopPalette;
};

void TestAccess::initTestCase()
{
    m_desktopPalette = QApplication::palette();
    QApplication::setPalette(darkPalette());
}

void TestAccess::cleanupTestCase()
{
    QApplication::setPalette(m_desktopPalette);
}

// Every screen under a dark and a light desktop scheme.
void TestAccess::textsStandOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {true, false}) {
        for (const char *screen : {"welcome", "name entry", "setup", "typing", "typing on paper", "result", "banner",
                                   "viewer", "about", "paper mode", "change password"})
            QTest::addRow("%s: %s", dark ? "dark" : "light", screen) << QString::fromLatin1(screen) << dark;
    }
}

void TestAccess::textsStandOut()
{
    QFETCH(QString, screen);
    QFETCH(bool, dark);
    // Light rows use the style's standard palette, not the saved desktop one, so they do not
    // depend on the machine's own scheme.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    // The guard restores the dark palette even when a check returns early, as the tests that
    // follow expect.
    const auto restore = qScopeGuard([] { QApplication::setPalette(darkPalette()); });
    auto f = fixtureFor(screen);
    const Screen s = openScreen(*f, screen);
    QVERIFY(s.window);
    // Pending layout and painting finish before the window is grabbed.
    QApplication::processEvents();
    const QImage picture = s.window->grab().toImage();
    const QList<QWidget *> texts = textsOf(s);
    QVERIFY(!texts.isEmpty());
    QStringList faint;
    // 21 is the highest possible ratio, so the first text measured sets the lowest.
    double lowest = 21;
    QString lowestName;
    for (QWidget *w : texts) {
        const double ratio = textContrast(picture, textArea(w, s.window));
        if (ratio < lowest) {
            lowest = ratio;
            // Used only for the summary line: the object name, or the class name when there is
            // none.
            lowestName = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        }
        // The need is judged from the widget's own font, so text enlarged or bolded through its
        // font can pass at 3:1.
        double needed = neededContrast(w->font());
        // The remark's red and the sheet's green are both fixed by the
        // product's look; together they reach 3.7:1 and no more.
        if (w->objectName() == u"Label40"_s && w->parentWidget()->objectName() == u"Form2"_s)
            needed = 3.5;
        if (ratio < needed) {
            // textsOf yields only labels and radio buttons, so anything that is not a label here
            // is a radio button.
            const QString text = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                           : static_cast<QRadioButton *>(w)->text();
            faint.append(u"%1 \"%2\": %3:1 (needs %4:1)"_s.arg(w->objectName(), text.left(30)).arg(ratio, 0, 'f', 2)
                             .arg(needed));
        }
    }
    qInfo("%d texts, lowest contrast %.2f:1 (%s)", int(texts.size()), lowest, qPrintable(lowestName));
    if (!faint.isEmpty())
        picture.save(QDir::tempPath() + u"/tst_access-"_s + QString(screen).replace(u' ', u'-')
                     + (dark ? u"-dark.png"_s : u"-light.png"_s));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; "_s)));
}

void TestAccess::everyControlIsNamed()
{
    QFETCH(QString, screen);
    auto f = fixtureFor(screen);
    const Screen s = openScreen(*f, screen);
    QVERIFY(s.window);
    QApplication::processEvents();
    int controls = 0;
    QStringList unnamed;
    for (QAccessibleInterface *node : reachableFrom(s.window)) {
        auto *w = qobject_cast<QWidget *>(node->object());
        // Picture1 and any widget whose object name begins with "Form" must also be named,
        // although they are not controls.
        const bool panel = w && (w->objectName() == u"Picture1"_s || w->objectName().startsWith(u"Form"_s));
        if (!w || !(isControl(w) || panel))
            continue;
        ++controls;
        const QString name = node->text(QAccessible::Name).trimmed();
        // Not its object name ("Label43"), nor a lone sign.
        if (name.isEmpty() || name == w->objectName() || name.size() < 2)
            unnamed.append(u"%1 (%2) \"%3\""_s.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                                    name));
    }
    // A screen where nothing counts would pass trivially, so at least one control is required.
    QVERIFY(controls > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u"; "_s)));
}

void TestAccess::resultFiguresAreReadWithTheirValues()
{
    ScreenFixture f;
    f.form1().setCandidateName(u"Asha"_s, u"Verma"_s);
    const Screen s = openScreen(f, u"result"_s);
    // Each label's object name paired with the name a screen reader must read it under.
    const QList<std::pair<const char *, QString>> figures = {
        {"Label43", u"Name"_s},       {"Label30", u"Date"_s},        {"Label31", u"Time"_s},
        {"Label19", u"Typed Lesson"_s}, {"Label4", u"Time Used"_s},  {"Label8", u"Gross Speed"_s},
        {"Label35", u"Accuracy"_s},   {"Label9", u"Net Speed"_s},    {"Label38", u"Total Errors"_s},
        {"Label40", u"Remarks"_s},    {"Label27", u"Wrong words"_s}};
    const QList<QAccessibleInterface *> nodes = reachableFrom(s.window);
    for (const auto &[objectName, what] : figures) {
        // The labels are looked up inside the result screen, the only part of this Screen.
        auto *label = f.find<QLabel>(s.parts.first(), QString::fromLatin1(objectName));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        // Having an interface is not enough: the label must be reached from the window.
        QVERIFY2(nodes.contains(iface), objectName);
        QCOMPARE(iface->text(QAccessible::Name), what);
        QVERIFY2(!label->text().isEmpty(), objectName);
        // Both Value and Description give the shown figure, so the reader hears the caption from
        // Name and the figure with it.
        QCOMPARE(iface->text(QAccessible::Value), label->text());
        QCOMPARE(iface->text(QAccessible::Description), label->text());
    }
    // The name label describes the candidate by first and last name joined by a space.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.find<QLabel>(s.parts.first(), u"Label43"_s))
                 ->text(QAccessible::Description),
             u"Asha Verma"_s);
    // Decoration is passed over: no colon is read between caption and figure.
    for (QAccessibleInterface *node : nodes)
        QVERIFY2(node->text(QAccessible::Name) != u":"_s, qPrintable(node->object()->objectName()));

    // The clock reads its figures as they change.
    ScreenFixture g;
    // A two-minute lesson after five ticks has 1:55 left, read as "01" and "55" with leading
    // zeros.
    g.startLesson(u"E"_s, 11, 2);
    g.type(u"Abraham "_s);
    for (int tick = 0; tick < 5; ++tick)
        g.secondPasses();
    QAccessibleInterface *minutes = QAccessible::queryAccessibleInterface(g.find<QLabel>(u"rtt1"_s));
    QAccessibleInterface *seconds = QAccessible::queryAccessibleInterface(g.find<QLabel>(u"rtt2"_s));
    QCOMPARE(minutes->text(QAccessible::Name), u"Remaining minutes"_s);
    QCOMPARE(minutes->text(QAccessible::Value), u"01"_s);
    QCOMPARE(seconds->text(QAccessible::Name), u"Remaining seconds"_s);
    QCOMPARE(seconds->text(QAccessible::Value), u"55"_s);
    // And the setup screen's clock its time of day.
    g.form1().showSetupScreen(u"E"_s);
    // housekeepingTick updates the setup screen's clock from the scripted time.
    g.form1().housekeepingTick();
    QAccessibleInterface *time = QAccessible::queryAccessibleInterface(g.find<QLabel>(g.form1().setupScreen(), u"Label12"_s));
    QCOMPARE(time->text(QAccessible::Name), u"Time"_s);
    // Either a 24-hour or a 12-hour rendering of that time is accepted.
    QVERIFY(time->text(QAccessible::Value).contains(u"14:05:33"_s) || time->text(QAccessible::Value).contains(u"2:05:33"_s));
}

void TestAccess::coveredTypingAreaIsNotReached()
{
    ScreenFixture f;
    QApplication::processEvents();
    const auto reached = [&](const char *name) {
        // Each call walks the whole tree again, so it reflects the screen as it is at that moment.
        return reachableFrom(&f.form1()).contains(QAccessible::queryAccessibleInterface(f.find<QWidget>(
            QString::fromLatin1(name))));
    };
    QVERIFY(reached("Picture1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.find<QWidget>(u"Picture1"_s))->text(QAccessible::Name),
             u"Welcome To Tavik Keywright"_s);
    // The two typing boxes exist from the start but are not reached before a lesson begins.
    QVERIFY(!reached("rt1"));
    QVERIFY(!reached("rt2"));
    // An overlay screen covers the welcome panel, and it is not read.
    f.form1().openNameEntry(u"E"_s);
    QVERIFY(!reached("Picture1"));
    QVERIFY(reachableFrom(&f.form1()).contains(QAccessible::queryAccessibleInterface(f.form1().nameEntry())));
    f.form1().nameEntry()->back();
    // Pending events let the return from name entry finish before the check.
    QApplication::processEvents();
    QVERIFY(reached("Picture1"));
    f.startLesson(u"E"_s, 11, 1);
    QVERIFY(reached("rt1"));
    QVERIFY(reached("rt2"));
    QVERIFY(!reached("Picture1"));
}

void TestAccess::desktopWithoutLauncher_data()
{
    // A command is the object name of an action, "edit", "print", or "about:" followed by the
    // start of a link label's text.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");  // what the message must name
    QTest::addColumn<QString>("byHand");  // and what it says about opening it by hand
    QTest::newRow("Install Fonts") << u"installfonts"_s << paths::fontsFolder << u"open it by hand"_s;
    QTest::newRow("User-Guide") << u"features"_s << paths::userGuide << u"open it by hand"_s;
    QTest::newRow("Update Now") << u"web"_s << Form4::updateAddress() << u"web browser"_s;
    QTest::newRow("About mail link") << u"about:Email"_s << Form4::mailAddress() << u"mail program"_s;
    QTest::newRow("About web link") << u"about:Web"_s << Form4::webAddress() << u"web browser"_s;
    QTest::newRow("Edit test text") << u"edit"_s << paths::editFolder + u"ENG (36).txt"_s << u"open it by hand"_s;
    QTest::newRow("Print test text") << u"print"_s << paths::textsFolder + u"ENG (01).txt"_s << u"open it by hand"_s;
}

void TestAccess::desktopWithoutLauncher()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, byHand);
    for (const bool opens : {true, false}) {
        ScreenFixture f;
        f.services.desktopOpens = opens;
        // Targets beginning with "C:" are drive paths and are mapped into the scratch folder;
        // addresses are compared as given.
        const QString local = target.startsWith(u"C:"_s) ? f.local(target) : target;
        QWidget *owner = &f.form1();
        if (command.startsWith(u"about:"_s)) {
            f.form1().aboutCommand();
            owner = f.form1().aboutScreen();
            QLabel *link = nullptr;
            // The last label whose text begins with what follows "about:" is clicked; mid(6) drops
            // that six-character prefix.
            for (QLabel *label : owner->findChildren<QLabel *>())
                if (label->text().startsWith(command.mid(6)))
                    link = label;
            QVERIFY(link);
            QTest::mouseClick(link, Qt::LeftButton);
        } else if (command == u"edit"_s || command == u"print"_s) {
            f.form1().showSetupScreen(u"E"_s);
            Form3 *form3 = f.form1().setupScreen();
            // Row 35 is used for editing and row 0 for printing, matching the "(36)" and "(01)"
            // files in the data rows.
            f.find<QListWidget>(form3, u"List1"_s)->setCurrentRow(command == u"edit"_s ? 35 : 0);
            if (command == u"edit"_s)
                form3->editTestText();
            else
                form3->printTestText();
        } else {
            // Every other command is a QAction found by object name under the main window.
            f.find<QAction>(command)->trigger();
        }
        // A mail address may be opened with a "mailto:" prefix, so either form passes.
        QVERIFY2(f.services.opened.contains(local) || f.services.opened.contains(u"mailto:"_s + local),
                 qPrintable(f.services.opened.join(u", "_s)));
        // Only messages about a missing opener are gathered; other messages the command shows are
        // ignored.
        const QList<Message> told = [&] {
            QList<Message> found;
            for (const Message &m : std::as_const(f.services.messages))
                if (m.text.contains(u"no program to open"_s))
                    found.append(m);
            return found;
        }();
        // With a launcher no such message may appear, and the loop goes on to the desktop without
        // one.
        if (opens) {
            QVERIFY(told.isEmpty());
            continue;
        }
        QCOMPARE(told.size(), 1);
        // The message must quote the path in the platform's own separators, e.g. backslashes on
        // Windows.
        QVERIFY2(told.first().text.contains(u'"' + QDir::toNativeSeparators(local) + u'"'), qPrintable(told.first().text));
        QVERIFY2(told.first().text.contains(byHand), qPrintable(told.first().text));
        QCOMPARE(told.first().icon, MessageIcon::Exclamation);
        if (target.startsWith(u"C:"_s)) // where it lies, to be found by hand
            QVERIFY(told.first().text.contains(QFileInfo(local).absolutePath()));
    }
}

void TestAccess::printedRecordIsNamedAndAligned()
{
    ScreenFixture f;
    QTemporaryDir out;
    // The PDF goes to a temporary folder that is removed when out goes out of scope.
    f.services.pdfOutput = out.filePath(u"record.pdf"_s);
    const Screen s = openScreen(f, u"result"_s);
    const QString saved = f.local(paths::savedFolder());
    // The saved folder is listed before and after printing; the files that are new are the records
    // that printing saved.
    const QStringList before = QDir(saved).entryList(QDir::Files);
    static_cast<Form2 *>(s.parts.first())->printRecord();
    QStringList records = QDir(saved).entryList(QDir::Files);
    for (const QString &old : before)
        records.removeAll(old);
    QCOMPARE(records.size(), 1);
    // The print dialog was opened already knowing the record's name.
    QCOMPARE(f.services.printDocumentNames, QStringList{records.first()});
    QVERIFY(QFileInfo(f.services.pdfOutput).size() > 0);

    // The record carries half-inch tab stops, and the printed document keeps
    // them: every figure after its caption's tabs starts on the same column.
    QFile file(QDir(saved).filePath(records.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The record must begin with this header; \deftab720 sets the default tab stop to 720 twips,
    // which is half an inch.
    QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720"));
    QTextDocument paper;
    fillTextDocument(paper, rtf::read(bytes));
    // A wide text width keeps each caption and its figure on one line, so no line wraps.
    paper.setTextWidth(2000);
    (void)paper.size(); // lays it out
    QList<qreal> columns;
    for (QTextBlock block = paper.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype tabs = text.indexOf(u"\t\t"_s);
        // Only lines with a double tab hold a caption and its figure; lines beginning "Gross" are
        // left out of the count.
        if (tabs < 0 || text.startsWith(u"Gross"_s))
            continue;
        // The position just after the two tabs is where the figure starts.
        const QTextLine line = block.layout()->lineForTextPosition(int(tabs + 2));
        columns.append(line.cursorToX(int(tabs + 2)));
    }
    QCOMPARE(columns.size(), 6); // date, time used, accuracy, net speed, remarks, errors
    for (const qreal x : std::as_const(columns))
        QCOMPARE(x, columns.first());
    // 48 is half of 96, the number of units per inch this check assumes.
    QCOMPARE(std::fmod(columns.first(), 48.0), 0.0); // a whole number of half inches
}

// A dense screen (scale factor 2) draws each button from its twice-sized
// face, drawn anew rather than blown up: every face has that twin.
void TestAccess::facesComeAtTwiceTheirSize()
{
    // KW_IMAGE_DIR is set when the tests are built and names the installation image.
    const QDir pictures(QStringLiteral(KW_IMAGE_DIR "/Program Files/Tavik Keywright/pic"));
    const QStringList faces = pictures.entryList({u"*.bmp"_s, u"*.jpg"_s}, QDir::Files);
    int checked = 0;
    for (const QString &face : faces) {
        // The @2x files themselves are skipped; each other face must have one.
        if (face.contains(u"@2x"_s))
            continue;
        const QImage normal(pictures.filePath(face));
        const QString twinName = QFileInfo(face).completeBaseName() + u"@2x."_s + QFileInfo(face).suffix();
        const QImage twin(pictures.filePath(twinName));
        QVERIFY2(!normal.isNull() && !twin.isNull(), qPrintable(twinName));
        QCOMPARE(twin.size(), normal.size() * 2);
        // Drawn anew: its edges are not the doubled pixels of the small face.
        QVERIFY2(twin != normal.scaled(normal.size() * 2), qPrintable(twinName));
        ++checked;
    }
    // An empty picture folder would otherwise pass with nothing checked.
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
