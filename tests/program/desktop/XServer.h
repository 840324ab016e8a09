#pragma once
// The X server the application is connected to, read as a window manager or
// a pager reads it.

#include <QtGlobal>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

class XServer {
public:
    XServer();

    xcb_connection_t *Connection() const { return m_connection; }
    xcb_window_t Root() const;
    xcb_atom_t Atom(const char *name) const;

    // The 32-bit values of a window's property; empty when it has none.
    std::vector<quint32> Property(xcb_window_t window, xcb_atom_t property) const;
    bool PropertyHolds(xcb_window_t window, const char *property, const char *atom) const;

    // The ICCCM state that the window manager gives a client window (WM_STATE),
    // or -1 when it gives none.
    int WindowState(xcb_window_t window) const;

    // Asks the window manager to minimise the window, as its minimise box does.
    void Minimize(xcb_window_t window) const;

private:
    xcb_connection_t *m_connection = nullptr;
};

// ICCCM window states.
constexpr int NormalState = 1;
constexpr int IconicState = 3;

xcb_window_t WindowId(const QWidget &window);
