#pragma once
// The process-wide windows as the main window's layer sees them. The program
// body creates them; the windows of the layers above are reached through the
// few operations the main window uses.

#include <QString>

class QWidget;
class TForm1;
class TAboutBox;
class TForm2;

extern TForm1 *Form1;
extern TAboutBox *AboutBox;
extern TForm2 *Form2;

// What the main window needs of the model viewer.
class TModelViewerLink {
public:
    virtual ~TModelViewerLink() = default;
    virtual QWidget *Window() = 0;
    // Loads "\meshes\" + name + ".ogf" and selects it in the browser lists.
    virtual void LoadOgfModel(const QString &name) = 0;
    // Disables "Установить".
    virtual void DisableInstallButton() = 0;
};

// The windows above the main window's layer, set by the program body as it
// creates them.
struct TUpperWindows {
    QWidget *SettingsDialog = nullptr;
    QWidget *FormOpenLevel = nullptr;
    TModelViewerLink *OgfForm = nullptr;
};
extern TUpperWindows UpperWindows;

// Makes a window visible, restores it when it is minimised and brings it to
// the front.
void ShowWindow(QWidget *window);
