#pragma once
// The US keyboard as typing tutors draw it: five rows of keys, each with the
// character it types alone and with Shift, and the finger that reaches it.
//
// Hindi is typed on the Remington layout, which is the legacy font's byte
// codes on this same keyboard: the key that types '`d`' types byte 0x64,
// which the font draws as a Devanagari letter. So one table serves both
// languages; only the labels differ (the screen draws a Hindi key's
// characters in the legacy font). Codes above 0x7E have no key of their
// own and are typed as Alt + 0 + the decimal code on the numeric keypad.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

namespace kw::keyboard {

enum class Finger { LeftPinky, LeftRing, LeftMiddle, LeftIndex, Thumb, RightIndex, RightMiddle, RightRing, RightPinky };

enum class Role { Character, Backspace, Tab, CapsLock, Enter, LeftShift, RightShift, LeftCtrl, LeftAlt, Space, RightAlt, RightCtrl };

struct Key {
    Role role = Role::Character;
    QChar normal;   // what the key types alone (Character keys and Space)
    QChar shifted;  // with Shift; null when Shift types nothing else
    int row = 0;    // 0 (digits) to 4 (space bar)
    double left = 0;  // in key widths from the keyboard's left edge
    double width = 1; // in key widths; every row is 15 wide
    Finger finger = Finger::LeftPinky;
    QString caption; // the name printed on a key that types no character
};

inline constexpr double keyboardWidth = 15.0;
inline constexpr int rowCount = 5;

// Every key, row by row from the top, left to right.
const QList<Key> &keys();
// The index of the first key with `role`, -1 when none.
int keyIndex(Role role);

// How a character is typed: one key, perhaps with Shift, or an Alt code.
struct Stroke {
    int key = -1;        // index into keys(); -1 for an Alt code or a character with no key
    bool shift = false;
    int shiftKey = -1;   // the Shift of the other hand, as touch typists use it
    int altCode = 0;     // > 0: typed as Alt + 0 + this code on the numeric keypad
    bool valid() const { return key >= 0 || altCode > 0; }
    bool operator==(const Stroke &) const = default;
};

// The stroke for a character of the typed text (English code page 1252
// characters, or Hindi byte codes held as those characters). Line breaks
// are Enter; characters outside the code page have no stroke.
Stroke strokeFor(QChar ch);

// The stroke the candidate should make next in the word being typed: the next
// letter of the expected word while the typed part is a beginning of it, the
// space once the word is whole, and Backspace after a slip.
Stroke nextStroke(QStringView expectedWord, QStringView typedSoFar);

// "Alt 0216": the text the screens show for an Alt code.
QString altCodeText(int code);

} // namespace kw::keyboard
