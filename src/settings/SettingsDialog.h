#pragma once
// The settings dialog.

#include "platform/Application.h"

#include <QWidget>

class TSettingsDialog : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TSettingsDialog();
};

extern TSettingsDialog *SettingsDialog;
