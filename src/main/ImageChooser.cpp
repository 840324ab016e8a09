#include "ImageChooser.h"

#include <QWindow>

namespace {

// The window's size with its frame.
constexpr QSize OuterSize(471, 328);

} // namespace

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Выбор изображения"));
    setWindowFlags(Qt::Window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    resize(OuterSize);
    move(0, 0);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitOuterSize();
}

void TForm2::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitOuterSize();
}

// The frame is known only once the window manager has framed the window, which
// may come after the window is shown; the size is fitted to it once.
void TForm2::fitOuterSize()
{
    if (m_outerSizeFitted || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_outerSizeFitted = true;
    resize(OuterSize.shrunkBy(frame));
}
