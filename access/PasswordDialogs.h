#pragma once
// The two small dialogs behind the Setting menu: switching paper mode, and
// changing its password. Both read the password when they open.
#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace kw {

class Form1;

class Form7 : public QDialog
{
    Q_OBJECT
public:
    Form7(Form1 &main, const QString &password);
    void ok();

private:
    Form1 &m_main;
    const QString m_password; // as read when the dialog opened
    QLineEdit *txtpassword = nullptr;
    QPushButton *cmdok = nullptr;
    QPushButton *cmdcancel = nullptr;
};

class Form8 : public QDialog
{
    Q_OBJECT
public:
    Form8(Form1 &main, const QString &password);
    void ok();

private:
    Form1 &m_main;
    const QString m_password;
    QLineEdit *pw1 = nullptr;
    QLineEdit *pw2 = nullptr;
    QLineEdit *pw3 = nullptr;
    QPushButton *cmdok = nullptr;
    QPushButton *cmdcancel = nullptr;
};

} // namespace kw
