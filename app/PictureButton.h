#pragma once
// A command button whose face is a picture file, with a second face while the
// pointer is over it. A missing picture leaves the button's words on its face,
// so the screen stays usable.
#include <QPushButton>

namespace kw {

class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    // `words` is what the face reads: the accessible name, and the text shown
    // when the picture is missing.
    PictureButton(const QString &objectName, const QString &words, QWidget *parent);

    void setFaces(const QString &normalPath, const QString &hoverPath);
    void showNormalFace();
    void showHoverFace();
    bool showsHoverFace() const { return m_hover; }
    QString currentFacePath() const { return m_hover ? m_hoverPath : m_normalPath; }

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showFace(const QString &path);

    QString m_words;
    QString m_normalPath;
    QString m_hoverPath;
    bool m_hover = false;
    bool m_faceDue = false; // faces given while hidden are read when first shown
};

} // namespace kw
