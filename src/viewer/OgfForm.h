#pragma once
// The model viewer window: the drawing panel with its camera controls, the
// model browser and the key help.

#include "main/Windows.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

namespace Ui {
class TOgfForm;
}

class TOgfForm : public QMainWindow, public TFormHandlers, public TModelViewerLink {
    Q_OBJECT
public:
    TOgfForm();
    ~TOgfForm() override;

    QWidget *Window() override { return this; }
    void LoadOgfModel(const QString &name) override;
    void DisableInstallButton() override;

    void FormClose();

    void N1Click();
    void exit1Click();
    void Button8Click();
    void Button9Click();

    std::unique_ptr<Ui::TOgfForm> ui;
    QTimer Timer1;
    // The "Открыть .Ogf" file dialog's settings.
    TFileDialogRequest LoadModel;
};

extern TOgfForm *OgfForm;
