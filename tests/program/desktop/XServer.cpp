/*
 * Asks the X server about windows over the connection that Qt opened, so a test can compare what
 * the window manager set with what it expects. Names become ids through Atom, Property fetches the
 * raw 32-bit values, and PropertyHolds and WindowState look things up in them. These queries block
 * until the server replies, while Minimize sends an event and leaves the result to be polled. A
 * QGuiApplication has to exist before an XServer is built.
 */
#include "XServer.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

XServer::XServer()
{
    // On a platform other than X11 there is no such interface and the connection stays null;
    // callers check Connection() before any query.
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        m_connection = x11->connection();
}

xcb_window_t XServer::Root() const
{
    return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

xcb_atom_t XServer::Atom(const char *name) const
{
    // The 0 lets the server create a name it does not know yet.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(m_connection, 0, std::strlen(name), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<quint32> XServer::Property(xcb_window_t window, xcb_atom_t property) const
{
    // Reads at most 64 values of 32 bits, 256 bytes; a longer property is cut there.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes give 3 values, copied before the reply is freed.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool XServer::PropertyHolds(xcb_window_t window, const char *property, const char *atom) const
{
    const std::vector<quint32> values = Property(window, Atom(property));
    return std::find(values.begin(), values.end(), Atom(atom)) != values.end();
}

int XServer::WindowState(xcb_window_t window) const
{
    const std::vector<quint32> state = Property(window, Atom("WM_STATE"));
    return state.empty() ? -1 : int(state.front());
}

void XServer::Minimize(xcb_window_t window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_CHANGE_STATE");
    message.data.data32[0] = IconicState;
    xcb_send_event(m_connection, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the event could stay in the output buffer.
    xcb_flush(m_connection);
}

xcb_window_t WindowId(const QWidget &window)
{
    return static_cast<xcb_window_t>(window.winId());
}
