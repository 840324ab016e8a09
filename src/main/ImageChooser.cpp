/*
 * Builds a bare top-level window with its title, an 8-point Tahoma font and a framed size, placed
 * at the screen's origin.
 */
#include "ImageChooser.h"

#include "platform/ui/OuterSize.h"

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
    ResizeOuter(*this, OuterSize);
    move(0, 0);
}
