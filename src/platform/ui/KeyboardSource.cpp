/*
 * Keeps a table of held keys up to date from the key events that pass through a watched object,
 * and hands out copies on request. SetUp installs the event filter, Acquire opens the table to
 * Read and Unacquire closes it again. CreateKeyboardSource builds such a source on the application
 * unless a replacement factory is in place.
 */
#include "platform/ui/KeyboardSource.h"

#include <QGuiApplication>
#include <QKeyEvent>

ApplicationKeyboard::ApplicationKeyboard(QObject *watched) : m_watched(watched) {}

ApplicationKeyboard::~ApplicationKeyboard()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

bool ApplicationKeyboard::SetUp()
{
    if (!m_watched)
        return false;
    // Guarded so that a repeated SetUp does not install the filter again.
    if (!m_setUp)
        m_watched->installEventFilter(this);
    m_setUp = true;
    return true;
}

// Has no effect before a successful SetUp or after the watched object has gone; Read then keeps
// telling the caller why there is no state.
void ApplicationKeyboard::Acquire()
{
    if (m_setUp && m_watched)
        m_acquired = true;
}

void ApplicationKeyboard::Unacquire()
{
    // The filter stays installed and goes on tracking, so the state is current as soon as the
    // source is acquired again.
    m_acquired = false;
}

KeyboardSource::ReadResult ApplicationKeyboard::Read(KeyStates &state)
{
    // Tested before m_acquired, so the loss of the watched object is reported even when the source
    // was not acquired.
    if (m_setUp && !m_watched)
        return ReadResult::InputLost;
    if (!m_acquired)
        return ReadResult::NotAcquired;
    state = m_state;
    return ReadResult::Read;
}

bool ApplicationKeyboard::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // An event that goes up the widget tree passes here once per widget;
        // setting the byte again does no harm. Auto-repeat changes nothing.
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat())
            break;
        // Code 0 means that the key has no scan code; writing it would mix all such keys in byte
        // 0.
        if (const quint8 code = ScanCodeOfKeyEvent(*key))
            m_state[code] = event->type() == QEvent::KeyPress ? KeyHeldByte : 0;
        break;
    }
    case QEvent::ApplicationStateChange:
        // The keys released while another program has the focus never reach us.
        if (static_cast<const QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            m_state.fill(0);
        break;
    case QEvent::ApplicationDeactivate:
        m_state.fill(0);
        break;
    default:
        break;
    }
    // The base class returns false, so the event still reaches its target.
    return QObject::eventFilter(object, event);
}

namespace {

KeyboardSourceFactory &CurrentFactory()
{
    static KeyboardSourceFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<KeyboardSource> CreateKeyboardSource()
{
    // An empty factory tests false and selects the default below.
    if (const KeyboardSourceFactory &factory = CurrentFactory())
        return factory();
    return std::make_unique<ApplicationKeyboard>(qGuiApp);
}

KeyboardSourceFactory ReplaceKeyboardSourceFactory(KeyboardSourceFactory factory)
{
    // Gives back an empty function when the default was in use; passing that back in later
    // restores the default.
    return std::exchange(CurrentFactory(), std::move(factory));
}
