#pragma once
// The image chooser: an empty window.

#include "platform/ui/Application.h"

#include <QWidget>

class TForm2 : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TForm2();
};
