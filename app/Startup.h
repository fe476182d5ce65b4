#pragma once
// From the command line to a shown main window.
#include <QString>
#include <QStringList>

namespace kw {

// The folder that stands for drive C: when no --root is given.
QString defaultDriveRoot();
// The installation image, found relative to the program's own location.
QString installationImageFolder();

int runProgram(int argc, char **argv);

} // namespace kw
