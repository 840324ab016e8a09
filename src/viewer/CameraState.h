#pragma once
// The viewer's camera: how the scene is turned, tilted, zoomed and shifted,
// whether a model is drawn at all, and the mouse drag in progress on the
// drawing panel. One set lives for the whole run, across models.

#include <QPoint>

struct TCameraState {
    float CameraZoom = 0;   // uniform scale of grid and model; each frame with a model holds it in 1..20
    float ModelTurn = 0;    // degrees; turns the model alone about the vertical axis
    float CameraHeight = 0; // vertical offset of the whole scene
    float CameraYaw = 0;    // degrees; turns grid and model about the vertical axis
    float CameraPitch = 0;  // degrees; tilts the scene about the horizontal axis
    float PanX = 0;         // shift of grid and model in their horizontal plane
    float PanZ = 0;
    bool ModelLoaded = false; // false: a frame only clears

    bool LeftDrag = false;
    bool RightDrag = false;
    bool CtrlHeld = false; // Ctrl was held at the last pointer move over the panel
    // Per drag button, in the panel's client pixels: the pointer position
    // already applied to the camera (anchor) and the latest one (pointer).
    QPoint LeftAnchor, LeftPointer;
    QPoint RightAnchor, RightPointer;
};

// The "Перспектива" view: zoom 1.5, every turn, height and pan 0. Leaves
// ModelLoaded and the drag alone.
void PerspectiveReset(TCameraState &camera);

// What one frame with a model does with the drag: a left drag turns and tilts
// by a degree per pixel, a right drag zooms by 1/50 per pixel upwards (pans
// instead with Ctrl held); then the zoom is held in 1..20 (not-a-number
// becomes 1) and each anchor moves to its pointer.
void ApplyMouseDrag(TCameraState &camera);
