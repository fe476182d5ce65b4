/*
 * Builds a practice text from a candidate's corrections and names where it is saved. practiceWords
 * counts each typeable right word of one language and ranks them; makePracticeText strings
 * shuffled rounds of those words together until the text is long enough; candidateTextsFolder and
 * practiceFileName make the folder and the file name.
 */
#include "learning/PracticeText.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kw::learning {

QStringList practiceWords(const QList<ProgressPoint> &points, Language language)
{
    QStringList words;
    QHash<QString, int> counts;
    for (const ProgressPoint &point : points) {
        if (point.language != language)
            continue;
        for (const Correction &correction : point.corrections) {
            const QString &word = correction.right;
            const bool typeable = !word.isEmpty() && std::none_of(word.cbegin(), word.cend(), [](QChar ch) {
                // At or below 0x20 covers the blank, tab, line breaks and other control
                // characters; 0x7f is the delete character.
                return ch.unicode() <= 0x20 || ch.unicode() == 0x7f;
            });
            if (!typeable)
                continue;
            // The word is appended only the first time it is seen, so the list starts in
            // first-seen order, and the stable sort keeps that order for equal counts.
            if (counts[word]++ == 0)
                words.append(word);
        }
    }
    std::stable_sort(words.begin(), words.end(),
                     [&counts](const QString &a, const QString &b) { return counts.value(a) > counts.value(b); });
    if (words.size() > maxPracticeWords)
        words.resize(maxPracticeWords);
    return words;
}

QString makePracticeText(const QStringList &words, QRandomGenerator &random, int minimumSize)
{
    if (words.isEmpty())
        return {};
    QString text;
    QStringList round = words;
    // The last round is always finished, so the text can pass minimumSize by up to one round; a
    // minimumSize of zero or less gives an empty text.
    while (text.size() < minimumSize) {
        std::shuffle(round.begin(), round.end(), random);
        // The same word twice in a row across two rounds would be no practice.
        if (!text.isEmpty() && round.size() > 1 && text.endsWith(u' ' + round.constFirst()))
            std::swap(round.first(), round.last());
        for (const QString &word : std::as_const(round)) {
            if (!text.isEmpty())
                text += u' ';
            text += word;
        }
    }
    return text;
}

QString candidateTextsFolder(const QString &candidateName)
{
    QString safe;
    // simplified trims the name and turns each run of whitespace into one blank.
    for (const QChar ch : candidateName.simplified()) {
        const bool fine = ch.isLetterOrNumber() || ch == u' ' || ch == u'-' || ch == u'_' || ch == u'.';
        safe += fine ? ch : QChar(u'_');
    }
    // No hidden or relative folder names.
    while (safe.startsWith(u'.'))
        safe.remove(0, 1);
    // A name of dots alone, for example "...", is emptied by the loop above and falls back to a
    // fixed name.
    if (safe.isEmpty())
        safe = u"Candidate"_s;
    return u"C:\\Tavik\\Texts\\"_s + safe + u'\\';
}

QString practiceFileName(Language language, const QDateTime &made)
{
    // The time is written with hyphens because Windows file names cannot hold colons; any language
    // but Hindi is labelled English.
    return u"Practice of my mistakes (%1) %2.txt"_s.arg(
        language == Language::Hindi ? u"Hindi"_s : u"English"_s, made.toString(u"dd-MM-yy HH-mm-ss"_s));
}

} // namespace kw::learning
