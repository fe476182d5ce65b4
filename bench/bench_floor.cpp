// The least a Qt Widgets program costs on this desktop: a window the size of
// ours (the screen's available area, as a maximized window is without a
// window manager) with a menu bar and one label. Started under peerbench
// beside the program, it tells how much of the program's start-up time and
// resident memory any Qt 6 Widgets window pays.
//   peerbench.py gui --label floor ... -- build/release/bin/bench_floor
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.menuBar()->addMenu(QStringLiteral("&Home"))->addAction(QStringLiteral("New"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(app.primaryScreen()->availableGeometry().size());
    window.showMaximized();
    return app.exec();
}
