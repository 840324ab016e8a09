// The viewer's idle bound, on a display of its own: events that other
// programs cause on a shared display wake the loop as well.
#include "ViewerFixture.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

TEST_F(ViewerTest, NoBusyLoopWithTheViewerHiddenOrShown)
{
    Start();
    int frames = 0;
    auto render = Viewer().FrameTimer->OnRender;
    Viewer().FrameTimer->OnRender = [&] {
        ++frames;
        render();
    };
    int passes = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &Viewer(),
                     [&] { ++passes; });
    const auto runThreeSeconds = [&] {
        passes = frames = 0;
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    };

    // The 500 ms label timer alone wakes the loop: about two passes a second.
    runThreeSeconds();
    EXPECT_LE(passes, 12);
    EXPECT_GE(frames, 4) << "the frame timer draws on the passes that come";

    // Drawing and presenting frames on screen posts nothing either.
    ShowViewer();
    runThreeSeconds();
    EXPECT_LE(passes, 12);
    EXPECT_GE(frames, 4);
}
