/*
 * Raises an idle, an activation and a deactivation event, each to at most one handler.
 * Application() ties the single shared instance to Qt's event dispatcher and application state;
 * from then on Qt's signals reach Idle, Activate and Deactivate through RunGuarded, which turns a
 * thrown error into a report. Called directly, the same methods let the error through to the
 * caller.
 */
#include "platform/ui/ApplicationEvents.h"

#include "platform/core/Errors.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QPointer>
#include <memory>

namespace {

// Qt must not see an error escape from a signal: the error ends the handler
// and is reported, and the loop goes on.
void RunGuarded(ApplicationEvents &events, void (ApplicationEvents::*fire)())
{
    QString message;
    try {
        (events.*fire)();
        return;
    } catch (const Exception &error) {
        message = error.Message();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    }
    // Reported only after the catch block has ended, so OnError runs with no exception still being
    // handled.
    if (events.OnError)
        events.OnError(message);
    else
        qCritical("%s", qUtf8Printable(message));
}

void HookToQt(ApplicationEvents &events, QGuiApplication &application)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(application.thread());
    // A thread without a dispatcher gets no idle events, but the activation events are still
    // connected below.
    if (dispatcher) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &application,
                         [&events] { RunGuarded(events, &ApplicationEvents::Idle); });
    }
    // Shared because the lambda outlives this function. Qt has several states that are not active:
    // going from active to inactive fires Deactivate, and going on from inactive to hidden fires
    // nothing.
    auto active = std::make_shared<bool>(application.applicationState() == Qt::ApplicationActive);
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &application,
                     [&events, active](Qt::ApplicationState state) {
                         const bool nowActive = state == Qt::ApplicationActive;
                         if (nowActive == *active)
                             return;
                         *active = nowActive;
                         RunGuarded(events, nowActive ? &ApplicationEvents::Activate : &ApplicationEvents::Deactivate);
                     });
}

} // namespace

void ApplicationEvents::Idle()
{
    if (!OnIdle || m_inIdle)
        return;
    m_inIdle = true;
    // The destructor clears the flag even when the handler throws; otherwise one failed handler
    // would block idle events for good.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_inIdle};
    // A copy, so that the handler may replace or clear itself.
    const Handler handler = OnIdle;
    handler();
}

void ApplicationEvents::Activate()
{
    if (const Handler handler = OnActivate)
        handler();
}

void ApplicationEvents::Deactivate()
{
    if (const Handler handler = OnDeactivate)
        handler();
}

ApplicationEvents &ApplicationEvents::Application()
{
    static ApplicationEvents events;
    // Turns null when the application is destroyed, so a later QGuiApplication is hooked anew
    // while the current one is hooked only once.
    static QPointer<QGuiApplication> hooked;
    QGuiApplication *application = qGuiApp;
    if (application && hooked != application) {
        hooked = application;
        HookToQt(events, *application);
    }
    return events;
}
