#include "app/Startup.h"

#include "app/Form1.h"
#include "drive/Installation.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace kw {

QString defaultDriveRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tavik-keywright/drive-c");
}

QString installationImageFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/tavik-keywright/image"));
}

namespace {

struct Options {
    QString root;
};

// Parses the command line; --help and --version print and end the program here.
Options parseCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tavik Keywright, a typing tutor and typing test for Hindi and English.\n\n"
                       "The program keeps its lessons, sounds, settings and saved results on\n"
                       "what it calls drive C:. A folder stands for that drive: \"C:\\Tavik\\Saved\\\"\n"
                       "is DIR/Tavik/Saved/. Without --root the folder is\n%1\n"
                       "A folder without a \"Tavik\" folder gets a fresh installation on first start.")
            .arg(defaultDriveRoot()));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption rootOption(QStringLiteral("root"),
                                        QStringLiteral("Use DIR as drive C: (created when missing)."),
                                        QStringLiteral("DIR"));
    parser.addOption(rootOption);
    parser.process(app);
    return {parser.isSet(rootOption) ? parser.value(rootOption) : defaultDriveRoot()};
}

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tavik-keywright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

} // namespace

int runProgram(int argc, char **argv)
{
    // Help and version need no display: answer them before the desktop is opened.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "-v" || arg == "--version") {
            QCoreApplication app(argc, argv);
            describeApplication();
            parseCommandLine(app);
        }
    }

    QApplication app(argc, argv);
    describeApplication();
    // The desktop links the window to its entry; the icon lies beside the
    // program in the build tree and once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavik-keywright"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("tavik-keywright"),
        QIcon(QCoreApplication::applicationDirPath()
              + QStringLiteral("/../share/icons/hicolor/256x256/apps/tavik-keywright.png"))));
    const Options options = parseCommandLine(app);
    const QString root = options.root;
    QtServices services;
    if (!QDir().mkpath(root)) {
        services.inform(nullptr, QStringLiteral("Cannot create the folder \"%1\".").arg(root), MessageIcon::Critical);
        return 1;
    }
    // One program per drive: a second copy would share its files and undo its moves.
    DriveLock lock(QDir(root).absolutePath());
    if (!lock.tryLock()) {
        services.inform(nullptr,
                        QStringLiteral("Tavik Keywright is already running on the drive \"%1\".")
                            .arg(QDir::toNativeSeparators(root)),
                        MessageIcon::Critical);
        return 1;
    }
    AppContext context{services, DriveMap(root), installationImageFolder()};
    QString warning;
    if (const QString error = layOutInstallation(installationImageFolder(), context.drive, &warning);
        !error.isEmpty()) {
        services.inform(nullptr, error, MessageIcon::Critical);
        return 1;
    }
    if (!warning.isEmpty())
        services.inform(nullptr, warning, MessageIcon::Exclamation);

    Form1 window(context);
    window.load();
    window.showMaximized();
    return QApplication::exec();
}

} // namespace kw
