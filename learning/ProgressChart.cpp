/*
 * Paints a chart of a candidate's tests and tracks the test under the pointer. setPoints stores
 * each test's place along the time axis in m_share and a rounded top of the speed scale in
 * m_speedTop. paintEvent, xOf and pointAt scale those places by the plot rectangle, which plotRect
 * works out from the current font and size at each call. mouseMoveEvent asks pointAt for the
 * nearest test, keeps it in m_hovered for paintEvent's marker and shows describe's text as a
 * tooltip; leaveEvent clears it. Tests must come in time order, as both the axis and pointAt's
 * search rely on it.
 */
#include "learning/ProgressChart.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace kw::learning {
namespace {

const QColor netColour(30, 110, 200);
const QColor grossColour(120, 170, 60);
const QColor accuracyColour(210, 120, 30);

} // namespace

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressChart"));
    setAccessibleName(QStringLiteral("Speed and accuracy over time"));
    // Without tracking, mouse moves arrive only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setMinimumSize(200, 120);
}

void ProgressChart::setPoints(const QList<ProgressPoint> &points)
{
    m_points = points;
    m_hovered = -1;
    // Places along the time axis once, not at every paint; all on one
    // moment (or one test alone) spread evenly.
    m_share.clear();
    m_share.reserve(m_points.size());
    // Taken from the first and last tests, which are assumed oldest and newest.
    const qint64 first = m_points.isEmpty() ? 0 : m_points.constFirst().when.toSecsSinceEpoch();
    const qint64 last = m_points.isEmpty() ? 0 : m_points.constLast().when.toSecsSinceEpoch();
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        // Tests at seconds 0, 30 and 120 get 0, 0.25 and 1. Three tests at one moment get 0, 0.5
        // and 1, and a single test sits at 0.5, the middle.
        if (last > first)
            m_share.append(double(m_points.at(i).when.toSecsSinceEpoch() - first) / double(last - first));
        else
            m_share.append(m_points.size() < 2 ? 0.5 : double(i) / double(m_points.size() - 1));
    }
    int top = 0;
    for (const ProgressPoint &p : m_points)
        top = qMax(top, qMax(p.grossWpm, p.netWpm));
    // A round top of the speed scale, so that its four steps are whole
    // numbers of fives.
    m_speedTop = qMax(20, (top + 19) / 20 * 20);
    update();
}

QRectF ProgressChart::plotRect() const
{
    const QFontMetrics fm(font());
    // The left margin holds three-digit speed labels, the right one the same plus a '%' for
    // accuracy; a line of text is left above for the legend and one below for the dates.
    return QRectF(fm.horizontalAdvance(QStringLiteral("000")) + 10, fm.height() + 6,
                  width() - 2 * (fm.horizontalAdvance(QStringLiteral("000")) + 10) - fm.horizontalAdvance(u'%'),
                  height() - 2 * fm.height() - 14);
}

double ProgressChart::xOf(int index) const
{
    const QRectF plot = plotRect();
    // QList::value gives 0 for an index out of range, so such an index lands at the left edge.
    return plot.left() + m_share.value(index) * plot.width();
}

double ProgressChart::yOfSpeed(const QRectF &plot, double wpm) const
{
    // Before setPoints the default top of 10 applies; afterwards the top is at least every stored
    // speed, and qBound keeps any other value inside the plot.
    return plot.bottom() - plot.height() * qBound(0.0, wpm / m_speedTop, 1.0);
}

double ProgressChart::yOfAccuracy(const QRectF &plot, double percent)
{
    return plot.bottom() - plot.height() * qBound(0.0, percent / 100.0, 1.0);
}

QString ProgressChart::describe(const ProgressPoint &point)
{
    // A negative accuracy means the record gave none.
    const QString accuracy = point.accuracy >= 0 ? QStringLiteral("%1 %").arg(point.accuracy) : QStringLiteral("N/A");
    return QStringLiteral("%1\n%2\nNet %3, Gross %4 words per minute, Accuracy %5")
        .arg(point.lesson.trimmed(), QLocale::c().toString(point.when, QStringLiteral("dd-MMM-yy h:mm AP")))
        .arg(point.netWpm)
        .arg(point.grossWpm)
        .arg(accuracy);
}

int ProgressChart::pointAt(const QPoint &position) const
{
    // The plot widened by 8 pixels on each side, the same reach as the final distance test.
    if (m_points.isEmpty() || !plotRect().adjusted(-8, -8, 8, 8).contains(position))
        return -1;
    // The points are in time order, so x grows with the index.
    qsizetype low = 0, high = m_points.size() - 1;
    // Finds the first test whose x is not left of the pointer, or the last test when all are left
    // of it.
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (xOf(int(mid)) < position.x())
            low = mid + 1;
        else
            high = mid;
    }
    int best = int(low);
    // The test just before it is taken when it is as close or closer, so ties go to the older
    // test.
    if (low > 0 && std::abs(xOf(int(low - 1)) - position.x()) <= std::abs(xOf(best) - position.x()))
        best = int(low - 1);
    return std::abs(xOf(best) - position.x()) <= 8 ? best : -1;
}

void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    const QRectF plot = plotRect();
    const QFontMetrics fm(font());
    p.fillRect(rect(), pal.color(QPalette::Base));
    QColor grid = pal.color(QPalette::Text);
    grid.setAlphaF(0.15f);
    QColor label = pal.color(QPalette::Text);
    label.setAlphaF(0.75f);

    // Grid lines with the speed on the left and the accuracy on the right.
    for (int step = 0; step <= 4; ++step) {
        const double y = plot.bottom() - plot.height() * step / 4;
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(label);
        p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(m_speedTop * step / 4));
        p.drawText(QRectF(plot.right() + 4, y - fm.height() / 2.0, width() - plot.right() - 4, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1%").arg(25 * step));
    }

    // The legend above the plot.
    const QList<std::pair<QString, QColor>> legend = {{QStringLiteral("Net WPM"), netColour},
                                                      {QStringLiteral("Gross WPM"), grossColour},
                                                      {QStringLiteral("Accuracy"), accuracyColour}};
    double x = plot.left();
    for (const auto &[name, colour] : legend) {
        p.setPen(QPen(colour, 3));
        p.drawLine(QPointF(x, fm.height() / 2.0 + 2), QPointF(x + 16, fm.height() / 2.0 + 2));
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QPointF(x + 20, fm.ascent() + 2), name);
        // 16 for the sample line, 4 before the name and 8 after it.
        x += 28 + fm.horizontalAdvance(name);
    }

    // With no tests the grid and legend still show, with no dates or lines.
    if (m_points.isEmpty())
        return;

    // The first and last dates under the plot.
    p.setPen(label);
    const auto dateText = [](const ProgressPoint &point) {
        return QLocale::c().toString(point.when.date(), QStringLiteral("dd-MMM-yy"));
    };
    p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignLeft,
               dateText(m_points.constFirst()));
    if (m_points.size() > 1)
        p.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignRight,
                   dateText(m_points.constLast()));

    // Dots and dashes while the tests can be told apart; thousands of tests
    // are one plain line each, which paints quickly.
    const bool few = m_points.size() <= plot.width() / 6;
    const auto line = [&](auto valueOf, const QColor &colour, Qt::PenStyle style) {
        QPolygonF stretch;
        const auto flush = [&] {
            p.drawPolyline(stretch);
            stretch.clear();
        };
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, few ? 2 : 1.5, few ? style : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Tests that fall on one pixel column are drawn as their mean: the
        // line never has more points than the plot has columns.
        int column = -1;
        double sum = 0;
        int count = 0;
        const auto emitColumn = [&] {
            if (count > 0)
                stretch.append(QPointF(column + 0.5, sum / count));
            sum = 0;
            count = 0;
        };
        for (int i = 0; i < m_points.size(); ++i) {
            const std::optional<double> y = valueOf(m_points.at(i));
            // A test without a value ends the polyline, so the line breaks there instead of
            // bridging the gap.
            if (!y) {
                emitColumn();
                flush();
                continue;
            }
            // Truncated to a whole column so that tests in one column are merged.
            const int x = int(plot.left() + m_share.at(i) * plot.width());
            if (x != column) {
                emitColumn();
                column = x;
            }
            sum += *y;
            ++count;
        }
        // The last column and the last stretch are still pending after the loop.
        emitColumn();
        flush();
        if (few) {
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < m_points.size(); ++i)
                if (const std::optional<double> y = valueOf(m_points.at(i)))
                    p.drawEllipse(QPointF(plot.left() + m_share.at(i) * plot.width(), *y), 3, 3);
        }
    };
    // Gross goes first so that net is drawn over it where they meet.
    line([&](const ProgressPoint &pt) -> std::optional<double> { return yOfSpeed(plot, pt.grossWpm); }, grossColour,
         Qt::SolidLine);
    line([&](const ProgressPoint &pt) -> std::optional<double> { return yOfSpeed(plot, pt.netWpm); }, netColour,
         Qt::SolidLine);
    line([&](const ProgressPoint &pt) -> std::optional<double> {
        return pt.accuracy >= 0 ? std::optional<double>(yOfAccuracy(plot, pt.accuracy)) : std::nullopt;
    }, accuracyColour, Qt::DashLine);

    if (m_hovered >= 0 && m_hovered < m_points.size()) {
        const double hx = xOf(m_hovered);
        QColor marker = pal.color(QPalette::Highlight);
        p.setPen(QPen(marker, 1, Qt::DotLine));
        p.drawLine(QPointF(hx, plot.top()), QPointF(hx, plot.bottom()));
        p.setPen(QPen(marker, 2));
        p.setBrush(Qt::NoBrush);
        // The ring marks the net speed only.
        p.drawEllipse(QPointF(hx, yOfSpeed(plot, m_points.at(m_hovered).netWpm)), 5, 5);
    }
}

void ProgressChart::mouseMoveEvent(QMouseEvent *event)
{
    const int at = pointAt(event->position().toPoint());
    if (at != m_hovered) {
        m_hovered = at;
        update();
    }
    // The tooltip is shown again at each move, even over the same test, so it follows the pointer;
    // white-space:pre keeps describe's line breaks.
    if (at >= 0)
        // Escaped: a lesson's name is shown as it is, never read as markup.
        QToolTip::showText(event->globalPosition().toPoint(),
                           QStringLiteral("<p style='white-space:pre'>%1</p>").arg(describe(m_points.at(at)).toHtmlEscaped()),
                           this);
    else
        QToolTip::hideText();
}

void ProgressChart::leaveEvent(QEvent *)
{
    // The pointer is gone, so no test is hovered and the marker must be erased.
    m_hovered = -1;
    update();
}

} // namespace kw::learning
