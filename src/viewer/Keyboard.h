#pragma once
// The viewer's keyboard: one per process, polled once per idle pass of the
// frame timer. The state comes from the platform's keyboard source, which sees
// the keys of all the program's windows, so the arrow keys act whichever of
// them has the focus, also while the viewer is hidden.

#include "platform/ui/ScanCodes.h"

#include <QString>
#include <functional>

// Creates and sets up the keyboard source and acquires it. False when the
// source could not be created or set up; what was made stays until
// FreeKeyboard. Starts from a state with no key held.
bool InitKeyboard();

// Reads the state into KeyboardState(). When the source reports lost input
// it is acquired again and read once more; false only when that read fails
// too. Any other failure leaves the state as it was and counts as success.
bool PollKeyboard();

// Unacquires and releases the source. Safe after a failed InitKeyboard, when
// nothing was made, and twice.
void FreeKeyboard();

// The state as last read; all zero before the first successful read.
const KeyStates &KeyboardState();

// A key counts as held only when its byte is exactly 0x80.
bool KeyHeld(const KeyStates &state, quint8 scanCode);

// What the arrow keys held in state do in one idle pass: Up lowers the camera
// by 0.05 (CameraHeight -0.05), Down raises it, Left turns the model by +2
// degrees (ModelTurn), Right by -2. Opposite keys held together cancel.
struct ArrowKeySteps {
    double CameraHeight = 0.0;
    double ModelTurn = 0.0;
};
ArrowKeySteps ArrowKeyStepsOf(const KeyStates &state);

inline const QString LostKeyboardMessage = QStringLiteral("Потеряно устройство управления!");

// Shows the message of a keyboard lost for good; the viewer shows it as an
// error box and then closes itself.
using ReportLostKeyboard = std::function<void(const QString &message)>;

// The keyboard's share of the viewer's idle pass: PollKeyboard, report with
// LostKeyboardMessage when it fails, then the steps of the arrow keys of the
// state (read by this poll, or kept from before when nothing could be read).
ArrowKeySteps PollArrowKeys(const ReportLostKeyboard &report);
