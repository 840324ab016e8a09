#pragma once
// The level chooser.

#include "platform/Application.h"

#include <QWidget>

class TFormOpenLevel : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TFormOpenLevel();
};

extern TFormOpenLevel *FormOpenLevel;
