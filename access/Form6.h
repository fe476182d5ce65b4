#pragma once
// The name entry: the candidate's first and last name before each test
// chosen from the welcome panel.
#include "app/AppContext.h"

#include <QWidget>

class QLineEdit;

namespace kw {

class PictureButton;

class Form6 : public QWidget
{
    Q_OBJECT
public:
    // Load: reads the name files.
    Form6(AppContext &context, QWidget *parent);

    // The name the files held when the screen was made.
    const QString &storedFirstName() const { return m_storedFirst; }
    const QString &storedLastName() const { return m_storedLast; }

    // Shown for a test in `languageCode`, the fields holding the name so far.
    void open(const QString &languageCode, const QString &firstName, const QString &lastName);
    const QString &chosenLanguageCode() const { return m_chosenLanguageCode; }

    void confirm();
    void back();
    void closeCommand();

    // "aSHA devi" becomes "Asha devi": only the very first letter is raised.
    static QString capitalised(const QString &name);

signals:
    // Login with both names given (already written to the name files): the
    // setup screen is next. The screen goes after this.
    void confirmed(const QString &firstName, const QString &lastName, const QString &languageCode);
    // Cancel: back to the welcome panel. The screen is gone.
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void discard();

    AppContext &m_context;
    QString m_storedFirst;
    QString m_storedLast;
    QString m_chosenLanguageCode = QStringLiteral("E");
    QWidget *m_panel = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    PictureButton *Command1 = nullptr;
    PictureButton *Command2 = nullptr;
    PictureButton *Command3 = nullptr;
};

} // namespace kw
