#pragma once
// A keyboard painted in code, sharp at any size and in the palette's colours:
// as the guide under the typing box it lights the next key (and the Shift or
// Alt code it needs) over the fingers' coloured zones; as a heat map it shades
// each key by how often the candidate misses it.
#include "learning/KeyboardLayout.h"
#include "setup/LessonCatalogue.h"

#include <QMap>
#include <QPixmap>
#include <QWidget>

namespace kw::learning {

class KeyboardView : public QWidget
{
    Q_OBJECT
public:
    explicit KeyboardView(QWidget *parent = nullptr);

    // English keys show their Latin characters; Hindi keys the Devanagari the
    // legacy font draws for their codes, with the Latin key small beside it.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    // The guide: the stroke to make next; an invalid stroke lights nothing.
    void showStroke(const keyboard::Stroke &stroke);
    const keyboard::Stroke &stroke() const { return m_stroke; }

    // The heat map: misses per key index; empty counts give the guide again.
    void setHeat(const QMap<int, int> &perKey);

    // Where key `index` is drawn, in this widget's coordinates.
    QRectF keyRect(int index) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    double unit() const;
    QPointF origin() const;
    // `showStroke` false paints the key as it is with nothing lit.
    void paintKey(QPainter &p, int index, const QRectF &rect, bool showStroke) const;
    bool isLit(int index) const;

    Language m_language = Language::English;
    keyboard::Stroke m_stroke;
    QMap<int, int> m_heat;
    int m_heatMax = 0;
    // The guide with nothing lit, painted once per size, language and palette:
    // a key typed repaints only the picture and the few lit keys.
    QPixmap m_plain;
};

// What a stroke is, in words for a screen reader: "Shift + T", "Space", "Alt 0216".
QString strokeText(const keyboard::Stroke &stroke);

// The colour of a finger's zone, mixed into a key face of the given colour.
QColor fingerTint(keyboard::Finger finger, const QColor &face);

} // namespace kw::learning
