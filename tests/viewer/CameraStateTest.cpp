/*
 * Checks the camera arithmetic on plain TCameraState values, without a window or any drawing.
 * ApplyMouseDrag turns the distance from anchor to pointer into zoom, turn or pan according to the
 * drag flags, moves the anchors up to the pointers and keeps the zoom within its limits.
 * PerspectiveReset puts the view back but leaves the rest of the state alone.
 */
#include "viewer/CameraState.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

TEST(CameraState, PerspectiveResetKeepsModelLoadedAndTheDrag)
{
    TCameraState camera;
    camera.CameraZoom = 7;
    camera.ModelTurn = 30;
    camera.CameraHeight = -2;
    camera.CameraYaw = 15;
    camera.CameraPitch = -4;
    camera.PanX = 1;
    camera.PanZ = 2;
    camera.ModelLoaded = true;
    camera.LeftDrag = true;
    camera.LeftAnchor = {5, 6};
    PerspectiveReset(camera);
    EXPECT_EQ(camera.CameraZoom, 1.5f);
    for (float value :
         {camera.ModelTurn, camera.CameraHeight, camera.CameraYaw, camera.CameraPitch, camera.PanX, camera.PanZ})
        EXPECT_EQ(value, 0);
    EXPECT_TRUE(camera.ModelLoaded);
    EXPECT_TRUE(camera.LeftDrag);
    EXPECT_EQ(camera.LeftAnchor, QPoint(5, 6));
}

TEST(CameraState, DragsMoveTheCamera)
{
    // A left drag turns by 1 per pixel, and 10 down gives pitch -10. A right drag works at 0.02
    // per pixel: 50 up takes the zoom from 2 to 3, or with Ctrl moves PanZ by 1.
    const struct {
        const char *name;
        bool left, right, ctrl;
        QPoint move; // pointer - anchor
        float zoom, yaw, pitch, panX, panZ;
    } cases[] = {
        {"left 10 to the right", true, false, false, {10, 0}, 2, 10, 0, 0, 0},
        {"left 10 down", true, false, false, {0, 10}, 2, 0, -10, 0, 0},
        {"right 50 up", false, true, false, {0, -50}, 3, 0, 0, 0, 0},
        {"right 50 to the right zooms not", false, true, false, {50, 0}, 2, 0, 0, 0, 0},
        {"ctrl right 50 up", false, true, true, {0, -50}, 2, 0, 0, 0, 1},
        {"ctrl right 100 to the right", false, true, true, {100, 0}, 2, 0, 0, -2, 0},
        {"no drag", false, false, false, {30, 30}, 2, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TCameraState camera;
        camera.CameraZoom = 2;
        camera.LeftDrag = c.left;
        camera.RightDrag = c.right;
        camera.CtrlHeld = c.ctrl;
        // Both buttons get the same points, so the flags alone decide what moves.
        camera.LeftAnchor = camera.RightAnchor = {100, 100};
        camera.LeftPointer = camera.RightPointer = QPoint(100, 100) + c.move;
        ApplyMouseDrag(camera);
        EXPECT_FLOAT_EQ(camera.CameraZoom, c.zoom);
        EXPECT_FLOAT_EQ(camera.CameraYaw, c.yaw);
        EXPECT_FLOAT_EQ(camera.CameraPitch, c.pitch);
        EXPECT_FLOAT_EQ(camera.PanX, c.panX);
        EXPECT_FLOAT_EQ(camera.PanZ, c.panZ);
        // Applied once: the anchors now stand at the pointers.
        EXPECT_EQ(camera.LeftAnchor, camera.LeftPointer);
        EXPECT_EQ(camera.RightAnchor, camera.RightPointer);
        // With the anchors caught up, a second call must add nothing; otherwise a yaw of 10 would
        // become 20.
        ApplyMouseDrag(camera);
        EXPECT_FLOAT_EQ(camera.CameraYaw, c.yaw);
        EXPECT_FLOAT_EQ(camera.CameraZoom, c.zoom);
    }
}

TEST(CameraState, ZoomIsHeldBetween1And20)
{
    // NaN compares false with both limits, so a plain range check would let it through; it has to
    // end at 1.
    const struct {
        float before, after;
    } cases[] = {{0, 1}, {0.5f, 1}, {1, 1}, {7.25f, 7.25f}, {20, 20}, {20.5f, 20}, {-3, 1}, {NAN, 1}, {INFINITY, 20}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        TCameraState camera;
        camera.CameraZoom = c.before;
        ApplyMouseDrag(camera);
        EXPECT_EQ(camera.CameraZoom, c.after);
    }
}

TEST(CameraState, FarApartPointsDoNotOverflow)
{
    // The distance is 4294967295 on each axis, too large for a 32-bit int, so it must be taken in
    // a wider type. A wrapped difference would be only 1 or -1.
    TCameraState camera;
    camera.LeftDrag = true;
    camera.LeftAnchor = {INT_MAX, INT_MIN};
    camera.LeftPointer = {INT_MIN, INT_MAX};
    ApplyMouseDrag(camera);
    EXPECT_LT(camera.CameraYaw, -4e9f);
    EXPECT_LT(camera.CameraPitch, -4e9f);
}
