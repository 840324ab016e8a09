#include "ViewerState.h"

void ReplaceCurrentModel(TViewerState &state, const QString &path, IModelReaderUi &ui)
{
    state.Camera.ModelLoaded = false;
    state.CurrentModel.reset();
    state.CurrentModel = std::make_unique<TOGFModel>(state.Textures);
    if (state.Options.Reset_Camera_enabled)
        PerspectiveReset(state.Camera);
    state.CurrentModel->LoadFromFile(path, state.TexturesFolder, ui);
    state.Camera.ModelLoaded = true;
}
