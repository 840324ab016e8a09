#include "ViewerGLFixture.h"
#include "viewer/ModelRenderer.h"

// The sample characters' models, as the build generates them, draw textured.
TEST_F(ViewerGLTest, SampleModelsDrawTextured)
{
    const QString gamedata = QString::fromUtf8(QUILLMOOR_TEST_GAMEDATA);
    state.TexturesFolder = gamedata + QStringLiteral("\\textures");
    state.Options.Clear_color = 0x00FF00FF; // magenta: in neither model
    SetInitialGLState(state.Options, context.ClientSize());
    // Indices drawn per mesh: 36 per box of the figure. The progressive
    // meshes (neutral, dolg) hold two lower levels after these, not drawn.
    const struct {
        QString visual;
        std::vector<int> indexCounts;
    } cases[] = {
        {QStringLiteral("actors\\stalker_neutral\\stalker_neutral_1"), {216}},
        {QStringLiteral("actors\\stalker_bandit\\stalker_bandit_2"), {180, 36}},
        {QStringLiteral("actors\\stalker_dolg\\stalker_dolg_1"), {180, 36, 36}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.visual.toStdString());
        ReplaceCurrentModel(state, gamedata + QStringLiteral("\\meshes\\") + c.visual + QStringLiteral(".ogf"), ui);
        EXPECT_TRUE(ui.Messages.empty());
        std::vector<int> indexCounts;
        for (const TMaterial &material : state.CurrentModel->Materials()) {
            EXPECT_NE(material.Texture, 0u);
            indexCounts.push_back(material.IndexCount);
        }
        EXPECT_EQ(indexCounts, c.indexCounts);
        // The front view: the figure fills the middle of the panel.
        state.Camera.ModelTurn = 50;
        state.Camera.CameraHeight = -5.05000114f;
        state.Camera.CameraZoom = 5.09999895f;
        const QImage image = Frame();
        const int figure = Size * Size - CountColour(image, qRgb(255, 0, 255)) - CountColour(image, GridColour());
        EXPECT_GT(figure, Size * Size / 8);
        EXPECT_FALSE(SameColour(image.pixel(Size / 2, Size / 2), qRgb(255, 0, 255)));
    }
}
