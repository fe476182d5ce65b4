// The keys the typing box refuses, so the typed text only grows at its end or
// loses its last character by Backspace.
#include "typing/InputGuard.h"

#include <QtTest>

namespace IG = kw::InputGuard;

namespace {
enum : int { None = 0, Shift = 1, Ctrl = 2, CtrlShift = 3, Alt = 4, ShiftAlt = 5, CtrlAlt = 6, All = 7 };

// Windows virtual-key codes the table names.
constexpr int vkBack = 8, vkTab = 9, vkReturn = 13, vkSpace = 32, vkInsert = 45;
constexpr int vkF5 = 116, vkF8 = 119;

struct Named {
    const char *name;
    int code;
};
constexpr Named anyModifierKeys[] = {
    {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40}, {"Home", 36},
    {"End", 35}, {"PageUp", 33}, {"PageDown", 34}, {"Delete", 46}, {"Tab", vkTab},
};
constexpr Named ctrlKeys[] = {
    {"Insert", vkInsert}, {"V", 86}, {"A", 65}, {"C", 67}, {"X", 88}, {"Y", 89},
    {"Z", 90}, {"I", 73}, {"R", 82}, {"E", 69}, {"J", 74}, {"M", 77},
    {"Backspace", vkBack}, {"1", 49}, {"2", 50}, {"5", 53},
};
} // namespace

class TestInputGuard : public QObject
{
    Q_OBJECT

private slots:
    void isRefused_data();
    void isRefused();
    void virtualKey_data();
    void virtualKey();
    void shiftState_data();
    void shiftState();
    void qtKeyEvents_data();
    void qtKeyEvents();
};

void TestInputGuard::isRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("refused");

    // Caret movement, forward deletion and Tab, whatever is held.
    for (const Named &k : anyModifierKeys) {
        QTest::addRow("%s", k.name) << k.code << int(None) << true;
        QTest::addRow("Shift+%s", k.name) << k.code << int(Shift) << true;
        QTest::addRow("Ctrl+%s", k.name) << k.code << int(Ctrl) << true;
        QTest::addRow("Ctrl+Shift+%s", k.name) << k.code << int(CtrlShift) << true;
        QTest::addRow("Alt+%s", k.name) << k.code << int(Alt) << true;
        QTest::addRow("Ctrl+Alt+Shift+%s", k.name) << k.code << int(All) << true;
    }

    // Insert pastes with Shift alone and copies with Ctrl alone.
    QTest::newRow("Insert") << vkInsert << int(None) << false;
    QTest::newRow("Shift+Insert") << vkInsert << int(Shift) << true;
    QTest::newRow("Ctrl+Shift+Insert") << vkInsert << int(CtrlShift) << false;
    QTest::newRow("Shift+Alt+Insert") << vkInsert << int(ShiftAlt) << false;

    // The box's Ctrl shortcuts with Ctrl alone; the same keys pass without Ctrl
    // (they type letters, digits or delete backwards) and with any other modifier.
    for (const Named &k : ctrlKeys) {
        QTest::addRow("Ctrl+%s", k.name) << k.code << int(Ctrl) << true;
        if (k.code != vkInsert) {
            QTest::addRow("plain %s", k.name) << k.code << int(None) << false;
            QTest::addRow("Shift+%s", k.name) << k.code << int(Shift) << false;
        }
        QTest::addRow("Ctrl+Shift+%s", k.name) << k.code << int(CtrlShift) << false;
        // Ctrl+Alt is AltGr on many layouts: it types characters.
        QTest::addRow("Ctrl+Alt+%s", k.name) << k.code << int(CtrlAlt) << false;
    }

    // Ctrl shortcuts outside the table pass.
    QTest::newRow("Ctrl+B") << 66 << int(Ctrl) << false;
    QTest::newRow("Ctrl+3") << 51 << int(Ctrl) << false;
    QTest::newRow("Ctrl+Space") << vkSpace << int(Ctrl) << false;

    // Typing keys and the menu shortcuts.
    QTest::newRow("K") << 75 << int(None) << false;
    QTest::newRow("Shift+Q") << 81 << int(Shift) << false;
    QTest::newRow("Space") << vkSpace << int(None) << false;
    QTest::newRow("Shift+Space") << vkSpace << int(Shift) << false;
    QTest::newRow("Enter") << vkReturn << int(None) << false;
    QTest::newRow("Backspace") << vkBack << int(None) << false;
    for (int f = vkF5; f <= vkF8; ++f)
        QTest::addRow("F%d", f - vkF5 + 5) << f << int(None) << false;
    QTest::newRow("key code 0") << 0 << int(Ctrl) << false;
}

void TestInputGuard::isRefused()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(bool, refused);
    QCOMPARE(IG::isRefused(key, shift), refused);
}

void TestInputGuard::virtualKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("vk");

    QTest::newRow("Left") << int(Qt::Key_Left) << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40;
    QTest::newRow("Home") << int(Qt::Key_Home) << 36;
    QTest::newRow("End") << int(Qt::Key_End) << 35;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 33;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 34;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 45;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 9;
    QTest::newRow("Backtab (Shift+Tab)") << int(Qt::Key_Backtab) << 9;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("V") << int(Qt::Key_V) << 86;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("0") << int(Qt::Key_0) << 48;
    QTest::newRow("1") << int(Qt::Key_1) << 49;
    QTest::newRow("5") << int(Qt::Key_5) << 53;
    QTest::newRow("9") << int(Qt::Key_9) << 57;
}

void TestInputGuard::virtualKey()
{
    QFETCH(int, qtKey);
    QFETCH(int, vk);
    QCOMPARE(IG::virtualKey(qtKey), vk);
}

void TestInputGuard::shiftState_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("state");

    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << 3;
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << 6;
    QTest::newRow("Ctrl+Alt+Shift") << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << 7;
    // Keypad and Meta have no place in the shift state: numpad Insert with
    // Shift is still Shift alone.
    QTest::newRow("keypad Shift") << (Qt::KeypadModifier | Qt::ShiftModifier) << 1;
    QTest::newRow("keypad Ctrl") << (Qt::KeypadModifier | Qt::ControlModifier) << 2;
    QTest::newRow("Meta") << Qt::KeyboardModifiers(Qt::MetaModifier) << 0;
}

void TestInputGuard::shiftState()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, state);
    QCOMPARE(IG::shiftState(modifiers), state);
}

void TestInputGuard::qtKeyEvents_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("refused");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("keypad Shift+Insert") << int(Qt::Key_Insert) << (Qt::KeypadModifier | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("keypad Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("a") << int(Qt::Key_A) << none << false;
    QTest::newRow("Shift+a") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("AltGr+V") << int(Qt::Key_V) << (Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << false;
    QTest::newRow("F6") << int(Qt::Key_F6) << none << false;
    QTest::newRow("F7") << int(Qt::Key_F7) << none << false;
    QTest::newRow("F8") << int(Qt::Key_F8) << none << false;
}

// The typing box hands Qt's key and modifiers through both conversions.
void TestInputGuard::qtKeyEvents()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, refused);
    QCOMPARE(IG::isRefused(IG::virtualKey(qtKey), IG::shiftState(modifiers)), refused);
}

QTEST_GUILESS_MAIN(TestInputGuard)
#include "tst_inputguard.moc"
