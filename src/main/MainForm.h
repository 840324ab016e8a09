#pragma once
// The main window.

#include "platform/Application.h"

#include <QMainWindow>

class TForm1 : public QMainWindow, public TFormHandlers {
    Q_OBJECT
public:
    TForm1();
};
