#include "RenderGLPanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSurfaceFormat>
#include <QVBoxLayout>

namespace {

// Double-buffered RGBA with 32 colour bits and a depth buffer, in the
// compatibility profile that fixed-function drawing needs.
QSurfaceFormat viewerFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

TShiftState shiftOf(const QSinglePointEvent *event)
{
    return {event->modifiers(), event->buttons()};
}

} // namespace

TRenderGLWindow::TRenderGLWindow(TRenderGLPanel &panel) : m_panel(panel)
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(viewerFormat());
    // The keyboard focus stays with the panel and the viewer's widgets.
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

bool TRenderGLWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        emit m_panel.OnMouseEnter(&m_panel);
        return true;
    case QEvent::Leave:
        emit m_panel.OnMouseLeave(&m_panel);
        return true;
    default:
        return QWindow::event(event);
    }
}

void TRenderGLWindow::mousePressEvent(QMouseEvent *event)
{
    emit m_panel.OnMouseDown(&m_panel, event->button(), shiftOf(event), event->position().toPoint());
}

void TRenderGLWindow::mouseMoveEvent(QMouseEvent *event)
{
    emit m_panel.OnMouseMove(&m_panel, shiftOf(event), event->position().toPoint());
}

void TRenderGLWindow::mouseReleaseEvent(QMouseEvent *event)
{
    emit m_panel.OnMouseUp(&m_panel, event->button(), shiftOf(event), event->position().toPoint());
}

TRenderGLPanel::TRenderGLPanel(QWidget *parent) : QWidget(parent), m_window(new TRenderGLWindow(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The container takes ownership of the window.
    layout->addWidget(QWidget::createWindowContainer(m_window, this));
    resize(300, 300);
}

void TRenderGLPanel::paintEvent(QPaintEvent *)
{
    // OpenGL draws here; the panel itself shows nothing.
}

void TRenderGLPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
