#include "ViewerGLFixture.h"

#include "viewer/DdsTexture.h"
#include "viewer/ModelRenderer.h"

#include <GL/gl.h>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdlib>

void ViewerGLTest::SetUp()
{
    static bool devILStarted = false;
    panel = std::make_unique<TRenderGLPanel>();
    panel->resize(Size, Size);
    // As in the viewer: the context is made while the panel is still hidden.
    ASSERT_TRUE(context.SetupGLContext(*panel));
    if (!devILStarted) {
        StartDevIL();
        devILStarted = true;
    }
    state.Textures = std::make_shared<TDdsTextures>(context);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->GLWindow()));
    ASSERT_EQ(context.ClientSize(), QSize(Size, Size));
    SetInitialGLState(state.Options, context.ClientSize());
    // The drawable takes the window's size at a swap: the first frame after
    // showing is drawn at the size the window was created with.
    RenderFrame(state, context);
}

void ViewerGLTest::TearDown()
{
    // Textures go in the context, before it is released.
    state.CurrentModel.reset();
    context.Release();
}

QImage ViewerGLTest::Frame()
{
    RenderFrame(state, context);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // What the X server shows in the panel's window: the frame presented.
    QWindow *window = panel->GLWindow();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool SameColour(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb GridColour()
{
    return qRgb(255, 204, 26);
}

int CountColour(const QImage &image, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += SameColour(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}
