/*
 * Checks the panel from outside: its size before layout, the signals it makes from mouse events
 * and drawing with a context created before it is shown. The mouse tests send Qt events straight
 * to the inner GL window, and a PanelRecorder turns the panel's resulting signals into lines of
 * text. Each test compares the joined lines with one exact string, so a missing, repeated or
 * reordered signal fails as well. The drawing test instead collects Qt's warnings and reads a
 * pixel from the screen.
 */
#include "viewer/RenderGLPanel.h"
#include "viewer/ModelRenderer.h"
#include "viewer/RenderContext.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the panel's signals as text.
struct PanelRecorder {
    // The connections keep the recorder's address, so it must stay in place as long as the panel
    // can send signals.
    explicit PanelRecorder(TRenderGLPanel &panel)
    {
        // Adds nothing when the signal names this panel as its sender. Any other sender adds a
        // suffix that breaks the string comparison.
        const auto mine = [&panel](TRenderGLPanel *sender) { return sender == &panel ? "" : " (other sender)"; };
        QObject::connect(&panel, &TRenderGLPanel::OnMouseEnter, [this, mine](TRenderGLPanel *sender) {
            events.append(QStringLiteral("enter") + QString::fromLatin1(mine(sender)));
        });
        QObject::connect(&panel, &TRenderGLPanel::OnMouseLeave, [this, mine](TRenderGLPanel *sender) {
            events.append(QStringLiteral("leave") + QString::fromLatin1(mine(sender)));
        });
        // A right press at (10, 20) with Ctrl held reads "down 2 ctrl=1 held=2 10,20", where 2 is
        // the value of Qt::RightButton.
        const auto describe = [](const char *what, int button, TShiftState shift, QPoint position) {
            return QStringLiteral("%1 %2 ctrl=%3 held=%4 %5,%6")
                .arg(QString::fromLatin1(what))
                .arg(button)
                .arg(shift.Ctrl())
                .arg(int(shift.Buttons))
                .arg(position.x())
                .arg(position.y());
        };
        // The helper is a local of this constructor, so the connection takes a copy of it that
        // remains valid afterwards.
        QObject::connect(&panel, &TRenderGLPanel::OnMouseDown,
                         [=, this](TRenderGLPanel *, Qt::MouseButton button, TShiftState shift, QPoint position) {
                             events.append(describe("down", button, shift, position));
                         });
        QObject::connect(&panel, &TRenderGLPanel::OnMouseMove,
                         [=, this](TRenderGLPanel *, TShiftState shift, QPoint position) {
                             // The move signal carries no button, so 0 stands in its place.
                             events.append(describe("move", 0, shift, position));
                         });
        QObject::connect(&panel, &TRenderGLPanel::OnMouseUp,
                         [=, this](TRenderGLPanel *, Qt::MouseButton button, TShiftState shift, QPoint position) {
                             events.append(describe("up", button, shift, position));
                         });
    }
    QStringList events;
};

} // namespace

TEST(RenderGLPanel, MeasuresThreeHundredSquareBeforeAnyLayout)
{
    TRenderGLPanel panel;
    EXPECT_EQ(panel.size(), QSize(300, 300));
}

TEST(RenderGLPanel, EnterAndLeaveReachTheOwnerOnceEach)
{
    TRenderGLPanel panel;
    PanelRecorder recorder(panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.GLWindow()));
    QWindow *window = panel.GLWindow();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)));
    // sendEvent delivers before it returns, so the recorder is complete without running the event
    // loop.
    QCoreApplication::sendEvent(window, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_EQ(recorder.events.join(QStringLiteral("; ")).toStdString(), "enter; leave");
}

TEST(RenderGLPanel, MouseEventsComeOutOfThePanelInItsPixels)
{
    TRenderGLPanel panel;
    PanelRecorder recorder(panel);
    panel.show();
    QWindow *window = panel.GLWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const auto send = [window](QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held,
                               Qt::KeyboardModifiers keys) {
        // The global position is worked out from the local one, so the two agree as they would for
        // a real event.
        QMouseEvent event(type, position, window->mapToGlobal(position), button, held, keys);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, {10, 20}, Qt::RightButton, Qt::RightButton, Qt::ControlModifier);
    send(QEvent::MouseMove, {15, 25}, Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
    // On a release Qt no longer counts the released button among those held, so the expected text
    // has button 2 but held=0.
    send(QEvent::MouseButtonRelease, {15, 25}, Qt::RightButton, Qt::NoButton, Qt::NoModifier);

    EXPECT_EQ(recorder.events.join(QStringLiteral("; ")).toStdString(),
              "down 2 ctrl=1 held=2 10,20; move 0 ctrl=1 held=2 15,25; up 2 ctrl=0 held=0 15,25");
}

TEST(RenderGLPanel, ContextMadeWhileHiddenDrawsOnceShownWithoutWarnings)
{
    // The message handler is a plain function pointer and its lambda can capture nothing, so the
    // list has to be static. Clearing it keeps repeated runs apart.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings.append(text);
        });
    {
        // The panel and the context live in an inner block, so warnings from their destruction are
        // collected too, before the old handler returns.
        TRenderGLPanel panel;
        panel.resize(32, 32);
        TRenderContext context;
        ASSERT_TRUE(context.SetupGLContext(panel));
        TViewerState state;
        state.Options.Clear_color = 0x0000FF00; // green
        SetInitialGLState(state.Options, context.ClientSize());
        // Nothing can be seen yet; these frames only have to pass without a warning.
        for (int frame = 0; frame < 3; ++frame)
            RenderFrame(state, context);

        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.GLWindow()));
        // Two frames, because the drawable takes the window's size at a swap and the first frame
        // may still have the old one.
        RenderFrame(state, context);
        RenderFrame(state, context);
        QWindow *window = panel.GLWindow();
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_EQ(image.pixel(16, 16), qRgb(0, 255, 0));
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}
