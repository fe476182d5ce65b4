#pragma once
// The result screen: the figures of a finished test, and the record that its
// Print and Close buttons save (Print also prints it).
#include "results/SpeedFigures.h"

#include <QWidget>

class QLabel;

namespace kw {

class Form1;
class PictureButton;

class Form2 : public QWidget
{
    Q_OBJECT
public:
    Form2(Form1 &main, QWidget *parent);

    // Shown by the end of a test: the date and time of its end, and the
    // error list in the legacy font after a Hindi test.
    void showForTest(const QDateTime &ended, bool hindi);
    // Mirrors the test's figures; cheap, and run whenever they may change.
    void refreshResultSheet();
    const ResultSheet &sheet() const { return m_sheet; }

    void printRecord();
    void closeResultScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Composes, formats and saves the record; false (with a message naming
    // the file) when it could not be saved, and the screen then stays open.
    bool saveRecord(QString *savedPath);
    void buildControls();

    Form1 &m_main;
    ResultSheet m_sheet;
    QString m_lessonCaption;

    QLabel *Label4 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label30 = nullptr;
    QLabel *Label31 = nullptr;
    QLabel *Label35 = nullptr;
    QLabel *Label38 = nullptr;
    QLabel *Label40 = nullptr;
    QLabel *Label43 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
};

} // namespace kw
