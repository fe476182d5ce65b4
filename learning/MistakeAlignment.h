#pragma once
// Which keys a candidate misses: every correction of a record (the word typed
// and the word that was expected) is aligned letter by letter, and each slip
// is put down to the key behind it.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>

namespace kw::learning {

// One step of an alignment of a typed word with the right word.
enum class Edit {
    Match,      // the letter typed as it should be
    Substitute, // another letter typed in its place
    Extra,      // a letter typed that the right word does not have
    Missing,    // a letter of the right word left out
    Swap,       // two neighbouring letters typed the other way round
};

struct AlignStep {
    Edit edit = Edit::Match;
    qsizetype typed = -1; // position in the typed word, -1 for Missing
    qsizetype right = -1; // position in the right word, -1 for Extra
    bool operator==(const AlignStep &) const = default;
};

// The cheapest alignment (each slip, a swapped pair included, costs one),
// in the order of the words. Words longer than maxAlignedLength are no slips
// of a finger (a run of text typed without spaces): they give no steps.
inline constexpr qsizetype maxAlignedLength = 64;
QList<AlignStep> align(QStringView typed, QStringView right);

// The keys behind the slips, counted over many corrections. A key is an index
// into keyboard::keys(); characters typed with an Alt code are counted by code.
//
// Whose key a slip is: a letter typed in place of another, left out, or one
// of a swapped pair counts against the key of the right letter (the one the
// candidate should have pressed); an extra letter against the key that was
// pressed. A right letter on the right key with the wrong Shift counts
// against the Shift key.
struct HeatCounts {
    QMap<int, int> keys;     // key index -> slips
    QMap<int, int> altCodes; // Alt code -> slips
    int slips = 0;
    int corrections = 0;     // corrections read

    void addCorrection(QStringView typed, QStringView right);

    struct Entry {
        int key = -1;     // key index, or -1 for an Alt code
        int altCode = 0;
        int count = 0;
        bool operator==(const Entry &) const = default;
    };
    // The worst keys and Alt codes first (most slips; equal counts in keyboard
    // order, Alt codes after the keys), at most `limit`.
    QList<Entry> worst(int limit) const;
};

} // namespace kw::learning
