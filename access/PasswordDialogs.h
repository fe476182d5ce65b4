#pragma once
// The two small dialogs behind the Setting menu: switching paper mode, and
// changing its password. Both read the password when they open.
#include "app/AppContext.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace kw {

class Form7 : public QDialog
{
    Q_OBJECT
public:
    // `paperMode` tells whether paper mode is on at the moment OK is pressed.
    Form7(AppContext &context, std::function<bool()> paperMode, const QString &password, QWidget *parent);
    void ok();

signals:
    // The password was right and the new flag is stored: paper mode is now `on`.
    void paperModeSwitched(bool on);

private:
    AppContext &m_context;
    std::function<bool()> m_paperMode;
    const QString m_password; // as read when the dialog opened
    QLineEdit *txtpassword = nullptr;
    QPushButton *cmdok = nullptr;
    QPushButton *cmdcancel = nullptr;
};

class Form8 : public QDialog
{
    Q_OBJECT
public:
    Form8(AppContext &context, const QString &password, QWidget *parent);
    void ok();

private:
    AppContext &m_context;
    const QString m_password;
    QLineEdit *pw1 = nullptr;
    QLineEdit *pw2 = nullptr;
    QLineEdit *pw3 = nullptr;
    QPushButton *cmdok = nullptr;
    QPushButton *cmdcancel = nullptr;
};

} // namespace kw
