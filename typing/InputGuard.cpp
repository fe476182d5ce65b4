#include "typing/InputGuard.h"

#include <algorithm>
#include <array>

namespace kw::InputGuard {

namespace {
// Caret movement, forward deletion and Tab, with any modifiers.
constexpr std::array anyModifiers{37, 38, 39, 40, 36, 35, 33, 34, 46, 9};
// Insert (paste) with Shift alone.
constexpr std::array shiftAlone{45};
// Clipboard, undo, redo, select-all and the box's other Ctrl shortcuts.
constexpr std::array ctrlAlone{45, 86, 65, 67, 88, 89, 90, 73, 82, 69, 74, 77, 8, 49, 50, 53};

template <std::size_t N>
bool contains(const std::array<int, N> &keys, int key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

bool isRefused(int key, int shift)
{
    return contains(anyModifiers, key) || (shift == ShiftMask && contains(shiftAlone, key))
        || (shift == CtrlMask && contains(ctrlAlone, key));
}

int virtualKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // same codes as the letters' virtual keys
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Exclam: return 49;     // Shift+1 on a US keyboard
    case Qt::Key_At: return 50;         // Shift+2
    case Qt::Key_Percent: return 53;    // Shift+5
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? ShiftMask : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? CtrlMask : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? AltMask : 0);
}

} // namespace kw::InputGuard
