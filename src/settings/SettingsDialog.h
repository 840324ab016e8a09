#pragma once
// The settings dialog: the game data folder and the model viewer's options.

#include "platform/ui/Application.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TSettingsDialog;
}

class TSettingsDialog : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TSettingsDialog();
    ~TSettingsDialog() override;

    void FormCreate() override { SettingsDialogCreate(); }

    // Takes the game data folder and the viewer options from the settings file.
    void SettingsDialogCreate();
    // "Найти": the folder browser into the folder field.
    void ButtonFindGDClick();
    // "Задать": the colour dialog into the background colour and its swatch.
    void ButtonColorClick();
    // "OK": sets the game data folder, writes it and the viewer options to
    // the settings file, hides the window.
    void OKBtnClick();
    // "Отмена": hides the window; nothing is reverted.
    void CancelBtnClick();

    // The background colour being edited, red in the lowest byte, green in the
    // next, blue in the third (0x00BBGGRR).
    int EditedBackgroundColor() const { return m_editedBackgroundColor; }

    std::unique_ptr<Ui::TSettingsDialog> ui;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showSwatch();

    int m_editedBackgroundColor = 0;
};

extern TSettingsDialog *SettingsDialog;
