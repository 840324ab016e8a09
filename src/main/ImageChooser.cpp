#include "ImageChooser.h"

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Выбор изображения"));
    setWindowFlags(Qt::Window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    resize(471, 328);
    move(0, 0);
}
