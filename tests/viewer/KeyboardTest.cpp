/*
 * Tests the keyboard functions, which own one KeyboardSource made by a replaceable factory, keep
 * the last key state read from it and turn held arrow keys into steps for the camera and the
 * model. The fixture's factory makes a FakeSource that follows a Script held by the test, so the
 * script can still be read after the source is destroyed. A test runs InitKeyboard, then
 * PollKeyboard or PollArrowKeys once per pass, then FreeKeyboard. The last test leaves the factory
 * alone and sends Qt key events. The keyboard is shared by the whole process, so it is freed at
 * the end of each test.
 */
#include "viewer/Keyboard.h"
#include "platform/ui/KeyboardSource.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>

namespace {

// What the fake source does and what was done to it; the test keeps it while
// the keyboard owns the source.
struct Script {
    bool setUpSucceeds = true;
    // Results of the next reads, with the state each one copies; when empty,
    // every read copies `state`.
    std::deque<std::pair<KeyboardSource::ReadResult, KeyStates>> reads;
    // Copied while no reads are queued, so a test with steady keys sets this alone.
    KeyStates state{};
    int setUps = 0;
    int acquires = 0;
    int unacquires = 0;
    int readsDone = 0;
    // Set by the source's destructor, which is how a test sees when the keyboard lets go of it.
    bool destroyed = false;
};

// Writes to the script by reference, even in its destructor, so the script must outlive it.
class FakeSource final : public KeyboardSource {
public:
    explicit FakeSource(Script &script) : m_script(script) {}
    ~FakeSource() override { m_script.destroyed = true; }

    bool SetUp() override
    {
        ++m_script.setUps;
        return m_script.setUpSucceeds;
    }
    void Acquire() override { ++m_script.acquires; }
    void Unacquire() override { ++m_script.unacquires; }
    ReadResult Read(KeyStates &state) override
    {
        ++m_script.readsDone;
        if (m_script.reads.empty()) {
            state = m_script.state;
            return ReadResult::Read;
        }
        // A copy, not a reference: the entry is gone after pop_front.
        const auto [result, copied] = m_script.reads.front();
        m_script.reads.pop_front();
        // A failed read leaves the caller's state untouched, so the tests can tell whether the old
        // keys are kept.
        if (result == ReadResult::Read)
            state = copied;
        return result;
    }

private:
    Script &m_script;
};

// A state in which the given scan codes hold the byte and the rest are 0. Another byte than
// KeyHeldByte makes keys that have bits set but may not count as held.
KeyStates Held(std::initializer_list<quint8> codes, quint8 byte = KeyHeldByte)
{
    KeyStates state{};
    for (quint8 code : codes)
        state[code] = byte;
    return state;
}

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The factory captures this fixture and must be put back before the fixture goes.
        previous = ReplaceKeyboardSourceFactory([this] { return std::make_unique<FakeSource>(script); });
    }
    void TearDown() override
    {
        // Destroys the source while the script still exists, then restores the factory. It does no
        // harm when the test has already freed the keyboard.
        FreeKeyboard();
        ReplaceKeyboardSourceFactory(previous);
    }

    // Polls as the viewer's idle pass does; gives the steps and records reports.
    ArrowKeySteps Pass()
    {
        return PollArrowKeys([this](const QString &message) { reports.append(message); });
    }

    Script script;
    QStringList reports;
    KeyboardSourceFactory previous;
};

using Result = KeyboardSource::ReadResult;

} // namespace

TEST_F(KeyboardTest, SetUpCreatesSetsUpAndAcquires)
{
    ASSERT_TRUE(InitKeyboard());
    EXPECT_EQ(script.setUps, 1);
    EXPECT_EQ(script.acquires, 1);
    EXPECT_EQ(KeyboardState(), KeyStates{});
}

// A source whose SetUp fails is neither acquired nor destroyed by InitKeyboard. It stays owned
// until FreeKeyboard, which unacquires it all the same; a second FreeKeyboard finds nothing to do.
TEST_F(KeyboardTest, FailedSetUpIsReportedAndFreedLater)
{
    script.setUpSucceeds = false;
    EXPECT_FALSE(InitKeyboard());
    EXPECT_EQ(script.acquires, 0);
    EXPECT_FALSE(script.destroyed); // the caller frees it

    FreeKeyboard();
    EXPECT_TRUE(script.destroyed);
    EXPECT_EQ(script.unacquires, 1);
    FreeKeyboard();
    EXPECT_EQ(script.unacquires, 1);
}

TEST_F(KeyboardTest, NoSourceOnThisHostFailsSetUp)
{
    // Replaces the fixture's factory for this test. TearDown still restores the right one, because
    // it was saved in SetUp.
    ReplaceKeyboardSourceFactory([] { return nullptr; });
    EXPECT_FALSE(InitKeyboard());
    FreeKeyboard();
    EXPECT_TRUE(PollKeyboard()); // nothing to read, nothing reported
}

// The byte is compared whole, not by its top bit: 0x81, 0xC0 and 0xFF have that bit set and still
// do not count.
TEST_F(KeyboardTest, KeyCountsOnlyWhenItsByteIsExactly0x80)
{
    struct Case {
        quint8 byte;
        bool held;
    };
    const Case cases[] = {{0x80, true},  {0x81, false}, {0xC0, false}, {0xFF, false},
                          {0x7F, false}, {0x01, false}, {0x00, false}};
    for (const Case &c : cases) {
        for (quint8 code : {ScanCode::Up, ScanCode::Down, ScanCode::Left, ScanCode::Right})
            EXPECT_EQ(KeyHeld(Held({code}, c.byte), code), c.held) << int(c.byte);
        const ArrowKeySteps steps = ArrowKeyStepsOf(Held({ScanCode::Up, ScanCode::Left}, c.byte));
        EXPECT_EQ(steps.CameraHeight, c.held ? -0.05 : 0.0) << int(c.byte);
        EXPECT_EQ(steps.ModelTurn, c.held ? 2.0 : 0.0) << int(c.byte);
    }
}

TEST_F(KeyboardTest, ArrowKeySteps)
{
    struct Case {
        KeyStates state;
        double cameraHeight;
        double modelTurn;
    };
    // Up holds 0x81 and so does not cancel Down, which leaves a step of 0.05.
    KeyStates upWithOtherBits = Held({ScanCode::Down});
    upWithOtherBits[ScanCode::Up] = 0x81;
    const Case cases[] = {
        {Held({}), 0.0, 0.0},
        {Held({ScanCode::Up}), -0.05, 0.0},
        {Held({ScanCode::Down}), 0.05, 0.0},
        {Held({ScanCode::Left}), 0.0, 2.0},
        {Held({ScanCode::Right}), 0.0, -2.0},
        {Held({ScanCode::Up, ScanCode::Down}), 0.0, 0.0},
        {Held({ScanCode::Left, ScanCode::Right}), 0.0, 0.0},
        {Held({ScanCode::Up, ScanCode::Right}), -0.05, -2.0},
        {Held({ScanCode::Up, ScanCode::Down, ScanCode::Left, ScanCode::Right}), 0.0, 0.0},
        {upWithOtherBits, 0.05, 0.0},
        // The keypad's arrows are other keys.
        {Held({ScanCode::Numpad8, ScanCode::Numpad4}), 0.0, 0.0},
    };
    int row = 0;
    for (const Case &c : cases) {
        const ArrowKeySteps steps = ArrowKeyStepsOf(c.state);
        EXPECT_EQ(steps.CameraHeight, c.cameraHeight) << row;
        EXPECT_EQ(steps.ModelTurn, c.modelTurn) << row;
        ++row;
    }
}

// Opposite steps must cancel to exactly 0 before they are added. Adding -0.05 and 0.05 in turn to
// a float could leave a rounding error that grows over 100 passes, and the exact comparisons would
// fail.
TEST_F(KeyboardTest, OppositeKeysLeaveTheCameraExactlyWhereItWas)
{
    ASSERT_TRUE(InitKeyboard());
    script.state = Held({ScanCode::Up, ScanCode::Down, ScanCode::Left, ScanCode::Right});
    float cameraHeight = 0.3f;
    float modelTurn = 17.0f;
    for (int i = 0; i < 100; ++i) {
        const ArrowKeySteps steps = Pass();
        cameraHeight = float(cameraHeight + steps.CameraHeight);
        modelTurn = float(modelTurn + steps.ModelTurn);
    }
    EXPECT_EQ(cameraHeight, 0.3f);
    EXPECT_EQ(modelTurn, 17.0f);
}

TEST_F(KeyboardTest, PollReadsTheStateEveryPass)
{
    ASSERT_TRUE(InitKeyboard());
    script.state = Held({ScanCode::Up});
    EXPECT_EQ(Pass().CameraHeight, -0.05);
    EXPECT_EQ(Pass().CameraHeight, -0.05);
    script.state = Held({});
    EXPECT_EQ(Pass().CameraHeight, 0.0);
    EXPECT_EQ(script.readsDone, 3);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(KeyboardTest, ReadThatFailsOtherwiseKeepsTheOldStateAndCountsAsSuccess)
{
    ASSERT_TRUE(InitKeyboard());
    // The empty state beside NotAcquired is not copied, so Left stays held after the second poll.
    script.reads = {{Result::Read, Held({ScanCode::Left})}, {Result::NotAcquired, Held({})}};
    EXPECT_TRUE(PollKeyboard());
    EXPECT_TRUE(PollKeyboard());
    EXPECT_EQ(KeyboardState(), Held({ScanCode::Left}));
    EXPECT_EQ(script.acquires, 1); // no re-acquire
}

TEST_F(KeyboardTest, LostInputCuredByOneReacquireActsAtOnce)
{
    ASSERT_TRUE(InitKeyboard());
    // Both reads happen in one pass: the first is lost, the source is acquired again, and the
    // second read already gives the step. The two acquires are this one and the one made by
    // InitKeyboard.
    script.reads = {{Result::InputLost, Held({})}, {Result::Read, Held({ScanCode::Right})}};
    const ArrowKeySteps steps = Pass();
    EXPECT_EQ(steps.ModelTurn, -2.0);
    EXPECT_EQ(script.acquires, 2);
    EXPECT_EQ(script.readsDone, 2);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(KeyboardTest, LostInputThatStaysLostIsReportedOnEveryPassThatMeetsIt)
{
    ASSERT_TRUE(InitKeyboard());
    // The passes take these entries as 1, 2, 2 and 1: a good read, lost twice, lost then not
    // acquired, and a good read again.
    script.reads = {{Result::Read, Held({ScanCode::Down})}, {Result::InputLost, Held({})},
                    {Result::InputLost, Held({})},          {Result::InputLost, Held({})},
                    {Result::NotAcquired, Held({})},        {Result::Read, Held({ScanCode::Up})}};
    Pass();
    EXPECT_TRUE(reports.isEmpty());

    // Lost, and lost again after the re-acquire: reported; the keys read
    // before still act.
    EXPECT_EQ(Pass().CameraHeight, 0.05);
    EXPECT_EQ(reports, QStringList{QStringLiteral("Потеряно устройство управления!")});
    EXPECT_EQ(script.acquires, 2);

    // The polling goes on: lost, then not acquired after the re-acquire.
    Pass();
    // NotAcquired is reported here because it follows a lost read; as the first read of a pass it
    // goes unreported.
    EXPECT_EQ(reports.size(), 2);
    EXPECT_EQ(script.acquires, 3);

    EXPECT_EQ(Pass().CameraHeight, -0.05);
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(KeyboardTest, FreeUnacquiresAndReleasesOnce)
{
    ASSERT_TRUE(InitKeyboard());
    FreeKeyboard();
    EXPECT_EQ(script.unacquires, 1);
    EXPECT_TRUE(script.destroyed);
    FreeKeyboard();
    EXPECT_EQ(script.unacquires, 1);
    // Polling without a source counts as success, as it does when the factory gave none.
    EXPECT_TRUE(PollKeyboard());
}

// The key is pressed in one window and released in another, hidden one: the held state belongs to
// the program, not to a window. sendEvent delivers at once, so the next poll already sees the
// change.
TEST(KeyboardOnTheProgramsWindows, ArrowKeysOfAnyWindowMoveTheCamera)
{
    QWidget mainWindow;
    QWidget viewer; // hidden, as the viewer usually is
    ASSERT_TRUE(InitKeyboard());

    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow, &up);
    // A report of lost input fails this test.
    const auto report = [](const QString &message) { ADD_FAILURE() << message.toStdString(); };
    EXPECT_EQ(PollArrowKeys(report).CameraHeight, -0.05);

    QKeyEvent upReleased(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &upReleased);
    EXPECT_EQ(PollArrowKeys(report).CameraHeight, 0.0);
    FreeKeyboard();
}
