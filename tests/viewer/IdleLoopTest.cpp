// The frame timer under a real event loop, on the program's own events.
#include "viewer/PowerTimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Counts {
    int renders = 0;
    int idles = 0;
};

// Runs the loop for ms with only a 500 ms timer ticking, as the viewer's
// frame-rate label does; gives the seconds that passed.
double RunQuietLoop(int ms)
{
    QTimer labelTimer;
    labelTimer.start(500);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    return clock.elapsed() / 1000.0;
}

} // namespace

TEST(IdleLoop, QuietProgramMakesNoMoreThanAboutThreePassesASecond)
{
    Counts counts;
    TPowerTimer timer;
    timer.ApplyMayRender(true);
    timer.OnRender = [&] { ++counts.renders; };
    timer.OnAppIdle = [&] { ++counts.idles; };

    const double seconds = RunQuietLoop(2500);

    EXPECT_GE(counts.idles, 4) << "the 500 ms timer wakes the loop";
    EXPECT_LE(counts.idles, int(3 * seconds) + 2) << "the idle pass must not make the loop spin";
    EXPECT_EQ(counts.renders, counts.idles);
}

TEST(IdleLoop, InactiveProgramDoesNoPassWork)
{
    Counts counts;
    TPowerTimer timer;
    timer.ApplyMayRender(true);
    timer.OnRender = [&] { ++counts.renders; };
    timer.OnAppIdle = [&] { ++counts.idles; };

    // The application state as the platform reports it when the program
    // loses and regains the focus.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    RunQuietLoop(1100);
    EXPECT_EQ(counts.renders + counts.idles, 0);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    RunQuietLoop(600);
    EXPECT_GE(counts.idles, 1);
    EXPECT_EQ(counts.renders, counts.idles);
}

TEST(IdleLoop, MeasuredRateOfAQuietProgram)
{
    TPowerTimer timer;
    timer.ApplyMayRender(true);
    int idles = 0;
    timer.OnAppIdle = [&] { ++idles; };
    // Wake the loop every 10 ms so that the first window of 31 passes ends soon.
    QTimer fast;
    fast.start(10);
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_GT(idles, 31);
    EXPECT_GT(timer.MeasuredFPS(), 40);
    EXPECT_LE(timer.MeasuredFPS(), 200);
}
