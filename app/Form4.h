#pragma once
// The About screen: who makes the program, and how to reach them.
#include <QDialog>

class QLabel;

namespace kw {

class Form1;

class Form4 : public QDialog
{
    Q_OBJECT
public:
    explicit Form4(Form1 &main);

    static QString mailAddress();
    static QString webAddress();
    static QString updateAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkUnderlined(QLabel *link, bool underlined);

    Form1 &m_main;
    QLabel *m_mail = nullptr;
    QLabel *m_web = nullptr;
};

} // namespace kw
