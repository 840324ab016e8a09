#pragma once
// Made-up times for code that reads Counters.

#include "platform/core/Counters.h"

class FakeCounters final : public Counters {
public:
    std::optional<qint64> frequency; // none: no high-resolution counter
    qint64 counter = 0;
    quint32 tick = 0;

    std::optional<qint64> HighResolutionFrequency() override { return frequency; }
    qint64 HighResolutionCounter() override { return counter; }
    quint32 TickCount() override { return tick; }
};
