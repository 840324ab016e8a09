#pragma once
// The control the viewer draws into with OpenGL. It hosts a native window of
// its own (the GL surface) and paints nothing itself; the pointer's events on
// that window come out of the panel as its own signals, in the panel's client
// pixels. The wheel is not one of them: the viewer window takes it while the
// panel has the focus, wherever in the window the pointer is.

#include <QPoint>
#include <QWidget>
#include <QWindow>

class TRenderGLPanel;

// The keys and mouse buttons held during a mouse event.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
    bool Ctrl() const { return Keys.testFlag(Qt::ControlModifier); }
};

// The native OpenGL surface inside the panel.
class TRenderGLWindow : public QWindow {
    Q_OBJECT
public:
    explicit TRenderGLWindow(TRenderGLPanel &panel);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TRenderGLPanel &m_panel;
};

class TRenderGLPanel : public QWidget {
    Q_OBJECT
public:
    explicit TRenderGLPanel(QWidget *parent = nullptr);

    // The native window the OpenGL context draws on.
    TRenderGLWindow *GLWindow() const { return m_window; }
    QSize sizeHint() const override { return {300, 300}; }

signals:
    void OnMouseEnter(TRenderGLPanel *sender);
    void OnMouseLeave(TRenderGLPanel *sender);
    void OnMouseDown(TRenderGLPanel *sender, Qt::MouseButton button, TShiftState shift, QPoint position);
    void OnMouseMove(TRenderGLPanel *sender, TShiftState shift, QPoint position);
    void OnMouseUp(TRenderGLPanel *sender, Qt::MouseButton button, TShiftState shift, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TRenderGLWindow;
    TRenderGLWindow *m_window;
};
