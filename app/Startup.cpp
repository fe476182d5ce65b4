#include "app/Startup.h"

#include "app/Form1.h"
#include "drive/Installation.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// Qt's own options, which the application object takes off the command
// line: the first look, made before there is one, must know them too.
constexpr const char *qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                                              "geometry", "title", "icon", "name", "style", "stylesheet",
                                              "session", "qmljsdebugger"};
constexpr const char *qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tavik-keywright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

// The desktop's scale may make the window taller than the screen (a
// 1366x768 screen at 1.5 leaves 512 points for a window that needs about
// 580). The scale is read when the application object is made, so a start
// that finds the window too big starts the program again at once with the
// scale lowered just enough to fit, keeping its proportions. Every other
// start pays nothing for the check. When the fresh start fails, this one runs on.
void startAgainToFit(const std::vector<char *> &arguments)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || qEnvironmentVariableIsSet("KW_SCALE_FITTED"))
        return;
    // The content frame, with room for the title bar, the menu bar and a border.
    const QSizeF needed(twips(11005) + 16, twips(7718) + 64);
    const QSizeF room = screen->availableGeometry().size();
    const qreal fit = std::min(room.width() / needed.width(), room.height() / needed.height());
    if (fit >= 1.0)
        return;
    bool ok = false;
    qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || scale <= 0)
        scale = 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale * std::max(fit, 0.5), 'f', 3));
    qputenv("KW_SCALE_FITTED", "1");
    execv("/proc/self/exe", arguments.data());
}

void say(FILE *stream, const QString &text)
{
    fputs(text.toLocal8Bit().constData(), stream);
    fflush(stream);
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" is one option, as Qt reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tavik Keywright, a typing tutor and typing test for Hindi and English.\n\n"
                       "The program keeps its lessons, sounds, settings and saved results on\n"
                       "what it calls drive C:. A folder stands for that drive: \"C:\\Tavik\\Saved\\\"\n"
                       "is DIR/Tavik/Saved/. Without --root the folder is\n%1\n"
                       "A folder without a \"Tavik\" folder gets a fresh installation on first start.")
            .arg(defaultDriveRoot()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption rootOption(QStringLiteral("root"),
                                        QStringLiteral("Use DIR as drive C: (created when missing)."),
                                        QStringLiteral("DIR"));
    parser.addOption(rootOption);
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    const QString program = QStringLiteral("tavik-keywright");
    const auto error = [&](const QString &why) {
        result.exitCode = 2;
        result.error = program + QStringLiteral(": ") + why + QStringLiteral("\nTry '") + program
            + QStringLiteral(" --help' for more information.\n");
        return result;
    };
    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.output = program + u' ' + QStringLiteral(PROJECT_VERSION) + u'\n';
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(rootOption)) {
        result.root = defaultDriveRoot();
        return result;
    }
    if (parser.values(rootOption).size() > 1)
        return error(QStringLiteral("--root is given more than once."));
    const QString root = parser.value(rootOption);
    if (root.trimmed().isEmpty())
        return error(QStringLiteral("--root needs a folder, but its value is empty."));
    const QFileInfo info(root);
    if (info.exists() && !info.isDir())
        return error(QStringLiteral("--root \"%1\" is a file, not a folder.").arg(root));
    if (!QDir().mkpath(root))
        return error(QStringLiteral("--root \"%1\": the folder cannot be created.").arg(root));
    if (!QFileInfo(root).isWritable())
        return error(QStringLiteral("--root \"%1\": the folder cannot be written to.").arg(root));
    result.root = root;
    return result;
}

int runProgram(int argc, char **argv)
{
    // The command line is read before anything needs a display, so help,
    // version and a wrong option work from any terminal.
    QString root;
    {
        QStringList words;
        for (int i = 0; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        CommandLine line = readCommandLine(words);
        if (line.exitCode) {
            // Help and version name the program: only they need an application object.
            int lineArgc = argc;
            std::vector<char *> lineArgv(argv, argv + argc + 1);
            QCoreApplication app(lineArgc, lineArgv.data());
            describeApplication();
            line = readCommandLine(QCoreApplication::arguments());
            if (!line.output.isEmpty())
                say(stdout, line.output);
            if (!line.error.isEmpty())
                say(stderr, line.error);
            if (line.exitCode)
                return *line.exitCode;
        }
        root = line.root;
    }

    // The application object takes Qt's options off the line; a fresh start
    // needs them all.
    const std::vector<char *> arguments(argv, argv + argc + 1);
    QApplication app(argc, argv);
    startAgainToFit(arguments);
    describeApplication();
    // The desktop links the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavik-keywright"));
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
    // The icon follows the first frame: looking it up in the icon theme
    // costs more than the rest of the window's load. It lies beside the
    // program in the build tree and once installed.
    QObject::connect(&window, &Form1::startFinished, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral("tavik-keywright"),
            QIcon(QCoreApplication::applicationDirPath()
                  + QStringLiteral("/../share/icons/hicolor/256x256/apps/tavik-keywright.png"))));
#ifdef __GLIBC__
        // The start leaves freed memory in the heap (font lookups, the
        // icon's decoding); give its pages back for the hours the window
        // may wait.
        malloc_trim(0);
#endif
    });
    window.load();
    window.showMaximized();
    return QApplication::exec();
}

} // namespace kw
