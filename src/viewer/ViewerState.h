#pragma once
// What the viewer window holds for drawing: the camera, the options read at
// its creation, the textures folder and the model shown.

#include "CameraState.h"
#include "OgfModel.h"

#include <QString>
#include <memory>

// The viewer options of the settings file (section "Ogf Settings").
struct TViewerOptions {
    bool blend_enabled = false;       // blending for the model; the grid is drawn without
    bool notequal_enabled = false;    // depth test GL_NOTEQUAL instead of GL_LESS
    bool Reset_Camera_enabled = true; // every new model starts from the perspective view
    bool Show_AXES_enabled = true;    // the floor grid
    int FOV_Value = 85;               // field of view in degrees
    int Clear_color = 0;              // background, 0x00BBGGRR
};

struct TViewerState {
    TCameraState Camera;
    TViewerOptions Options;
    QString TexturesFolder; // game data folder + "\textures"
    // Textures of the models; declared before CurrentModel, which uses it
    // while it is destroyed.
    std::shared_ptr<TTextureLoader> Textures;
    std::unique_ptr<TOGFModel> CurrentModel; // none before the first load
};

// Shows the model at path in place of the current one: ModelLoaded false, the
// old model and its textures freed, a new model created (resetting the camera
// to the perspective view when Reset_Camera_enabled is set) and read, then
// ModelLoaded true, also when the file was missing. An error of the reader
// propagates with an empty model, ModelLoaded true as well, so that the
// grid is still drawn.
void ReplaceCurrentModel(TViewerState &state, const QString &path, IModelReaderUi &ui);
