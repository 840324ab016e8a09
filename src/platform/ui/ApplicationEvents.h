#pragma once
// The application's idle, activation and deactivation events: one handler
// each, which the code that owns them sets and clears.
//
// The program's instance (Application()) is driven by Qt: idle is the event
// dispatcher's aboutToBlock, so it comes once each time the loop is about to
// wait, that is once after each burst of events; activation and deactivation
// follow the application state. Other instances are driven by hand (tests).

#include <QString>
#include <functional>

class ApplicationEvents {
public:
    using Handler = std::function<void()>;

    Handler OnIdle;
    Handler OnActivate;
    Handler OnDeactivate;

    // Gets the message of an error that a handler raised while Qt drove it.
    // Without one the message goes to the log.
    std::function<void(const QString &message)> OnError;

    // Each calls its handler, if any; an error of the handler passes through.
    // Idle does nothing while an idle handler is already running: a modal
    // dialog shown from the handler runs a nested loop that goes idle too.
    void Idle();
    void Activate();
    void Deactivate();

    // The program's events, tied to Qt on the first call made while a
    // QGuiApplication exists.
    static ApplicationEvents &Application();

private:
    bool m_inIdle = false;
};
