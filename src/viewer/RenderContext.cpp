/*
 * Owns the OpenGL context and ties it to a window that belongs to the panel. SetupGLContext must
 * succeed before the rest does anything: until then MakeCurrent returns false, SwapBuffers does
 * nothing and ClientSize is empty. Release returns the object to that state, and both setup and
 * destruction go through it.
 */
#include "RenderContext.h"

#include "RenderGLPanel.h"

#include <QOpenGLContext>

TRenderContext::TRenderContext() = default;

TRenderContext::~TRenderContext()
{
    Release();
}

bool TRenderContext::SetupGLContext(TRenderGLPanel &panel)
{
    Release();
    QWindow *window = panel.GLWindow();
    window->create(); // the context needs the native window, even while the viewer is hidden
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(window->requestedFormat());
    if (!context->create() || !context->makeCurrent(window))
        return false;
    // Stored only after both calls succeeded; on failure the local pointer deletes the context and
    // the members stay empty.
    m_context = std::move(context);
    m_window = window;
    return true;
}

bool TRenderContext::MakeCurrent()
{
    if (!m_context)
        return false;
    if (QOpenGLContext::currentContext() == m_context.get() && m_context->surface() == m_window)
        return true;
    return m_context->makeCurrent(m_window);
}

void TRenderContext::SwapBuffers()
{
    if (m_context && m_window && m_window->isExposed())
        m_context->swapBuffers(m_window);
}

void TRenderContext::Release()
{
    if (!m_context)
        return;
    if (QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
    m_context.reset();
    m_window = nullptr;
}

QSize TRenderContext::ClientSize() const
{
    if (!m_window)
        return {};
    return m_window->size() * m_window->devicePixelRatio();
}
