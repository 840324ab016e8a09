#pragma once
// The model viewer window.

#include "main/Windows.h"
#include "platform/Application.h"

#include <QMainWindow>

class TOgfForm : public QMainWindow, public TFormHandlers, public TModelViewerLink {
    Q_OBJECT
public:
    TOgfForm();

    QWidget *Window() override { return this; }
    void LoadOgfModel(const QString &name) override;
    void DisableInstallButton() override;
};

extern TOgfForm *OgfForm;
