/*
 * Drives the viewer through its buttons, menu actions, mouse, wheel and keys, and checks the
 * camera state, the OpenGL state and the message boxes that result. Most tests prepare files and
 * options, call Start, send input and then run IdlePass, because drags and held keys reach the
 * camera only in an idle pass, while buttons and the wheel change it at once. The camera values
 * are shared between all these inputs, so many tests set them to known numbers first. Reading
 * OpenGL state needs the viewer's context to be current, hence the MakeCurrent calls before such
 * reads.
 */
#include "ViewerFixture.h"

#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/ui/ApplicationEvents.h"

#include <GL/gl.h>
#include <QGroupBox>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QPoint At(int x, int y)
{
    return {x, y};
}

// Delivers the wheel event synchronously to the given receiver, whatever lies under the real
// pointer. A delta of 120 is one notch of an ordinary wheel, positive away from the user.
void SendWheel(QObject *receiver, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(receiver, &wheel);
}

// Asks whichever context is current, so callers make the viewer's context current first. The
// rectangle is in physical pixels.
QRect Viewport()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[0], viewport[1], viewport[2], viewport[3]};
}

} // namespace

TEST_F(ViewerTest, WindowHoldsItsControlsMenuAndKeyHelp)
{
    Start();
    EXPECT_EQ(Viewer().objectName(), u"OgfForm"_s);
    EXPECT_EQ(Viewer().windowTitle(), u"Просмотр модели"_s);
    // Creation alone does not show the window; tests that need it on screen call ShowViewer.
    EXPECT_FALSE(Viewer().isVisible());

    const std::pair<QString, QString> groups[] = {
        {u"GroupBox1"_s, u"Просмотр"_s}, {u"GroupBox2"_s, u"Камера"_s}, {u"GroupBox3"_s, u"Модель"_s},
        {u"GroupBox4"_s, u"Импорт"_s},   {u"GroupBox5"_s, u"Помощь"_s},
    };
    for (const auto &[name, title] : groups)
        EXPECT_EQ(Find<QGroupBox>(name).title(), title) << name.toStdString();
    EXPECT_TRUE(Find<QGroupBox>(u"GroupBox1"_s).isAncestorOf(&Panel()));

    struct ButtonCase {
        QString name;
        QString caption;
        QString group;
        bool enabled;
    };
    // Two buttons start disabled, ButtonChange and Button9. A click() on a disabled button does
    // nothing, so tests that use them must get them enabled first.
    const ButtonCase buttons[] = {
        {u"Button4"_s, u"Вверх"_s, u"GroupBox2"_s, true},
        {u"Button5"_s, u"Вниз"_s, u"GroupBox2"_s, true},
        {u"Button6"_s, u"Влево"_s, u"GroupBox2"_s, true},
        {u"Button7"_s, u"Вправо"_s, u"GroupBox2"_s, true},
        {u"ButtonFront"_s, u"Вид спереди"_s, u"GroupBox2"_s, true},
        {u"ButtonRear"_s, u"Вид сзади"_s, u"GroupBox2"_s, true},
        {u"ButtonFace"_s, u"Лицо"_s, u"GroupBox2"_s, true},
        {u"Button3"_s, u"Откл."_s, u"GroupBox2"_s, true},
        {u"ButtonChange"_s, u"Изменить"_s, u"GroupBox3"_s, false},
        {u"Button8"_s, u"Отмена"_s, u"GroupBox3"_s, true},
        {u"Button1"_s, u"Открыть .Ogf"_s, u"GroupBox4"_s, true},
        {u"Button9"_s, u"Установить"_s, u"GroupBox4"_s, false},
    };
    for (const ButtonCase &c : buttons) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(Button(c.name).text(), c.caption);
        EXPECT_EQ(Button(c.name).isEnabled(), c.enabled);
        EXPECT_TRUE(Find<QGroupBox>(c.group).isAncestorOf(&Button(c.name)));
    }
    // Until the first tick of Timer1 the label still shows its own name; the tick replaces it with
    // the frame rate.
    EXPECT_EQ(Find<QLabel>(u"LabelFPS"_s).text(), u"LabelFPS"_s);
    EXPECT_EQ(Find<QLabel>(u"Label1"_s).text(), u"Категория:"_s);
    EXPECT_EQ(Find<QLabel>(u"Label2"_s).text(), u"Файл:"_s);
    // Both lists are editable, so their text can be empty while nothing is selected.
    for (const QString &name : {u"CBcat"_s, u"CBfile"_s}) {
        EXPECT_TRUE(List(name).isEditable());
        EXPECT_EQ(List(name).currentText(), QString());
    }

    // One entry per line of the label; the empty strings are the blank lines between the groups.
    // The texts are compared letter by letter, spelling included.
    const QStringList help = {
        u"<Up>/<Down>: Move camera.X"_s,
        u"<Left>/<Right>: Rotate object.Y"_s,
        QString(),
        u"<M_LB>+move.X: Rotate camera.Y"_s,
        u"<M_LB>+move.Y: Rotate camera.X"_s,
        u"<M_RB>+move.Y: Zoom camera"_s,
        QString(),
        u"<Ctrl>+<M_RB>+move.X: Move camera.Z"_s,
        u"<Ctrl>+<M_RB>+move.Y: Move camera.X"_s,
        u"<Ctrl>+<M_Wheel>: Zome camera (delta)"_s,
        QString(),
        u"<M_Wheel>: Zoom camera"_s,
    };
    const QLabel &label5 = Find<QLabel>(u"Label5"_s);
    EXPECT_EQ(label5.text().split(u'\n'), help);
    EXPECT_TRUE(label5.alignment().testFlag(Qt::AlignHCenter));

    struct MenuCase {
        QString action;
        QString text;
        QKeySequence shortcut;
        QString menu;
    };
    const MenuCase items[] = {
        {u"OpenModel"_s, u"Открыть .ogf"_s, QKeySequence(u"Ctrl+O"_s), u"File1"_s},
        {u"exit1"_s, u"Выход"_s, QKeySequence(u"Ctrl+X"_s), u"File1"_s},
        {u"ResetCamera1"_s, u"Перспектива"_s, QKeySequence(), u"View1"_s},
        {u"N2"_s, u"Вид спереди"_s, QKeySequence(), u"View1"_s},
        {u"N3"_s, u"Вид сзади"_s, QKeySequence(), u"View1"_s},
        {u"N4"_s, u"Лицо"_s, QKeySequence(), u"View1"_s},
    };
    for (const MenuCase &c : items) {
        SCOPED_TRACE(c.action.toStdString());
        EXPECT_EQ(Action(c.action).text(), c.text);
        EXPECT_EQ(Action(c.action).shortcut(), c.shortcut);
        EXPECT_TRUE(Find<QMenu>(c.menu).actions().contains(&Action(c.action)));
    }
    EXPECT_EQ(Find<QMenu>(u"File1"_s).title(), u"Файл"_s);
    EXPECT_EQ(Find<QMenu>(u"View1"_s).title(), u"Вид"_s);
    EXPECT_EQ(Find<QMenu>(u"File1"_s).actions().size(), 3); // with the separator
    const QMenuBar &bar = Find<QMenuBar>(u"MainMenu1"_s);
    ASSERT_EQ(bar.actions().size(), 3);
    // The third entry of the bar is a plain action without a submenu, so choosing it runs the
    // command directly.
    EXPECT_EQ(bar.actions().at(2), &Action(u"N1"_s));
    EXPECT_EQ(Action(u"N1"_s).text(), u"Настройки"_s);
    EXPECT_EQ(Action(u"N1"_s).menu(), nullptr);
    EXPECT_NE(Viewer().findChild<QStatusBar *>(u"StatusBar1"_s), nullptr);
}

TEST_F(ViewerTest, CreationTakesTheOptionsOfTheSettingsFile)
{
    // Each value differs from the default checked in the next test, so an option that was not read
    // shows up here.
    SetViewerOptions(u"blend_enabled=1\r\nnotequal_enabled=1\r\nReset_Camera_enabled=0\r\n"
                     u"Show_AXES_enabled=0\r\nFOV_Value=40\r\nClear_color=255\r\n"_s);
    Start();
    const TViewerOptions &options = Viewer().State.Options;
    EXPECT_TRUE(options.blend_enabled);
    EXPECT_TRUE(options.notequal_enabled);
    EXPECT_FALSE(options.Reset_Camera_enabled);
    EXPECT_FALSE(options.Show_AXES_enabled);
    EXPECT_EQ(options.FOV_Value, 40);
    EXPECT_EQ(options.Clear_color, 255);
    // The folder is the settings file's GamedataPatch with a backslash and the name appended, so
    // forward and back slashes mix in the expected text.
    EXPECT_EQ(Viewer().State.TexturesFolder, GameFolder() + u"\\textures"_s);

    // The clear colour reached the context: red in the lowest byte.
    ASSERT_TRUE(Viewer().RenderContext.MakeCurrent());
    // 255 is 0x0000FF: the low byte gives red 255 / 255 = 1.0, and the two bytes above it give
    // green and blue 0.
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 1.0f);
    EXPECT_FLOAT_EQ(clear[1], 0.0f);
    EXPECT_FLOAT_EQ(clear[2], 0.0f);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
}

TEST_F(ViewerTest, CreationWithoutOptionsTakesTheDefaults)
{
    // Without SetViewerOptions the settings file still has its "Ogf Settings" section, but with no
    // lines in it.
    Start();
    const TViewerOptions &options = Viewer().State.Options;
    EXPECT_FALSE(options.blend_enabled);
    EXPECT_FALSE(options.notequal_enabled);
    EXPECT_TRUE(options.Reset_Camera_enabled);
    EXPECT_TRUE(options.Show_AXES_enabled);
    EXPECT_EQ(options.FOV_Value, 85);
    EXPECT_EQ(options.Clear_color, 0);
}

TEST_F(ViewerTest, CreationStartsTheFrameTimerTheContextAndTheModelList)
{
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    ASSERT_NE(Viewer().FrameTimer, nullptr);
    EXPECT_EQ(Viewer().FrameTimer->FPS(), 60);
    // Of the three kinds of callbacks only rendering is switched on.
    EXPECT_TRUE(Viewer().FrameTimer->MayRender());
    EXPECT_FALSE(Viewer().FrameTimer->MayProcess());
    EXPECT_FALSE(Viewer().FrameTimer->MayRealTime());
    EXPECT_TRUE(Viewer().RenderContext.IsValid());
    // The list shows the folders below meshes/actors, with the two directory entries first. The
    // model file itself is not in it, only the folder that holds it.
    EXPECT_EQ(Items(List(u"CBcat"_s)), (QStringList{u"."_s, u".."_s, u"stalker"_s}));
    EXPECT_FALSE(Viewer().BrowserBusy);
    EXPECT_TRUE(Viewer().Timer1.isActive());
    EXPECT_EQ(Viewer().Timer1.interval(), 500);
    EXPECT_TRUE(dialogs->History().isEmpty() || Messages(u"Ошибка!"_s).isEmpty());
}

TEST_F(ViewerTest, KeyboardSetUpFailureEndsTheProgramBeforeTheLoop)
{
    // Has to be set before Start, because the viewer sets its keyboard up while it is being
    // created.
    keyboard.setUpSucceeds = false;
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();

    ASSERT_EQ(Messages(u"Ошибка!"_s), QStringList{u"Ошибка при инициализации DirectInput!"_s});
    const ScriptedDialogs::Shown shown = dialogs->Messages().constLast();
    EXPECT_EQ(shown.Icon, TMessageIcon::Error);
    EXPECT_EQ(shown.Owner, OgfForm);
    EXPECT_TRUE(keyboard.destroyed);
    EXPECT_TRUE(application->Terminated());
    // The steps before the keyboard ran, none of those after it.
    EXPECT_EQ(Viewer().State.TexturesFolder, GameFolder() + u"\\textures"_s);
    // The texture folder is set before the keyboard step, whereas the frame timer, the context and
    // the model list come after it and stay untouched.
    EXPECT_EQ(Viewer().FrameTimer, nullptr);
    EXPECT_FALSE(Viewer().RenderContext.IsValid());
    EXPECT_EQ(List(u"CBcat"_s).count(), 0);

    // The loop never runs; the windows go as at a normal end, the main
    // window's destruction writing its geometry.
    const QPointer<QWidget> mainWindow = Form1;
    const QPointer<QWidget> viewer = OgfForm;
    bool loopRan = false;
    // A zero timer would fire on the first turn of an event loop. With the probe as its context, a
    // call still pending is dropped when the probe goes out of scope, so the lambda cannot touch
    // loopRan after the test.
    QObject loopProbe;
    QTimer::singleShot(0, &loopProbe, [&] { loopRan = true; });
    application->Run();
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_TRUE(viewer.isNull());
    // Run has destroyed both windows, so the pointers are cleared before anything can use them.
    Form1 = nullptr;
    OgfForm = nullptr;
    EXPECT_TRUE(folder.Read(u"Quimo.ini"_s).contains("[Form info]"));
}

TEST_F(ViewerTest, DestructionFreesTheFrameTimerTheKeyboardAndTheContext)
{
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    // A loaded model makes the teardown happen with model data present, not only with an empty
    // viewer.
    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    ApplicationEvents &events = ApplicationEvents::Application();
    // The handlers must be set at this point, or finding them empty after the teardown would prove
    // nothing.
    ASSERT_TRUE(events.OnIdle && events.OnActivate && events.OnDeactivate);

    // Ends the application early, inside the test, so that what is left can be checked. The
    // fixture's own reset later finds the optional empty and does nothing.
    application.reset();
    OgfForm = nullptr;
    Form1 = nullptr;
    EXPECT_FALSE(events.OnIdle);
    EXPECT_FALSE(events.OnActivate);
    EXPECT_FALSE(events.OnDeactivate);
    EXPECT_TRUE(keyboard.destroyed);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

// Sends pointer events straight to the OpenGL window inside the panel, which is where the viewer
// receives them. Enter and Leave are made up here rather than caused by moving the real pointer,
// so the tests do not depend on where that pointer is.
class ViewerCameraTest : public ViewerTest {
protected:
    // Starts with a model loaded and the viewer on screen.
    void StartWithModel()
    {
        WriteModel(u"meshes/actors/stalker/a.ogf"_s);
        Start();
        ShowViewer();
        Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
        // A failed ASSERT leaves only this helper, which is why it returns void; the calling test
        // goes on.
        ASSERT_TRUE(Camera().ModelLoaded);
    }
    QWindow *GL() const { return Panel().GLWindow(); }
    // The modifiers travel with each move, because the viewer takes the state of Ctrl from the
    // move events.
    void Move(QPoint position, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mouseEvent(QTest::MouseMove, GL(), Qt::NoButton, modifiers, position);
    }
    void Enter() const
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(GL(), &enter);
    }
    void Leave() const
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(GL(), &leave);
    }
};

TEST_F(ViewerCameraTest, LeftDragTurnsAndTiltsAtTheNextFrame)
{
    StartWithModel();
    // The press at (100, 100) sets the anchor. The move to (110, 110) is 10 pixels right and down,
    // which the next frame turns into a yaw of +10 and a pitch of -10.
    QTest::mousePress(GL(), Qt::LeftButton, Qt::NoModifier, At(100, 100));
    EXPECT_TRUE(Camera().LeftDrag);
    Move(At(110, 110));
    EXPECT_EQ(Camera().LeftPointer, At(110, 110));
    EXPECT_EQ(Camera().CameraYaw, 0.0f) << "the handlers only record the drag";

    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraYaw, 10.0f);
    EXPECT_FLOAT_EQ(Camera().CameraPitch, -10.0f);
    // A second frame without a move adds nothing, since a frame uses up the distance between
    // anchor and pointer.
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraYaw, 10.0f) << "the anchor moved to the pointer";

    QTest::mouseRelease(GL(), Qt::LeftButton, Qt::NoModifier, At(110, 110));
    EXPECT_FALSE(Camera().LeftDrag);
    // After the release a move far away must not turn the camera, even with a frame to apply it.
    Move(At(200, 200));
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraYaw, 10.0f);
}

TEST_F(ViewerCameraTest, RightDragZoomsAndPansWithCtrlFromTheNextMoveOn)
{
    StartWithModel();
    QTest::mousePress(GL(), Qt::RightButton, Qt::NoModifier, At(100, 100));
    // 50 pixels up at 0.02 per pixel add 1.0 to the zoom of 1.5 that the view has after loading,
    // giving 2.5.
    Move(At(100, 50));
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 2.5f);

    // Ctrl pressed in the middle of the drag: the next move pans.
    Move(At(150, 0), Qt::ControlModifier);
    EXPECT_TRUE(Camera().CtrlHeld);
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 2.5f);
    EXPECT_FLOAT_EQ(Camera().PanX, -1.0f);
    EXPECT_FLOAT_EQ(Camera().PanZ, 1.0f);

    // Released again: zooming.
    Move(At(150, 25));
    EXPECT_FALSE(Camera().CtrlHeld);
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 2.0f);
    EXPECT_FLOAT_EQ(Camera().PanZ, 1.0f);
}

TEST_F(ViewerCameraTest, AnyButtonReleasedOrThePointerLeavingEndsBothDrags)
{
    StartWithModel();
    QTest::mousePress(GL(), Qt::LeftButton, Qt::NoModifier, At(10, 10));
    QTest::mousePress(GL(), Qt::RightButton, Qt::NoModifier, At(10, 10));
    Move(At(20, 20), Qt::ControlModifier);
    ASSERT_TRUE(Camera().LeftDrag && Camera().RightDrag && Camera().CtrlHeld);
    // The middle button starts no drag of its own, yet its release ends both running drags and
    // forgets Ctrl.
    QTest::mousePress(GL(), Qt::MiddleButton, Qt::NoModifier, At(20, 20));
    QTest::mouseRelease(GL(), Qt::MiddleButton, Qt::NoModifier, At(20, 20));
    EXPECT_FALSE(Camera().LeftDrag);
    EXPECT_FALSE(Camera().RightDrag);
    EXPECT_FALSE(Camera().CtrlHeld);

    // A new drag, since the release above has ended the first one; this time the pointer leaving
    // is what ends it.
    QTest::mousePress(GL(), Qt::RightButton, Qt::NoModifier, At(10, 10));
    Move(At(20, 20), Qt::ControlModifier);
    Leave();
    EXPECT_FALSE(Camera().RightDrag);
    EXPECT_FALSE(Camera().CtrlHeld);
}

TEST_F(ViewerCameraTest, DragWithoutModelActsAtTheFirstFrameWithOne)
{
    // With the camera reset switched off, loading leaves the zoom at its initial 0, which the
    // first frame then has to bring into range.
    SetViewerOptions(u"Reset_Camera_enabled=0\r\n"_s);
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    ShowViewer();
    QTest::mousePress(GL(), Qt::LeftButton, Qt::NoModifier, At(100, 100));
    Move(At(130, 100));
    // A frame without a model neither applies the drag nor moves the anchor, so the whole 130 -
    // 100 = 30 pixels are still due when the model arrives.
    IdlePass();
    EXPECT_EQ(Camera().CameraYaw, 0.0f);
    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    IdlePass();
    EXPECT_FLOAT_EQ(Camera().CameraYaw, 30.0f);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 1.0f) << "the first frame clamps the initial zoom of 0";
}

TEST_F(ViewerCameraTest, WheelZoomsWhileThePanelHasTheFocus)
{
    // The file only has to exist so that its folder appears in the category list; no model is
    // loaded in this test.
    WriteModel(u"meshes/actors/a/x.ogf"_s);
    Start();
    ShowViewer();
    // Starts from a round value so that the steps can be read off: one notch is 0.1, one notch
    // with Ctrl 0.01.
    Camera().CameraZoom = 1.0f;

    SendWheel(GL(), 120);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 1.0f) << "the panel has not had the focus yet";

    // The pointer entering the panel gives it the focus, and from then on the wheel works.
    Enter();
    EXPECT_EQ(Viewer().focusWidget(), &Panel());
    SendWheel(GL(), 120);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 1.1f);
    SendWheel(GL(), 120, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 1.11f);
    // Two notches back take 0.2 off: 1.11 - 0.2 = 0.91. That is below the lower limit of 1, which
    // is applied only by a frame with a model.
    SendWheel(GL(), -240);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 0.91f) << "no model: the limits wait for a frame with one";

    // Leaving keeps the focus: the wheel over another control still zooms,
    // and that control does not see it.
    Leave();
    QComboBox &categories = List(u"CBcat"_s);
    // With a single entry the wheel could not change the selection anyway, and the check of the
    // index below would be empty.
    ASSERT_GT(categories.count(), 1);
    SendWheel(&categories, -120);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 0.81f);
    EXPECT_EQ(categories.currentIndex(), -1);

    // It is the focus and not the pointer that decides: with the focus in the list, a wheel event
    // sent to the panel itself no longer zooms.
    categories.setFocus();
    SendWheel(GL(), 120);
    EXPECT_FLOAT_EQ(Camera().CameraZoom, 0.81f);
}

TEST_F(ViewerCameraTest, PresetsSetExactValuesAndLeaveModelAndDragAlone)
{
    Start();
    struct Case {
        QString command;
        bool menu;
        float turn, height, zoom;
    };
    // Each view button has a menu action with the same values; ResetCamera1 exists only in the
    // menu.
    const Case cases[] = {
        {u"ResetCamera1"_s, true, 0.0f, 0.0f, 1.5f},        {u"ButtonFront"_s, false, 50.0f, -5.05000114f, 5.09999895f},
        {u"N2"_s, true, 50.0f, -5.05000114f, 5.09999895f},  {u"ButtonRear"_s, false, 228.0f, -5.05000114f, 5.09999895f},
        {u"N3"_s, true, 228.0f, -5.05000114f, 5.09999895f}, {u"ButtonFace"_s, false, 50.0f, -14.6500378f, 9.30000210f},
        {u"N4"_s, true, 50.0f, -14.6500378f, 9.30000210f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        TCameraState &camera = Camera();
        // The state starts afresh for each case. The 7 and 3 occur in no preset, so a field that a
        // preset fails to write is noticed, while the model flag and the drag must survive.
        camera = TCameraState();
        camera.ModelTurn = camera.CameraHeight = camera.CameraZoom = 7.0f;
        camera.CameraYaw = camera.CameraPitch = camera.PanX = camera.PanZ = 3.0f;
        camera.ModelLoaded = true;
        camera.LeftDrag = true;
        camera.LeftAnchor = At(1, 2);
        if (c.menu)
            Action(c.command).trigger();
        else
            Button(c.command).click();
        // Compared exactly on purpose: EXPECT_FLOAT_EQ allows 4 units in the last place, and
        // -5.05f is only 2 away from the expected height.
        EXPECT_EQ(camera.ModelTurn, c.turn);
        EXPECT_EQ(camera.CameraHeight, c.height);
        EXPECT_EQ(camera.CameraZoom, c.zoom);
        EXPECT_EQ(camera.CameraYaw, 0.0f);
        EXPECT_EQ(camera.CameraPitch, 0.0f);
        EXPECT_EQ(camera.PanX, 0.0f);
        EXPECT_EQ(camera.PanZ, 0.0f);
        EXPECT_TRUE(camera.ModelLoaded);
        EXPECT_TRUE(camera.LeftDrag);
        EXPECT_EQ(camera.LeftAnchor, At(1, 2));
    }
    // The values are not the shorter decimals.
    EXPECT_NE(-5.05000114f, -5.05f);
    EXPECT_NE(5.09999895f, 5.1f);
    EXPECT_NE(-14.6500378f, -14.65f);
    EXPECT_NE(9.30000210f, 9.3f);
}

TEST_F(ViewerCameraTest, ArrowButtonsStepHeightAndTurnWithOrWithoutModel)
{
    Start();
    struct Case {
        QString button;
        float height, turn;
    };
    // The height step is taken in double and rounded to float once, as the exact comparison
    // requires. The turn steps are 2 degrees: 1 + 2 = 3 and 1 - 2 = -1.
    const Case cases[] = {
        {u"Button4"_s, float(1.0 - 0.05), 1.0f},
        {u"Button5"_s, float(1.0 + 0.05), 1.0f},
        {u"Button6"_s, 1.0f, 3.0f},
        {u"Button7"_s, 1.0f, -1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        // Set again for each case so that the steps of earlier buttons do not add up.
        Camera().CameraHeight = 1.0f;
        Camera().ModelTurn = 1.0f;
        Button(c.button).click();
        EXPECT_EQ(Camera().CameraHeight, c.height);
        EXPECT_EQ(Camera().ModelTurn, c.turn);
        EXPECT_FALSE(Camera().ModelLoaded);
    }
}

TEST_F(ViewerCameraTest, SwitchedOffNeitherResizeNorKeysActUntilAResizeWithAModel)
{
    StartWithModel();
    Viewer().resize(700, 520);
    // Resizing takes effect through the event loop. MakeCurrent stands first in the condition
    // because Viewport reads from the current context.
    ASSERT_TRUE(WaitUntil([&] {
        return Viewer().RenderContext.MakeCurrent() && Viewport().size() == Viewer().RenderContext.ClientSize();
    }));
    const QRect before = Viewport();

    // Switching off clears only the ModelLoaded flag, and both the resize handling and the key
    // handling depend on it.
    Button(u"Button3"_s).click();
    EXPECT_FALSE(Camera().ModelLoaded);
    EXPECT_NE(Viewer().State.CurrentModel, nullptr) << "the model stays in memory";
    keyboard.state[ScanCode::Up] = KeyHeldByte;
    const float height = Camera().CameraHeight;
    IdlePass();
    EXPECT_EQ(Camera().CameraHeight, height);
    // The key is let go so that it cannot move the camera once a model is loaded again.
    keyboard.state = {};

    Viewer().resize(780, 560);
    // First waits until the window has its new size, then a little longer, so that a viewport
    // update that should not happen would have time to show.
    ASSERT_TRUE(WaitUntil([&] { return Viewer().RenderContext.ClientSize() != before.size(); }));
    QTest::qWait(50);
    ASSERT_TRUE(Viewer().RenderContext.MakeCurrent());
    EXPECT_EQ(Viewport(), before);

    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    ASSERT_TRUE(Viewer().RenderContext.MakeCurrent());
    EXPECT_EQ(Viewport(), before) << "loading does not update the viewport";

    // A size different from both earlier ones, so that a resize really takes place; with the model
    // loaded again the viewport follows.
    Viewer().resize(720, 540);
    EXPECT_TRUE(WaitUntil([&] {
        return Viewer().RenderContext.MakeCurrent() && Viewport().size() == Viewer().RenderContext.ClientSize() &&
               Viewport() != before;
    }));
}

TEST_F(ViewerCameraTest, ViewportCoversThePanelFromTheCreationOn)
{
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    ASSERT_TRUE(Viewer().RenderContext.MakeCurrent());
    const QSize created = Viewport().size();
    // Loose lower bounds that rule out a viewport set up before the panel had its real size.
    EXPECT_GT(created.width(), 300);
    EXPECT_GT(created.height(), 200);
    EXPECT_EQ(created, Viewer().RenderContext.ClientSize());

    // Shown with no model, then a model picked: drawn over the whole panel.
    ShowViewer();
    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    IdlePass();
    ASSERT_TRUE(Viewer().RenderContext.MakeCurrent());
    EXPECT_EQ(Viewport().size(), Viewer().RenderContext.ClientSize());
    // The panel is measured in logical pixels and the viewport in physical ones: 400 x 300 at a
    // ratio of 2 makes 800 x 600.
    EXPECT_EQ(Viewport().size(), Panel().size() * Panel().devicePixelRatio());
}

TEST_F(ViewerTest, FrameRateLabelShowsTheMeasuredRate)
{
    Start();
    // Calls the timer's handler directly; no frame has been drawn yet, so the rate is 0.
    Viewer().Timer1Timer();
    EXPECT_EQ(Find<QLabel>(u"LabelFPS"_s).text(), u"FPS: 0"_s);
    // Enough frames for the frame timer to have a rate above zero, which the label then has to
    // show without a further direct call.
    for (int pass = 0; pass < 31; ++pass)
        IdlePass();
    const int measured = Viewer().FrameTimer->MeasuredFPS();
    EXPECT_GT(measured, 0);
    // The 500 ms timer writes it, visible or not.
    EXPECT_TRUE(
        WaitUntil([&] { return Find<QLabel>(u"LabelFPS"_s).text() == u"FPS: "_s + QString::number(measured); }));
}

TEST_F(ViewerTest, SettingsCommandShowsTheViewerPage)
{
    QWidget settings;
    // The tab widget is a child of the window on the stack, and addTab takes over the pages, so
    // all of it is freed with that window.
    auto *tabs = new QTabWidget(&settings);
    auto *general = new QWidget;
    general->setObjectName(u"TabSheet1"_s);
    auto *viewerPage = new QWidget;
    viewerPage->setObjectName(u"TabSheet3"_s);
    tabs->addTab(general, u"Общие"_s);
    tabs->addTab(viewerPage, u"Просмотрщик моделей"_s);
    // The other page is in front first, so the check at the end shows that the command changed it.
    tabs->setCurrentWidget(general);
    Start();
    UpperWindows.SettingsDialog = &settings;

    Action(u"N1"_s).trigger();
    EXPECT_TRUE(settings.isVisible());
    EXPECT_EQ(tabs->currentWidget(), viewerPage);
}

TEST_F(ViewerTest, ExitAndCancelHideTheViewerAndInstallIsNotDoneYet)
{
    Start();
    // The second round shows the same window again, which proves that leaving by the menu only
    // hides it.
    for (const bool menu : {true, false}) {
        ShowViewer();
        if (menu)
            Action(u"exit1"_s).trigger();
        else
            Button(u"Button8"_s).click();
        EXPECT_FALSE(Viewer().isVisible());
    }
    EXPECT_NE(OgfForm, nullptr);

    // The button is disabled from creation on, and a click would have no effect without this.
    Button(u"Button9"_s).setEnabled(true);
    Button(u"Button9"_s).click();
    ASSERT_EQ(Messages(u"ToDo"_s), QStringList{u"Данная функция еще не реализована!"_s});
    EXPECT_EQ(dialogs->Messages().constLast().Icon, TMessageIcon::Error);
    EXPECT_EQ(dialogs->Messages().constLast().Owner, OgfForm);
}

TEST_F(ViewerTest, InactiveApplicationNeitherDrawsNorPolls)
{
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    int frames = 0;
    auto render = Viewer().FrameTimer->OnRender;
    // Wraps the render callback to count frames and still calls the original, so that drawing goes
    // on as usual.
    Viewer().FrameTimer->OnRender = [&] {
        ++frames;
        render();
    };
    // A held key makes polling visible: each poll that reaches the camera would lower the height
    // by 0.05.
    keyboard.state[ScanCode::Up] = KeyHeldByte;
    const float height = Camera().CameraHeight;

    ApplicationEvents::Application().Deactivate();
    // Taken after the deactivation, so that reads made before it do not matter.
    const int reads = keyboard.reads;
    for (int pass = 0; pass < 3; ++pass)
        IdlePass();
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(keyboard.reads, reads);
    EXPECT_EQ(Camera().CameraHeight, height);

    ApplicationEvents::Application().Activate();
    IdlePass();
    // One pass after the activation gives one frame, one read and one step; nothing is made up for
    // the passes spent inactive.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(keyboard.reads, reads + 1);
    EXPECT_EQ(Camera().CameraHeight, float(height - 0.05));
}

TEST_F(ViewerTest, ArrowKeysInTheMainWindowMoveTheHiddenViewersModel)
{
    // Comes before Start because the viewer gets its keyboard source while it is created. From
    // here on, key events sent to the main window count instead of the script.
    UseRealKeyboard();
    WriteModel(u"meshes/actors/stalker/a.ogf"_s);
    Start();
    Viewer().LoadOgfModel(u"actors\\stalker\\a"_s);
    ASSERT_FALSE(Viewer().isVisible());
    const float height = Camera().CameraHeight;
    const float turn = Camera().ModelTurn;

    QTest::keyPress(Form1, Qt::Key_Up);
    IdlePass();
    EXPECT_EQ(Camera().CameraHeight, float(height - 0.05));
    IdlePass();
    // The height is rounded to float after each step, so the expected value has to round twice as
    // well.
    EXPECT_EQ(Camera().CameraHeight, float(float(height - 0.05) - 0.05)) << "each pass one step";
    QTest::keyRelease(Form1, Qt::Key_Up);

    QTest::keyPress(Form1, Qt::Key_Left);
    QTest::keyPress(Form1, Qt::Key_Right);
    IdlePass();
    EXPECT_EQ(Camera().ModelTurn, turn) << "opposite keys cancel";
    // Letting go of the right key leaves the left one held, and the next pass turns by its step of
    // 2.
    QTest::keyRelease(Form1, Qt::Key_Right);
    IdlePass();
    EXPECT_EQ(Camera().ModelTurn, turn + 2.0f);
    QTest::keyRelease(Form1, Qt::Key_Left);

    // Switching the model off makes the keys ineffective as well, though the key is held during
    // the pass.
    Button(u"Button3"_s).click();
    QTest::keyPress(Form1, Qt::Key_Down);
    const float switchedOff = Camera().CameraHeight;
    IdlePass();
    EXPECT_EQ(Camera().CameraHeight, switchedOff);
    QTest::keyRelease(Form1, Qt::Key_Down);
}

TEST_F(ViewerTest, LostKeyboardIsReportedAndClosesTheViewerOnEveryPass)
{
    Start();
    ShowViewer();
    // Set only after the start, so that the set-up succeeds and the loss happens during running.
    keyboard.lostForGood = true;
    IdlePass();
    ASSERT_EQ(Messages(u"Ошибка!"_s), QStringList{u"Потеряно устройство управления!"_s});
    EXPECT_EQ(dialogs->Messages().constLast().Icon, TMessageIcon::Error);
    EXPECT_EQ(dialogs->Messages().constLast().Owner, OgfForm);
    EXPECT_FALSE(Viewer().isVisible());
    // The viewer is already hidden, but the keyboard is still polled, so the loss is reported a
    // second time.
    IdlePass();
    EXPECT_EQ(Messages(u"Ошибка!"_s).size(), 2);
    // Once reads succeed again the messages stop, without the viewer being created anew.
    keyboard.lostForGood = false;
    IdlePass();
    EXPECT_EQ(Messages(u"Ошибка!"_s).size(), 2);
}
