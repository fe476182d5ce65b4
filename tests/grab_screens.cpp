// Pictures of every screen, as a candidate sees them, for looking at changes:
//   QT_QPA_PLATFORM=offscreen build/dev/bin/grab_screens OUTDIR [--dark]
// --dark puts the desktop in a dark colour scheme first (like Breeze Dark);
// QT_SCALE_FACTOR=2 in the environment gives the pictures of a dense screen.
// Drives the real screens over a scratch installation, like the screen tests.
#include "drive/DriveMap.h"
#include "access/Form6.h"
#include "app/Form4.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "setup/Form3.h"
#include "support/ScreenFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace kw;
using namespace kw::test;

namespace {
void save(QWidget &window, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString folder = QStringLiteral(".");
    // Each argument other than --dark names the output folder, so the last such argument wins;
    // with none, pictures go to the current folder.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--dark")) {
            // The palette is set on the application before any window is built, so every screen
            // made afterwards takes it; the nine-colour QPalette constructor takes window text,
            // button, light, dark, mid, text, bright text, base and window in that order.
            const QColor window(49, 54, 59), text(239, 240, 241), base(35, 38, 41);
            QPalette dark(text, window, QColor(76, 82, 88), QColor(24, 27, 29), QColor(37, 41, 44), text,
                          QColor(255, 255, 255), base, window);
            dark.setColor(QPalette::ButtonText, text);
            dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
            QApplication::setPalette(dark);
        } else {
            folder = arg;
        }
    }
    // mkpath makes the folder and any missing parents; its result is not checked, so a folder that
    // cannot be made shows up only as saves that write nothing.
    QDir().mkpath(folder);
    // Two passes over fresh installations: the first ordinary, the second with the paper-mode flag
    // file written before the window loads, so each screen the passes share is saved twice, the
    // second time with a "-paper" suffix.
    for (const bool paper : {false, true}) {
        // The prepare callback runs after the installation is laid out and before the main window
        // loads, so the window sees the flag at load; a flag file that cannot be opened is
        // skipped, and that pass runs without it.
        ScreenFixture f([paper](const QString &root) {
            if (!paper)
                return;
            QFile flag(DriveMap(root).toLocal(paths::paperModeFlagFile));
            if (flag.open(QIODevice::WriteOnly))
                flag.write("{\\rtf1\\ansi 1}");
        });
        Form1 &form1 = f.form1();
        form1.resize(1024, 700);
        const QString suffix = paper ? QStringLiteral("-paper") : QString();
        // Screens that paper mode leaves alone (welcome, name entry, the two dialogs, about) are
        // saved only in the first pass.
        if (!paper) {
            save(form1, folder, QStringLiteral("welcome"));
            form1.openNameEntry(QStringLiteral("H"));
            save(form1, folder, QStringLiteral("name-entry"));
            // Leaving name entry returns to the welcome panel, where the commands that follow
            // start.
            form1.nameEntry()->back();
            // Each pair holds a pointer to a Form1 command and the object name of the dialog it
            // opens; the picture is named after that object name in lower case, e.g. "form7.png",
            // and a dialog that is not found is skipped without a picture.
            for (const auto &[command, name] : {std::pair{&Form1::paperModeCommand, "Form7"},
                                                std::pair{&Form1::changePasswordCommand, "Form8"}}) {
                (form1.*command)();
                if (auto *dialog = form1.findChild<QDialog *>(QString::fromLatin1(name))) {
                    save(*dialog, folder, QString::fromLatin1(name).toLower());
                    dialog->close();
                }
            }
            form1.aboutCommand();
            if (QWidget *about = form1.aboutScreen()) {
                save(*about, folder, QStringLiteral("about"));
                about->close();
            }
        }
        form1.showSetupScreen(QStringLiteral("E"));
        save(form1, folder, QStringLiteral("setup") + suffix);
        if (!paper) {
            // A Hindi test mid-way: finished words, a wrong one, the current word.
            f.startLesson(QStringLiteral("H"), 16, 1);
            const QString source = f.form1().checker().source();
            const QStringList words = source.split(u' ');
            // Words 0 to 2 of the lesson source are typed correctly, "dey" takes the place of word
            // 3, and word 4 follows with a trailing space.
            f.type(words.mid(0, 3).join(u' ') + QStringLiteral(" dey ") + words.value(4) + u' ');
            save(form1, folder, QStringLiteral("typing-hindi"));
            // Sixty one-second ticks run out the one-minute lesson, and housekeepingTick comes
            // before the result screen is saved.
            for (int tick = 0; tick < 60; ++tick)
                f.secondPasses();
            form1.housekeepingTick();
            save(form1, folder, QStringLiteral("result-hindi"));
            form1.resultScreen()->closeResultScreen();
            QApplication::processEvents();
            form1.showSetupScreen(QStringLiteral("H"));
            Form3 *form3 = form1.setupScreen();
            // The first row of the setup screen's File1 list is selected and then opened in the
            // viewer.
            form3->findChild<QListWidget *>(QStringLiteral("File1"))->setCurrentRow(0);
            form3->viewSelectedResult();
            save(form1, folder, QStringLiteral("viewer-hindi"));
            form1.viewer()->closeViewer();
            QApplication::processEvents();
        }
        // In both passes: lesson 11 for one minute, typed with a misspelt word and run out. After
        // the result screen closes, the screen left behind is saved as "banner".
        f.startLesson(QStringLiteral("E"), 11, 1);
        f.type(QStringLiteral("Abraham Lincon was born on "));
        save(form1, folder, QStringLiteral("typing") + suffix);
        for (int tick = 0; tick < 60; ++tick)
            f.secondPasses();
        form1.housekeepingTick();
        save(form1, folder, QStringLiteral("result") + suffix);
        form1.resultScreen()->closeResultScreen();
        QApplication::processEvents();
        save(form1, folder, QStringLiteral("banner") + suffix);
    }
    return 0;
}
