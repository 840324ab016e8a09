#pragma once
// The keyboard's state as 256 bytes, one per scan code of the standard PC
// keyboard layout (the codes DirectInput numbers its keys by: Up 0xC8, Down
// 0xD0, Left 0xCB, Right 0xCD). A held key's byte is 0x80, a free key's 0.

#include <Qt>
#include <array>

class QKeyEvent;

using KeyStates = std::array<quint8, 256>;

inline constexpr quint8 KeyHeldByte = 0x80;

namespace ScanCode {
inline constexpr quint8 Escape = 0x01;
inline constexpr quint8 Digit1 = 0x02; // Digit1 .. Digit9, Digit0 follow one another
inline constexpr quint8 Digit0 = 0x0B;
inline constexpr quint8 Backspace = 0x0E;
inline constexpr quint8 Tab = 0x0F;
inline constexpr quint8 Q = 0x10;
inline constexpr quint8 Return = 0x1C;
inline constexpr quint8 LeftControl = 0x1D;
inline constexpr quint8 A = 0x1E;
inline constexpr quint8 LeftShift = 0x2A;
inline constexpr quint8 Z = 0x2C;
inline constexpr quint8 LeftAlt = 0x38;
inline constexpr quint8 Space = 0x39;
inline constexpr quint8 F1 = 0x3B;
inline constexpr quint8 F11 = 0x57;
inline constexpr quint8 F12 = 0x58;
inline constexpr quint8 Numpad8 = 0x48;
inline constexpr quint8 Numpad4 = 0x4B;
inline constexpr quint8 NumpadEnter = 0x9C;
inline constexpr quint8 RightControl = 0x9D;
inline constexpr quint8 RightAlt = 0xB8;
inline constexpr quint8 Home = 0xC7;
inline constexpr quint8 Up = 0xC8;
inline constexpr quint8 PageUp = 0xC9;
inline constexpr quint8 Left = 0xCB;
inline constexpr quint8 Right = 0xCD;
inline constexpr quint8 End = 0xCF;
inline constexpr quint8 Down = 0xD0;
inline constexpr quint8 PageDown = 0xD1;
inline constexpr quint8 Insert = 0xD2;
inline constexpr quint8 Delete = 0xD3;
} // namespace ScanCode

// The scan code of a key event, or 0 when the key has none.
//
// Keys that mean the same whatever the layout (arrows, function and editing
// keys, the keypad) go by their Qt key, so that a press and its release always
// agree. The others go by the native scan code when nativeIsEvdev says that
// it is a Linux input code plus 8 (X11 and Wayland); without it, by the Qt key
// in the US layout.
quint8 ScanCodeOfKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool nativeIsEvdev);

// The same for an event of this host's platform.
quint8 ScanCodeOfKeyEvent(const QKeyEvent &event);
