#pragma once
// TPowerTimer drives the viewer's frames from the application's idle passes.
//
// Each pass measures the time since the previous one, samples the rate of
// passes over a window of passes (MeasuredFPS), and fires OnRender once,
// OnRealTime with the time of the pass in target frames, OnProcess once per
// whole target frame accumulated, and OnAppIdle last. The passes come once
// after each burst of events, so with nothing happening the timer costs
// nothing. Rendering stops while the application is inactive and comes back
// when it is activated again.
//
// An error raised by a handler ends the pass there and passes out of AppIdle.

#include "platform/core/Counters.h"
#include "platform/ui/ApplicationEvents.h"

#include <QtGlobal>
#include <functional>

class TPowerTimer {
public:
    // MayRender and the rendering that the next activation brings back.
    enum class RenderingState {
        Off,                      // not rendering, nothing to bring back
        Rendering,                // rendering
        RenderingReenablePending, // rendering, and an activation keeps it on
        Suspended,                // not rendering until the next activation
    };

    // Takes over the idle, activation and deactivation handlers of events,
    // replacing what they were. FPS 60, everything else off.
    explicit TPowerTimer(ApplicationEvents &events = ApplicationEvents::Application(),
                         Counters &counters = SystemCounters());
    // Leaves the three handlers of events empty, whoever set them last.
    ~TPowerTimer();

    TPowerTimer(const TPowerTimer &) = delete;
    TPowerTimer &operator=(const TPowerTimer &) = delete;

    // Target frames per second. Values outside 1 to 240 are ignored.
    int FPS() const { return m_fps; }
    void ApplyFps(int value);

    bool MayRender() const { return m_mayRender; }
    // While suspended, switching on waits for the activation; switching off
    // also cancels what the activation would bring back.
    void ApplyMayRender(bool value);
    RenderingState Rendering() const;

    bool MayProcess() const { return m_mayProcess; }
    void SetMayProcess(bool value) { m_mayProcess = value; }
    bool MayRealTime() const { return m_mayRealTime; }
    void SetMayRealTime(bool value) { m_mayRealTime = value; }

    // Passes per second over the last sampling window; 0 until the first ends.
    int MeasuredFPS() const { return m_measuredFps; }

    std::function<void()> OnRender;
    std::function<void()> OnProcess;
    // delta: target frames that the pass took (FPS divided by the pass rate).
    std::function<void(double delta)> OnRealTime;
    std::function<void()> OnAppIdle;
    std::function<void()> OnAppActivate;
    std::function<void()> OnAppDeactivate;

    // The application's events, as the constructor wires them.
    void AppIdle();
    void AppActivate();
    void AppDeactivate();

private:
    void MeasureRate();
    void SampleFPS();

    ApplicationEvents &m_events;
    Counters &m_counters;

    int m_fps = 60;
    bool m_mayProcess = false;
    bool m_mayRender = false;
    bool m_mayRealTime = false;
    bool m_wasRendering = false;
    int m_measuredFps = 0;

    bool m_highResolution = false;
    qint64 m_counterFrequency = 0;
    qint64 m_lastCounter = 0;
    quint32 m_lastTick = 0;
    quint32 m_lastSampleTick = 0;
    qint32 m_rate = 0;
    int m_frameCount = 0;
    int m_sampleLimit = 30;
    double m_accumulator = 0.0;
};
