#pragma once
// The viewer's picture with fixed-function OpenGL: the state set once, the
// viewport, and one frame of floor grid and model under the camera.

#include "ViewerState.h"

#include <QSize>

class TRenderContext;

// The state the viewer sets once, right after starting DevIL: clear colour
// from Clear_color, smooth filled polygons without culling, texturing and
// the depth test on, blending by the option, the viewport over clientSize,
// and the perspective projection with FOV_Value and the aspect ratio 1.
// The viewer window invalidates itself afterwards.
void SetInitialGLState(const TViewerOptions &options, QSize clientSize);

// On a resize of the viewer: the viewport follows the panel, only while a
// model is loaded. The projection stays.
void ResizeViewport(const TCameraState &camera, QSize clientSize);

// One frame: clears; with a model loaded, applies the mouse drag and draws
// grid and model under the camera (a panel of no area shows only the clear
// colour); presents the frame.
void RenderFrame(TViewerState &state, TRenderContext &context);

// 58 lines, 29 each way, 0.5 apart over -7..7 in the plane y = 0, in
// (1.0, 0.8, 0.1), drawn without blending and untextured; nothing when the
// grid is switched off.
void DrawFloorGrid(const TViewerOptions &options);
