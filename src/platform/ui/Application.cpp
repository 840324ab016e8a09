/*
 * Owns the created windows, runs the message loop and turns exceptions from guarded handlers into
 * an error box. Each window is recorded and its FormCreate run under Guard; Run then shows the
 * first one and blocks until the loop quits. Windows are destroyed from the newest back, both
 * after Run and in the destructor.
 */
#include "Application.h"

#include "ApplicationEvents.h"
#include "Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

TApplication *Application = nullptr;

TApplication::TApplication()
{
    Application = this;
    ApplicationEvents::Application().OnError = [this](const QString &message) { ShowErrorMessage(message); };
}

TApplication::~TApplication()
{
    // Done first, while the global pointer and OnError are still set for the FormDestroy handlers.
    destroyForms();
    if (Application == this) {
        Application = nullptr;
        ApplicationEvents::Application().OnError = nullptr;
    }
}

void TApplication::adopt(QWidget *window, TFormHandlers *handlers)
{
    // destroyForms deletes the windows, so one that deleted itself on close would leave a dangling
    // pointer in m_forms.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_forms.push_back({window, handlers});
    Guard([handlers] { handlers->FormCreate(); });
    if (!m_mainForm) {
        m_mainForm = window;
        window->installEventFilter(this);
    }
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    // Only a close during the loop terminates; the event itself is still passed on.
    if (watched == m_mainForm && event->type() == QEvent::Close && m_running)
        Terminate();
    return QObject::eventFilter(watched, event);
}

void TApplication::Run()
{
    if (!m_terminated && m_mainForm) {
        m_running = true;
        m_mainForm->show();
        QApplication::exec();
        m_running = false;
    }
    destroyForms();
}

void TApplication::Terminate()
{
    m_terminated = true;
    QCoreApplication::quit();
}

void TApplication::destroyForms()
{
    while (!m_forms.empty()) {
        const CreatedForm form = m_forms.back();
        // Removed before its handler runs, so a nested call cannot destroy the same window twice.
        m_forms.pop_back();
        Guard([&form] { form.Handlers->FormDestroy(); });
        if (form.Window == m_mainForm)
            m_mainForm = nullptr;
        delete form.Window;
    }
}

bool TApplication::Guard(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return false;
}

QString TApplication::ErrorBoxText(const QString &message)
{
    // "Disk full" gains a full stop; "Stop!" stays as it is, since "!" sorts below ".".
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void TApplication::ShowException(const std::exception &error)
{
    const auto *own = dynamic_cast<const Exception *>(&error);
    ShowErrorMessage(own ? own->Message() : QString::fromUtf8(error.what()));
}

void TApplication::ShowErrorMessage(const QString &message)
{
    Dialogs().ShowMessageBox({m_title, ErrorBoxText(message), TMessageIcon::Error, nullptr});
}
