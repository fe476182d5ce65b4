#pragma once
// The 40 lessons of each language: numbered titles and the file behind each.
#include <QString>
#include <QStringList>

namespace kw {

enum class Language { English, Hindi };

inline QString languageCode(Language language)
{
    return language == Language::Hindi ? QStringLiteral("H") : QStringLiteral("E");
}

namespace LessonCatalogue {

constexpr int lessonCount = 40;
constexpr int builtInCount = 35;

// The 40 titles in number order, "01. ..." to "40. ...".
const QStringList &titles(Language language);

// The Windows path of lesson `number` (1 to 40); empty for other numbers.
QString filePath(Language language, int number);

// What a selection of the lesson list resolves to: the catalogue file for
// indexes 0 to 39, else the entry's own text (an added text's path, or empty
// when nothing is selected).
QString resolve(Language language, int index, const QString &entryText);

// Editable lessons and added texts may be edited; built-in ones may not.
inline bool isEditable(int index) { return index > builtInCount - 1; }

} // namespace LessonCatalogue
} // namespace kw
