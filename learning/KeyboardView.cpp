#include "learning/KeyboardView.h"

#include "text/Cp1252.h"
#include "platform/Fonts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace kw::learning {
namespace kb = keyboard;

namespace {

QColor mix(const QColor &a, const QColor &b, double share) // share of b
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

// One legacy code's glyph at the left of `slot`, placed by its ink, since a
// vowel sign is drawn left of its origin over the letter before it. A sign
// with no width of its own gets a faint dotted circle to sit on, as
// Devanagari charts show it.
void drawLegacyGlyph(QPainter &p, double left, double baseline, QChar code, const QColor &ink)
{
    const QString glyph(code);
    const QFontMetricsF metrics(p.font());
    if (metrics.horizontalAdvance(glyph) < 0.5) {
        // A sign attaches to the letter before it, which ends where the sign
        // is drawn: a dotted circle the size of a letter (ka) stands in for it.
        const QString letter = QStringLiteral("d");
        const double advance = metrics.horizontalAdvance(letter);
        QRectF box = metrics.tightBoundingRect(letter).translated(left, baseline);
        box = box.adjusted(box.width() * 0.15, box.height() * 0.3, -box.width() * 0.15, 0);
        QColor faint = ink;
        faint.setAlphaF(0.45f);
        p.save();
        p.setPen(QPen(faint, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box);
        p.restore();
        p.drawText(QPointF(left + advance, baseline), glyph);
        return;
    }
    const QRectF inked = metrics.boundingRect(glyph);
    p.drawText(QPointF(left - qMin(0.0, inked.left()), baseline), glyph);
}

bool isLetterKey(const kb::Key &key)
{
    return key.normal.isLetter() && key.shifted == key.normal.toUpper();
}

} // namespace

QColor fingerTint(kb::Finger finger, const QColor &face)
{
    // The usual tutor colours, one per finger, the same for both hands.
    static const QColor colours[] = {
        QColor(232, 96, 96),   // left little finger
        QColor(240, 160, 64),  // left ring finger
        QColor(220, 200, 60),  // left middle finger
        QColor(96, 190, 96),   // left index finger
        QColor(150, 150, 160), // thumbs
        QColor(80, 170, 210),  // right index finger
        QColor(220, 200, 60),  // right middle finger
        QColor(240, 160, 64),  // right ring finger
        QColor(232, 96, 96),   // right little finger
    };
    // Lighter over a light face, deeper over a dark one, so labels stay legible.
    const bool dark = face.lightnessF() < 0.5;
    return mix(face, colours[int(finger)], dark ? 0.35 : 0.30);
}

QString strokeText(const kb::Stroke &stroke)
{
    if (stroke.altCode > 0)
        return kb::altCodeText(stroke.altCode);
    if (stroke.key < 0)
        return QString();
    const kb::Key &key = kb::keys().at(stroke.key);
    QString name = key.role == kb::Role::Space       ? QStringLiteral("Space")
                   : key.role != kb::Role::Character ? key.caption
                                                     : QString(key.normal.isLetter() ? key.shifted : key.normal);
    return stroke.shift ? QStringLiteral("Shift + ") + name : name;
}

KeyboardView::KeyboardView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyboardGuide"));
    setAccessibleName(QStringLiteral("Keyboard Guide"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A picture only: a click on it must not take the typing box's focus.
    setFocusPolicy(Qt::NoFocus);
}

void KeyboardView::setLanguage(Language language)
{
    if (m_language == language)
        return;
    m_language = language;
    m_plain = QPixmap();
    update();
}

void KeyboardView::resizeEvent(QResizeEvent *event)
{
    m_plain = QPixmap();
    QWidget::resizeEvent(event);
}

void KeyboardView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        m_plain = QPixmap();
    QWidget::changeEvent(event);
}

void KeyboardView::showStroke(const kb::Stroke &stroke)
{
    if (m_stroke == stroke)
        return; // most keys leave the guide as it is: nothing to paint
    m_stroke = stroke;
    setAccessibleDescription(strokeText(stroke));
    update();
}

void KeyboardView::setHeat(const QMap<int, int> &perKey)
{
    m_heat = perKey;
    m_heatMax = 0;
    for (int count : perKey)
        m_heatMax = qMax(m_heatMax, count);
    update();
}

double KeyboardView::unit() const
{
    return qMax(1.0, qMin(width() / kb::keyboardWidth, height() / double(kb::rowCount)));
}

QPointF KeyboardView::origin() const
{
    const double u = unit();
    return {(width() - u * kb::keyboardWidth) / 2, (height() - u * kb::rowCount) / 2};
}

QRectF KeyboardView::keyRect(int index) const
{
    const kb::Key &key = kb::keys().at(index);
    const double u = unit();
    const double gap = qMax(1.0, u * 0.06);
    return QRectF(origin() + QPointF(key.left * u + gap, key.row * u + gap), QSizeF(key.width * u - 2 * gap, u - 2 * gap));
}

QSize KeyboardView::sizeHint() const
{
    return {450, 150};
}

int KeyboardView::heightForWidth(int width) const
{
    return int(width * kb::rowCount / kb::keyboardWidth);
}

bool KeyboardView::isLit(int index) const
{
    return index == m_stroke.key || (m_stroke.shift && index == m_stroke.shiftKey)
           || (m_stroke.altCode > 0
               && (kb::keys().at(index).role == kb::Role::LeftAlt || kb::keys().at(index).role == kb::Role::Space));
}

void KeyboardView::paintEvent(QPaintEvent *)
{
    const QList<kb::Key> &keys = kb::keys();
    const auto prepare = [](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
    };
    QPainter p(this);
    prepare(p);
    if (!m_heat.isEmpty()) {
        for (int i = 0; i < keys.size(); ++i)
            paintKey(p, i, keyRect(i), false);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (m_plain.isNull()) {
        m_plain = QPixmap(size() * ratio);
        m_plain.setDevicePixelRatio(ratio);
        m_plain.fill(Qt::transparent);
        QPainter plain(&m_plain);
        prepare(plain);
        plain.setFont(font());
        for (int i = 0; i < keys.size(); ++i)
            paintKey(plain, i, keyRect(i), false);
    }
    p.drawPixmap(0, 0, m_plain);
    for (int i = 0; i < keys.size(); ++i)
        if (isLit(i))
            paintKey(p, i, keyRect(i), true);
}

void KeyboardView::paintKey(QPainter &p, int index, const QRectF &rect, bool showStroke) const
{
    const kb::Key &key = kb::keys().at(index);
    const QPalette &pal = palette();
    const double u = unit();
    const bool heatMap = !m_heat.isEmpty();
    // The space bar carries an Alt code's caption without being lit itself.
    const bool lit = showStroke && !heatMap && isLit(index) && (key.role != kb::Role::Space || index == m_stroke.key);
    const bool altCaption = showStroke && key.role == kb::Role::Space && m_stroke.altCode > 0;

    QColor face = pal.color(QPalette::Button);
    QColor ink = pal.color(QPalette::ButtonText);
    if (heatMap) {
        const int count = m_heat.value(index);
        face = pal.color(QPalette::Base);
        ink = pal.color(QPalette::Text);
        if (count > 0) {
            // Pale yellow to deep red by share of the worst key.
            const double share = double(count) / m_heatMax;
            const QColor hot = mix(QColor(250, 220, 90), QColor(200, 30, 30), share);
            face = mix(face, hot, 0.35 + 0.65 * share);
            ink = face.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
        }
    } else if (lit) {
        face = pal.color(QPalette::Highlight);
        ink = pal.color(QPalette::HighlightedText);
    } else {
        face = fingerTint(key.finger, face);
    }

    const double radius = u * 0.12;
    p.setPen(QPen(lit ? pal.color(QPalette::HighlightedText) : mix(face, pal.color(QPalette::WindowText), 0.35),
                  lit ? qMax(1.5, u * 0.06) : 1.0));
    p.setBrush(face);
    p.drawRoundedRect(rect, radius, radius);

    QFont small = font();
    small.setPixelSize(qMax(6, int(u * 0.26)));
    p.setPen(ink);

    if (key.role != kb::Role::Character) {
        QString caption = key.caption;
        if (altCaption)
            caption = kb::altCodeText(m_stroke.altCode); // typed on the numeric keypad with Alt held
        QFont captionFont = small;
        if (key.role == kb::Role::Space && !caption.isEmpty()) {
            captionFont.setPixelSize(qMax(7, int(u * 0.42)));
            captionFont.setBold(true);
        }
        p.setFont(captionFont);
        p.drawText(rect.adjusted(u * 0.08, 0, -u * 0.08, 0), Qt::AlignCenter, caption);
    } else if (m_language == Language::Hindi) {
        // The Devanagari of the key's two codes in the legacy font, Shift's above.
        // Baselines placed so that signs above the headline and below the
        // letter both stay on the key.
        QFont glyphs(legacyFontName);
        glyphs.setPixelSize(qMax(7, int(u * 0.36)));
        p.setFont(glyphs);
        drawLegacyGlyph(p, rect.left() + u * 0.1, rect.top() + u * 0.42, key.shifted, ink);
        drawLegacyGlyph(p, rect.left() + u * 0.1, rect.top() + u * 0.80, key.normal, ink);
        QFont latin = small;
        latin.setPixelSize(qMax(5, int(u * 0.2)));
        p.setFont(latin);
        QColor faint = ink;
        faint.setAlphaF(0.65f);
        p.setPen(faint);
        p.drawText(rect.adjusted(0, u * 0.04, -u * 0.08, 0), Qt::AlignRight | Qt::AlignTop, QString(key.normal));
    } else if (isLetterKey(key)) {
        QFont letter = small;
        letter.setPixelSize(qMax(7, int(u * 0.4)));
        p.setFont(letter);
        p.drawText(rect, Qt::AlignCenter, QString(key.shifted));
    } else {
        QFont sign = small;
        sign.setPixelSize(qMax(6, int(u * 0.32)));
        p.setFont(sign);
        const QRectF upper(rect.left(), rect.top(), rect.width(), rect.height() / 2);
        const QRectF lower(rect.left(), rect.center().y(), rect.width(), rect.height() / 2);
        p.drawText(upper, Qt::AlignCenter, QString(key.shifted));
        p.drawText(lower, Qt::AlignCenter, QString(key.normal));
    }

    if (heatMap && m_heat.value(index) > 0) {
        QFont countFont = small;
        countFont.setPixelSize(qMax(5, int(u * 0.2)));
        countFont.setBold(true);
        p.setFont(countFont);
        p.setPen(ink);
        p.drawText(rect.adjusted(0, 0, -u * 0.06, -u * 0.02), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(m_heat.value(index)));
    }
}

bool KeyboardView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_heat.isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QList<kb::Key> &keys = kb::keys();
        for (int i = 0; i < keys.size(); ++i) {
            if (keyRect(i).contains(help->pos()) && m_heat.value(i) > 0) {
                const int count = m_heat.value(i);
                QToolTip::showText(help->globalPos(),
                                   QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("miss")
                                                                                      : QStringLiteral("misses")),
                                   this);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

} // namespace kw::learning
