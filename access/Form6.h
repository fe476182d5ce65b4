#pragma once
// The name entry: the candidate's first and last name before each test
// chosen from the welcome panel.
#include <QWidget>

class QLineEdit;

namespace kw {

class Form1;
class PictureButton;

class Form6 : public QWidget
{
    Q_OBJECT
public:
    // Load: reads the name files into the main window.
    Form6(Form1 &main, QWidget *parent);

    void open(const QString &languageCode);
    const QString &chosenLanguageCode() const { return m_chosenLanguageCode; }

    void confirm();
    void back();
    void closeCommand();

    // "aSHA devi" becomes "Asha devi": only the very first letter is raised.
    static QString capitalised(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void discard();

    Form1 &m_main;
    QString m_chosenLanguageCode = QStringLiteral("E");
    QWidget *m_panel = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    PictureButton *Command3 = nullptr;
};

} // namespace kw
