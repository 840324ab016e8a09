#pragma once
// The viewer's one OpenGL context, on the drawing panel's native window. It
// is made current when the viewer sets it up and kept current; every frame
// and every texture load uses it.

#include <QPointer>
#include <QSize>
#include <QWindow>
#include <memory>

class QOpenGLContext;
class TRenderGLPanel;

class TRenderContext {
public:
    TRenderContext();
    ~TRenderContext(); // Release
    TRenderContext(const TRenderContext &) = delete;
    TRenderContext &operator=(const TRenderContext &) = delete;

    // Creates the context on the panel's window and makes it current. False
    // when no OpenGL context can be had: nothing is drawn then.
    bool SetupGLContext(TRenderGLPanel &panel);
    bool IsValid() const { return m_context != nullptr; }

    // Makes the context current again when something else took it; false
    // when there is no context.
    bool MakeCurrent();
    // Presents the frame drawn; nothing happens while the window is not on
    // screen (the viewer is hidden or not yet shown).
    void SwapBuffers();
    // Leaves no context current and deletes it; textures made in it are gone.
    void Release();

    // The window's client size in device pixels.
    QSize ClientSize() const;

private:
    std::unique_ptr<QOpenGLContext> m_context;
    QPointer<QWindow> m_window; // owned by the panel
};
