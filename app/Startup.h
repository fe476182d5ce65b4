#pragma once
// From the command line to a shown main window.
#include <QString>
#include <QStringList>

#include <optional>

namespace kw {

// The folder that stands for drive C: when no --root is given.
QString defaultDriveRoot();
// The installation image, found relative to the program's own location.
QString installationImageFolder();

// What the command line asks for. Without an exit code the program runs on
// the drive folder `root` (made when missing); with one it ends there,
// `output` going to standard output and `error` to standard error.
struct CommandLine {
    std::optional<int> exitCode; // 0 after --help or --version, 2 for a wrong command line
    QString output;
    QString error;
    QString root;
};
// `arguments` as QCoreApplication::arguments() gives them, program first.
CommandLine readCommandLine(const QStringList &arguments);

int runProgram(int argc, char **argv);

} // namespace kw
