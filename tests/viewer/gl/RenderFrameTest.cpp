/*
 * Draws whole frames in a real panel and judges them by the pixels read back from its window. The
 * usual path is ShowFloor, which writes a model and its texture and loads them into the state,
 * then Frame, then a count of the pixels in each expected colour. Where the counts must add up to
 * Size * Size, which is 4096, a pixel of any unexpected colour fails the test. Options that go
 * into GL state need SetInitialGLState again after a change, while the grid option and the camera
 * are simply picked up by the next frame.
 */
#include "ViewerGLFixture.h"
#include "fixtures/ModelBytes.h"
#include "fixtures/TempFolder.h"
#include "viewer/ModelRenderer.h"

#include <GL/gl.h>
#include <cmath>

using namespace ModelBytes;

namespace {

// Ignores the position. With the colour fixed by std::bind_front, what remains is the (x, y)
// function that the texture generators call.
QRgb solid(QRgb colour, int, int)
{
    return colour;
}

// A floor of 40 x 40 a little below the grid, so the grid stays in front.
Mesh floorMesh(quint32 format, const QByteArray &texture)
{
    Mesh mesh;
    mesh.format = format;
    mesh.textureChunk = TextureChunkData(texture);
    // The corners run around the square, so the two triangles share the diagonal from corner 0 to
    // corner 2, and the texture covers the floor exactly once.
    mesh.vertices = {{-20, -0.5f, -20, 0, 0}, {20, -0.5f, -20, 1, 0}, {20, -0.5f, 20, 1, 1}, {-20, -0.5f, 20, 0, 1}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class RenderFrameTest : public ViewerGLTest {
protected:
    // Writes a model of one textured floor and its texture, and shows it.
    void ShowFloor(quint32 format, const QByteArray &texture)
    {
        // The model asks for "act\floor" while the file is Act/FLOOR.dds, so the texture is found
        // only if backslashes and letter case are both dealt with.
        folder.Write(QStringLiteral("meshes/actors/test/floor.ogf"), SkinnedModel({floorMesh(format, "act\\floor")}));
        folder.Write(QStringLiteral("textures/Act/FLOOR.dds"), texture);
        state.TexturesFolder = folder.Path() + QStringLiteral("\\textures");
        ReplaceCurrentModel(state, folder.Path() + QStringLiteral("\\meshes\\actors\\test\\floor.ogf"), ui);
        ASSERT_EQ(state.CurrentModel->Count(), 1);
        // A texture name of 0 would mean that the floor is drawn without its texture, and the
        // colour checks would then fail for a less obvious reason.
        ASSERT_NE(state.CurrentModel->Materials()[0].Texture, 0u);
    }
    // A pixel well inside the floor, below the middle of the panel.
    QRgb OnTheFloor(const QImage &image) const { return image.pixel(Size / 2, Size * 3 / 4); }

    TempFolder folder;
};

} // namespace

TEST_F(RenderFrameTest, ClearColourFillsThePanelWithoutAModel)
{
    state.Options.Clear_color = 0x00336699; // red in the lowest byte
    // The fixture has already set the GL state from the default options, so the changed colour has
    // to be applied again.
    SetInitialGLState(state.Options, context.ClientSize());
    const QImage image = Frame();
    // The lowest byte, 0x99, comes out as red and the third, 0x33, as blue. ModelLoaded is still
    // false, so no grid covers any of the 4096 pixels.
    EXPECT_EQ(CountColour(image, qRgb(0x99, 0x66, 0x33)), Size * Size);
}

TEST_F(RenderFrameTest, GridLiesThroughTheCentre)
{
    state.Camera.ModelLoaded = true; // the grid alone, as after a missing model
    const QImage image = Frame();
    int gridPixels = 0;
    // The panel has an even size and no middle pixel, so a line through the centre may land on
    // either side of it. One hit in the 3 x 3 block is enough.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            gridPixels += SameColour(image.pixel(Size / 2 + dx, Size / 2 + dy), GridColour()) ? 1 : 0;
    }
    EXPECT_GT(gridPixels, 0);
    EXPECT_GT(CountColour(image, GridColour()), Size);
    // Grid and background together fill the panel, so the lines have no blended or smoothed edge
    // colours.
    EXPECT_EQ(CountColour(image, GridColour()) + CountColour(image, qRgb(0, 0, 0)), Size * Size);
}

TEST_F(RenderFrameTest, GridSwitchedOffDrawsNoLines)
{
    state.Options.Show_AXES_enabled = false;
    state.Camera.ModelLoaded = true;
    EXPECT_EQ(CountColour(Frame(), qRgb(0, 0, 0)), Size * Size);
}

TEST_F(RenderFrameTest, TexturedMeshShowsItsTexture)
{
    // DXT1 stores red in 5 bits, in steps of about 8, hence the wider tolerance there. The
    // uncompressed textures may be off by 1 only.
    const struct {
        const char *name;
        quint32 format;
        QByteArray texture;
        QRgb colour;
        int tolerance;
    } cases[] = {
        {"DXT1, one bone link", OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(255, 0, 0))),
         qRgb(255, 0, 0), 8},
        {"RGB, two bone links", TwoLinkFormat, DdsUncompressed(8, 8, 24, std::bind_front(solid, qRgb(0, 0, 255))),
         qRgb(0, 0, 255), 1},
        {"ARGB with mips", OneLinkFormat, DdsUncompressed(16, 8, 32, std::bind_front(solid, qRgb(20, 200, 40)), 5),
         qRgb(20, 200, 40), 1},
    };
    // A grid line across the sampled pixel would hide the floor's colour.
    state.Options.Show_AXES_enabled = false;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same two files, so a model or texture kept from the case before
        // would show the wrong colour.
        ShowFloor(c.format, c.texture);
        const QRgb shown = OnTheFloor(Frame());
        EXPECT_TRUE(SameColour(shown, c.colour, c.tolerance)) << std::hex << shown;
    }
}

TEST_F(RenderFrameTest, NothingButTheClearColourWhenModelLoadedIsFalse)
{
    ShowFloor(OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(255, 0, 0))));
    // The model stays in the state and the grid option stays on, so the flag alone must suppress
    // both.
    state.Camera.ModelLoaded = false;
    EXPECT_EQ(CountColour(Frame(), qRgb(0, 0, 0)), Size * Size);
}

TEST_F(RenderFrameTest, TextureDoesNotTintTheGrid)
{
    ShowFloor(OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(0, 0, 255))));
    Frame(); // the floor's texture stays bound into the next frame
    const QImage image = Frame();
    EXPECT_GT(CountColour(image, GridColour()), Size);
    EXPECT_GT(CountColour(image, qRgb(0, 0, 255), 8), Size);
    // If the blue texture were still applied to the lines, GL's default modulation would turn the
    // grid's (255, 204, 26) into (0, 0, 26), which matches none of the three colours and would
    // leave the sum short.
    EXPECT_EQ(CountColour(image, GridColour()) + CountColour(image, qRgb(0, 0, 255), 8) +
                  CountColour(image, qRgb(0, 0, 0)),
              Size * Size);
}

TEST_F(RenderFrameTest, ModelTurnTurnsTheModelButNotTheGrid)
{
    // A floor coloured by quarter, so turning it changes the picture.
    ShowFloor(OneLinkFormat, DdsUncompressed(8, 8, 24, [](int x, int y) {
                  return x < 4 ? (y < 4 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                               : (y < 4 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
              }));
    state.Options.Reset_Camera_enabled = false;
    // Reduces a frame to its grid pixels, so that changes in the floor's colours don't count as a
    // change of the grid.
    const auto gridMask = [](const QImage &image) {
        QImage mask(image.size(), QImage::Format_Mono);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                mask.setPixel(x, y, SameColour(image.pixel(x, y), GridColour()) ? 1 : 0);
        }
        return mask;
    };
    const QImage before = Frame();
    state.Camera.ModelTurn = 90;
    const QImage turned = Frame();
    EXPECT_EQ(gridMask(turned), gridMask(before));
    EXPECT_NE(turned, before);
    // Puts the model back first, so the yaw is the only difference from the first frame. The mask
    // must change now, which also proves that it can detect a moved grid.
    state.Camera.ModelTurn = 0;
    state.Camera.CameraYaw = 30;
    EXPECT_NE(gridMask(Frame()), gridMask(before));
}

TEST_F(RenderFrameTest, ProgressiveMeshIsDrawnAtItsFullDetailLevelOnly)
{
    // The full-detail level covers half the floor; the lower level, drawn
    // in its place, would cover all of it.
    Mesh half = floorMesh(OneLinkFormat, "act\\floor");
    // Vertices 4 and 5 halve the two edges at x = 0, so the triangles 0-4-5 and 0-5-3 cover the
    // floor from x = -20 to 0.
    half.vertices.push_back({0, -0.5f, -20, 0.5f, 0});
    half.vertices.push_back({0, -0.5f, 20, 0.5f, 1});
    half.indices = {0, 4, 5, 0, 5, 3};
    const std::vector<quint16> whole = {0, 1, 2, 0, 2, 3};
    Mesh progressive = half;
    AddLowerLevels(progressive, {whole});
    // A mesh with both index lists in its one level, 12 indices in all. It shows the picture to
    // expect if the lower level were drawn along with the full one.
    Mesh all = half;
    all.indices.insert(all.indices.end(), whole.begin(), whole.end());

    folder.Write(QStringLiteral("textures/act/floor.dds"),
                 DdsUncompressed(8, 8, 24, std::bind_front(solid, qRgb(0, 0, 255))));
    state.TexturesFolder = folder.Path() + QStringLiteral("\\textures");
    state.Options.Show_AXES_enabled = false;
    // Each call overwrites the same model file and loads it again, so the three frames differ only
    // in the mesh.
    const auto shown = [this](const Mesh &mesh) {
        folder.Write(QStringLiteral("meshes/floor.ogf"), SkinnedModel({mesh}));
        ReplaceCurrentModel(state, folder.Path() + QStringLiteral("\\meshes\\floor.ogf"), ui);
        return Frame();
    };
    const QImage halfFloor = shown(half), progressiveFloor = shown(progressive), allFloor = shown(all);
    const int halfPixels = CountColour(halfFloor, qRgb(0, 0, 255));
    // The margin of 256 pixels rules out a comparison of two nearly empty pictures.
    EXPECT_GT(halfPixels, Size * 4);
    EXPECT_EQ(progressiveFloor, halfFloor);
    EXPECT_GT(CountColour(allFloor, qRgb(0, 0, 255)), halfPixels + Size * 4);
}

TEST_F(RenderFrameTest, GridStaysAfterARefusedModel)
{
    ShowFloor(OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(0, 0, 255))));
    QByteArray version3 = SkinnedModel({floorMesh(OneLinkFormat, "act\\floor")});
    // Byte 8 set to 3 makes the reader refuse the file. Both files carry it, and the second also
    // ends after 100 bytes.
    version3[8] = 3;
    folder.Write(QStringLiteral("meshes/old.ogf"), version3);
    folder.Write(QStringLiteral("meshes/short.ogf"), version3.left(100));
    for (const char *file : {"old", "short"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(ReplaceCurrentModel(
                         state, folder.Path() + QStringLiteral("\\meshes\\%1.ogf").arg(QLatin1StringView(file)), ui),
                     Exception);
        const QImage image = Frame();
        EXPECT_GT(CountColour(image, GridColour()), Size);
        // No blue is left, so the floor shown before the refused load is gone and only the grid
        // remains.
        EXPECT_EQ(CountColour(image, GridColour()) + CountColour(image, qRgb(0, 0, 0)), Size * Size);
    }
}

TEST_F(RenderFrameTest, ModelTexturesAreDeletedWithTheModel)
{
    ShowFloor(OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(255, 0, 0))));
    const GLuint first = state.CurrentModel->Materials()[0].Texture;
    EXPECT_TRUE(glIsTexture(first));
    ShowFloor(OneLinkFormat, DdsDxt1(16, 16, std::bind_front(solid, qRgb(255, 0, 0))));
    EXPECT_FALSE(glIsTexture(first));
    const GLuint second = state.CurrentModel->Materials()[0].Texture;
    // Releasing the model must delete its texture at once, while the context is still there to
    // ask.
    state.CurrentModel.reset();
    EXPECT_FALSE(glIsTexture(second));
}

TEST_F(RenderFrameTest, OptionsSetTheInitialState)
{
    const struct {
        bool blend, notequal;
        int fov;
    } cases[] = {{false, false, 85}, {true, true, 60}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fov);
        state.Options.blend_enabled = c.blend;
        state.Options.notequal_enabled = c.notequal;
        state.Options.FOV_Value = c.fov;
        // Starts with blending off, so in the second case SetInitialGLState itself has to turn it
        // on.
        glDisable(GL_BLEND);
        SetInitialGLState(state.Options, context.ClientSize());
        EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), c.blend);
        GLint depthFunction = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
        EXPECT_EQ(depthFunction, c.notequal ? GL_NOTEQUAL : GL_LESS);
        GLfloat projection[16];
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        // Element 5 is the vertical scale, the cotangent of half the angle. Dividing by 360 halves
        // the angle and converts it to radians: 60 degrees gives 1 / tan(30°), about 1.732.
        EXPECT_NEAR(projection[5], 1 / std::tan(c.fov * M_PI / 360), 1e-5);
        EXPECT_FLOAT_EQ(projection[0], projection[5]); // aspect ratio 1 whatever the panel's shape
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // Later transformations must not land in the projection matrix, so the mode has to be back
        // on the model view.
        EXPECT_EQ(mode, GL_MODELVIEW);

        // The grid is drawn without blending; the model's blending is back afterwards.
        state.Camera.ModelLoaded = true;
        const QImage image = Frame();
        EXPECT_GT(CountColour(image, GridColour()), Size);
        EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), c.blend);
    }
}

TEST_F(RenderFrameTest, ViewportFollowsResizesOnlyWithAModelLoaded)
{
    const auto viewport = [] {
        GLint box[4];
        glGetIntegerv(GL_VIEWPORT, box);
        return QSize(box[2], box[3]);
    };
    // ModelLoaded is still false, so the call must leave the fixture's 64 x 64 viewport alone.
    ResizeViewport(state.Camera, QSize(40, 30));
    EXPECT_EQ(viewport(), QSize(Size, Size));
    state.Camera.ModelLoaded = true;
    ResizeViewport(state.Camera, QSize(40, 30));
    EXPECT_EQ(viewport(), QSize(40, 30));
}
