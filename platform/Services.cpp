/*
 * Holds what every Services implementation shares: the open dialog's suffix rule, and shorthands
 * that build a Message and send it through the single virtual message().
 */
#include "platform/Services.h"

#include <QFileInfo>

namespace kw {

QString withDefaultSuffix(const QString &path, const QString &defaultSuffix)
{
    // E.g. with suffix "txt": "notes" is kept when it exists, else becomes "notes.txt" when that
    // exists; "notes.rtf" is always kept as typed.
    if (path.isEmpty() || defaultSuffix.isEmpty() || QFileInfo::exists(path) || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QString suffixed = path + u'.' + defaultSuffix;
    return QFileInfo::exists(suffixed) ? suffixed : path;
}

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
