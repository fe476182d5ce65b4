// The lesson texts of the installation image. The test start refuses a file
// under 7 KB, and the word checker cuts the text at every space and compares
// bytes exactly, so every lesson must be one clean paragraph: no line breaks,
// no tabs, single spaces, no blank at either end. English lessons are ASCII;
// Hindi lessons are codes of the legacy Devanagari font, each one a glyph.
// Also the first contents of the settings documents the image ships.
#include "text/Rtf.h"
#include "hindi/LegacyCodes.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QtTest>

namespace {

constexpr qsizetype minimumLessonBytes = 7 * 1024;

// The image as the build makes it: the Hindi prose lessons are converted
// from their Unicode sources into it, so the source tree does not hold them.
QString imagePath(const QString &relative)
{
    return QStringLiteral(KW_IMAGE_DIR "/") + relative;
}

// Codes the legacy font draws nothing for, or nothing known (and DEL), from
// the table of the codes: a Hindi lesson holding one would show a gap or a
// box the candidate cannot type.
bool hasNoGlyph(unsigned char byte)
{
    return byte == 0x7F || !kw::legacy::hasGlyph(byte);
}

// Share (in percent) of the words that are common English words. English
// prose is full of them; legacy Hindi codes almost never spell one, so a
// Hindi lesson that scores high holds English text instead.
double commonEnglishShare(const QByteArray &text)
{
    static const QSet<QByteArray> common = [] {
        QSet<QByteArray> words;
        const QByteArray list =
            "the of and to in is was he she it for on with as by at that this his her from be are "
            "were had has have not but or an they we you so all one there their which who into "
            "when will would can its our my after then them very more if no up out about";
        for (const QByteArray &w : list.split(' '))
            words.insert(w);
        return words;
    }();
    const QList<QByteArray> words = text.split(' ');
    qsizetype hits = 0;
    for (QByteArray w : words) {
        while (!w.isEmpty() && QByteArrayView(".,;:!?").contains(w.back()))
            w.chop(1);
        if (common.contains(w.toLower()))
            ++hits;
    }
    return words.isEmpty() ? 0.0 : 100.0 * double(hits) / double(words.size());
}

} // namespace

class TestImageContent : public QObject
{
    Q_OBJECT

private slots:
    void lessons_data();
    void lessons();
    void commonEnglishShareTellsLanguagesApart();
    void settings_data();
    void settings();
};

void TestImageContent::lessons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hindi");
    QTest::addColumn<bool>("prose");

    for (const bool hindi : {false, true}) {
        const QString prefix = hindi ? QStringLiteral("HND") : QStringLiteral("ENG");
        for (int n = 1; n <= 40; ++n) {
            const QString folder = n <= 35 ? QStringLiteral("Windows/Tavik Keywright/Texts/")
                                           : QStringLiteral("Tavik/Edit/");
            const QString name = QStringLiteral("%1 (%2).txt").arg(prefix).arg(n, 2, 10, QLatin1Char('0'));
            // English 01-11 are key and word drills; from 12 on they are prose.
            QTest::newRow(qPrintable(name)) << folder + name << hindi << (n >= 12);
        }
    }
}

void TestImageContent::lessons()
{
    QFETCH(QString, path);
    QFETCH(bool, hindi);
    QFETCH(bool, prose);

    QFile file(imagePath(path));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray text = file.readAll();

    QVERIFY2(text.size() >= minimumLessonBytes, qPrintable(QString::number(text.size())));
    // Devanagari saved as UTF-8 starts every letter with E0 A4 or E0 A5.
    QVERIFY2(!text.contains("\xE0\xA4") && !text.contains("\xE0\xA5"), "Unicode text saved as UTF-8");

    // One paragraph: CR, LF, TAB and the other control codes would break the word check.
    const auto bad = std::find_if(text.cbegin(), text.cend(), [hindi](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || (hindi ? hasNoGlyph(byte) : byte > 0x7E);
    });
    QVERIFY2(bad == text.cend(),
             qPrintable(QStringLiteral("byte 0x%1 at %2 is a control code, %3")
                            .arg(uint(static_cast<unsigned char>(*bad)), 2, 16, QLatin1Char('0'))
                            .arg(bad - text.cbegin())
                            .arg(hindi ? QStringLiteral("or has no glyph in the font") : QStringLiteral("or not ASCII"))));

    const qsizetype doubleSpace = text.indexOf("  ");
    QVERIFY2(doubleSpace < 0, qPrintable(QStringLiteral("double space at %1").arg(doubleSpace)));
    QVERIFY(text.front() != ' ');
    QVERIFY(text.back() != ' ');

    if (hindi) {
        QVERIFY2(commonEnglishShare(text) < 5.0, qPrintable(QString::number(commonEnglishShare(text))));
    } else if (prose) {
        QVERIFY2(commonEnglishShare(text) > 15.0, qPrintable(QString::number(commonEnglishShare(text))));
    }
}

void TestImageContent::commonEnglishShareTellsLanguagesApart()
{
    QVERIFY(commonEnglishShare("The boy went to the market and he bought a book for his sister.") > 40.0);
    // लड़का बाजार गया और उसने अपनी बहन के लिए एक किताब खरीदी। in the legacy codes
    QCOMPARE(commonEnglishShare("yM+dk cktkj x;k vkSj mlus viuh cgu ds fy, ,d fdrkc [kjhnhA"), 0.0);
}

void TestImageContent::settings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");

    // Paper mode off, the initial paper-mode password, no candidate name yet.
    QTest::newRow("cc") << QStringLiteral("Tavik/tavik/cc") << QStringLiteral("0");
    QTest::newRow("pp") << QStringLiteral("Tavik/tavik/pp") << QStringLiteral("tavik123");
    QTest::newRow("firstname") << QStringLiteral("Program Files/Tavik Keywright/firstname.rtf") << QString();
    QTest::newRow("lastname") << QStringLiteral("Program Files/Tavik Keywright/lastname.rtf") << QString();
}

void TestImageContent::settings()
{
    QFETCH(QString, path);
    QFETCH(QString, value);

    QFile file(imagePath(path));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    bool ok = false;
    // The value is the document's whole plain text: a trailing paragraph mark
    // would make the password "tavik123\r\n".
    QCOMPARE(kw::rtf::plainText(file.readAll(), &ok), value);
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(TestImageContent)
#include "tst_imagecontent.moc"
