/*
 * Aligns a typed word with the right word and charges each slip to a key or Alt code. align fills
 * a table of optimal string alignment costs for every pair of prefixes, then walks it back from
 * the full words to the empty ones, choosing a predecessor that explains each cost, and reverses
 * the steps into word order. HeatCounts::addCorrection runs align on one correction and raises
 * keys, altCodes and slips for each step that is not a match. worst merges both maps into one list
 * ranked by count.
 */
#include "learning/MistakeAlignment.h"

#include "learning/KeyboardLayout.h"

#include <algorithm>
#include <vector>

namespace kw::learning {

QList<AlignStep> align(QStringView typed, QStringView right)
{
    const qsizetype n = typed.size(), m = right.size();
    if (n > maxAlignedLength || m > maxAlignedLength)
        return {};
    // Optimal string alignment distance: Levenshtein with adjacent swaps.
    std::vector<int> d((n + 1) * (m + 1));
    // Row-major table: at(i, j) is the cheapest cost of aligning the first i typed letters with
    // the first j right ones, so at(n, m) is the full distance.
    const auto at = [&](qsizetype i, qsizetype j) -> int & { return d[i * (m + 1) + j]; };
    // Against an empty word a prefix costs its own length: all Extra down the first column, all
    // Missing along the first row.
    for (qsizetype i = 0; i <= n; ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int same = typed[i - 1] == right[j - 1] ? 0 : 1;
            int best = std::min({at(i - 1, j - 1) + same, at(i - 1, j) + 1, at(i, j - 1) + 1});
            // Both letters must differ, or a doubled letter read backwards would match with no
            // swap at all. For typed "teh" and right "the", at (3, 3) this gives at(1, 1) + 1 = 1.
            if (i > 1 && j > 1 && typed[i - 1] == right[j - 2] && typed[i - 2] == right[j - 1] && typed[i - 1] != typed[i - 2])
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    }

    // Back from the end; at equal cost a match, then a swap, then a letter
    // typed in place of another, so that the steps read as a person slips.
    QList<AlignStep> steps;
    qsizetype i = n, j = m;
    // Each branch lowers i, j or both, so the walk ends at (0, 0). With i at 0 only Missing is
    // left, and with j at 0 the Extra test always holds, since at(i, 0) is i.
    while (i > 0 || j > 0) {
        const int here = at(i, j);
        if (i > 0 && j > 0 && typed[i - 1] == right[j - 1] && here == at(i - 1, j - 1)) {
            steps.append({Edit::Match, i - 1, j - 1});
            --i, --j;
        } else if (i > 1 && j > 1 && typed[i - 1] == right[j - 2] && typed[i - 2] == right[j - 1]
                   && typed[i - 1] != typed[i - 2] && here == at(i - 2, j - 2) + 1) {
            // Both positions of the pair are put down as Swap, the later first; after the reverse
            // "teh" gives Swap (1, 1) then Swap (2, 2).
            steps.append({Edit::Swap, i - 1, j - 1});
            steps.append({Edit::Swap, i - 2, j - 2});
            i -= 2, j -= 2;
        } else if (i > 0 && j > 0 && here == at(i - 1, j - 1) + 1) {
            steps.append({Edit::Substitute, i - 1, j - 1});
            --i, --j;
        } else if (i > 0 && here == at(i - 1, j) + 1) {
            steps.append({Edit::Extra, i - 1, -1});
            --i;
        } else {
            steps.append({Edit::Missing, -1, j - 1});
            --j;
        }
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

void HeatCounts::addCorrection(QStringView typed, QStringView right)
{
    // Counted even when align gives no steps or only matches.
    ++corrections;
    // A key comes before an Alt code; a character with neither adds nothing, not even to slips.
    const auto count = [this](QChar ch) {
        const keyboard::Stroke stroke = keyboard::strokeFor(ch);
        if (stroke.key >= 0)
            ++keys[stroke.key];
        else if (stroke.altCode > 0)
            ++altCodes[stroke.altCode];
        else
            return;
        ++slips;
    };
    for (const AlignStep &step : align(typed, right)) {
        switch (step.edit) {
        case Edit::Match:
            break;
        case Edit::Substitute: {
            const keyboard::Stroke want = keyboard::strokeFor(right[step.right]);
            const keyboard::Stroke got = keyboard::strokeFor(typed[step.typed]);
            // The Shift states differ, so only one stroke used Shift; its Shift key is charged,
            // for instance the shifted stroke's when 'A' is typed for 'a'.
            if (want.key >= 0 && want.key == got.key && want.shift != got.shift) {
                // The right key with the wrong Shift: the Shift is what slipped.
                ++keys[want.shift ? want.shiftKey : got.shiftKey];
                ++slips;
            } else {
                count(right[step.right]);
            }
            break;
        }
        case Edit::Missing:
        case Edit::Swap:
            // Each Swap step charges the right letter at its position, so one swapped pair adds
            // two slips.
            count(right[step.right]);
            break;
        case Edit::Extra:
            count(typed[step.typed]);
            break;
        }
    }
}

QList<HeatCounts::Entry> HeatCounts::worst(int limit) const
{
    QList<Entry> all;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        all.append({it.key(), 0, it.value()});
    for (auto it = altCodes.cbegin(); it != altCodes.cend(); ++it)
        all.append({-1, it.key(), it.value()});
    // Stable: the maps gave keyboard order, then the Alt codes.
    std::stable_sort(all.begin(), all.end(), [](const Entry &a, const Entry &b) { return a.count > b.count; });
    // A limit of zero gives an empty list.
    if (all.size() > limit)
        all.resize(limit);
    return all;
}

} // namespace kw::learning
