#pragma once
// The test-setup screen: language, lesson and duration of the next test.
// It lies over the main window's welcome panel and is discarded at every
// test start, so each showing after a test begins afresh.
#include "app/AppContext.h"
#include "setup/LessonCatalogue.h"
#include "typing/TestSession.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace kw {

class PictureButton;

// The screen's own state; every field is text, as the screen keeps it.
struct TestSetup {
    QString lessonFilePath;
    QString lessonIndex;
    QString lessonFileSize;
    QString chosenFileSize;
    QString lessonEntryCount;
    QString savedFolderPath;
    QString selectedResultName;
    QString selectedResultPath;
};

class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(AppContext &context, QWidget *parent);

    // The Show protocol: the caller's language ("H" for Hindi), focus to the
    // lesson list, entry 0 selected.
    void showFor(const QString &languageCode);
    void setClockText(const QString &text);
    // Print Lession is offered in paper mode only.
    void setPaperMode(bool on) { m_paperMode = on; }

    const TestSetup &setup() const { return m_setup; }
    Language language() const;

    // Handlers, public so that the wiring can be followed from the screen's tests.
    void startTest();
    void closeCommand();
    void selectLanguage(Language language);
    void refreshResultList();
    void chooseOtherText();
    // A text of one's own offered by another screen (a practice text): added
    // and selected as Choose Other Text adds a picked file, without the dialog.
    void addOwnText(const QString &localPath);
    void editTestText();
    void printTestText();
    void viewSelectedResult();
    void printSelectedResult();

signals:
    // Start, in its three steps: pressed (the typing box is made ready before
    // any check), the duration accepted (the last test is reset), and the
    // lesson read (the test begins; the screen then goes).
    void startPressed();
    void resetRequested(int minutes);
    void startRequested(const kw::TestStart &start);
    // A saved result to be shown in the viewer.
    void viewRequested(const QString &localPath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void fillList(Language language);
    void resolveSelection();
    void restoreFaces();
    void trackResultSelection();
    bool requireSelectedResult(const QString &message);

    void openWithReminder(const QString &action);

    AppContext &m_context;
    bool m_paperMode = false;
    TestSetup m_setup;
    QString m_dialogPreset; // a refused file is offered again by the next dialog
    bool m_viewIsDefault = false; // View Results, not Start, is the default button

    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QListWidget *List1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label12 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    PictureButton *Command3 = nullptr;
    PictureButton *Command4 = nullptr;
    PictureButton *Command5 = nullptr;
    PictureButton *Command6 = nullptr;
    PictureButton *Command7 = nullptr;
    QListWidget *File1 = nullptr;
};

} // namespace kw
