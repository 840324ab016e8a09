// Models handed to the viewer while it is closed keep their textures, and
// textures go with the model they belong to.

#include "ViewerFixture.h"

#include "fixtures/ModelBytes.h"

#include <GL/gl.h>
#include <QPixmap>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

class ViewerTexturesTest : public ViewerTest {
protected:
    ViewerTexturesTest()
    {
        WriteFloor(u"red"_s, qRgb(255, 0, 0));
        WriteFloor(u"blue"_s, qRgb(0, 0, 255));
        SetViewerOptions(u"Show_AXES_enabled=0\r\n"_s);
    }

    // A model of one floor under the camera, in a texture of one colour.
    void WriteFloor(const QString &name, QRgb colour) const
    {
        using namespace ModelBytes;
        Mesh mesh;
        mesh.textureChunk = TextureChunkData("act\\" + name.toLatin1());
        mesh.vertices = {
            {-20, -0.5f, -20, 0, 0}, {20, -0.5f, -20, 1, 0}, {20, -0.5f, 20, 1, 1}, {-20, -0.5f, 20, 0, 1}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        folder.Write(u"gamedata/meshes/actors/floors/%1.ogf"_s.arg(name), SkinnedModel(std::vector{mesh}));
        folder.Write(u"gamedata/textures/act/%1.dds"_s.arg(name),
                     DdsUncompressed(8, 8, 24, [colour](int, int) { return quint32(colour); }));
    }

    // As the main window's "..." does it.
    void HandOver(const QString &name) const
    {
        Viewer().LoadOgfModel(u"actors\\floors\\"_s + name);
        ShowViewer();
    }

    // The colour on the floor below the middle of the panel, after a few frames.
    QRgb OnTheFloor() const
    {
        for (int frame = 0; frame < 3; ++frame)
            IdlePass();
        QWindow *window = Panel().GLWindow();
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        return image.pixel(image.width() / 2, image.height() * 3 / 4);
    }

    quint32 Texture() const { return Viewer().State.CurrentModel->Materials()[0].Texture; }
    bool IsTexture(quint32 name) const
    {
        EXPECT_TRUE(Viewer().RenderContext.MakeCurrent());
        return glIsTexture(name) == GL_TRUE;
    }
};

} // namespace

TEST_F(ViewerTexturesTest, ModelHandedOverAfterTheViewerWasClosedIsTextured)
{
    Start();
    const qsizetype messagesAtStart = dialogs->Messages().size();
    const struct {
        const char *how;
        std::function<void()> close;
    } cases[] = {
        {"Отмена", [this] { Button(u"Button8"_s).click(); }},
        {"Выход", [this] { Action(u"exit1"_s).trigger(); }},
        {"the close box", [this] { Viewer().windowHandle()->close(); }},
        {"Изменить",
         [this] {
             QComboBox &files = List(u"CBfile"_s);
             emit files.activated(files.currentIndex()); // the user picks the file shown
             Button(u"ButtonChange"_s).click();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        HandOver(u"red"_s);
        const quint32 red = Texture();
        ASSERT_NE(red, 0u);
        EXPECT_EQ(OnTheFloor(), qRgb(255, 0, 0));

        c.close();
        ASSERT_FALSE(Viewer().isVisible());
        Viewer().LoadOgfModel(u"actors\\floors\\blue"_s);
        EXPECT_FALSE(IsTexture(red)) << "the replaced model's texture is deleted";
        const quint32 blue = Texture();
        ASSERT_NE(blue, 0u);
        EXPECT_TRUE(IsTexture(blue));

        ShowViewer();
        EXPECT_EQ(OnTheFloor(), qRgb(0, 0, 255));
        Button(u"Button8"_s).click();
    }
    EXPECT_EQ(dialogs->Messages().size(), messagesAtStart);
}
