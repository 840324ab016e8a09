#pragma once
// The model viewer window: the drawing panel with its camera controls, the
// model browser over the game's model folders and the key help.
//
// From its creation on, the frame timer draws a frame into the panel and
// polls the keyboard once after each burst of events while the application is
// active, whether the window is shown or not.

#include "main/Windows.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "viewer/ModelBrowser.h"
#include "viewer/OgfModel.h"
#include "viewer/PowerTimer.h"
#include "viewer/RenderContext.h"
#include "viewer/RenderGLPanel.h"
#include "viewer/ViewerState.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

namespace Ui {
class TOgfForm;
}

class QLabel;

class TOgfForm : public QMainWindow, public TFormHandlers, public TModelViewerLink, public IModelReaderUi {
    Q_OBJECT
public:
    TOgfForm();
    ~TOgfForm() override;

    // Reads the viewer options, sets up the keyboard (a failure ends the
    // program), starts the frame timer, the OpenGL context and DevIL, and
    // lists the models.
    void FormCreate() override;
    // Frees the frame timer, the keyboard, the model and the OpenGL context.
    void FormDestroy() override;

    QWidget *Window() override { return this; }
    // Loads gameDataFolder + "\meshes\" + name + ".ogf" and selects its
    // category and file in the lists without acting as a pick. An empty name
    // loads nothing. An error of the reader passes out.
    void LoadOgfModel(const QString &name) override;
    void DisableInstallButton() override;

    // The model reader's messages and status text.
    void ShowMessage(const QString &caption, const QString &text) override;
    void SetStatusText(const QString &text) override;

    // The window and its drawing panel.
    void FormResize();
    void FormMouseWheel(int wheelDelta, Qt::KeyboardModifiers shift);
    void RenderPanelMouseDown(Qt::MouseButton button, TShiftState shift, QPoint position);
    void RenderPanelMouseMove(TShiftState shift, QPoint position);
    void RenderPanelMouseUp(Qt::MouseButton button, TShiftState shift, QPoint position);
    void RenderPanelMouseEnter();
    void RenderPanelMouseLeave();

    // Preset views and the arrow buttons.
    void ResetCamera1Click(); // "Перспектива"
    void ButtonFrontClick();  // "Вид спереди"
    void ButtonRearClick();   // "Вид сзади"
    void ButtonFaceClick();   // "Лицо"
    void N2Click();           // the menu's "Вид спереди"
    void N3Click();           // the menu's "Вид сзади"
    void N4Click();           // the menu's "Лицо"
    void Button4Click();      // "Вверх"
    void Button5Click();      // "Вниз"
    void Button6Click();      // "Влево"
    void Button7Click();      // "Вправо"
    // "Откл.": no model is drawn until the next load.
    void Button3Click();

    void ShowFPS();
    void Timer1Timer(); // the frame-rate label's timer

    void N1Click();      // "Настройки"
    void exit1Click();   // "Выход"
    void Button8Click(); // "Отмена"
    void Button9Click(); // "Установить"

    // The model browser.
    void SearchModels();
    void CBcatChange();
    void CBfileChange();
    void ButtonChangeClick(); // "Изменить"
    void OpenModelClick();    // the menu's "Открыть .ogf"
    void Button1Click();      // "Открыть .Ogf"

    QTimer Timer1;
    // The "Открыть .ogf" file dialog's settings.
    TFileDialogRequest LoadModel;

    // The context is declared before the state, whose textures live in it.
    TRenderContext RenderContext;
    TViewerState State;
    std::unique_ptr<TPowerTimer> FrameTimer;

    // Every (category, file) pair found at creation.
    std::vector<TModelEntry> ModelTable;
    // Set while the program itself fills or selects in the lists; their change
    // handlers do nothing then.
    bool BrowserBusy = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Closing only hides the window: a closed top-level window loses its
    // native window, and with it the drawing surface that textures are
    // loaded and deleted on while the viewer is not shown.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TimerRender();
    void TimerIdle();

    void connectHandlers();
    void applyPreset(float modelTurn, float cameraHeight, float cameraZoom);
    bool renderPanelHasFocus() const;
    bool belongsToWindow(QObject *object) const;
    void fillFileList(const QString &category);

    std::unique_ptr<Ui::TOgfForm> ui;
    QLabel *StatusPanel = nullptr;
};

extern TOgfForm *OgfForm;
