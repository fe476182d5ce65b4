#pragma once
// The About screen: who makes the program, and how to reach them.
#include "app/AppContext.h"

#include <QDialog>

class QLabel;

namespace kw {

class Form4 : public QDialog
{
    Q_OBJECT
public:
    Form4(AppContext &context, QWidget *parent);

    static QString mailAddress();
    static QString webAddress();
    static QString updateAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLinkUnderlined(QLabel *link, bool underlined);

    AppContext &m_context;
    QLabel *m_mail = nullptr;
    QLabel *m_web = nullptr;
};

} // namespace kw
