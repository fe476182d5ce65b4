#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibrary>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

#include <canberra.h>

namespace kw {

QtServices::QtServices()
{
    m_steady.start();
}

QtServices::~QtServices() = default;

MessageAnswer QtServices::message(QWidget *owner, const Message &m)
{
    QMessageBox box(owner);
    box.setWindowTitle(m.caption);
    box.setTextFormat(Qt::PlainText); // messages quote names and file names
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

bool QtServices::shellOpen(QWidget *, const QString &target)
{
    const QUrl url(target);
    const bool address = url.scheme().size() > 1; // not a drive letter
    // Outside a sandbox Qt hands everything to xdg-open; without it the call
    // would fail quietly.
    if (!desktopCanOpen())
        return false;
    return QDesktopServices::openUrl(address ? url : QUrl::fromLocalFile(target));
}

bool QtServices::desktopCanOpen()
{
    // A sandbox opens through its portal, not through a program on the path.
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP"))
        return true;
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

QString QtServices::chooseOpenFile(QWidget *owner, const QString &title, const QString &filters,
                                   const QString &defaultSuffix, const QString &preset)
{
    QFileDialog dialog(owner, title, QString(), filters);
    // Qt's own dialog, whose file list the "*.*" rule below can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Any name is taken, so that one typed without an extension is looked up
    // as typed before the default suffix is tried (below).
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // "*.*" means every file, as where the filter comes from; Qt's pattern
    // would leave out the names without a dot. Queued: the dialog applies
    // the chosen filter's own patterns first.
    if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        QObject::connect(
            types, &QComboBox::currentTextChanged, &dialog,
            [&dialog](const QString &filter) {
                auto *model = dialog.findChild<QFileSystemModel *>();
                if (model && filter.contains(QStringLiteral("(*.*)")))
                    model->setNameFilters({QStringLiteral("*")});
            },
            Qt::QueuedConnection);
    }
    // Only for choosing: the saved results lie within reach of this dialog,
    // and a candidate must not delete or rename them (a name holds the speed).
    dialog.setOption(QFileDialog::ReadOnly);
    if (!preset.isEmpty())
        dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return withDefaultSuffix(dialog.selectedFiles().constFirst(), defaultSuffix);
}

// The desktop's event-sound library plays a file by name, asynchronously,
// through the sound server; without one it fails and we stay silent. It is
// opened with the first sound rather than linked: with the libraries it
// brings it cost every start a millisecond before the window was shown.
struct QtServices::Sound {
    QLibrary library{QStringLiteral("canberra"), 0};
    int (*create)(ca_context **) = nullptr;
    int (*changeProps)(ca_context *, ...) = nullptr;
    int (*open)(ca_context *) = nullptr;
    int (*cancel)(ca_context *, uint32_t) = nullptr;
    int (*play)(ca_context *, uint32_t, ...) = nullptr;
    int (*destroy)(ca_context *) = nullptr;
    ca_context *context = nullptr;
    bool opened = false;
    bool failed = false;

    template <typename Function>
    bool find(Function &function, const char *name)
    {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }
    bool load()
    {
        return library.load() && find(create, "ca_context_create") && find(changeProps, "ca_context_change_props")
            && find(open, "ca_context_open") && find(cancel, "ca_context_cancel")
            && find(play, "ca_context_play") && find(destroy, "ca_context_destroy");
    }
    ~Sound()
    {
        if (context)
            destroy(context);
    }
};

void QtServices::playSound(const QString &localPath)
{
    // One id for every sound of the program, so a new one cuts the one playing.
    constexpr uint32_t soundId = 1;
    if (!m_sound)
        m_sound = std::make_unique<Sound>();
    Sound &sound = *m_sound;
    if (sound.opened)
        sound.cancel(sound.context, soundId);
    // No fallback: a missing file is silent, never replaced by a desktop sound.
    if (!QFileInfo(localPath).isFile() || sound.failed)
        return;
    if (!sound.opened) {
        if (!sound.load() || sound.create(&sound.context) != CA_SUCCESS
            || sound.changeProps(sound.context, CA_PROP_APPLICATION_NAME, "Tavik Keywright",
                                 CA_PROP_APPLICATION_ID, "org.tavik_keywright.keywright", nullptr)
                   != CA_SUCCESS
            || sound.open(sound.context) != CA_SUCCESS) {
            // No library, no sound server or no device: silent for the rest of the run.
            sound.failed = true;
            return;
        }
        sound.opened = true;
    }
    const QByteArray file = QFile::encodeName(localPath);
    sound.play(sound.context, soundId, CA_PROP_MEDIA_FILENAME, file.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
               "never", nullptr);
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

qint64 QtServices::monotonicMs() const
{
    return m_steady.elapsed();
}


std::unique_ptr<QPrinter> QtServices::choosePrinter(QWidget *owner, const QString &documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Named before the dialog opens: its print-to-file choice proposes
    // the document's name rather than "print.pdf".
    printer->setDocName(documentName);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace kw
