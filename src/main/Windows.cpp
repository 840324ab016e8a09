/*
 * Holds the shared window pointers, null at first, and brings windows forward.
 */
#include "Windows.h"

#include <QWidget>

TForm1 *Form1 = nullptr;
TAboutBox *AboutBox = nullptr;
TForm2 *Form2 = nullptr;
TUpperWindows UpperWindows;

void ShowWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
