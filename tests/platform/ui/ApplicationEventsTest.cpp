/*
 * Checks when the idle, error and activation handlers are called, and that one failing or
 * re-entered handler does not block later calls. Some tests call Idle() by hand on a local
 * ApplicationEvents; the others use the shared program object, which is driven by the Qt event
 * loop and the application state signal. Those tests hold a ProgramEventsGuard, because handlers
 * set on the shared object outlive the test body.
 */
#include "platform/ui/ApplicationEvents.h"
#include "platform/core/Errors.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the event loop for about ms milliseconds, woken every 50 ms.
void RunLoopFor(int ms)
{
    QEventLoop loop;
    QTimer ticker;
    // The ticks end the loop's sleep repeatedly, so it can go idle more than once before the time
    // is up.
    ticker.start(50);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clears the program's handlers whatever a test leaves behind.
struct ProgramEventsGuard {
    // The handlers capture locals of the test by reference; one left in place could run in a later
    // test's loop, after those locals are gone.
    ApplicationEvents &events = ApplicationEvents::Application();
    ~ProgramEventsGuard()
    {
        events.OnIdle = nullptr;
        events.OnActivate = nullptr;
        events.OnDeactivate = nullptr;
        events.OnError = nullptr;
    }
};

} // namespace

TEST(ApplicationEvents, IdleIsNotReenteredFromItsOwnHandler)
{
    ApplicationEvents events;
    int calls = 0;
    events.OnIdle = [&] {
        ++calls;
        // The inner call must return without running the handler, or this would recurse without
        // end.
        events.Idle();
    };
    events.Idle();
    EXPECT_EQ(calls, 1);
    events.Idle();
    EXPECT_EQ(calls, 2);
}

TEST(ApplicationEvents, ErrorOfIdleHandlerPassesAndNextIdleRuns)
{
    ApplicationEvents events;
    int calls = 0;
    events.OnIdle = [&] {
        if (++calls == 1)
            throw Exception(QStringLiteral("first pass fails"));
    };
    // The throw must also lift the block on re-entry, otherwise the next Idle() would be skipped
    // and calls would stay at 1.
    EXPECT_THROW(events.Idle(), Exception);
    events.Idle();
    EXPECT_EQ(calls, 2);
}

TEST(ApplicationEvents, HandlerMayClearItselfWhileRunning)
{
    ApplicationEvents events;
    auto counter = std::make_shared<int>(0);
    events.OnIdle = [&events, counter] {
        // Clearing OnIdle would destroy the running callable unless Idle() keeps it alive until it
        // returns.
        events.OnIdle = nullptr;
        ++*counter; // the handler's own capture is still alive here
    };
    events.Idle();
    EXPECT_EQ(*counter, 1);
    EXPECT_FALSE(events.OnIdle);
    // Back to one owner: no copy of the handler is left behind.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(ApplicationEvents, ProgramIdleComesFromTheEventLoop)
{
    ProgramEventsGuard guard;
    int idles = 0;
    guard.events.OnIdle = [&] { ++idles; };
    RunLoopFor(100);
    EXPECT_GE(idles, 1);
}

TEST(ApplicationEvents, ProgramIdleIsNotReenteredByNestedLoop)
{
    ProgramEventsGuard guard;
    int idles = 0;
    int nested = 0;
    bool inside = false;
    guard.events.OnIdle = [&] {
        ++idles;
        if (inside)
            ++nested;
        if (idles == 1) {
            inside = true;
            RunLoopFor(150); // as a modal message box shown from the handler
            inside = false;
        }
    };
    RunLoopFor(300);
    EXPECT_GE(idles, 2);
    EXPECT_EQ(nested, 0);
}

TEST(ApplicationEvents, ProgramHandlerErrorIsReportedAndLoopGoesOn)
{
    ProgramEventsGuard guard;
    QStringList reported;
    int idles = 0;
    guard.events.OnError = [&](const QString &message) { reported.append(message); };
    guard.events.OnIdle = [&] {
        if (++idles == 1)
            throw Exception(QStringLiteral("Потеряно"));
        if (idles == 2)
            throw std::runtime_error("plain error");
    };
    RunLoopFor(1200);
    EXPECT_GE(idles, 3);
    EXPECT_EQ(reported, QStringList({QStringLiteral("Потеряно"), QStringLiteral("plain error")}));
}

TEST(ApplicationEvents, ProgramActivationFollowsApplicationState)
{
    ProgramEventsGuard guard;
    QString seen;
    guard.events.OnActivate = [&] { seen += u'A'; };
    guard.events.OnDeactivate = [&] { seen += u'D'; };

    // Start from an inactive application, whatever the platform says.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // The signal above may or may not have added a D, depending on the state before it.
    seen.clear();

    // Only changes between active and not active count: A, nothing, D, nothing, A, D, nothing.
    const Qt::ApplicationState states[] = {Qt::ApplicationActive,  Qt::ApplicationActive, Qt::ApplicationInactive,
                                           Qt::ApplicationHidden,  Qt::ApplicationActive, Qt::ApplicationSuspended,
                                           Qt::ApplicationInactive};
    for (Qt::ApplicationState state : states)
        emit qGuiApp->applicationStateChanged(state);
    EXPECT_EQ(seen, QStringLiteral("ADAD"));
}
