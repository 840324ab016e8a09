#include "ViewerState.h"

#include <QScopeGuard>

void ReplaceCurrentModel(TViewerState &state, const QString &path, IModelReaderUi &ui)
{
    state.Camera.ModelLoaded = false;
    state.CurrentModel.reset();
    state.CurrentModel = std::make_unique<TOGFModel>(state.Textures);
    if (state.Options.Reset_Camera_enabled)
        PerspectiveReset(state.Camera);
    // Also a file the reader refuses leaves an empty model: the grid is drawn.
    const auto loaded = qScopeGuard([&state] { state.Camera.ModelLoaded = true; });
    state.CurrentModel->LoadFromFile(path, state.TexturesFolder, ui);
}
