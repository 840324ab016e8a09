/*
 * Covers the way from a Qt key event to the keyboard state array: ScanCodeOfKey() turns a key into
 * a scan code, and ApplicationKeyboard watches an object's events and keeps a byte per code. The
 * source must be set up and then acquired before Read() copies anything. Further tests cover loss
 * of focus, loss of the watched object, and replacing the factory that creates the source.
 */
#include "platform/ui/KeyboardSource.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ScanCodes, KeysMapToScanCodes)
{
    // The native code counts as a Linux input code only when evdev is true. An expected value of 0
    // means the key has no scan code.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 native;
        bool evdev;
        int expected;
    };
    const Qt::KeyboardModifiers none;
    // Native codes on such platforms are the Linux input code plus 8: 30 + 8 gives 30, which is
    // 0x1E, the A key. Native 10 would give 2, the digit 1 key, yet with Key_Up the answer is
    // 0xC8, because the Qt key is looked at first. The separate arrow keys differ from the keypad
    // ones by the bit 0x80: 0xC8 against 0x48.
    const Case cases[] = {
        {Qt::Key_Up, none, 0, false, 0xC8},
        {Qt::Key_Down, none, 0, false, 0xD0},
        {Qt::Key_Left, none, 0, false, 0xCB},
        {Qt::Key_Right, none, 0, false, 0xCD},
        // A layout-independent key goes by its Qt key, even with a native code.
        {Qt::Key_Up, none, 10, true, 0xC8},
        // Keypad: the same physical key with NumLock off and on.
        {Qt::Key_Up, Qt::KeypadModifier, 0, false, 0x48},
        {Qt::Key_8, Qt::KeypadModifier, 0, false, 0x48},
        {Qt::Key_Enter, Qt::KeypadModifier, 0, false, 0x9C},
        {Qt::Key_Escape, none, 0, false, 0x01},
        {Qt::Key_F1, none, 0, false, 0x3B},
        {Qt::Key_F10, none, 0, false, 0x44},
        {Qt::Key_F11, none, 0, false, 0x57},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, false, 0x0F},
        {Qt::Key_Delete, none, 0, false, 0xD3},
        // Without native codes: the US layout.
        {Qt::Key_A, none, 0, false, 0x1E},
        {Qt::Key_L, none, 0, false, 0x26},
        {Qt::Key_P, none, 0, false, 0x19},
        {Qt::Key_M, none, 0, false, 0x32},
        {Qt::Key_0, none, 0, false, 0x0B},
        {Qt::Key_Shift, none, 0, false, 0x2A},
        // With Linux input codes: the physical key, whatever the layout or Shift.
        {0x0424, none, 30 + 8, true, 0x1E}, // Cyrillic EF on the A key
        {Qt::Key_Exclam, Qt::ShiftModifier, 2 + 8, true, 0x02},
        {Qt::Key_Shift, none, 54 + 8, true, 0x36},
        {Qt::Key_Control, none, 97 + 8, true, 0x9D},
        {Qt::Key_Super_L, none, 125 + 8, true, 0xDB},
        // A native code is not taken as a Linux input code unless the platform says so.
        {0x0424, none, 30 + 8, false, 0},
        {Qt::Key_VolumeUp, none, 0, false, 0},
        {Qt::Key_unknown, none, 8, true, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ScanCodeOfKey(c.key, c.modifiers, c.native, c.evdev), c.expected)
            << std::hex << "key 0x" << c.key << " native " << std::dec << c.native;
    }
}

namespace {

void Send(QObject *to, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    // Delivery is synchronous, so a watching source has handled the key by the time this returns.
    QCoreApplication::sendEvent(to, &event);
}

KeyStates ReadOrFail(KeyboardSource &source)
{
    // Starts from zeros, so a failed read yields keys that are up rather than random bytes.
    KeyStates state{};
    EXPECT_EQ(source.Read(state), KeyboardSource::ReadResult::Read);
    return state;
}

class ApplicationKeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Setting up has to come before acquiring; a source that failed to set up reads as not
        // acquired.
        ASSERT_TRUE(keyboard.SetUp());
        keyboard.Acquire();
    }

    // Must stand before the keyboard, which takes its address and is destroyed first.
    QObject watched;
    ApplicationKeyboard keyboard{&watched};
};

} // namespace

TEST_F(ApplicationKeyboardTest, KeepsPressesAndReleases)
{
    Send(&watched, QEvent::KeyPress, Qt::Key_Up);
    Send(&watched, QEvent::KeyPress, Qt::Key_Left);
    KeyStates state = ReadOrFail(keyboard);
    // A held key has the value 0x80, a released one 0.
    EXPECT_EQ(state[ScanCode::Up], 0x80);
    EXPECT_EQ(state[ScanCode::Left], 0x80);
    EXPECT_EQ(state[ScanCode::Down], 0);

    Send(&watched, QEvent::KeyRelease, Qt::Key_Up);
    state = ReadOrFail(keyboard);
    EXPECT_EQ(state[ScanCode::Up], 0);
    EXPECT_EQ(state[ScanCode::Left], 0x80);
}

TEST_F(ApplicationKeyboardTest, AutoRepeatKeepsTheKeyHeld)
{
    Send(&watched, QEvent::KeyPress, Qt::Key_Down);
    // While a key is held, some platforms send repeated release and press pairs. A release marked
    // as auto-repeat must not lift the key, or it would flicker in the state.
    Send(&watched, QEvent::KeyRelease, Qt::Key_Down, true);
    EXPECT_EQ(ReadOrFail(keyboard)[ScanCode::Down], 0x80);
}

TEST_F(ApplicationKeyboardTest, LosingTheFocusReleasesEveryKey)
{
    // The release of a key may go to another program once the focus is lost, so keys still marked
    // as held would stick. Three events mean such a loss; becoming active does not and must keep
    // the keys.
    struct Case {
        const char *name;
        std::function<void()> loseFocus;
        bool releases;
    };
    const Case cases[] = {
        {"inactive",
         [&] {
             QApplicationStateChangeEvent event(Qt::ApplicationInactive);
             QCoreApplication::sendEvent(&watched, &event);
         },
         true},
        {"hidden",
         [&] {
             QApplicationStateChangeEvent event(Qt::ApplicationHidden);
             QCoreApplication::sendEvent(&watched, &event);
         },
         true},
        {"deactivate",
         [&] {
             QEvent event(QEvent::ApplicationDeactivate);
             QCoreApplication::sendEvent(&watched, &event);
         },
         true},
        {"active",
         [&] {
             QApplicationStateChangeEvent event(Qt::ApplicationActive);
             QCoreApplication::sendEvent(&watched, &event);
         },
         false},
    };
    for (const Case &c : cases) {
        // Pressed anew in each round, since the case before may have released them.
        Send(&watched, QEvent::KeyPress, Qt::Key_Right);
        Send(&watched, QEvent::KeyPress, Qt::Key_A);
        c.loseFocus();
        const KeyStates state = ReadOrFail(keyboard);
        const int held = c.releases ? 0 : 0x80;
        EXPECT_EQ(state[ScanCode::Right], held) << c.name;
        EXPECT_EQ(state[ScanCode::A], held) << c.name;
    }
}

TEST_F(ApplicationKeyboardTest, UnacquiredSourceCopiesNothing)
{
    Send(&watched, QEvent::KeyPress, Qt::Key_Up);
    keyboard.Unacquire();
    KeyStates state;
    // A filler that is neither 0 nor 0x80 shows whether Read() touched the array.
    state.fill(0x55);
    EXPECT_EQ(keyboard.Read(state), KeyboardSource::ReadResult::NotAcquired);
    EXPECT_EQ(state[ScanCode::Up], 0x55);

    keyboard.Acquire();
    // Unacquiring stops the reading but does not forget the key pressed before it.
    EXPECT_EQ(ReadOrFail(keyboard)[ScanCode::Up], 0x80);
}

TEST(ApplicationKeyboard, InputIsLostForGoodWhenTheWatchedObjectGoes)
{
    auto watched = std::make_unique<QObject>();
    ApplicationKeyboard keyboard(watched.get());
    ASSERT_TRUE(keyboard.SetUp());
    keyboard.Acquire();
    // The source holds a pointer to this object and has to notice its end, not use it afterwards.
    watched.reset();

    KeyStates state;
    state.fill(0x11);
    EXPECT_EQ(keyboard.Read(state), KeyboardSource::ReadResult::InputLost);
    // Acquiring again cannot bring the input back, unlike after Unacquire().
    keyboard.Acquire();
    EXPECT_EQ(keyboard.Read(state), KeyboardSource::ReadResult::InputLost);
    EXPECT_EQ(state[0], 0x11);
}

TEST(ApplicationKeyboard, SetUpFailsWithNothingToWatch)
{
    ApplicationKeyboard keyboard(nullptr);
    EXPECT_FALSE(keyboard.SetUp());
    keyboard.Acquire();
    KeyStates state{};
    // With nothing set up the answer is NotAcquired, not InputLost: there was no input to lose.
    EXPECT_EQ(keyboard.Read(state), KeyboardSource::ReadResult::NotAcquired);
}

TEST(ApplicationKeyboard, SeesTheKeysOfEveryWindowOfTheProgram)
{
    QWidget mainWindow;
    QWidget otherWindow;
    // A filter on the application object sees events sent to any widget, so a key pressed in one
    // window and released in another ends up released.
    ApplicationKeyboard keyboard(qGuiApp);
    ASSERT_TRUE(keyboard.SetUp());
    keyboard.Acquire();

    Send(&mainWindow, QEvent::KeyPress, Qt::Key_Up);
    EXPECT_EQ(ReadOrFail(keyboard)[ScanCode::Up], 0x80);
    Send(&otherWindow, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(ReadOrFail(keyboard)[ScanCode::Up], 0);
}

TEST(KeyboardSourceFactory, ReplacedAndRestored)
{
    const std::unique_ptr<KeyboardSource> real = CreateKeyboardSource();
    ASSERT_TRUE(real);
    EXPECT_TRUE(real->SetUp());

    // The replacement returns the factory used before, and the program shares one factory, so it
    // has to be put back for later tests.
    const KeyboardSourceFactory previous = ReplaceKeyboardSourceFactory([] { return nullptr; });
    EXPECT_FALSE(CreateKeyboardSource());
    ReplaceKeyboardSourceFactory(previous);
    EXPECT_TRUE(CreateKeyboardSource());
}
