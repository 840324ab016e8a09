/*
 * Loads models into a viewer state without a drawing context, with fakes for the textures and the
 * reader's messages. The fixture writes a good model and a truncated one, and the tests call
 * ReplaceCurrentModel on the shared state, sometimes twice so that there is an earlier model to
 * clear away. ModelLoaded ends up true in every case, even for a missing or damaged file, which
 * leaves an empty model in place.
 */
#include "viewer/ViewerState.h"
#include "ViewerFakes.h"
#include "fixtures/ModelBytes.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

using namespace ModelBytes;

namespace {

class ViewerStateTest : public testing::Test {
protected:
    ViewerStateTest()
    {
        state.TexturesFolder = folder.Path() + QStringLiteral("\\textures");
        state.Textures = textures;
        folder.Write(QStringLiteral("textures/skin.dds"), "DDS ");
        Mesh mesh;
        mesh.textureChunk = TextureChunkData("skin");
        mesh.vertices = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}};
        mesh.indices = {0, 1, 2};
        good = folder.Write(QStringLiteral("good.ogf"), SkinnedModel({mesh}));
        // Keeps only the first 200 bytes of the same model, which the reader answers with
        // EModelFileError.
        damaged = folder.Write(QStringLiteral("damaged.ogf"), SkinnedModel({mesh}).left(200));
    }

    void TurnCamera()
    {
        // None of these is the value a reset gives (1.5, 0 and 0), so a reset and a kept camera
        // can't be confused.
        state.Camera.CameraZoom = 9;
        state.Camera.ModelTurn = 40;
        state.Camera.PanX = 3;
    }

    TempFolder folder;
    // Shared with the state, so a test can still look at Alive after the model has gone.
    std::shared_ptr<FakeTextures> textures = std::make_shared<FakeTextures>();
    FakeReaderUi ui;
    TViewerState state;
    QString good, damaged;
};

} // namespace

TEST_F(ViewerStateTest, NewModelStartsFromThePerspectiveViewWhenTheOptionIsSet)
{
    TurnCamera();
    ReplaceCurrentModel(state, good, ui);
    ASSERT_TRUE(state.CurrentModel);
    EXPECT_EQ(state.CurrentModel->Count(), 1);
    EXPECT_TRUE(state.Camera.ModelLoaded);
    EXPECT_EQ(state.Camera.CameraZoom, 1.5f);
    EXPECT_EQ(state.Camera.ModelTurn, 0);
    EXPECT_EQ(state.Camera.PanX, 0);
}

TEST_F(ViewerStateTest, NewModelKeepsTheCameraWhenTheOptionIsCleared)
{
    state.Options.Reset_Camera_enabled = false;
    TurnCamera();
    ReplaceCurrentModel(state, good, ui);
    EXPECT_TRUE(state.Camera.ModelLoaded);
    EXPECT_EQ(state.Camera.CameraZoom, 9);
    EXPECT_EQ(state.Camera.ModelTurn, 40);
}

TEST_F(ViewerStateTest, MissingFileStillCountsAsLoaded)
{
    ReplaceCurrentModel(state, good, ui);
    ReplaceCurrentModel(state, folder.File(QStringLiteral("none.ogf")), ui);
    EXPECT_TRUE(state.Camera.ModelLoaded);
    ASSERT_TRUE(state.CurrentModel);
    EXPECT_EQ(state.CurrentModel->Count(), 0);
    EXPECT_EQ(ui.Messages.size(), 1u);
    // The first model's texture went with it.
    EXPECT_TRUE(textures->Alive.empty());
}

TEST_F(ViewerStateTest, DamagedFileLeavesAnEmptyModelUnderTheGrid)
{
    ReplaceCurrentModel(state, good, ui);
    // The error reaches the caller, yet the state has already moved on: the good model's one mesh
    // and its texture are gone.
    EXPECT_THROW(ReplaceCurrentModel(state, damaged, ui), EModelFileError);
    EXPECT_TRUE(state.Camera.ModelLoaded);
    ASSERT_TRUE(state.CurrentModel);
    EXPECT_EQ(state.CurrentModel->Count(), 0);
    EXPECT_TRUE(textures->Alive.empty());
}
