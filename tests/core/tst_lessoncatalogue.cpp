// The lesson catalogue: titles as shown, the file behind each lesson, and what
// a selection of the lesson list resolves to.
#include "setup/LessonCatalogue.h"

#include <QtTest>

using namespace kw;
namespace LC = kw::LessonCatalogue;

// Lets Language be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(kw::Language)

namespace {
// The built-in lessons' folder, ending in a backslash so a file name appends directly.
const QString texts = QStringLiteral("C:\\Windows\\Tavik Keywright\\Texts\\");
// The editable lessons' folder, in the same form.
const QString edit = QStringLiteral("C:\\Tavik\\Edit\\");

// Used only to build readable row names.
QString name(Language language)
{
    return language == Language::Hindi ? QStringLiteral("Hindi") : QStringLiteral("English");
}
} // namespace

// Each _data slot fills the rows that QTest then runs its partner slot with, once per row.
class TestLessonCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void titlesAreNumberedByPosition_data();
    void titlesAreNumberedByPosition();
    void exactTitles_data();
    void exactTitles();
    void onlyEnglishEightHasABlankAtAnEnd();
    void filePath_data();
    void filePath();
    void everyLessonFollowsThePathRule_data();
    void everyLessonFollowsThePathRule();
    void resolve_data();
    void resolve();
    void isEditable_data();
    void isEditable();
};

void TestLessonCatalogue::titlesAreNumberedByPosition_data()
{
    // These two language rows are reused by everyLessonFollowsThePathRule.
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Hindi") << Language::Hindi;
}

// Every title starts with its lesson number (list index + 1) in two digits,
// a full stop and one blank, and is plain ASCII (Hindi lessons too).
void TestLessonCatalogue::titlesAreNumberedByPosition()
{
    QFETCH(Language, language);
    // Each language has exactly 40 titles, lessons 01 to 40.
    const QStringList &titles = LC::titles(language);
    QCOMPARE(titles.size(), 40);
    for (int i = 0; i < titles.size(); ++i) {
        const QString &title = titles.at(i);
        // Field width 2 with fill 0 pads the number, so index 0 gives 01. and index 9 gives 10.
        const QString prefix = QStringLiteral("%1. ").arg(i + 1, 2, 10, QLatin1Char('0'));
        QVERIFY2(title.startsWith(prefix), qPrintable(title));
        // The text must start right after the prefix's single blank, so a title is never just its
        // number.
        QVERIFY2(title.size() > prefix.size() && title.at(prefix.size()) != u' ', qPrintable(title));
        // Every character must be printable ASCII, 0x20 up to 0x7E, even in the Hindi titles.
        for (QChar c : title)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(title));
    }
    // The two languages do not share a table.
    QVERIFY(LC::titles(Language::English) != LC::titles(Language::Hindi));
}

void TestLessonCatalogue::exactTitles_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");

    // Rows are named by language and lesson number, so English index 1 is named English 2.
    const auto row = [](Language l, int index, const QString &title) {
        QTest::addRow("%s %d", qPrintable(name(l)), index + 1) << l << index << title;
    };
    row(Language::English, 0, QStringLiteral("01. Home-Row Practice (ASDF & ;LKJ)"));
    row(Language::English, 1, QStringLiteral("02. Home-Row Wodrs Practice"));      // spelling kept
    row(Language::English, 7, QStringLiteral("08. Practice of 3-5 Letters Word ")); // trailing blank
    row(Language::English, 10, QStringLiteral("11. Practice of Numbers (0 to 9)"));
    row(Language::English, 22, QStringLiteral("23. The Life of Calamity jane"));
    row(Language::English, 28, QStringLiteral("29. The Little Girl's Grandmother"));
    row(Language::English, 33, QStringLiteral("34. Behind the Scene: Movie Credits"));
    row(Language::English, 34, QStringLiteral("35. Film Making in Reel World"));
    row(Language::English, 35, QStringLiteral("36. Editable Lession-1 English"));
    row(Language::English, 39, QStringLiteral("40. Editable Lession-5 English"));
    row(Language::Hindi, 0, QStringLiteral("01. Home-Row Practice Part-1"));
    row(Language::Hindi, 7, QStringLiteral("08. Practice of Numbers (0 to 9)"));
    row(Language::Hindi, 15, QStringLiteral("16. All Row in Sentence (Full Hindi)"));
    row(Language::Hindi, 28, QStringLiteral("29. Save Tree, Save Life -- Chipko Andolan"));
    row(Language::Hindi, 34, QStringLiteral("35. Father of Medicine -- Acharya Charaka"));
    row(Language::Hindi, 35, QStringLiteral("36. Editable Lession-1 Hindi"));
    row(Language::Hindi, 39, QStringLiteral("40. Editable Lession-5 Hindi"));
}

void TestLessonCatalogue::exactTitles()
{
    QFETCH(Language, language);
    QFETCH(int, index);
    QFETCH(QString, title);
    // The title is compared exactly, trailing blank and spelling included.
    QCOMPARE(LC::titles(language).at(index), title);
}

// A trimmed copy of the table would lose the one title shown with a trailing blank.
void TestLessonCatalogue::onlyEnglishEightHasABlankAtAnEnd()
{
    // Both languages are checked in full: only English index 7, lesson 08, ends in a blank, and no
    // title anywhere holds a double blank.
    for (Language language : {Language::English, Language::Hindi}) {
        const QStringList &titles = LC::titles(language);
        for (int i = 0; i < titles.size(); ++i) {
            const bool expectBlank = language == Language::English && i == 7;
            QCOMPARE(titles.at(i).endsWith(u' '), expectBlank);
            QVERIFY2(!titles.at(i).contains(QStringLiteral("  ")), qPrintable(titles.at(i)));
        }
    }
}

// Each row gives a language, a lesson number counted from 1, and the expected path.
void TestLessonCatalogue::filePath_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");

    QTest::newRow("English 1") << Language::English << 1 << texts + QStringLiteral("ENG (01).txt");
    QTest::newRow("English 9") << Language::English << 9 << texts + QStringLiteral("ENG (09).txt");
    QTest::newRow("English 10") << Language::English << 10 << texts + QStringLiteral("ENG (10).txt");
    QTest::newRow("English 35") << Language::English << 35 << texts + QStringLiteral("ENG (35).txt");
    // Lesson 36 is the first in the editable folder.
    QTest::newRow("English 36") << Language::English << 36 << edit + QStringLiteral("ENG (36).txt");
    QTest::newRow("English 40") << Language::English << 40 << edit + QStringLiteral("ENG (40).txt");
    QTest::newRow("Hindi 1") << Language::Hindi << 1 << texts + QStringLiteral("HND (01).txt");
    QTest::newRow("Hindi 35") << Language::Hindi << 35 << texts + QStringLiteral("HND (35).txt");
    QTest::newRow("Hindi 36") << Language::Hindi << 36 << edit + QStringLiteral("HND (36).txt");
    QTest::newRow("Hindi 40") << Language::Hindi << 40 << edit + QStringLiteral("HND (40).txt");
    // Numbers outside 1 to 40, on either side, give an empty path.
    QTest::newRow("number 0") << Language::English << 0 << QString();
    QTest::newRow("number 41") << Language::Hindi << 41 << QString();
    QTest::newRow("number -1") << Language::English << -1 << QString();
}

void TestLessonCatalogue::filePath()
{
    QFETCH(Language, language);
    QFETCH(int, number);
    QFETCH(QString, path);
    QCOMPARE(LC::filePath(language, number), path);
}

void TestLessonCatalogue::everyLessonFollowsThePathRule_data()
{
    // Reuses the two language rows, so the rule is checked for English and Hindi alike.
    titlesAreNumberedByPosition_data();
}

// No gaps and no special cases: 1 to 35 in the built-in folder, 36 to 40 in
// the editable one, always with the language's prefix and two digits.
void TestLessonCatalogue::everyLessonFollowsThePathRule()
{
    QFETCH(Language, language);
    const QString prefix = language == Language::Hindi ? QStringLiteral("HND (") : QStringLiteral("ENG (");
    for (int number = 1; number <= 40; ++number) {
        const QString folder = number <= 35 ? texts : edit;
        // rightJustified pads 1 to 9 with a leading zero, while 10 and up are already two digits.
        const QString expected = folder + prefix + QString::number(number).rightJustified(2, u'0')
            + QStringLiteral(").txt");
        QCOMPARE(LC::filePath(language, number), expected);
    }
}

// resolve turns a selected list index and its text into a file path; the rows cover no selection,
// both ends of each folder and entries past the catalogue.
void TestLessonCatalogue::resolve_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("path");

    // A path from outside the catalogue, as an entry added after the 40 lessons would carry.
    const QString added = QStringLiteral("C:\\Users\\Asha\\My speech.txt");
    // Index -1, nothing selected, gives an empty path.
    QTest::newRow("no selection") << Language::English << -1 << QString() << QString();
    // Catalogue index 0 is lesson 01, so the path uses the index plus 1.
    QTest::newRow("English first") << Language::English << 0 << LC::titles(Language::English).at(0)
                                   << texts + QStringLiteral("ENG (01).txt");
    QTest::newRow("Hindi first") << Language::Hindi << 0 << LC::titles(Language::Hindi).at(0)
                                 << texts + QStringLiteral("HND (01).txt");
    QTest::newRow("English last built-in") << Language::English << 34 << LC::titles(Language::English).at(34)
                                           << texts + QStringLiteral("ENG (35).txt");
    QTest::newRow("Hindi last built-in") << Language::Hindi << 34 << LC::titles(Language::Hindi).at(34)
                                         << texts + QStringLiteral("HND (35).txt");
    QTest::newRow("Hindi first editable") << Language::Hindi << 35 << LC::titles(Language::Hindi).at(35)
                                          << edit + QStringLiteral("HND (36).txt");
    QTest::newRow("English last editable") << Language::English << 39 << LC::titles(Language::English).at(39)
                                           << edit + QStringLiteral("ENG (40).txt");
    QTest::newRow("Hindi last editable") << Language::Hindi << 39 << LC::titles(Language::Hindi).at(39)
                                         << edit + QStringLiteral("HND (40).txt");
    // Catalogue entries never take their path from the list text.
    QTest::newRow("catalogue index with odd text") << Language::English << 5 << added
                                                   << texts + QStringLiteral("ENG (06).txt");
    // From index 40 on the entry is past the catalogue, so its own text is returned as the path.
    QTest::newRow("first added text") << Language::English << 40 << added << added;
    QTest::newRow("added text, Hindi") << Language::Hindi << 41 << added << added;
    QTest::newRow("far added text") << Language::English << 120 << added << added;
}

void TestLessonCatalogue::resolve()
{
    QFETCH(Language, language);
    QFETCH(int, index);
    QFETCH(QString, entryText);
    QFETCH(QString, path);
    QCOMPARE(LC::resolve(language, index, entryText), path);
}

void TestLessonCatalogue::isEditable_data()
{
    // Only the index matters: isEditable takes no language.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("editable");
    QTest::newRow("no selection") << -1 << false;
    QTest::newRow("lesson 01") << 0 << false;
    QTest::newRow("lesson 35") << 34 << false;
    // The editable range starts at index 35, lesson 36.
    QTest::newRow("lesson 36") << 35 << true;
    QTest::newRow("lesson 40") << 39 << true;
    // Entries past the catalogue count as editable too.
    QTest::newRow("added text") << 40 << true;
    QTest::newRow("later added text") << 57 << true;
}

void TestLessonCatalogue::isEditable()
{
    QFETCH(int, index);
    QFETCH(bool, editable);
    // -1 and the 35 built-in lessons are not editable; lessons 36 to 40 and every added entry are.
    QCOMPARE(LC::isEditable(index), editable);
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestLessonCatalogue)
#include "tst_lessoncatalogue.moc"
