// What the settings windows ask of the window manager, read back from the X
// server as a window manager reads it: the Motif hints for buttons and
// functions, the window type and the size hints.
#include "XServer.h"
#include "platform/ui/Application.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr quint32 MwmHintsFunctions = 1u << 0;
constexpr quint32 MwmHintsDecorations = 1u << 1;
constexpr quint32 MwmFuncAll = 1u << 0;
constexpr quint32 MwmFuncMinimize = 1u << 3;
constexpr quint32 MwmFuncMaximize = 1u << 4;
constexpr quint32 MwmFuncClose = 1u << 5;
constexpr quint32 MwmDecorAll = 1u << 0;
constexpr quint32 MwmDecorTitle = 1u << 3;
constexpr quint32 MwmDecorMinimize = 1u << 5;
constexpr quint32 MwmDecorMaximize = 1u << 6;
// WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, max width, max height, ...
constexpr quint32 SizeHintsMin = 1u << 4;
constexpr quint32 SizeHintsMax = 1u << 5;

struct Asked {
    bool Close = false;
    bool Minimize = false;
    bool Maximize = false;
    bool TitleBar = false;
};

// What the Motif hints ask for; a missing field leaves the window manager's
// default, which is everything.
Asked AskedByMotifHints(const std::vector<quint32> &hints)
{
    Asked asked{true, true, true, true};
    if (hints.size() < 3)
        return asked;
    const quint32 flags = hints[0];
    const quint32 functions = hints[1];
    const quint32 decorations = hints[2];
    if ((flags & MwmHintsFunctions) && !(functions & MwmFuncAll)) {
        asked.Close = functions & MwmFuncClose;
        asked.Minimize = functions & MwmFuncMinimize;
        asked.Maximize = functions & MwmFuncMaximize;
    }
    if ((flags & MwmHintsDecorations) && !(decorations & MwmDecorAll)) {
        asked.TitleBar = decorations & MwmDecorTitle;
        asked.Minimize = asked.Minimize && (decorations & MwmDecorMinimize);
        asked.Maximize = asked.Maximize && (decorations & MwmDecorMaximize);
    }
    return asked;
}

class WindowManagerHintsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(x.Connection(), nullptr) << "not on an X server"; }

    // Shows the window and reads what it asks of the window manager.
    void Read(QWidget &window)
    {
        window.show();
        QCoreApplication::processEvents();
        const auto id = static_cast<xcb_window_t>(window.winId());
        asked = AskedByMotifHints(x.Property(id, x.Atom("_MOTIF_WM_HINTS")));
        types = x.Property(id, x.Atom("_NET_WM_WINDOW_TYPE"));
        sizeHints = x.Property(id, XCB_ATOM_WM_NORMAL_HINTS);
        window.hide();
    }

    // Whether the size hints fix the window at size.
    bool FixedAt(QSize size) const
    {
        if (sizeHints.size() < 9 || (sizeHints[0] & (SizeHintsMin | SizeHintsMax)) != (SizeHintsMin | SizeHintsMax))
            return false;
        return int(sizeHints[5]) == size.width() && int(sizeHints[6]) == size.height() &&
               int(sizeHints[7]) == size.width() && int(sizeHints[8]) == size.height();
    }

    XServer x;
    TApplication application;
    Asked asked;
    std::vector<quint32> types;
    std::vector<quint32> sizeHints;
};

} // namespace

TEST_F(WindowManagerHintsTest, LevelChooserAsksForATitleBarAlone)
{
    TFormOpenLevel chooser;
    Read(chooser);
    EXPECT_TRUE(asked.TitleBar);
    EXPECT_FALSE(asked.Close) << "no close box";
    EXPECT_FALSE(asked.Minimize);
    EXPECT_FALSE(asked.Maximize);
    // A toolbar window first, which window managers give no minimise box,
    // then the tool window that Qt's flags make it.
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], x.Atom("_NET_WM_WINDOW_TYPE_TOOLBAR"));
    EXPECT_EQ(types[1], x.Atom("_NET_WM_WINDOW_TYPE_UTILITY")) << "a tool window";
    EXPECT_TRUE(FixedAt(QSize(341, 216)));
}

TEST_F(WindowManagerHintsTest, SettingsDialogAsksForACloseBoxAlone)
{
    TSettingsDialog dialog;
    Read(dialog);
    EXPECT_TRUE(asked.TitleBar);
    EXPECT_TRUE(asked.Close);
    EXPECT_FALSE(asked.Minimize);
    EXPECT_FALSE(asked.Maximize);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], x.Atom("_NET_WM_WINDOW_TYPE_TOOLBAR"));
    EXPECT_EQ(types[1], x.Atom("_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(FixedAt(QSize(427, 300)));
}
