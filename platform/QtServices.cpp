#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSoundEffect>
#include <QUrl>

namespace kw {

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

MessageAnswer QtServices::message(QWidget *owner, const Message &m)
{
    QMessageBox box(owner);
    box.setWindowTitle(m.caption);
    box.setText(m.text);
    switch (m.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (m.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

void QtServices::shellOpen(QWidget *, const QString &target)
{
    const QUrl url(target);
    const bool address = url.scheme().size() > 1; // not a drive letter
    QDesktopServices::openUrl(address ? url : QUrl::fromLocalFile(target));
}

QString QtServices::chooseOpenFile(QWidget *owner, const QString &title, const QString &filters,
                                   const QString &defaultSuffix, const QString &preset)
{
    QFileDialog dialog(owner, title, QString(), filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only for choosing: the saved results lie within reach of this dialog,
    // and a candidate must not delete or rename them (a name holds the speed).
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtServices::playSound(const QString &localPath)
{
    // QSoundEffect rather than a media player: it stays quiet, not crashed,
    // on a machine without a sound server.
    if (m_sound)
        m_sound->stop();
    if (!QFileInfo(localPath).isFile())
        return;
    if (!m_sound)
        m_sound = std::make_unique<QSoundEffect>();
    m_sound->setSource(QUrl::fromLocalFile(localPath));
    m_sound->play();
}

void QtServices::emptyClipboard()
{
    QApplication::clipboard()->clear();
}

void QtServices::endProgram()
{
    // At once: the windows go without close events and every event loop,
    // a message box's included, returns; nothing is saved.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

QDateTime QtServices::now() const
{
    return QDateTime::currentDateTime();
}


std::unique_ptr<QPrinter> QtServices::choosePrinter(QWidget *owner)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace kw
