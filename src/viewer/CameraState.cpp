/*
 * Turns mouse movement into camera changes and puts the camera back to a fixed view. A drag is
 * applied piece by piece: each call takes the distance since the one before, so the anchors catch
 * up at the end and a resting mouse changes nothing.
 */
#include "CameraState.h"

#include <QtGlobal>

void PerspectiveReset(TCameraState &camera)
{
    camera.ModelTurn = 0;
    camera.CameraHeight = 0;
    camera.CameraYaw = 0;
    camera.CameraPitch = 0;
    camera.PanX = 0;
    camera.PanZ = 0;
    camera.CameraZoom = 1.5f;
}

namespace {

// anchor - pointer, without overflowing for points far apart.
float difference(int anchor, int pointer)
{
    return float(qint64(anchor) - qint64(pointer));
}

} // namespace

void ApplyMouseDrag(TCameraState &camera)
{
    const float rightX = difference(camera.RightAnchor.x(), camera.RightPointer.x()) / 50;
    const float rightY = difference(camera.RightAnchor.y(), camera.RightPointer.y()) / 50;
    const float leftX = difference(camera.LeftAnchor.x(), camera.LeftPointer.x());
    const float leftY = difference(camera.LeftAnchor.y(), camera.LeftPointer.y());

    if (camera.RightDrag && camera.CtrlHeld) {
        camera.PanX += rightX;
        camera.PanZ += rightY;
    }
    if (camera.RightDrag && !camera.CtrlHeld)
        camera.CameraZoom += rightY;
    if (camera.LeftDrag) {
        // From anchor 100 to pointer 110 leftX is -10, so the yaw grows by 10 degrees.
        camera.CameraYaw -= leftX;
        camera.CameraPitch += leftY;
    }
    if (camera.CameraZoom > 20)
        camera.CameraZoom = 20;
    // Comparisons with not-a-number are false, so only the negated form catches it.
    if (!(camera.CameraZoom >= 1)) // also not-a-number
        camera.CameraZoom = 1;
    camera.LeftAnchor = camera.LeftPointer;
    camera.RightAnchor = camera.RightPointer;
}
