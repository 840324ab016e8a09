/*
 * Checks the two system clocks, a nanosecond counter and a 32-bit millisecond tick, against each
 * other and for steps backwards.
 */
#include "platform/core/Counters.h"

#include <QThread>
#include <gtest/gtest.h>

TEST(SystemCounters, HighResolutionCounterCountsNanoseconds)
{
    const std::optional<qint64> frequency = SystemCounters().HighResolutionFrequency();
    ASSERT_TRUE(frequency.has_value());
    EXPECT_EQ(*frequency, 1'000'000'000);
}

TEST(SystemCounters, CounterAndTickAdvanceTogether)
{
    Counters &counters = SystemCounters();
    const qint64 counterBefore = counters.HighResolutionCounter();
    // The tick reads lie inside the counter reads, so the counter span covers the tick span and a
    // little more.
    const quint32 tickBefore = counters.TickCount();
    QThread::msleep(60);
    const quint32 tickAfter = counters.TickCount();
    const qint64 counterAfter = counters.HighResolutionCounter();

    // Unsigned subtraction stays right when the tick wraps: from 0xFFFFFFF0 to 0x2C is still 60.
    const quint32 tickElapsed = tickAfter - tickBefore;
    const double counterElapsedMs = double(counterAfter - counterBefore) / 1e6;
    EXPECT_GE(tickElapsed, 59u);
    EXPECT_LT(tickElapsed, 1000u);
    EXPECT_NEAR(counterElapsedMs, double(tickElapsed), 2.0);
}

TEST(SystemCounters, NeverGoBackwards)
{
    Counters &counters = SystemCounters();
    qint64 lastCounter = counters.HighResolutionCounter();
    quint32 lastTick = counters.TickCount();
    for (int i = 0; i < 10000; ++i) {
        const qint64 counter = counters.HighResolutionCounter();
        const quint32 tick = counters.TickCount();
        ASSERT_GE(counter, lastCounter);
        // A tick that went back by 1 would give 4294967295 here and fail the limit.
        ASSERT_LT(quint32(tick - lastTick), 1000u); // no wrap backwards
        lastCounter = counter;
        lastTick = tick;
    }
}
