#pragma once
// The result screen: the figures of a finished test, and the record that its
// Print and Close buttons save (Print also prints it).
#include "app/AppContext.h"
#include "results/RecordStore.h"
#include "results/SpeedFigures.h"

#include <QDateTime>

#include <QWidget>

class QLabel;

namespace kw {

class PictureButton;
class TestSession;

class Form2 : public QWidget
{
    Q_OBJECT
public:
    // Reads the figures of `session`, the test it reports on.
    Form2(AppContext &context, const TestSession &session, QWidget *parent);

    // Shown by the end of a test: the date and time of its end, and the
    // error list in the legacy font after a Hindi test.
    void showForTest(const QDateTime &ended, bool hindi);
    void setCandidate(const Candidate &candidate);
    // Mirrors the test's figures; cheap, and run whenever they may change.
    void refreshResultSheet();
    const ResultSheet &sheet() const { return m_sheet; }

    void printRecord();
    void closeResultScreen();

signals:
    // The record is saved and the screen gone: the candidate is back at the start.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Composes, formats and saves the record; false (with a message naming
    // the file) when it could not be saved, and the screen then stays open.
    bool saveRecord(QString *savedPath);
    void buildControls();

    AppContext &m_context;
    const TestSession &m_session;
    Candidate m_candidate;
    QDateTime m_ended;
    ResultSheet m_sheet;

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
