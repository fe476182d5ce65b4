// Pictures of the learning aids on the real screens, for looking at them:
//   QT_QPA_PLATFORM=offscreen build/dev/bin/grab_learning OUTDIR
// The keyboard guide mid-test in both languages (a plain key, a Shift and an
// Alt code lit), and the progress screen over records typed through the
// program, with its heat map of the weakest keys.
#include "text/Cp1252.h"
#include "drive/DriveMap.h"
#include "learning/GuideSetting.h"
#include "learning/KeyboardView.h"
#include "learning/ProgressScreen.h"
#include "results/Form2.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>

using namespace kw;
using namespace kw::test;

namespace {

void save(QWidget &widget, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

void typeATest(ScreenFixture &f, const QString &languageCode, const QString &keys, int daysLater)
{
    f.services.clock = f.services.clock.addDays(daysLater);
    f.typeSavedTest(languageCode, keys);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    const QByteArray english = "The Quick brown fox jumps over the lazy dog and the cat sat on the mat";
    ScreenFixture f([&](const QString &root) {
        const DriveMap drive(root);
        writeFile(drive.toLocal(paths::editFolder + QStringLiteral("ENG (36).txt")), lessonText(english));
        writeFile(drive.toLocal(paths::editFolder + QStringLiteral("HND (36).txt")),
                  lessonText("dey \xD8" "e gS vkSj ;g ?kj gS"));
        writeSetting(drive.toLocal(learning::keyboardGuideFile), QStringLiteral("1"));
    });
    Form1 &form1 = f.form1();
    form1.resize(1024, 700);
    form1.setCandidateName(QStringLiteral("Asha"), QStringLiteral("Verma"));

    // The guide mid-test: a letter, then a capital with Shift.
    f.startLesson(QStringLiteral("E"), 35, 1);
    f.type(QStringLiteral("The Qu"));
    save(form1, folder, QStringLiteral("guide-english-key"));
    f.type(QStringLiteral("ick brown fox jumps over the lazy dog and the cat sat on the mat and the cat sat on the mat ")
           + QStringLiteral("and the cat sat on the mat and the cat sat on the mat and the cat sat on the mat and the cat sat on the mat "));
    f.type(QStringLiteral("and the cat sat on the mat "));
    form1.newCommand();
    QApplication::processEvents();
    f.startLesson(QStringLiteral("E"), 35, 1);
    save(form1, folder, QStringLiteral("guide-english-shift"));
    form1.newCommand();
    QApplication::processEvents();

    // Hindi: an Alt code (kra), then a Shift (the au sign S).
    f.startLesson(QStringLiteral("H"), 35, 1);
    f.type(cp1252::decode("dey "));
    save(form1, folder, QStringLiteral("guide-hindi-altcode"));
    f.type(cp1252::decode("\xD8" "e g"));
    save(form1, folder, QStringLiteral("guide-hindi-shift"));
    // Sharp at any size: the same guide drawn large.
    auto *guide = form1.findChild<learning::KeyboardView *>(QStringLiteral("keyboardGuide"));
    const QRect place = guide->geometry();
    guide->resize(900, 300);
    save(*guide, folder, QStringLiteral("guide-hindi-large"));
    // In a dark palette the keys follow it.
    QPalette dark = guide->palette();
    dark.setColor(QPalette::Button, QColor(45, 48, 54));
    dark.setColor(QPalette::ButtonText, QColor(230, 232, 236));
    dark.setColor(QPalette::Window, QColor(30, 32, 36));
    dark.setColor(QPalette::WindowText, QColor(230, 232, 236));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    dark.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    const QPalette light = guide->palette();
    guide->setPalette(dark);
    guide->setAutoFillBackground(true);
    save(*guide, folder, QStringLiteral("guide-hindi-dark"));
    guide->setAutoFillBackground(false);
    guide->setPalette(light);
    guide->setGeometry(place);
    form1.newCommand();
    QApplication::processEvents();

    // Records typed through the program over a few days, getting better.
    const QStringList englishTests = {
        QStringLiteral("Teh Qiuck brwon fox jumsp ovre the lazy dgo adn the cta sat no the mat "),
        QStringLiteral("The Quick brwon fox jumps ovre the lazy dog and teh cat sat on the mat and the cat "),
        QStringLiteral("The Qiuck brown fox jumps over teh lazy dog and the cat sat on the amt and the cat sat on the mat "),
        QStringLiteral("The Quick brown fox jumps over the lazy dog adn the cat sat on the mat and the cat sat on the mat and teh cat "),
        QStringLiteral("The Quick brown fox jumps over the lazy dog and the cat sat on the mat and the cat sat on the mat and the cat sat on the mat and "),
        QStringLiteral("The Quick brown fox jmups over the lazy dog and the cat sat on the mat and the cat sat on the mat and the cat sat on the mat and the cat sat on "),
    };
    for (const QString &keys : englishTests)
        typeATest(f, QStringLiteral("E"), keys, 1);
    typeATest(f, QStringLiteral("H"), cp1252::decode("dey \xD8" "e xS vksj ;g ?kj gS dey "), 1);
    typeATest(f, QStringLiteral("H"), cp1252::decode("dey \xD8" "e gS vkSj ;x ?kj gS dey \xD8" "e gS "), 1);

    form1.myProgressCommand();
    learning::ProgressScreen *screen = form1.progressScreen();
    screen->selectLanguage(Language::English);
    save(form1, folder, QStringLiteral("progress-english"));
    screen->heatMap()->resize(600, 200);
    save(*screen->heatMap(), folder, QStringLiteral("heatmap-english"));
    screen->selectLanguage(Language::Hindi);
    save(form1, folder, QStringLiteral("progress-hindi"));
    return 0;
}
