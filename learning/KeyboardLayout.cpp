/*
 * Builds the US keyboard table once and answers which stroke types a character. buildKeys lays out
 * five rows 15 units wide, with character keys one unit each and control keys filling each row's
 * remainder. strokeFor maps each code page 1252 byte to a key index, with Shift or an Alt code,
 * through a static table built from keys() on first use. nextStroke compares the expected word
 * with the typed part to choose the next stroke.
 */
#include "learning/KeyboardLayout.h"

#include "text/Cp1252.h"

#include <cstring>

namespace kw::keyboard {
namespace {

using F = Finger;

QList<Key> buildKeys()
{
    QList<Key> all;
    // Lays out a row of one-unit character keys from `left`, taking one finger per character in
    // step, so the finger list must be at least as long as `normal`; returns the x where the row
    // ends.
    const auto addRow = [&all](int row, double left, const char *normal, const char *shifted,
                               std::initializer_list<Finger> fingers) {
        auto finger = fingers.begin();
        for (int i = 0; normal[i]; ++i, ++finger) {
            Key key;
            key.normal = QChar(char16_t(normal[i]));
            key.shifted = QChar(char16_t(shifted[i]));
            key.row = row;
            key.left = left + i;
            key.finger = *finger;
            all.append(key);
        }
        return left + int(strlen(normal));
    };
    // Adds a key that types no character at the given x and width and returns the x after it; only
    // Space also gets a character.
    const auto addControl = [&all](Role role, int row, double left, double width, Finger finger, const char *caption) {
        Key key;
        key.role = role;
        key.row = row;
        key.left = left;
        key.width = width;
        key.finger = finger;
        key.caption = QString::fromLatin1(caption);
        if (role == Role::Space)
            key.normal = QChar(u' ');
        all.append(key);
        return left + width;
    };

    double x = addRow(0, 0, "`1234567890-=", "~!@#$%^&*()_+",
                      {F::LeftPinky, F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex,
                       F::RightIndex, F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky, F::RightPinky});
    // Backspace takes what the 13 keys leave: 15 - 13 = 2 units.
    addControl(Role::Backspace, 0, x, keyboardWidth - x, F::RightPinky, "Backspace");

    x = addControl(Role::Tab, 1, 0, 1.5, F::LeftPinky, "Tab");
    x = addRow(1, x, "qwertyuiop[]\\", "QWERTYUIOP{}|",
               {F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex, F::RightIndex,
                F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky, F::RightPinky, F::RightPinky});
    all.last().width = keyboardWidth - all.last().left; // the backslash key fills the row

    x = addControl(Role::CapsLock, 2, 0, 1.75, F::LeftPinky, "Caps");
    x = addRow(2, x, "asdfghjkl;'", "ASDFGHJKL:\"",
               {F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex, F::RightIndex,
                F::RightMiddle, F::RightRing, F::RightPinky, F::RightPinky});
    // Caps at 1.75 plus 11 keys ends at 12.75, so Enter is 2.25 wide.
    addControl(Role::Enter, 2, x, keyboardWidth - x, F::RightPinky, "Enter");

    x = addControl(Role::LeftShift, 3, 0, 2.25, F::LeftPinky, "Shift");
    x = addRow(3, x, "zxcvbnm,./", "ZXCVBNM<>?",
               {F::LeftPinky, F::LeftRing, F::LeftMiddle, F::LeftIndex, F::LeftIndex, F::RightIndex, F::RightIndex,
                F::RightMiddle, F::RightRing, F::RightPinky});
    addControl(Role::RightShift, 3, x, keyboardWidth - x, F::RightPinky, "Shift");

    x = addControl(Role::LeftCtrl, 4, 0, 1.5, F::LeftPinky, "Ctrl");
    x = addControl(Role::LeftAlt, 4, x, 1.5, F::Thumb, "Alt");
    x = addControl(Role::Space, 4, x, 9, F::Thumb, "");
    x = addControl(Role::RightAlt, 4, x, 1.5, F::Thumb, "Alt");
    addControl(Role::RightCtrl, 4, x, keyboardWidth - x, F::RightPinky, "Ctrl");
    return all;
}

bool leftHand(Finger finger)
{
    return finger == F::LeftPinky || finger == F::LeftRing || finger == F::LeftMiddle || finger == F::LeftIndex;
}

} // namespace

const QList<Key> &keys()
{
    // Built on the first call; later calls return the same list, so key indices stay stable.
    static const QList<Key> all = buildKeys();
    return all;
}

int keyIndex(Role role)
{
    const QList<Key> &all = keys();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].role == role)
            return i;
    return -1;
}

Stroke strokeFor(QChar ch)
{
    // Built once: the typing box asks for every key.
    struct Table {
        Stroke byByte[256];
        Table()
        {
            const QList<Key> &all = keys();
            const int leftShift = keyIndex(Role::LeftShift), rightShift = keyIndex(Role::RightShift);
            for (int i = 0; i < all.size(); ++i) {
                const Key &key = all[i];
                if (key.role != Role::Character && key.role != Role::Space)
                    continue;
                byByte[key.normal.unicode()] = Stroke{i, false, -1, 0};
                // Shift is pressed with the other hand: 'A', a left-pinky key, gets the right
                // Shift.
                if (!key.shifted.isNull())
                    byByte[key.shifted.unicode()] = Stroke{i, true, leftHand(key.finger) ? rightShift : leftShift, 0};
            }
            // Line breaks, CR as well as LF, type Enter and a tab types Tab; other control bytes
            // keep the default, invalid stroke.
            byByte[u'\n'] = Stroke{keyIndex(Role::Enter), false, -1, 0};
            byByte[u'\r'] = byByte[u'\n'];
            byByte[u'\t'] = Stroke{keyIndex(Role::Tab), false, -1, 0};
            // Bytes 0x80 to 0xFF have no key and are typed as Alt plus their own decimal value, so
            // 0xD8 gives 216.
            for (int b = 0x80; b <= 0xff; ++b)
                byByte[b] = Stroke{-1, false, -1, b};
        }
    };
    static const Table table;
    bool ok = false;
    const unsigned char byte = cp1252::toByte(ch, &ok);
    // A character outside code page 1252 gets the default stroke, which is invalid.
    if (!ok)
        return {};
    return table.byByte[byte];
}

Stroke nextStroke(QStringView expectedWord, QStringView typedSoFar)
{
    // With "cat" expected, typed "ca" gives the stroke for 't', "cat" gives Space, and "cx" or
    // anything longer gives Backspace.
    if (typedSoFar.size() < expectedWord.size() && expectedWord.startsWith(typedSoFar))
        return strokeFor(expectedWord[typedSoFar.size()]);
    if (typedSoFar == expectedWord)
        return strokeFor(QChar(u' '));
    return Stroke{keyIndex(Role::Backspace), false, -1, 0};
}

QString altCodeText(int code)
{
    // Pads to four digits, so 216 becomes "Alt 0216".
    return QStringLiteral("Alt ") + QString::number(code).rightJustified(4, u'0');
}

} // namespace kw::keyboard
