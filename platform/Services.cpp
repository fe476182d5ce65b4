#include "platform/Services.h"

namespace kw {

Services::~Services() = default;

void Services::inform(QWidget *owner, const QString &text, MessageIcon icon, const QString &caption)
{
    message(owner, {text, caption, icon, MessageButtons::Ok});
}

bool Services::askYesNo(QWidget *owner, const QString &text, const QString &caption)
{
    return message(owner, {text, caption, MessageIcon::Question, MessageButtons::YesNo}) == MessageAnswer::Yes;
}

} // namespace kw
