/*
 * Keeps one keyboard source and one key state for the process and turns the held arrow keys into
 * camera steps. InitKeyboard has to run before a poll can read anything; polls update the shared
 * state, which keeps its last content after FreeKeyboard.
 */
#include "viewer/Keyboard.h"

#include "platform/ui/KeyboardSource.h"

#include <memory>

namespace {

constexpr double CameraHeightStep = 0.05;
constexpr double ModelTurnStep = 2.0;

std::unique_ptr<KeyboardSource> &Source()
{
    static std::unique_ptr<KeyboardSource> source;
    return source;
}

KeyStates &State()
{
    static KeyStates state{};
    return state;
}

} // namespace

bool InitKeyboard()
{
    State().fill(0);
    Source() = CreateKeyboardSource();
    if (!Source() || !Source()->SetUp())
        return false;
    Source()->Acquire();
    return true;
}

bool PollKeyboard()
{
    KeyboardSource *source = Source().get();
    // With no source there is no input to lose, so this counts as success and the state stays as
    // it is.
    if (!source)
        return true;
    if (source->Read(State()) != KeyboardSource::ReadResult::InputLost)
        return true;
    source->Acquire();
    return source->Read(State()) == KeyboardSource::ReadResult::Read;
}

void FreeKeyboard()
{
    if (Source()) {
        Source()->Unacquire();
        Source().reset();
    }
}

const KeyStates &KeyboardState()
{
    return State();
}

bool KeyHeld(const KeyStates &state, quint8 scanCode)
{
    return state[scanCode] == KeyHeldByte;
}

ArrowKeySteps ArrowKeyStepsOf(const KeyStates &state)
{
    ArrowKeySteps steps;
    const int up = KeyHeld(state, ScanCode::Up) ? 1 : 0;
    const int down = KeyHeld(state, ScanCode::Down) ? 1 : 0;
    const int left = KeyHeld(state, ScanCode::Left) ? 1 : 0;
    const int right = KeyHeld(state, ScanCode::Right) ? 1 : 0;
    // Down alone gives (1 - 0) * 0.05 = 0.05; Up and Down together give 0.
    steps.CameraHeight = (down - up) * CameraHeightStep;
    steps.ModelTurn = (left - right) * ModelTurnStep;
    return steps;
}

ArrowKeySteps PollArrowKeys(const ReportLostKeyboard &report)
{
    if (!PollKeyboard() && report)
        report(LostKeyboardMessage);
    return ArrowKeyStepsOf(State());
}
