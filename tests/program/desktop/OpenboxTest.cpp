// The windows under a real window manager: openbox runs on this test's own
// display. What it allows a window is read from _NET_WM_ALLOWED_ACTIONS, which
// it keeps in step with the boxes it draws; whether a window is minimised,
// from the state it gives the window (WM_STATE, _NET_WM_STATE_HIDDEN).
#include "XServer.h"
#include "fixtures/Controls.h"
#include "fixtures/ScriptedDialogs.h"
#include "main/AboutBox.h"
#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/ui/Application.h"
#include "program/Program.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"
#include "viewer/OgfForm.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int WindowManagerTimeout = 5000;

bool Allows(const XServer &x, const QWidget &window, const char *action)
{
    return x.PropertyHolds(WindowId(window), "_NET_WM_ALLOWED_ACTIONS", action);
}

// Shows the window and waits until openbox manages it and says what it allows;
// shown again when openbox missed the first showing during its own start.
void ShowManaged(const XServer &x, QWidget &window)
{
    bool managed = false;
    for (int attempt = 0; attempt < 5 && !managed; ++attempt) {
        window.hide();
        window.show();
        managed = QTest::qWaitFor(
            [&] { return !x.Property(WindowId(window), x.Atom("_NET_WM_ALLOWED_ACTIONS")).empty(); }, 1000);
    }
    ASSERT_TRUE(managed) << "openbox did not manage the window";
}

class OpenboxAllowedActionsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(x.Connection(), nullptr) << "not on an X server"; }

    XServer x;
    TApplication application;
};

TEST_F(OpenboxAllowedActionsTest, LevelChooserCannotBeMinimizedMaximizedOrResized)
{
    TFormOpenLevel chooser;
    ShowManaged(x, chooser);
    EXPECT_TRUE(Allows(x, chooser, "_NET_WM_ACTION_MOVE"));
    EXPECT_FALSE(Allows(x, chooser, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_FALSE(Allows(x, chooser, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(Allows(x, chooser, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(Allows(x, chooser, "_NET_WM_ACTION_RESIZE"));
}

TEST_F(OpenboxAllowedActionsTest, SettingsDialogCanOnlyBeClosedAndMoved)
{
    TSettingsDialog dialog;
    ShowManaged(x, dialog);
    EXPECT_TRUE(Allows(x, dialog, "_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(Allows(x, dialog, "_NET_WM_ACTION_MOVE"));
    EXPECT_FALSE(Allows(x, dialog, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_FALSE(Allows(x, dialog, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(Allows(x, dialog, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(Allows(x, dialog, "_NET_WM_ACTION_RESIZE"));
}

// A program command and the window it shows.
struct ShowCommand {
    const char *Name;
    std::function<void()> Run;
    std::function<QWidget *()> Window;
};

void PrintTo(const ShowCommand &command, std::ostream *out)
{
    *out << command.Name;
}

void Click(const QString &button)
{
    Control<QPushButton>(Form1, button).click();
}

void Trigger(const QString &action)
{
    Control<QAction>(Form1, action).trigger();
}

// The whole program on a folder without game data; its start-up errors go to
// the scripted dialogs.
class ProgramOnOpenboxTest : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }

    void TearDown() override
    {
        EndProgram();
        resetProcessState();
    }

    // Starts the program with the settings file holding the game data folder
    // and the further lines given, and shows its main window.
    void StartProgram(const QByteArray &furtherSettings = {})
    {
        ASSERT_NE(x.Connection(), nullptr) << "not on an X server";
        ASSERT_TRUE(m_folder.isValid());
        QFile settings(SettingsFile());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Patch]\r\nGamedataPatch=" + m_folder.path().toUtf8() + "/gamedata\r\n" + furtherSettings);
        settings.close();

        resetProcessState();
        SettingsIniPath = SettingsFile();
        m_application.emplace();
        m_application->SetTitle(u"Quillmoor"_s);
        CreateWindows();
        ASSERT_EQ(m_application->MainForm(), Form1);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    // Ends the program: the windows are destroyed, the main window writing
    // its place and size.
    void EndProgram() { m_application.reset(); }

    QString SettingsFile() const { return m_folder.path() + u"/Quimo.ini"_s; }

    XServer x;

private:
    static void resetProcessState()
    {
        ResetSharedState();
        SettingsDialog = nullptr;
        FormOpenLevel = nullptr;
        OgfForm = nullptr;
    }

    QTemporaryDir m_folder;
    ScopedScriptedDialogs m_dialogs;
    std::optional<TApplication> m_application;
};

class MainWindowSizeTest : public ProgramOnOpenboxTest {
protected:
    void SetUp() override {}
};

// openbox's frame is part of the size in the settings file, as it is read at
// start-up and as it is written at exit.
TEST_F(MainWindowSizeTest, StoredSizeIsTheWindowsWithOpenboxsFrame)
{
    StartProgram("[Form info]\r\nLeft=40\r\nTop=30\r\nWidth=700\r\nHeight=500\r\n");
    // _NET_FRAME_EXTENTS: the frame's left, right, top and bottom.
    std::vector<quint32> frame;
    const auto inner = [&] {
        frame = x.Property(WindowId(*Form1), x.Atom("_NET_FRAME_EXTENTS"));
        return frame.size() == 4 ? QSize(700 - int(frame[0] + frame[1]), 500 - int(frame[2] + frame[3])) : QSize();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return inner().isValid() && Form1->size() == inner(); }, WindowManagerTimeout))
        << "inside " << Form1->width() << " x " << Form1->height();
    ASSERT_GT(frame[2], 0u) << "openbox draws a title bar";

    EndProgram();
    QFile settings(SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray written = settings.readAll();
    EXPECT_TRUE(written.contains("Width=700\r\n")) << written.constData();
    EXPECT_TRUE(written.contains("Height=500\r\n")) << written.constData();
}

class MinimizedWindowTest : public ProgramOnOpenboxTest, public testing::WithParamInterface<ShowCommand> {
protected:
    bool ShownNormally(const QWidget &window) const
    {
        const xcb_window_t id = WindowId(window);
        return x.WindowState(id) == NormalState && !x.PropertyHolds(id, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN");
    }

    bool Minimized(const QWidget &window) const
    {
        const xcb_window_t id = WindowId(window);
        return x.WindowState(id) == IconicState && x.PropertyHolds(id, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN");
    }

    bool Active(const QWidget &window) const
    {
        const std::vector<quint32> active = x.Property(x.Root(), x.Atom("_NET_ACTIVE_WINDOW"));
        return !active.empty() && active.front() == WindowId(window);
    }

    // Whether openbox stacks the window above every other window it manages.
    bool OnTop(const QWidget &window) const
    {
        const std::vector<quint32> stacking = x.Property(x.Root(), x.Atom("_NET_CLIENT_LIST_STACKING"));
        return !stacking.empty() && stacking.back() == WindowId(window);
    }
};

TEST_P(MinimizedWindowTest, CommandBringsTheWindowBackToTheFront)
{
    const ShowCommand &command = GetParam();
    QWidget *window = command.Window();
    // openbox lets no one minimise a toolbar window; as a normal tool window or
    // dialog, as other window managers see it, it can be.
    window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
    command.Run();
    // Once the window has the focus, the activation that showing asks for is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownNormally(*window) && Active(*window); }, WindowManagerTimeout))
        << "not shown";

    // As a user clicks the minimise box again when the first click did not take.
    bool minimized = false;
    for (int attempt = 0; attempt < 5 && !minimized; ++attempt) {
        x.Minimize(WindowId(*window));
        minimized = QTest::qWaitFor([&] { return Minimized(*window) && window->isMinimized(); }, 1000);
    }
    ASSERT_TRUE(minimized) << "openbox did not minimise the window";

    command.Run();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownNormally(*window); }, WindowManagerTimeout))
        << "the window stays minimised";
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnTop(*window) && Active(*window); }, WindowManagerTimeout))
        << "not in front";
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MinimizedWindowTest,
    testing::Values(ShowCommand{"LevelButton", [] { Click(u"Button2"_s); },
                                []() -> QWidget * { return FormOpenLevel; }},
                    ShowCommand{"LevelMenu", [] { Trigger(u"N14"_s); }, []() -> QWidget * { return FormOpenLevel; }},
                    ShowCommand{"About", [] { Trigger(u"N4"_s); }, []() -> QWidget * { return AboutBox; }},
                    ShowCommand{"Viewer", [] { Trigger(u"Ogf1"_s); }, []() -> QWidget * { return OgfForm; }},
                    ShowCommand{"Settings", [] { Trigger(u"N13"_s); }, []() -> QWidget * { return SettingsDialog; }}),
    [](const testing::TestParamInfo<ShowCommand> &info) { return std::string(info.param.Name); });

} // namespace
