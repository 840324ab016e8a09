/*
 * Translates Qt key events to PC scan codes in three stages, each tried only when the one before
 * gives 0. FixedKey handles keys that are recognised by their Qt key alone, FromLinuxInputCode
 * uses the key's physical position where the platform reports it, and UsLayoutKey guesses the
 * position from the US layout. ScanCodeOfKeyEvent fills in the arguments from the event and the
 * running platform.
 */
#include "platform/ui/ScanCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Keys whose Qt key names one physical key whatever the layout.
quint8 FixedKey(int key, bool keypad)
{
    // With NumLock on a keypad key arrives as a digit, with it off as a navigation key; both names
    // give the same code, so a release matches its press even if NumLock changed between them. The
    // flag also separates the twins: Key_Home is 0x47 on the keypad and 0xC7 elsewhere.
    if (keypad) {
        switch (key) {
        case Qt::Key_7:
        case Qt::Key_Home:
            return 0x47;
        case Qt::Key_8:
        case Qt::Key_Up:
            return 0x48;
        case Qt::Key_9:
        case Qt::Key_PageUp:
            return 0x49;
        case Qt::Key_Minus:
            return 0x4A;
        case Qt::Key_4:
        case Qt::Key_Left:
            return 0x4B;
        case Qt::Key_5:
        case Qt::Key_Clear:
            return 0x4C;
        case Qt::Key_6:
        case Qt::Key_Right:
            return 0x4D;
        case Qt::Key_Plus:
            return 0x4E;
        case Qt::Key_1:
        case Qt::Key_End:
            return 0x4F;
        case Qt::Key_2:
        case Qt::Key_Down:
            return 0x50;
        case Qt::Key_3:
        case Qt::Key_PageDown:
            return 0x51;
        case Qt::Key_0:
        case Qt::Key_Insert:
            return 0x52;
        // Which character the keypad's decimal key sends depends on the layout, so both are
        // accepted.
        case Qt::Key_Period:
        case Qt::Key_Comma:
        case Qt::Key_Delete:
            return 0x53;
        case Qt::Key_Asterisk:
            return 0x37;
        case Qt::Key_Slash:
            return 0xB5;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            return ScanCode::NumpadEnter;
        default:
            // Keys not listed above go on to the common tables, so NumLock with the keypad flag
            // still gives 0x45.
            break;
        }
    }
    // F1 to F10 are consecutive in both numberings: F5 is 0x3B + 4 = 0x3F. F11 and F12 do not
    // follow on from F10's 0x44 and have their own cases below.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10)
        return quint8(ScanCode::F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Escape:
        return ScanCode::Escape;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, though it is the same physical key.
    case Qt::Key_Backtab:
        return ScanCode::Tab;
    case Qt::Key_Backspace:
        return ScanCode::Backspace;
    case Qt::Key_Return:
        return ScanCode::Return;
    case Qt::Key_Enter:
        return ScanCode::NumpadEnter;
    case Qt::Key_Space:
        return ScanCode::Space;
    case Qt::Key_CapsLock:
        return 0x3A;
    case Qt::Key_F11:
        return ScanCode::F11;
    case Qt::Key_F12:
        return ScanCode::F12;
    case Qt::Key_NumLock:
        return 0x45;
    case Qt::Key_ScrollLock:
        return 0x46;
    case Qt::Key_Print:
    case Qt::Key_SysReq:
        return 0xB7;
    case Qt::Key_Pause:
        return 0xC5;
    case Qt::Key_Home:
        return ScanCode::Home;
    case Qt::Key_Up:
        return ScanCode::Up;
    case Qt::Key_PageUp:
        return ScanCode::PageUp;
    case Qt::Key_Left:
        return ScanCode::Left;
    case Qt::Key_Right:
        return ScanCode::Right;
    case Qt::Key_End:
        return ScanCode::End;
    case Qt::Key_Down:
        return ScanCode::Down;
    case Qt::Key_PageDown:
        return ScanCode::PageDown;
    case Qt::Key_Insert:
        return ScanCode::Insert;
    case Qt::Key_Delete:
        return ScanCode::Delete;
    case Qt::Key_Menu:
        return 0xDD;
    default:
        return 0;
    }
}

// Linux input codes: the first 88 are the PC scan codes themselves; the
// extended keys have codes of their own.
quint8 FromLinuxInputCode(quint32 code)
{
    // Code 30 is returned as 0x1E, the A key. Codes 84 and 85 are left out and end in the default
    // below.
    if ((code >= 1 && code <= 83) || (code >= 86 && code <= 88))
        return quint8(code);
    switch (code) {
    case 96:
        return ScanCode::NumpadEnter;
    case 97:
        return ScanCode::RightControl;
    case 98:
        return 0xB5; // keypad slash
    case 99:
        return 0xB7; // print screen
    case 100:
        return ScanCode::RightAlt;
    case 119:
        return 0xC5; // pause
    case 125:
        return 0xDB; // left Windows key
    case 126:
        return 0xDC; // right Windows key
    case 127:
        return 0xDD; // menu
    // Arrows and editing keys also end here, but FixedKey has normally resolved them before this
    // function is called.
    default:
        return 0;
    }
}

// The US layout's keys by their Qt key, for platforms without Linux input codes.
quint8 UsLayoutKey(int key)
{
    // The letters of a row have consecutive scan codes, so the index in the string is the offset:
    // W is at index 1, giving 0x10 + 1 = 0x11. Qt's letter keys have the values of the upper-case
    // ASCII letters, which is why key can be compared with a char.
    static constexpr char rowQ[] = "QWERTYUIOP";
    static constexpr char rowA[] = "ASDFGHJKL";
    static constexpr char rowZ[] = "ZXCVBNM";
    for (int i = 0; rowQ[i]; ++i) {
        if (key == rowQ[i])
            return quint8(ScanCode::Q + i);
    }
    for (int i = 0; rowA[i]; ++i) {
        if (key == rowA[i])
            return quint8(ScanCode::A + i);
    }
    for (int i = 0; rowZ[i]; ++i) {
        if (key == rowZ[i])
            return quint8(ScanCode::Z + i);
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return quint8(ScanCode::Digit1 + (key - Qt::Key_1));
    switch (key) {
    // Zero comes before 1 in Qt's numbering but after 9 in the scan codes, so it cannot join the
    // range above.
    case Qt::Key_0:
        return ScanCode::Digit0;
    case Qt::Key_Minus:
        return 0x0C;
    case Qt::Key_Equal:
        return 0x0D;
    case Qt::Key_BracketLeft:
        return 0x1A;
    case Qt::Key_BracketRight:
        return 0x1B;
    case Qt::Key_Semicolon:
        return 0x27;
    case Qt::Key_Apostrophe:
        return 0x28;
    case Qt::Key_QuoteLeft:
        return 0x29;
    case Qt::Key_Backslash:
        return 0x2B;
    case Qt::Key_Comma:
        return 0x33;
    case Qt::Key_Period:
        return 0x34;
    case Qt::Key_Slash:
        return 0x35;
    // The Qt key does not tell left from right, so Shift and Control on either side count as the
    // left one here.
    case Qt::Key_Shift:
        return ScanCode::LeftShift;
    case Qt::Key_Control:
        return ScanCode::LeftControl;
    case Qt::Key_Alt:
        return ScanCode::LeftAlt;
    case Qt::Key_AltGr:
        return ScanCode::RightAlt;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 0xDB;
    case Qt::Key_Super_R:
        return 0xDC;
    default:
        return 0;
    }
}

bool NativeScanCodesAreLinuxInput()
{
    const QString platform = QGuiApplication::platformName();
    // The prefix test also accepts variants such as "wayland-egl".
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

quint8 ScanCodeOfKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool nativeIsEvdev)
{
    if (const quint8 fixed = FixedKey(qtKey, modifiers.testFlag(Qt::KeypadModifier)))
        return fixed;
    // The bound keeps the unsigned subtraction from wrapping and leaves out input code 0. A native
    // code of 38 becomes 30 and thus 0x1E, the key in the A position, whatever letter the layout
    // puts there.
    if (nativeIsEvdev && nativeScanCode > 8) {
        if (const quint8 native = FromLinuxInputCode(nativeScanCode - 8))
            return native;
    }
    // Also reached when the native code is not in the table; the result is 0 if this table does
    // not know the key either.
    return UsLayoutKey(qtKey);
}

quint8 ScanCodeOfKeyEvent(const QKeyEvent &event)
{
    return ScanCodeOfKey(event.key(), event.modifiers(), event.nativeScanCode(), NativeScanCodesAreLinuxInput());
}
