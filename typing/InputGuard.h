#pragma once
// Keys the typing box refuses, so that the typed text only grows at its end
// or shrinks by Backspace. Keys are Windows virtual-key codes with the shift
// state 1 (Shift) + 2 (Ctrl) + 4 (Alt), as typists' keyboards report them.
#include <Qt>

namespace kw::InputGuard {

enum ShiftState { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

bool isRefused(int virtualKey, int shiftState);

// The virtual-key code of a Qt key (0 for keys the guard never looks at).
int virtualKey(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace kw::InputGuard
