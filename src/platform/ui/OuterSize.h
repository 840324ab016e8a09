#pragma once
// A top-level window's size with the frame that the window manager adds.

#include <QSize>

class QWidget;

// Gives the window the outer size. The frame is known only once the window
// manager has framed the window, which may come after the window is shown:
// until then the window takes the size as its own, and once the frame is known
// it is shrunk by the frame, once, unless its size was changed meanwhile.
void ResizeOuter(QWidget &window, QSize outer);
