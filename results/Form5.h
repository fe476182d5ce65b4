#pragma once
// The viewer of a saved result, laid over the setup screen.
#include "app/AppContext.h"

#include <QWidget>

class QTextEdit;

namespace kw {

class PictureButton;

class Form5 : public QWidget
{
    Q_OBJECT
public:
    Form5(AppContext &context, QWidget *parent);

    // Loads the record; false, with a message naming the file, when it is
    // not a readable rich-text document (the viewer then stays closed).
    bool showRecord(const QString &localPath);
    void closeViewer();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    QTextEdit *RichTextBox1 = nullptr;
    PictureButton *Command2 = nullptr;
};

} // namespace kw
