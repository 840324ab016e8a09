#include "Windows.h"

#include <QWidget>

TForm1 *Form1 = nullptr;
TAboutBox *AboutBox = nullptr;
TForm2 *Form2 = nullptr;
TUpperWindows UpperWindows;

void ShowWindow(QWidget *window)
{
    // A window the user minimised comes back as well.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
