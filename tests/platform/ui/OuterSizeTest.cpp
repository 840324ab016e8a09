/*
 * Checks that ResizeOuter() sets a window's size including its frame. Before the window is shown
 * the frame is unknown, so the size is applied as it is and corrected once the frame appears,
 * unless the window was resized in between.
 */
#include "platform/ui/OuterSize.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr QSize Outer(420, 300);

void ShowFramed(QWidget &window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without a frame the outer and inner sizes are equal and the tests would prove nothing.
    ASSERT_FALSE(window.windowHandle()->frameMargins().isNull()) << "this platform draws a frame";
}

} // namespace

TEST(OuterSize, WindowGivenTheSizeBeforeItIsShownTakesItWithTheFrame)
{
    QWidget window;
    ResizeOuter(window, Outer);
    EXPECT_EQ(window.size(), Outer) << "no frame yet";
    ShowFramed(window);
    EXPECT_EQ(window.frameGeometry().size(), Outer);
    // With margins of 4, 4 and 4 and a 30 pixel title bar, 420x300 outside leaves 412x266 inside.
    EXPECT_EQ(window.size(), Outer.shrunkBy(window.windowHandle()->frameMargins()));

    // Hidden and shown again, the window keeps the size it has.
    window.hide();
    // The correction must happen once, not at each show.
    window.resize(200, 150);
    window.show();
    EXPECT_EQ(window.size(), QSize(200, 150));
}

TEST(OuterSize, FramedWindowTakesTheSizeAtOnce)
{
    QWidget window;
    ShowFramed(window);
    ResizeOuter(window, Outer);
    EXPECT_EQ(window.frameGeometry().size(), Outer);
}

TEST(OuterSize, SizeChangedBeforeTheFrameIsKnownStays)
{
    QWidget window;
    ResizeOuter(window, Outer);
    // This later size wins over the pending outer size.
    window.resize(250, 180);
    ShowFramed(window);
    EXPECT_EQ(window.size(), QSize(250, 180));
}
