/*
 * Runs the model viewer window: input handlers change State.Camera, and a frame timer draws from
 * that state and polls the keyboard in its idle pass. Handlers do not draw; a change shows with
 * the next frame. Models come either from the two browser boxes, by name, or from the file dialog,
 * by path, and both ways end in ReplaceCurrentModel. FormCreate builds keyboard, timer and
 * context, and FormDestroy takes them down, timer first. Closing the window only hides it, so all
 * of this outlives a close.
 */
#include "OgfForm.h"

#include "main/MainForm.h"
#include "main/SettingsKeys.h"
#include "main/SharedState.h"
#include "platform/core/IniFile.h"
#include "ui_OgfForm.h"
#include "viewer/DdsTexture.h"
#include "viewer/Keyboard.h"
#include "viewer/ModelRenderer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QWheelEvent>
#include <optional>

TOgfForm *OgfForm = nullptr;

namespace {

// The preset views' values, exactly as single-precision numbers.
constexpr float FrontTurn = 50.0F;
constexpr float RearTurn = 228.0F;
constexpr float BodyHeight = -5.05000114F;
constexpr float BodyZoom = 5.09999895F;
constexpr float FaceHeight = -14.6500378F;
constexpr float FaceZoom = 9.30000210F;

// The same steps as the arrow keys in Keyboard.cpp, which has its own constants; a change has to
// be made in both places to keep buttons and keys alike.
constexpr double HeightStep = 0.05;
constexpr double TurnStep = 2.0;

// A handler with the signal's arguments, run inside the application's guard.
template <typename Handler> auto Guarded(Handler handler)
{
    return [handler](auto... arguments) { Application->Guard([&] { handler(arguments...); }); };
}

// Single-precision camera values change by double-precision steps.
void Step(float &value, double step)
{
    value = float(double(value) + step);
}

// Brings the page to the front of the tab widget that holds it.
void ShowPage(QWidget *page)
{
    // The page is not a direct child of the tab widget, since Qt puts a stacked widget between
    // them, so the search climbs until it meets the tab widget. A page outside any tab widget
    // changes nothing.
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            tabs->setCurrentWidget(page);
            return;
        }
    }
}

// The text of the selected item; nothing when no item is selected or the
// user has typed another text over it.
std::optional<QString> SelectedItem(const QComboBox *box)
{
    const int index = box->currentIndex();
    if (index < 0)
        return std::nullopt;
    const QString item = box->itemText(index);
    // Typing into an editable box leaves its current index alone, so the index by itself would
    // still name the old item. With "stalker" selected and "stalkers" in the field, the result is
    // nothing.
    if (box->isEditable() && box->currentText() != item)
        return std::nullopt;
    return item;
}

int FindExact(const QComboBox *box, const QString &text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text)
            return i;
    }
    return -1;
}

// Lays out a hidden window now, as showing it would: Qt lays out hidden
// windows only when they are first shown.
void LayOutNow(QWidget *widget)
{
    // The parent's layout goes first because it sets the sizes that the children's own layouts
    // then divide.
    if (QLayout *layout = widget->layout())
        layout->activate();
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        LayOutNow(child);
}

void EmptyList(QComboBox *box)
{
    // A box with no item selected can still hold typed text, so the edit text is cleared as well
    // as the items.
    box->clear();
    box->clearEditText();
}

} // namespace

TOgfForm::TOgfForm() : ui(std::make_unique<Ui::TOgfForm>())
{
    ui->setupUi(this);
    ui->GroupBox1->setBackgroundRole(QPalette::Dark);
    StatusPanel = new QLabel(ui->StatusBar1);
    StatusPanel->setMinimumWidth(50);
    ui->StatusBar1->addWidget(StatusPanel, 1);
    // A main window's size includes its menu bar, so the bar's height is added to keep 465 pixels
    // for the rest.
    resize(654, 465 + menuBar()->sizeHint().height());
    // The drawing panel has its size from the creation on, hidden or not: the
    // OpenGL state that the creation sets takes it.
    ensurePolished();
    LayOutNow(this);
    ui->RenderPanel->GLWindow()->resize(ui->RenderPanel->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    LoadModel.Owner = this;
    LoadModel.Filter = QStringLiteral("Stalker Objects|*.ogf");
    LoadModel.DefaultExt = QStringLiteral("ogf");

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    // This timer already runs before FormCreate has made FrameTimer, which is why ShowFPS tests
    // for it.
    Timer1.start();

    connectHandlers();
    // The filter sits on the application because a wheel event arrives at the control under the
    // pointer, which may be any control of the window. The destructor removes it again.
    qApp->installEventFilter(this);
}

TOgfForm::~TOgfForm()
{
    qApp->removeEventFilter(this);
}

void TOgfForm::connectHandlers()
{
    Handle(&Timer1, &QTimer::timeout, this, &TOgfForm::Timer1Timer);

    TRenderGLPanel *panel = ui->RenderPanel;
    connect(panel, &TRenderGLPanel::OnMouseDown, this,
            Guarded([this](TRenderGLPanel *, Qt::MouseButton button, TShiftState shift, QPoint position) {
                RenderPanelMouseDown(button, shift, position);
            }));
    connect(panel, &TRenderGLPanel::OnMouseMove, this,
            Guarded([this](TRenderGLPanel *, TShiftState shift, QPoint position) {
                RenderPanelMouseMove(shift, position);
            }));
    connect(panel, &TRenderGLPanel::OnMouseUp, this,
            Guarded([this](TRenderGLPanel *, Qt::MouseButton button, TShiftState shift, QPoint position) {
                RenderPanelMouseUp(button, shift, position);
            }));
    Handle(panel, &TRenderGLPanel::OnMouseEnter, this, &TOgfForm::RenderPanelMouseEnter);
    Handle(panel, &TRenderGLPanel::OnMouseLeave, this, &TOgfForm::RenderPanelMouseLeave);

    Handle(ui->Button3, &QPushButton::clicked, this, &TOgfForm::Button3Click);
    Handle(ui->Button4, &QPushButton::clicked, this, &TOgfForm::Button4Click);
    Handle(ui->Button5, &QPushButton::clicked, this, &TOgfForm::Button5Click);
    Handle(ui->Button6, &QPushButton::clicked, this, &TOgfForm::Button6Click);
    Handle(ui->Button7, &QPushButton::clicked, this, &TOgfForm::Button7Click);
    Handle(ui->ButtonFront, &QPushButton::clicked, this, &TOgfForm::ButtonFrontClick);
    Handle(ui->ButtonRear, &QPushButton::clicked, this, &TOgfForm::ButtonRearClick);
    Handle(ui->ButtonFace, &QPushButton::clicked, this, &TOgfForm::ButtonFaceClick);

    // A pick from the list or text typed into it; changes made by the
    // program send neither.
    Handle(ui->CBcat, &QComboBox::activated, this, &TOgfForm::CBcatChange);
    // lineEdit() is null for a box that is not editable, so CBcat and CBfile must both stay
    // editable in the form.
    Handle(ui->CBcat->lineEdit(), &QLineEdit::textEdited, this, &TOgfForm::CBcatChange);
    Handle(ui->CBfile, &QComboBox::activated, this, &TOgfForm::CBfileChange);
    Handle(ui->CBfile->lineEdit(), &QLineEdit::textEdited, this, &TOgfForm::CBfileChange);
    Handle(ui->ButtonChange, &QPushButton::clicked, this, &TOgfForm::ButtonChangeClick);
    Handle(ui->Button8, &QPushButton::clicked, this, &TOgfForm::Button8Click);
    Handle(ui->Button1, &QPushButton::clicked, this, &TOgfForm::Button1Click);
    Handle(ui->Button9, &QPushButton::clicked, this, &TOgfForm::Button9Click);

    Handle(ui->OpenModel, &QAction::triggered, this, &TOgfForm::OpenModelClick);
    Handle(ui->exit1, &QAction::triggered, this, &TOgfForm::exit1Click);
    Handle(ui->ResetCamera1, &QAction::triggered, this, &TOgfForm::ResetCamera1Click);
    Handle(ui->N2, &QAction::triggered, this, &TOgfForm::N2Click);
    Handle(ui->N3, &QAction::triggered, this, &TOgfForm::N3Click);
    Handle(ui->N4, &QAction::triggered, this, &TOgfForm::N4Click);
    Handle(ui->N1, &QAction::triggered, this, &TOgfForm::N1Click);
}

void TOgfForm::FormCreate()
{
    BrowserBusy = false;

    {
        // The block ends the life of the settings file object as soon as the options are copied;
        // drawing works from the copy in State.
        const TIniFile ini(SettingsFileInUse());
        TViewerOptions &options = State.Options;
        options.blend_enabled = SettingsKeys::Read(ini, SettingsKeys::blend_enabled);
        options.notequal_enabled = SettingsKeys::Read(ini, SettingsKeys::notequal_enabled);
        options.Reset_Camera_enabled = SettingsKeys::Read(ini, SettingsKeys::Reset_Camera_enabled);
        options.Show_AXES_enabled = SettingsKeys::Read(ini, SettingsKeys::Show_AXES_enabled);
        options.FOV_Value = SettingsKeys::Read(ini, SettingsKeys::FOV_Value);
        options.Clear_color = SettingsKeys::Read(ini, SettingsKeys::Clear_color);
    }

    State.TexturesFolder = GameDataFolder + QStringLiteral("\\textures");

    // A failure ends the creation here, before the frame timer, the drawing context and the
    // texture loader exist and before the model folders are searched. FreeKeyboard is needed
    // because a failed InitKeyboard may leave a source behind.
    if (!InitKeyboard()) {
        Dialogs().ShowMessageBox({QStringLiteral("Ошибка!"), QStringLiteral("Ошибка при инициализации DirectInput!"),
                                  TMessageIcon::Error, this});
        FreeKeyboard();
        Application->Terminate();
        return;
    }

    FrameTimer = std::make_unique<TPowerTimer>();
    FrameTimer->OnRender = [this] { TimerRender(); };
    FrameTimer->OnAppIdle = [this] { TimerIdle(); };
    FrameTimer->ApplyFps(60);
    FrameTimer->ApplyMayRender(true);

    // Without a context nothing is drawn; the rest of the viewer works.
    const bool drawing = RenderContext.SetupGLContext(*ui->RenderPanel);
    // The loader keeps a reference to RenderContext, so it must not be used after the context is
    // released. It is made even when the context could not be set up.
    State.Textures = std::make_shared<TDdsTextures>(RenderContext);

    StartDevIL();

    // The OpenGL state needs the context, so it is skipped without one. Clear colour and
    // projection are taken from the options at this point, not at each frame.
    if (drawing)
        SetInitialGLState(State.Options, RenderContext.ClientSize());
    update();

    SearchModels();
}

void TOgfForm::FormDestroy()
{
    // The timer goes first: its callbacks use the keyboard, the state and the context, which the
    // following lines take apart.
    FrameTimer.reset();
    FreeKeyboard();
    // The model's textures go while their context is still there.
    State.CurrentModel.reset();
    State.Textures.reset();
    RenderContext.Release();
}

void TOgfForm::TimerRender()
{
    RenderFrame(State, RenderContext);
}

void TOgfForm::TimerIdle()
{
    // The poll comes before the test for a model, so a lost keyboard is reported with an empty
    // viewer too; the steps themselves are dropped then. close() only hides the window, so the
    // code after it still runs on a live object.
    const ArrowKeySteps steps = PollArrowKeys([this](const QString &message) {
        Dialogs().ShowMessageBox({QStringLiteral("Ошибка!"), message, TMessageIcon::Error, this});
        close();
    });
    if (!State.Camera.ModelLoaded)
        return;
    Step(State.Camera.CameraHeight, steps.CameraHeight);
    Step(State.Camera.ModelTurn, steps.ModelTurn);
}

void TOgfForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Application->Guard([this] { FormResize(); });
}

void TOgfForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps Qt from closing the window itself. Model, context and timers stay
    // as they are for the next showing, and each close() in this class ends here.
    event->ignore();
    hide();
}

void TOgfForm::FormResize()
{
    // The viewport call acts on the current context, so the context is made current first; without
    // a loaded model it is not even touched.
    if (!State.Camera.ModelLoaded || !RenderContext.MakeCurrent())
        return;
    ResizeViewport(State.Camera, RenderContext.ClientSize());
    update();
}

bool TOgfForm::belongsToWindow(QObject *object) const
{
    // The OpenGL window is compared directly, apart from the test below, which only recognises
    // widgets.
    if (object == ui->RenderPanel->GLWindow())
        return true;
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == this;
}

bool TOgfForm::renderPanelHasFocus() const
{
    // The viewer's focused control, also while another window is active: the
    // wheel reaches the window under the pointer.
    const QWidget *focus = focusWidget();
    // isAncestorOf does not count the panel itself, so the panel and the controls inside it need
    // separate tests.
    return focus && (focus == ui->RenderPanel || ui->RenderPanel->isAncestorOf(focus));
}

bool TOgfForm::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel goes to the focused control, as the game's platform does it:
    // while the drawing panel has the focus, no other control of the window
    // sees the wheel.
    if (event->type() == QEvent::Wheel && belongsToWindow(watched) && renderPanelHasFocus()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        const Qt::KeyboardModifiers shift = wheel->modifiers();
        // Returning true after this ends the event's delivery, so a combo box under the pointer
        // does not change its selection while the wheel zooms.
        Application->Guard([&] { FormMouseWheel(delta, shift); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOgfForm::FormMouseWheel(int wheelDelta, Qt::KeyboardModifiers shift)
{
    // A usual wheel notch reports 120, which makes 120 / 1200 = 0.1 of zoom, or 0.01 with Ctrl
    // held: 1.5 becomes 1.6 or 1.51. The range is not checked here; the next frame with a model
    // brings the zoom back into 1..20.
    const double divisor = shift.testFlag(Qt::ControlModifier) ? 12000.0 : 1200.0;
    Step(State.Camera.CameraZoom, wheelDelta / divisor);
}

// Anchor and pointer start at the same position, so a press alone moves nothing: the next frame
// finds a distance of 0. Each button has its own pair, and both drags can be on at once.
void TOgfForm::RenderPanelMouseDown(Qt::MouseButton button, TShiftState, QPoint position)
{
    TCameraState &camera = State.Camera;
    if (button == Qt::LeftButton) {
        camera.LeftAnchor = camera.LeftPointer = position;
        camera.LeftDrag = true;
    } else if (button == Qt::RightButton) {
        camera.RightAnchor = camera.RightPointer = position;
        camera.RightDrag = true;
    }
}

// Only notes where the pointer is; the frame turns the distance from the anchor into camera
// movement. Moves between two frames therefore add up: from an anchor at x = 100, moves to 103 and
// then 110 are applied as one drag of 10 pixels. Ctrl is noted even without a drag.
void TOgfForm::RenderPanelMouseMove(TShiftState shift, QPoint position)
{
    TCameraState &camera = State.Camera;
    camera.CtrlHeld = shift.Ctrl();
    if (camera.LeftDrag)
        camera.LeftPointer = position;
    if (camera.RightDrag)
        camera.RightPointer = position;
}

void TOgfForm::RenderPanelMouseUp(Qt::MouseButton, TShiftState, QPoint)
{
    // The release of any button ends both drags, whichever button started them, and forgets Ctrl.
    RenderPanelMouseLeave();
}

void TOgfForm::RenderPanelMouseEnter()
{
    // The focus is what makes eventFilter send the wheel to the zoom, so pointing at the panel is
    // enough and no click is needed.
    ui->RenderPanel->setFocus();
}

void TOgfForm::RenderPanelMouseLeave()
{
    State.Camera.LeftDrag = false;
    State.Camera.RightDrag = false;
    State.Camera.CtrlHeld = false;
}

// Sets all seven view values, so a preset looks the same whatever turning, panning or zooming came
// before. ModelLoaded and a drag in progress are left alone.
void TOgfForm::applyPreset(float modelTurn, float cameraHeight, float cameraZoom)
{
    TCameraState &camera = State.Camera;
    camera.ModelTurn = modelTurn;
    camera.CameraHeight = cameraHeight;
    camera.CameraZoom = cameraZoom;
    camera.PanX = 0;
    camera.PanZ = 0;
    camera.CameraYaw = 0;
    camera.CameraPitch = 0;
}

void TOgfForm::ResetCamera1Click()
{
    PerspectiveReset(State.Camera);
}

void TOgfForm::ButtonFrontClick()
{
    applyPreset(FrontTurn, BodyHeight, BodyZoom);
}

void TOgfForm::ButtonRearClick()
{
    applyPreset(RearTurn, BodyHeight, BodyZoom);
}

void TOgfForm::ButtonFaceClick()
{
    applyPreset(FrontTurn, FaceHeight, FaceZoom);
}

void TOgfForm::N2Click()
{
    ButtonFrontClick();
}

void TOgfForm::N3Click()
{
    ButtonRearClick();
}

void TOgfForm::N4Click()
{
    ButtonFaceClick();
}

void TOgfForm::Button4Click()
{
    // Unlike the arrow keys, the step buttons do not ask for a loaded model; their changes show
    // once one is drawn.
    Step(State.Camera.CameraHeight, -HeightStep);
}

void TOgfForm::Button5Click()
{
    Step(State.Camera.CameraHeight, HeightStep);
}

void TOgfForm::Button6Click()
{
    Step(State.Camera.ModelTurn, TurnStep);
}

void TOgfForm::Button7Click()
{
    Step(State.Camera.ModelTurn, -TurnStep);
}

void TOgfForm::Button3Click()
{
    // Clears just the flag, after which frames show only the clear colour. CurrentModel and its
    // textures are not released here.
    State.Camera.ModelLoaded = false;
}

void TOgfForm::ShowFPS()
{
    // No frame timer exists before FormCreate, after a failed keyboard start or after FormDestroy;
    // the label then shows "FPS: 0".
    const int measured = FrameTimer ? FrameTimer->MeasuredFPS() : 0;
    ui->LabelFPS->setText(QStringLiteral("FPS: ") + QString::number(measured));
}

void TOgfForm::Timer1Timer()
{
    ShowFPS();
}

void TOgfForm::N1Click()
{
    QWidget *settings = UpperWindows.SettingsDialog;
    if (!settings)
        return;
    ShowWindow(settings);
    // The page is looked up by its object name, so the name in the settings form must stay the
    // same; without a match the window opens on the page it last had.
    if (auto *page = settings->findChild<QWidget *>(QStringLiteral("TabSheet3")))
        ShowPage(page);
}

void TOgfForm::exit1Click()
{
    close();
}

void TOgfForm::Button8Click()
{
    close();
}

void TOgfForm::Button9Click()
{
    Dialogs().ShowMessageBox(
        {QStringLiteral("ToDo"), QStringLiteral("Данная функция еще не реализована!"), TMessageIcon::Error, this});
}

void TOgfForm::DisableInstallButton()
{
    ui->Button9->setEnabled(false);
}

void TOgfForm::ShowMessage(const QString &caption, const QString &text)
{
    Dialogs().ShowMessageBox({caption, text, TMessageIcon::None, nullptr});
}

void TOgfForm::SetStatusText(const QString &text)
{
    StatusPanel->setText(text);
}

void TOgfForm::SearchModels()
{
    // While the flag is set, CBcatChange and CBfileChange return at once, so refilling the boxes
    // cannot start a model load. The scope guard clears it on every way out, an exception
    // included.
    BrowserBusy = true;
    const auto done = qScopeGuard([this] { BrowserBusy = false; });
    EmptyList(ui->CBcat);
    TModelFolders found = SearchModelFolders(GameDataFolder);
    ui->CBcat->addItems(found.Categories);
    // Filling an empty combo box makes Qt select its first item. Index -1 undoes that, so that
    // SelectedItem does not report a category nobody picked.
    ui->CBcat->setCurrentIndex(-1);
    ModelTable = std::move(found.Table);
}

void TOgfForm::fillFileList(const QString &category)
{
    EmptyList(ui->CBfile);
    ui->CBfile->addItems(FilesOfCategory(ModelTable, category));
    ui->CBfile->setCurrentIndex(-1);
}

void TOgfForm::CBcatChange()
{
    if (BrowserBusy)
        return;
    const std::optional<QString> category = SelectedItem(ui->CBcat);
    // This also runs for each typed character. As soon as the text differs from the selected item,
    // the file list is emptied, so it does not show files of a category that the box no longer
    // names.
    if (category) {
        fillFileList(*category);
    } else {
        EmptyList(ui->CBfile);
    }
}

void TOgfForm::CBfileChange()
{
    if (BrowserBusy)
        return;
    const std::optional<QString> category = SelectedItem(ui->CBcat);
    const std::optional<QString> file = SelectedItem(ui->CBfile);
    if (!category || !file)
        return;
    // LoadOgfModel empties and refills the file box while it selects the same entries again. That
    // is harmless to the name, since SelectedItem returned copies of both texts.
    LoadOgfModel(FormModelName(*category, *file));
    ui->ButtonChange->setEnabled(true);
    ui->Button9->setEnabled(false);
}

void TOgfForm::ButtonChangeClick()
{
    const std::optional<QString> category = SelectedItem(ui->CBcat);
    const std::optional<QString> file = SelectedItem(ui->CBfile);
    if (!category || !file)
        return;
    // The name is formed again from the boxes as they stand now, not remembered from the load. If
    // either text has been typed over since, the method has already returned and the window stays
    // open.
    Form1->EditModel->setText(FormModelName(*category, *file));
    close();
}

void TOgfForm::LoadOgfModel(const QString &name)
{
    // An empty name keeps the current model and the boxes, and makes sure that the browser reacts
    // to picks again.
    if (name.isEmpty()) {
        BrowserBusy = false;
        return;
    }
    BrowserBusy = true;
    const auto done = qScopeGuard([this] { BrowserBusy = false; });

    ReplaceCurrentModel(State, ModelFilePath(GameDataFolder, name), *this);

    // Brings the boxes in line with the loaded name, which may have come from outside the browser.
    // An unknown category leaves the category box and the file list as they were; a known category
    // with an unknown file leaves the file box without a selection.
    const TModelNameParts parts = SplitModelName(name);
    const int category = FindExact(ui->CBcat, parts.Category);
    if (category >= 0) {
        ui->CBcat->setCurrentIndex(category);
        // The file list has to be refilled before the search for the file below, which looks only
        // through the items now in the box.
        fillFileList(parts.Category);
    }
    const int file = FindExact(ui->CBfile, parts.File);
    if (file >= 0)
        ui->CBfile->setCurrentIndex(file);
}

void TOgfForm::OpenModelClick()
{
    // A name left from an earlier opening is removed before the dialog gets the settings.
    LoadModel.FileName.clear();
    const std::optional<QString> chosen = Dialogs().OpenFile(LoadModel);
    if (!chosen || chosen->isEmpty())
        return;
    // The chosen path is used as it is, without ModelFilePath, so the file may lie outside the
    // game data folder. The browser boxes are not adjusted here; Button1Click clears them itself.
    ReplaceCurrentModel(State, *chosen, *this);
}

void TOgfForm::Button1Click()
{
    // ButtonChange passes on a name formed from the boxes, and a file from the dialog has no entry
    // there, so the button goes off. This and the clearing below happen even when the dialog is
    // cancelled.
    ui->ButtonChange->setEnabled(false);
    OpenModelClick();
    ui->CBcat->setCurrentIndex(-1);
    // Selecting index -1 in the program does not send the signal that runs CBcatChange, so the
    // file list has to be emptied here. The categories stay for the next pick.
    EmptyList(ui->CBfile);
    ui->Button9->setEnabled(true);
}
