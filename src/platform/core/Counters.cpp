/*
 * Serves the counters from std::chrono::steady_clock, through one object shared by the whole
 * process.
 */
#include "platform/core/Counters.h"

#include <chrono>

namespace {

class SteadyClockCounters final : public Counters {
public:
    std::optional<qint64> HighResolutionFrequency() override
    {
        using Period = std::chrono::steady_clock::period;
        // With a numerator of 1 the denominator is the number of ticks in a second, which makes it
        // the frequency.
        static_assert(Period::num == 1, "the clock must count fractions of a second");
        return qint64(Period::den);
    }

    qint64 HighResolutionCounter() override
    {
        return qint64(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    quint32 TickCount() override
    {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        // The cast keeps the low 32 bits: 4294967301 ms reads as 5.
        return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
};

} // namespace

Counters &SystemCounters()
{
    static SteadyClockCounters counters;
    return counters;
}
