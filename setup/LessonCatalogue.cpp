/*
 * Holds the fixed English and Hindi lesson titles and turns a lesson-list row into the path of its
 * text file. titles() builds each list once and hands out a reference to it. filePath() maps a
 * 1-based lesson number to a zero-padded "ENG (NN).txt" or "HND (NN).txt" name, in the texts
 * folder up to builtInCount and in the edit folder beyond it. resolve() takes the 0-based row the
 * screen reports and falls back to the row's own text for entries past the catalogue, such as
 * added file paths, or for no selection at all.
 */
#include "setup/LessonCatalogue.h"

#include "drive/DriveMap.h"

namespace kw::LessonCatalogue {

namespace {

// Titles are shown exactly as they stand, spelling and trailing blank included.
QStringList englishTitles()
{
    // Forty titles, each starting with the number one greater than its row, so row 0 shows "01."
    // and resolve gives it lesson number 1.
    return {
        QStringLiteral("01. Home-Row Practice (ASDF & ;LKJ)"),
        QStringLiteral("02. Home-Row Wodrs Practice"),
        QStringLiteral("03. Upper-Row Practice (QWERT & POIUY)"),
        QStringLiteral("04. Home & Upper Row Words Practice"),
        QStringLiteral("05. Lower-Row Practice (ZXCV & .,MNB)"),
        QStringLiteral("06. Home, Upper and Lower Row Words"),
        QStringLiteral("07. Practice of Shift Key With All Row"),
        QStringLiteral("08. Practice of 3-5 Letters Word "),
        QStringLiteral("09. Practice of 5-10 Letters Word"),
        QStringLiteral("10. A to Z Letters Sentence Practice"),
        QStringLiteral("11. Practice of Numbers (0 to 9)"),
        QStringLiteral("12. The Life of Abraham Lincoln"),
        QStringLiteral("13. DNA Research - Human Genome Project"),
        QStringLiteral("14. Story of Four Little Rabbits"),
        QStringLiteral("15. The Little Match Girl"),
        QStringLiteral("16. Tools for Creating New value"),
        QStringLiteral("17. The Great Greek writer - Aesop"),
        QStringLiteral("18. Importance of Interests in Life"),
        QStringLiteral("19. The Rules to Governing the Umpire"),
        QStringLiteral("20. Know Rules of Cyber-Cafe"),
        QStringLiteral("21. Attack of Bee and Common Disease"),
        QStringLiteral("22. Attack of Fire-ant and Treatment"),
        QStringLiteral("23. The Life of Calamity jane"),
        QStringLiteral("24. Remembers of Deadwood Travel"),
        QStringLiteral("25. Bees and Fire-ants Attacks"),
        QStringLiteral("26. The Story of Niepce and Daguerre"),
        QStringLiteral("27. The Adventures of Pinocchio"),
        QStringLiteral("28. Happyness of Heaven"),
        QStringLiteral("29. The Little Girl's Grandmother"),
        QStringLiteral("30. Visit of Yosemite National Park"),
        QStringLiteral("31. Hubble Space Telescope"),
        QStringLiteral("32. Speech By Shri Somnath Chatterjee"),
        QStringLiteral("33. Rules of Baseball from 1889"),
        QStringLiteral("34. Behind the Scene: Movie Credits"),
        QStringLiteral("35. Film Making in Reel World"),
        QStringLiteral("36. Editable Lession-1 English"),
        QStringLiteral("37. Editable Lession-2 English"),
        QStringLiteral("38. Editable Lession-3 English"),
        QStringLiteral("39. Editable Lession-4 English"),
        QStringLiteral("40. Editable Lession-5 English"),
    };
}

QStringList hindiTitles()
{
    // Forty titles as well, in the same row-to-number pattern as the English list.
    return {
        QStringLiteral("01. Home-Row Practice Part-1"),
        QStringLiteral("02. Home-Row Practice Part-2"),
        QStringLiteral("03. Home-Row words Practice"),
        QStringLiteral("04. Upper-Row Practice"),
        QStringLiteral("05. Home & Upper Row words Practice"),
        QStringLiteral("06. Lower-Row Practice"),
        QStringLiteral("07. Home, Upper and Lower Row words"),
        QStringLiteral("08. Practice of Numbers (0 to 9)"),
        QStringLiteral("09. All Rows words and Numbers"),
        QStringLiteral("10. Use of Shift Key with Home-Row"),
        QStringLiteral("11. Shift Key with Home-Row words"),
        QStringLiteral("12. Use of Shift Key with Upper-Row"),
        QStringLiteral("13. Shift Key with Upper-Row words"),
        QStringLiteral("14. Use of Shift Key with Lower-Row"),
        QStringLiteral("15. Shift Key with Lower-Row words"),
        QStringLiteral("16. All Row in Sentence (Full Hindi)"),
        QStringLiteral("17. Nationalization of Banks"),
        QStringLiteral("18. Importance of National Highways"),
        QStringLiteral("19. Industrylization of Our Country"),
        QStringLiteral("20. The Great Panchayati-Raj in India"),
        QStringLiteral("21. Problems in Agriculture System"),
        QStringLiteral("22. Make Ideal, be Ideal for Ideal"),
        QStringLiteral("23. The Peace City -- Allahabad"),
        QStringLiteral("24. Importance of Press in Republic"),
        QStringLiteral("25. Mother-tongue of Indian -- Hindi"),
        QStringLiteral("26. Rural Development of India"),
        QStringLiteral("27. Development of Games in India"),
        QStringLiteral("28. Decreasing Economics of India"),
        QStringLiteral("29. Save Tree, Save Life -- Chipko Andolan"),
        QStringLiteral("30. Base of Indian Education System"),
        QStringLiteral("31. Art of Bihar -- Mithila Painting"),
        QStringLiteral("32. Problem in Indian Railway Journey"),
        QStringLiteral("33. Padharo Mhare Desh -- Rajasthan"),
        QStringLiteral("34. Fault in Indian Education System"),
        QStringLiteral("35. Father of Medicine -- Acharya Charaka"),
        QStringLiteral("36. Editable Lession-1 Hindi"),
        QStringLiteral("37. Editable Lession-2 Hindi"),
        QStringLiteral("38. Editable Lession-3 Hindi"),
        QStringLiteral("39. Editable Lession-4 Hindi"),
        QStringLiteral("40. Editable Lession-5 Hindi"),
    };
}

} // namespace

const QStringList &titles(Language language)
{
    // Function-local statics are built on first use, once only and thread-safely in C++11 and
    // later, so the returned reference stays valid for the whole run.
    static const QStringList english = englishTitles();
    static const QStringList hindi = hindiTitles();
    return language == Language::Hindi ? hindi : english;
}

QString filePath(Language language, int number)
{
    // A number outside 1 to lessonCount gives an empty path.
    if (number < 1 || number > lessonCount)
        return {};
    const QString prefix = language == Language::Hindi ? QStringLiteral("HND (") : QStringLiteral("ENG (");
    // Lessons up to builtInCount come from the texts folder, later numbers from the edit folder.
    const QString folder = number <= builtInCount ? paths::textsFolder : paths::editFolder;
    // Padded to two digits with zeros: Hindi lesson 7 becomes "HND (07).txt", lesson 12 "HND
    // (12).txt".
    return folder + prefix + QStringLiteral("%1).txt").arg(number, 2, 10, QLatin1Char('0'));
}

QString resolve(Language language, int index, const QString &entryText)
{
    // The row is 0-based and the lesson number 1-based, so row 0 gives lesson 1.
    if (index >= 0 && index < lessonCount)
        return filePath(language, index + 1);
    // Reached for a row of -1 (nothing selected), where the screen passes an empty text, and for
    // rows past the catalogue, whose text is the file path itself.
    return entryText;
}

} // namespace kw::LessonCatalogue
