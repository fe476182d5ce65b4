/*
 * A flat push button that shows one of two picture files, normal or hover, and swaps them when the
 * pointer enters and leaves. setFaces stores both paths. While the button is hidden, m_faceDue
 * puts off loading until showEvent. showFace loads through loadFace, which prefers a
 * double-density file on high-scale screens. When no picture loads, the button falls back to its
 * stored words on a bordered, coloured face.
 */
#include "app/PictureButton.h"

#include <QEnterEvent>
#include <QPixmap>

namespace kw {

PictureButton::PictureButton(const QString &objectName, const QString &words, QWidget *parent)
    : QPushButton(parent), m_words(words)
{
    setObjectName(objectName);
    setAccessibleName(words);
    setToolTip(words);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // Until setFaces gives a picture, the face reads the words.
    setText(words);
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"
                                 "QPushButton:focus { outline: 1px dotted #335; }"));
}

void PictureButton::setFaces(const QString &normalPath, const QString &hoverPath)
{
    m_normalPath = normalPath;
    m_hoverPath = hoverPath;
    // Most buttons are made on screens not yet shown: their pictures (and
    // the image readers they need) wait until they are.
    m_faceDue = !isVisible();
    if (!m_faceDue)
        showFace(m_hover ? m_hoverPath : m_normalPath);
}

void PictureButton::showEvent(QShowEvent *event)
{
    if (m_faceDue)
        showFace(m_hover ? m_hoverPath : m_normalPath);
    QPushButton::showEvent(event);
}

void PictureButton::showNormalFace()
{
    m_hover = false;
    showFace(m_normalPath);
}

void PictureButton::showHoverFace()
{
    m_hover = true;
    showFace(m_hoverPath);
}

// The face for this screen: at a scale above 1 the twice-sized drawing
// beside it ("3@2x.bmp"), when there is one, so the face stays sharp.
static QPixmap loadFace(const QString &path, qreal scale)
{
    if (scale > 1.0) {
        const qsizetype dot = path.lastIndexOf(u'.');
        const QString dense = dot < 0 ? QString() : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        QPixmap face;
        if (!dense.isEmpty() && face.load(dense)) {
            // A ratio of 2 makes Qt draw the doubled image at the plain image's logical size.
            face.setDevicePixelRatio(2.0);
            return face;
        }
    }
    return QPixmap(path);
}

void PictureButton::showFace(const QString &path)
{
    m_faceDue = false;
    const QPixmap face = loadFace(path, devicePixelRatioF());
    if (face.isNull()) {
        setIcon(QIcon());
        setText(m_words);
        // The fallback background follows the hover state, so the button still reacts to the
        // pointer when its picture is missing.
        setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #7a8797; border-radius: 4px;"
                                     " background: %1; color: #1c2736; font-weight: bold; }")
                          .arg(m_hover ? QStringLiteral("#ffe3a8") : QStringLiteral("#e4ebf3")));
        return;
    }
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    setText(QString());
    setIcon(QIcon(face));
    setIconSize(size());
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    showHoverFace();
}

void PictureButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    showNormalFace();
}

} // namespace kw
