#pragma once
// Net and gross words per minute and accuracy over time, painted directly:
// one line per figure, the date along the bottom; pointing at a test shows
// its lesson, date and figures.
#include "learning/ProgressRecords.h"

#include <QWidget>

namespace kw::learning {

class ProgressChart : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // The tests to draw, oldest first.
    void setPoints(const QList<ProgressPoint> &points);
    const QList<ProgressPoint> &points() const { return m_points; }

    // The test under the pointer's x position, -1 when none; and what is
    // shown for it.
    int pointAt(const QPoint &position) const;
    static QString describe(const ProgressPoint &point);
    // Where test `index` lies along the chart.
    double xOf(int index) const;
    int hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRectF plotRect() const;
    double yOfSpeed(const QRectF &plot, double wpm) const;
    static double yOfAccuracy(const QRectF &plot, double percent);

    QList<ProgressPoint> m_points;
    QList<double> m_share; // each test's place along the time axis, 0 to 1
    int m_speedTop = 10;
    int m_hovered = -1;
};

} // namespace kw::learning
