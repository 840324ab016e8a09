// What the settings windows ask of the window manager, read back from the X
// server as a window manager reads it: the Motif hints for buttons and
// functions, the window type and the size hints.
#include "platform/Application.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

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

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

class XServer {
public:
    XServer()
    {
        if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_connection = x11->connection();
    }

    xcb_connection_t *Connection() const { return m_connection; }

    xcb_atom_t Atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, std::strlen(name), name);
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of a window's property; empty when it has none.
    std::vector<quint32> Property(xcb_window_t window, xcb_atom_t property) const
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr),
                                                       &std::free);
        if (!reply || reply->format != 32)
            return {};
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

private:
    xcb_connection_t *m_connection = nullptr;
};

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
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), x.Atom("_NET_WM_WINDOW_TYPE_UTILITY")) << "a tool window";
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
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), x.Atom("_NET_WM_WINDOW_TYPE_DIALOG"));
    EXPECT_TRUE(FixedAt(QSize(427, 300)));
}
