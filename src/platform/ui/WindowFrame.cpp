#include "WindowFrame.h"

#include <QWidget>

void AskForNoMinimizeBox(QWidget &window)
{
    // Qt passes the attribute on only to a native window that exists.
    window.winId();
    window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}
