/*
 * Makes a window's size include its frame by resizing it twice: first to the full outer size,
 * then, once the frame's margins are known, to that size less the margins. A helper object owned
 * by the window waits for them through an event filter and deletes itself when done.
 */
#include "OuterSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window until its frame is known, then fits the size to it.
class OuterSizeFit : public QObject {
    Q_OBJECT
public:
    OuterSizeFit(QWidget &window, QSize outer) : QObject(&window), m_window(window), m_outer(outer)
    {
        window.resize(outer);
        // Read back because the window's size limits may have altered the request. The filter goes
        // in after this resize, so it does not see it.
        m_innerGiven = window.size();
        window.installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool framing =
            event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &m_window && framing)
            fit();
        return false;
    }

private:
    void fit()
    {
        // Another size than the one given means that someone else resized the window; that size is
        // left alone.
        if (m_window.size() != m_innerGiven) {
            finish();
            return;
        }
        if (!m_window.windowHandle())
            return;
        const QMargins frame = m_window.windowHandle()->frameMargins();
        // Zero margins are taken as not framed yet, so the helper keeps waiting.
        if (frame.isNull())
            return;
        // Finishing first takes the filter away, so the resize below cannot re-enter fit(). Outer
        // 400x300 with margins of 1 left, right and bottom and 24 on top gives 398x275.
        finish();
        m_window.resize(m_outer.shrunkBy(frame));
    }

    void finish()
    {
        m_window.removeEventFilter(this);
        deleteLater();
    }

    QWidget &m_window;
    QSize m_outer;
    QSize m_innerGiven;
};

} // namespace

void ResizeOuter(QWidget &window, QSize outer)
{
    // An earlier fit still waiting would compete with its old target size.
    for (OuterSizeFit *earlier : window.findChildren<OuterSizeFit *>(Qt::FindDirectChildrenOnly))
        delete earlier;
    new OuterSizeFit(window, outer);
}

#include "OuterSize.moc"
