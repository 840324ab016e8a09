/*
 * Turns idle callbacks into measured, paced handler calls. The constructor settles which of two
 * clocks is used and hooks the application's events; each active AppIdle then calls MeasureRate,
 * and m_rate feeds an accumulator whose whole part becomes OnProcess calls while the fraction
 * carries over. SampleFPS works beside this on the tick counter alone, and its result sets only
 * MeasuredFPS and the length of the next window. Activation and deactivation change just
 * m_mayRender and m_wasRendering, the pair that encodes the rendering state.
 */
#include "viewer/PowerTimer.h"

#include <cmath>
#include <limits>

namespace {

// The rate of passes that no time could be measured between.
constexpr qint32 NoMeasurableTime = std::numeric_limits<qint32>::max();

constexpr int MinimumFps = 1;
constexpr int MaximumFps = 240;
constexpr double MaximumAccumulated = 8.0;

double RoundHalfToEven(double value)
{
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1.0;
    if (fraction < 0.5)
        return whole;
    // On an exact half the even neighbour wins: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

// Passes per second for a pass that took elapsed counts of a clock of
// countsPerSecond. A pass two seconds or more after the previous one gets 0.
qint32 RateOf(double countsPerSecond, quint64 elapsed)
{
    if (elapsed == 0)
        return NoMeasurableTime;
    const double rate = RoundHalfToEven(countsPerSecond / double(elapsed));
    // Capped before the cast, since converting a double beyond the qint32 range is undefined.
    return rate >= double(NoMeasurableTime) ? NoMeasurableTime : qint32(rate);
}

// Passes in the next sampling window, less one, for the rate just measured.
int SampleLimitFor(int measuredFps)
{
    if (measuredFps > 250)
        return 500;
    if (measuredFps > 100)
        return 200;
    if (measuredFps > 65)
        return 74;
    if (measuredFps > 44)
        return 59;
    if (measuredFps > 20)
        return 29;
    return 19;
}

} // namespace

TPowerTimer::TPowerTimer(ApplicationEvents &events, Counters &counters) : m_events(events), m_counters(counters)
{
    const std::optional<qint64> frequency = m_counters.HighResolutionFrequency();
    m_highResolution = frequency.has_value() && *frequency > 0;
    if (m_highResolution) {
        m_counterFrequency = *frequency;
        m_lastCounter = m_counters.HighResolutionCounter();
    } else {
        m_lastTick = m_counters.TickCount();
    }
    m_lastSampleTick = m_counters.TickCount();

    m_events.OnIdle = [this] { AppIdle(); };
    m_events.OnActivate = [this] { AppActivate(); };
    m_events.OnDeactivate = [this] { AppDeactivate(); };
}

TPowerTimer::~TPowerTimer()
{
    m_events.OnIdle = nullptr;
    m_events.OnActivate = nullptr;
    m_events.OnDeactivate = nullptr;
}

void TPowerTimer::ApplyFps(int value)
{
    if (value >= MinimumFps && value <= MaximumFps)
        m_fps = value;
}

void TPowerTimer::ApplyMayRender(bool value)
{
    if (!m_mayRender && m_wasRendering && value)
        return; // the next activation brings rendering back
    // Switching on from Off sets both flags, which Rendering reports as RenderingReenablePending
    // until AppActivate clears the second.
    m_mayRender = value;
    m_wasRendering = value;
}

TPowerTimer::RenderingState TPowerTimer::Rendering() const
{
    if (m_mayRender)
        return m_wasRendering ? RenderingState::RenderingReenablePending : RenderingState::Rendering;
    return m_wasRendering ? RenderingState::Suspended : RenderingState::Off;
}

void TPowerTimer::AppActivate()
{
    if (m_wasRendering) {
        m_mayRender = true;
        m_wasRendering = false;
    }
    if (OnAppActivate)
        OnAppActivate();
}

void TPowerTimer::AppDeactivate()
{
    if (m_mayRender) {
        m_mayRender = false;
        m_wasRendering = true;
    }
    if (OnAppDeactivate)
        OnAppDeactivate();
}

void TPowerTimer::AppIdle()
{
    // The clock is not read on this path, so the first pass after something is switched on
    // measures the whole gap since the last active one.
    if (!m_mayRender && !m_mayProcess && !m_mayRealTime)
        return;

    MeasureRate();

    ++m_frameCount;
    if (m_frameCount > m_sampleLimit) {
        // Must run before m_frameCount is cleared, as it divides that count by the elapsed ticks.
        // A result of 60 gives the limit 59, so the next window is 60 passes long.
        SampleFPS();
        m_frameCount = 0;
        m_sampleLimit = SampleLimitFor(m_measuredFps);
    }

    // At FPS 60 and a rate of 40 this adds 1.5: one step now, 0.5 kept, and two steps on the next
    // pass.
    if (m_rate != 0)
        m_accumulator += double(m_fps) / m_rate;
    else
        m_accumulator = 1.0; // after a stall, one step and no more
    if (m_accumulator > MaximumAccumulated)
        m_accumulator = MaximumAccumulated;

    if (m_mayRender && OnRender)
        OnRender();
    if (m_mayRealTime && m_rate != 0 && OnRealTime)
        OnRealTime(double(m_fps) / m_rate);
    const int steps = int(m_accumulator);
    if (m_mayProcess && OnProcess) {
        for (int step = 0; step < steps; ++step)
            OnProcess();
    }
    // Subtracted even while OnProcess is off, so that steps do not pile up for the moment it is
    // switched on.
    m_accumulator -= steps;

    if (OnAppIdle)
        OnAppIdle();
}

void TPowerTimer::MeasureRate()
{
    if (m_highResolution) {
        const qint64 counter = m_counters.HighResolutionCounter();
        // Unsigned arithmetic keeps the subtraction defined on overflow; a counter that stepped
        // back from 100 to 90 counts as 10 elapsed.
        const quint64 difference = quint64(counter) - quint64(m_lastCounter);
        const quint64 elapsed = qint64(difference) < 0 ? quint64(0) - difference : difference;
        m_lastCounter = counter;
        m_rate = RateOf(double(m_counterFrequency), elapsed);
    } else {
        const quint32 tick = m_counters.TickCount();
        // Subtracting the unsigned ticks first survives their wraparound: from 0xFFFFFFF0 to 0x10
        // gives 32. The wider type lets even the lowest qint32 be negated.
        const qint64 difference = qint32(tick - m_lastTick);
        m_lastTick = tick;
        m_rate = RateOf(1000.0, quint64(difference < 0 ? -difference : difference));
    }
}

void TPowerTimer::SampleFPS()
{
    const quint32 tick = m_counters.TickCount();
    const quint32 elapsed = tick - m_lastSampleTick;
    m_lastSampleTick = tick;
    m_measuredFps = elapsed > 0 ? int(RoundHalfToEven(m_frameCount * 1000.0 / elapsed)) : 0;
}
