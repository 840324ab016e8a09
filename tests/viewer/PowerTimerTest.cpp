#include "viewer/PowerTimer.h"
#include "FakeCounters.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>

namespace {

using State = TPowerTimer::RenderingState;

// A timer on events of its own, driven by made-up times: Pass() moves the
// clocks on and runs one idle pass; the events record what fired.
class PowerTimerTest : public testing::Test {
protected:
    // Tick mode unless a counter frequency is given.
    void Start(std::optional<qint64> frequency = std::nullopt, quint32 firstTick = 1000)
    {
        counters.frequency = frequency;
        counters.tick = firstTick;
        timer.reset(); // first, or its destruction would leave the new timer without events
        timer = std::make_unique<TPowerTimer>(events, counters);
        timer->OnRender = [this] { ++renders; };
        timer->OnProcess = [this] { ++processes; };
        timer->OnRealTime = [this](double delta) { deltas.push_back(delta); };
        timer->OnAppIdle = [this] { ++idles; };
    }

    // One pass, ticks ms later; the counter moves by counts (by ms of its
    // frequency when not given).
    void Pass(qint64 ms, std::optional<qint64> counts = std::nullopt)
    {
        counters.tick += quint32(ms);
        counters.counter += counts ? *counts : ms * counters.frequency.value_or(0) / 1000;
        renders = processes = idles = 0;
        deltas.clear();
        events.Idle();
    }

    ApplicationEvents events;
    FakeCounters counters;
    std::unique_ptr<TPowerTimer> timer;
    int renders = 0;
    int processes = 0;
    int idles = 0;
    std::vector<double> deltas;
};

} // namespace

TEST_F(PowerTimerTest, StartsWithFps60AndEverythingOff)
{
    Start();
    EXPECT_EQ(timer->FPS(), 60);
    EXPECT_FALSE(timer->MayRender());
    EXPECT_FALSE(timer->MayProcess());
    EXPECT_FALSE(timer->MayRealTime());
    EXPECT_EQ(timer->Rendering(), State::Off);
    EXPECT_EQ(timer->MeasuredFPS(), 0);
}

TEST_F(PowerTimerTest, FpsTakesOnlyOneTo240)
{
    Start();
    struct Case {
        int value;
        int expected;
    };
    const Case cases[] = {
        {0, 60},
        {-1, 60},
        {241, 60},
        {std::numeric_limits<int>::min(), 60},
        {std::numeric_limits<int>::max(), 60},
        {1, 1},
        {0, 1},
        {240, 240},
        {241, 240},
        {100, 100},
    };
    for (const Case &c : cases) {
        timer->ApplyFps(c.value);
        EXPECT_EQ(timer->FPS(), c.expected) << c.value;
    }
}

TEST_F(PowerTimerTest, PassRateFromTheTickCount)
{
    // The delta of OnRealTime is FPS / rate; at FPS 60 it shows the rate.
    struct Case {
        quint32 lastTick;
        qint64 elapsed;
        std::optional<double> delta; // none: rate 0, no OnRealTime
    };
    const double noTime = 60.0 / std::numeric_limits<qint32>::max();
    const Case cases[] = {
        {1000, 1000, 60.0 / 1}, {1000, 1, 60.0 / 1000}, {1000, 17, 60.0 / 59}, // 58.8
        {1000, 16, 60.0 / 62},                                                 // 62.5: halves go to the even neighbour
        {1000, 80, 60.0 / 12},                                                 // 12.5
        {1000, 400, 60.0 / 2},                                                 // 2.5
        {1000, 1999, 60.0 / 1},                                                // 0.50025
        {1000, 2000, {}},                                                      // 0.5: a pause of two seconds is a stall
        {1000, 60000, {}},      {1000, 0, noTime},      {0xFFFFFFF8u, 16, 60.0 / 62}, // the tick count wraps
        {1000, -16, 60.0 / 62},                                                       // a tick count that went back
    };
    for (const Case &c : cases) {
        Start(std::nullopt, c.lastTick);
        timer->SetMayRealTime(true);
        Pass(c.elapsed);
        if (c.delta) {
            ASSERT_EQ(deltas.size(), 1u) << c.elapsed;
            EXPECT_DOUBLE_EQ(deltas[0], *c.delta) << c.elapsed;
        } else {
            EXPECT_TRUE(deltas.empty()) << c.elapsed;
        }
        EXPECT_EQ(idles, 1);
    }
}

TEST_F(PowerTimerTest, PassRateFromTheHighResolutionCounter)
{
    struct Case {
        qint64 frequency;
        qint64 counts;
        std::optional<double> delta;
    };
    const double noTime = 60.0 / std::numeric_limits<qint32>::max();
    const Case cases[] = {
        {1'000'000, 16'000, 60.0 / 62}, // 62.5
        {1'000'000, 16'001, 60.0 / 62}, // 62.496
        {1'000'000, 15'999, 60.0 / 63}, // 62.504
        {1'000'000, 3, 60.0 / 333'333}, {1'000'000, 1'999'999, 60.0 / 1},
        {1'000'000, 2'000'000, {}},     {1'000'000, -16'000, 60.0 / 62},
        {1'000'000, 0, noTime},         {1'000'000'000'000, 1, noTime}, // beyond the rate's range
    };
    for (const Case &c : cases) {
        Start(c.frequency);
        timer->SetMayRealTime(true);
        Pass(5000, c.counts); // the tick count is not what measures the pass
        if (c.delta) {
            ASSERT_EQ(deltas.size(), 1u) << c.counts;
            EXPECT_DOUBLE_EQ(deltas[0], *c.delta) << c.counts;
        } else {
            EXPECT_TRUE(deltas.empty()) << c.counts;
        }
    }
}

TEST_F(PowerTimerTest, CounterWithoutFrequencyFallsBackToTheTickCount)
{
    Start(0);
    timer->SetMayRealTime(true);
    Pass(16, 1'000'000);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_DOUBLE_EQ(deltas[0], 60.0 / 62);
}

TEST_F(PowerTimerTest, ProcessStepsOfOnePass)
{
    struct Case {
        int fps;
        qint64 elapsed;
        int steps;
    };
    const Case cases[] = {
        {60, 33, 2},                                  // 30 passes a second: two steps each
        {60, 1000, 8},                                // 60 steps due, 8 at most
        {240, 100, 8}, {240, 1999, 8}, {60, 2000, 1}, // a stall gives exactly one step
        {1, 2000, 1},  {120, 16, 1},                  // 1.935
        {60, 16, 0},                                  // 0.968
        {60, 0, 0},
    };
    for (const Case &c : cases) {
        Start();
        timer->ApplyFps(c.fps);
        timer->SetMayProcess(true);
        Pass(c.elapsed);
        EXPECT_EQ(processes, c.steps) << c.fps << " fps, " << c.elapsed << " ms";
    }
}

TEST_F(PowerTimerTest, FractionsOfStepsCarryOver)
{
    Start(1200); // 10 counts: 120 passes a second, half a step each at FPS 60
    timer->SetMayProcess(true);
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
        Pass(0, 10);
        steps.push_back(processes);
    }
    EXPECT_EQ(steps, std::vector<int>({0, 1, 0, 1, 0, 1}));
}

TEST_F(PowerTimerTest, StallSetsTheAccumulatorToExactlyOne)
{
    Start(1200);
    timer->SetMayProcess(true);
    timer->SetMayRealTime(true);
    Pass(0, 10); // 0.5 carried
    EXPECT_EQ(processes, 0);

    Pass(0, 2400); // two seconds
    EXPECT_EQ(processes, 1);
    EXPECT_TRUE(deltas.empty());

    // Nothing was left over from the stall: the half carried before is gone.
    Pass(0, 10);
    EXPECT_EQ(processes, 0);
    Pass(0, 10);
    EXPECT_EQ(processes, 1);
}

TEST_F(PowerTimerTest, StepsBeyondEightAreDropped)
{
    Start();
    timer->ApplyFps(240);
    timer->SetMayProcess(true);
    Pass(1000); // 240 due
    EXPECT_EQ(processes, 8);
    Pass(250); // 4 passes a second: 60 due
    EXPECT_EQ(processes, 8);
    Pass(62); // 16 passes a second: 15 due, nothing carried from before
    EXPECT_EQ(processes, 8);
    timer->ApplyFps(60);
    Pass(33); // 2.0 due: the cap left nothing over
    EXPECT_EQ(processes, 2);
}

TEST_F(PowerTimerTest, StepsAreTakenOffEvenWhenProcessIsOff)
{
    Start();
    timer->ApplyMayRender(true);
    for (int i = 0; i < 3; ++i)
        Pass(33);
    timer->SetMayProcess(true);
    Pass(33);
    EXPECT_EQ(processes, 2);
}

TEST_F(PowerTimerTest, PassFiresItsEventsInOrder)
{
    Start();
    QString order;
    timer->OnRender = [&] { order += u'R'; };
    timer->OnRealTime = [&](double) { order += u'T'; };
    timer->OnProcess = [&] { order += u'P'; };
    timer->OnAppIdle = [&] { order += u'I'; };
    timer->ApplyMayRender(true);
    timer->SetMayRealTime(true);
    timer->SetMayProcess(true);
    Pass(33);
    EXPECT_EQ(order, QStringLiteral("RTPPI"));

    order.clear();
    timer->ApplyMayRender(false);
    timer->SetMayRealTime(false);
    Pass(33);
    EXPECT_EQ(order, QStringLiteral("PPI"));
}

TEST_F(PowerTimerTest, PassWithNothingAllowedDoesNothing)
{
    Start();
    for (int i = 0; i < 40; ++i) {
        Pass(10);
        EXPECT_EQ(renders + processes + idles, 0);
        EXPECT_TRUE(deltas.empty());
    }
    EXPECT_EQ(timer->MeasuredFPS(), 0);

    // Those passes were not counted: the first window still needs 31 passes.
    timer->SetMayProcess(true);
    for (int i = 0; i < 30; ++i)
        Pass(10);
    EXPECT_EQ(timer->MeasuredFPS(), 0);
    Pass(10);
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(timer->MeasuredFPS(), 44); // 31 passes in 710 ms: the window began at the start
}

TEST_F(PowerTimerTest, SamplingWindowFollowsTheMeasuredRate)
{
    // The first window is 31 passes; its length in time gives MeasuredFPS,
    // which sets the length of the next window.
    struct Case {
        qint64 firstWindowMs;
        int measured;
        int nextWindow;
    };
    const Case cases[] = {
        {1550, 20, 20},  {1476, 21, 30},  {705, 44, 30},  {689, 45, 60},
        {477, 65, 60},   {470, 66, 75},   {310, 100, 75}, {307, 101, 201},
        {124, 250, 201}, {123, 252, 501}, {31000, 1, 20}, {62000, 0, 20}, // 0.5 rounds to 0
    };
    for (const Case &c : cases) {
        Start();
        timer->ApplyMayRender(true);
        for (int i = 0; i < 30; ++i) {
            Pass(0);
            ASSERT_EQ(timer->MeasuredFPS(), 0);
        }
        Pass(c.firstWindowMs);
        EXPECT_EQ(timer->MeasuredFPS(), c.measured) << c.firstWindowMs;

        // The next window, with no time passing: it ends with MeasuredFPS 0
        // (or 0 stays; then put one millisecond into its last pass).
        int passes = 0;
        const int unchanged = c.measured;
        const qint64 lastPassMs = unchanged == 0 ? 1 : 0;
        while (passes < 1000) {
            ++passes;
            Pass(passes == c.nextWindow ? lastPassMs : 0);
            if (timer->MeasuredFPS() != unchanged)
                break;
        }
        EXPECT_EQ(passes, c.nextWindow) << c.firstWindowMs;
    }
}

TEST_F(PowerTimerTest, SamplingUsesTheTickCountInHighResolutionMode)
{
    Start(1'000'000, 0xFFFFFF00u); // the tick count wraps within the window
    timer->ApplyMayRender(true);
    for (int i = 0; i < 30; ++i)
        Pass(10, 1); // the counter says 1,000,000 passes a second
    EXPECT_EQ(timer->MeasuredFPS(), 0);
    Pass(10, 1);
    EXPECT_EQ(timer->MeasuredFPS(), 100); // 31 passes in 310 ms
}

TEST_F(PowerTimerTest, RenderingStateTable)
{
    enum class Event { SetTrue, SetFalse, Activate, Deactivate };
    struct Case {
        State from;
        Event event;
        State to;
    };
    const Case cases[] = {
        {State::Off, Event::SetTrue, State::RenderingReenablePending},
        {State::Off, Event::SetFalse, State::Off},
        {State::Off, Event::Activate, State::Off},
        {State::Off, Event::Deactivate, State::Off},
        {State::Rendering, Event::Deactivate, State::Suspended},
        {State::Rendering, Event::Activate, State::Rendering},
        {State::Rendering, Event::SetFalse, State::Off},
        {State::Rendering, Event::SetTrue, State::RenderingReenablePending},
        {State::RenderingReenablePending, Event::Deactivate, State::Suspended},
        {State::RenderingReenablePending, Event::Activate, State::Rendering},
        {State::RenderingReenablePending, Event::SetFalse, State::Off},
        {State::RenderingReenablePending, Event::SetTrue, State::RenderingReenablePending},
        {State::Suspended, Event::Activate, State::Rendering},
        {State::Suspended, Event::Deactivate, State::Suspended},
        {State::Suspended, Event::SetTrue, State::Suspended},
        {State::Suspended, Event::SetFalse, State::Off},
    };
    for (const Case &c : cases) {
        Start();
        int activations = 0;
        int deactivations = 0;
        timer->OnAppActivate = [&] { ++activations; };
        timer->OnAppDeactivate = [&] { ++deactivations; };
        switch (c.from) {
        case State::Off:
            break;
        case State::Rendering:
            timer->ApplyMayRender(true);
            events.Activate();
            break;
        case State::RenderingReenablePending:
            timer->ApplyMayRender(true);
            break;
        case State::Suspended:
            timer->ApplyMayRender(true);
            events.Deactivate();
            break;
        }
        ASSERT_EQ(timer->Rendering(), c.from);
        activations = deactivations = 0;

        switch (c.event) {
        case Event::SetTrue:
            timer->ApplyMayRender(true);
            break;
        case Event::SetFalse:
            timer->ApplyMayRender(false);
            break;
        case Event::Activate:
            events.Activate();
            break;
        case Event::Deactivate:
            events.Deactivate();
            break;
        }
        EXPECT_EQ(timer->Rendering(), c.to) << int(c.from) << " " << int(c.event);
        EXPECT_EQ(timer->MayRender(), c.to == State::Rendering || c.to == State::RenderingReenablePending);
        // The window's own handlers hear every activation and deactivation.
        EXPECT_EQ(activations, c.event == Event::Activate ? 1 : 0);
        EXPECT_EQ(deactivations, c.event == Event::Deactivate ? 1 : 0);
    }
}

TEST_F(PowerTimerTest, InactiveApplicationGetsNoPassWork)
{
    Start();
    timer->ApplyMayRender(true);
    Pass(16);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(idles, 1);

    events.Deactivate();
    Pass(16);
    EXPECT_EQ(renders + idles, 0); // no frame and no keyboard poll

    timer->ApplyMayRender(true); // waits for the activation
    Pass(16);
    EXPECT_EQ(renders + idles, 0);

    events.Activate();
    Pass(16);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(idles, 1);
}

TEST_F(PowerTimerTest, SwitchedOffWhileSuspendedStaysOffAfterActivation)
{
    Start();
    timer->ApplyMayRender(true);
    events.Deactivate();
    timer->ApplyMayRender(false);
    events.Activate();
    Pass(16);
    EXPECT_EQ(renders + idles, 0);
}

TEST_F(PowerTimerTest, HandlerErrorEndsThePass)
{
    Start();
    timer->ApplyMayRender(true);
    timer->SetMayRealTime(true);
    timer->SetMayProcess(true);
    bool fail = true;
    timer->OnRender = [&] {
        ++renders;
        if (fail)
            throw Exception(QStringLiteral("frame failed"));
    };
    counters.tick += 33;
    EXPECT_THROW(events.Idle(), Exception);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(processes, 0);
    EXPECT_EQ(idles, 0);
    EXPECT_TRUE(deltas.empty());

    fail = false;
    Pass(33);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(idles, 1);
}

TEST(PowerTimer, OwnsTheApplicationEventsFromCreationToDestruction)
{
    ApplicationEvents events;
    FakeCounters counters;
    QString seen;
    events.OnIdle = [&] { seen += u'x'; };

    auto first = std::make_unique<TPowerTimer>(events, counters);
    first->ApplyMayRender(true);
    first->OnAppIdle = [&] { seen += u'1'; };
    first->OnAppActivate = [&] { seen += u'a'; };
    first->OnAppDeactivate = [&] { seen += u'd'; };
    events.Idle();
    events.Deactivate();
    events.Activate();
    EXPECT_EQ(seen, QStringLiteral("1da"));

    // A second timer takes them over; destroying either leaves none.
    auto second = std::make_unique<TPowerTimer>(events, counters);
    second->ApplyMayRender(true);
    second->OnAppIdle = [&] { seen += u'2'; };
    seen.clear();
    events.Idle();
    EXPECT_EQ(seen, QStringLiteral("2"));

    first.reset();
    EXPECT_FALSE(events.OnIdle);
    EXPECT_FALSE(events.OnActivate);
    EXPECT_FALSE(events.OnDeactivate);

    events.OnIdle = [&] { seen += u'y'; };
    second.reset();
    EXPECT_FALSE(events.OnIdle);
}
