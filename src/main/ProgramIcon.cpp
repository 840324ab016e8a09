/*
 * Paints the icon with vector shapes laid out on a 64 by 64 grid, which the painter scales to the
 * wanted size. ProgramIcon draws each size afresh instead of shrinking one bitmap.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap ProgramIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 16 the factor is 0.25 and a pen of 2 covers half a pixel.
    painter.scale(size / 64.0, size / 64.0);

    // The page.
    painter.setPen(QPen(QColor(60, 50, 30), 2));
    painter.setBrush(QColor(236, 226, 196));
    painter.drawRoundedRect(QRectF(10, 6, 40, 52), 4, 4);
    painter.setPen(QPen(QColor(150, 130, 90), 2));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(17, 18 + line * 9), QPointF(38, 18 + line * 9));

    // The quill, from the top right down to its nib on the page.
    QPainterPath feather;
    feather.moveTo(24, 50);
    feather.cubicTo(30, 30, 44, 12, 60, 4);
    feather.cubicTo(56, 20, 44, 38, 24, 50);
    painter.setPen(QPen(QColor(30, 60, 40), 1.5));
    painter.setBrush(QColor(70, 130, 90));
    painter.drawPath(feather);
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.drawLine(QPointF(24, 50), QPointF(20, 58));
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(ProgramIconPixmap(size));
    return icon;
}
