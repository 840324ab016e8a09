/*
 * Draws the viewer's picture with fixed-function OpenGL. SetInitialGLState sets what lasts between
 * frames; RenderFrame then applies the drag, rebuilds the modelview matrix from the camera and
 * draws the grid before the model. Only RenderFrame makes the context current itself, the other
 * functions need it current already.
 */
#include "ModelRenderer.h"

#include "RenderContext.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

void setViewport(QSize clientSize)
{
    glViewport(0, 0, clientSize.width(), clientSize.height());
}

// The client size must not be empty, as both sides are divisors here; RenderFrame checks that.
// OpenGL applies the matrix calls to a point in reverse order, so moving one of them changes what
// it acts on.
void drawScene(TViewerState &state, QSize clientSize)
{
    const TCameraState &camera = state.Camera;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A small shift that shrinks as the panel grows: 884 pixels of width give 4.42 / 884 = 0.005.
    glTranslatef(4.42f / float(clientSize.width()), camera.CameraHeight, -(3.314f / float(clientSize.height())));
    glTranslatef(0, 0, -8);
    glRotatef(20, 1, 0, 0);
    glRotatef(180, 0, 1, 0);
    glRotatef(camera.CameraPitch, 1, 0, 0);
    glPushMatrix();
    // The pan lies outside the scale and the yaw, so its length and direction on screen do not
    // depend on them.
    glTranslatef(camera.PanX, 0, camera.PanZ);
    glRotatef(-50, 0, 1, 0);
    glScalef(camera.CameraZoom, camera.CameraZoom, camera.CameraZoom);
    glRotatef(camera.CameraYaw, 0, 1, 0);
    DrawFloorGrid(state.Options);
    // Comes after the grid, which therefore stays put while the model turns.
    glRotatef(camera.ModelTurn, 0, 1, 0);
    if (state.CurrentModel)
        state.CurrentModel->Draw();
    glPopMatrix();
}

} // namespace

void SetInitialGLState(const TViewerOptions &options, QSize clientSize)
{
    // Red sits in the lowest byte: 0x0000FF gives red 1, green 0 and blue 0.
    const auto channel = [&options](int shift) { return GLclampf((options.Clear_color >> shift) & 0xFF) / 255; };
    glClearColor(channel(0), channel(8), channel(16), 1);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    if (options.blend_enabled)
        glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    setViewport(clientSize);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDepthFunc(options.notequal_enabled ? GL_NOTEQUAL : GL_LESS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(double(options.FOV_Value), 1.0, 0.01, 1000.0);
    glMatrixMode(GL_MODELVIEW);
}

void ResizeViewport(const TCameraState &camera, QSize clientSize)
{
    if (camera.ModelLoaded)
        setViewport(clientSize);
}

void RenderFrame(TViewerState &state, TRenderContext &context)
{
    if (!context.MakeCurrent())
        return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (state.Camera.ModelLoaded) {
        // Runs for an empty panel too, so the anchors keep up and no distance piles up.
        ApplyMouseDrag(state.Camera);
        const QSize clientSize = context.ClientSize();
        if (!clientSize.isEmpty())
            drawScene(state, clientSize);
    }
    glFlush();
    glFinish();
    context.SwapBuffers();
}

void DrawFloorGrid(const TViewerOptions &options)
{
    if (!options.Show_AXES_enabled)
        return;
    // Saved because the model sets no colour of its own and would take on that of the lines.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    if (options.blend_enabled)
        glDisable(GL_BLEND);
    // The texture bound last would tint the lines.
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    glColor3f(1.0f, 0.8f, 0.1f);
    // 0.5 is exact in binary, so t reaches 7 without rounding error and the last lines are drawn.
    for (float t = -7; t <= 7; t += 0.5f) {
        glVertex3f(7, 0, t);
        glVertex3f(-7, 0, t);
        glVertex3f(t, 0, 7);
        glVertex3f(t, 0, -7);
    }
    glEnd();
    if (textured)
        glEnable(GL_TEXTURE_2D);
    if (options.blend_enabled)
        glEnable(GL_BLEND);
    glColor3f(colour[0], colour[1], colour[2]);
}

void TOGFModel::Draw() const
{
    for (const TMaterial &material : Materials()) {
        if (material.IndexCount == 0)
            continue;
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        // The pointers step through interleaved vertices in the program's own memory, which OpenGL
        // reads during glDrawElements; the material must not change before that call.
        glTexCoordPointer(2, GL_FLOAT, sizeof(TModelVertex), &material.Vertices[0].U);
        glVertexPointer(3, GL_FLOAT, sizeof(TModelVertex), &material.Vertices[0].X);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, material.Texture);
        glDrawElements(GL_TRIANGLES, material.IndexCount, GL_UNSIGNED_INT, material.Indices.data());
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
}
