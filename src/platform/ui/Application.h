#pragma once
// The application object: the title, the error box, the windows created in
// order, the message loop, and the guard every event handler runs in. Its
// idle, activation and deactivation events are ApplicationEvents::Application().

#include "platform/core/Errors.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

class QWidget;

// A window created by the application. FormCreate runs once the window's
// variable holds it; FormDestroy runs when the application ends.
class TFormHandlers {
public:
    virtual ~TFormHandlers() = default;
    virtual void FormCreate() {}
    virtual void FormDestroy() {}
};

class TApplication : public QObject {
    Q_OBJECT
public:
    TApplication();
    ~TApplication() override;

    const QString &Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Creates a window: the variable holds it before its creation handler
    // runs; an error in the handler is shown and creation goes on. The first
    // window becomes the main window. No window is shown.
    template <typename Form> void CreateForm(Form *&variable)
    {
        Form *form = new Form();
        variable = form;
        adopt(form, form);
    }

    QWidget *MainForm() const { return m_mainForm; }

    // Shows the main window and runs the message loop until it is closed or
    // Terminate is called; then destroys the windows in reverse order.
    void Run();
    // Ends the message loop; before Run, Run shows nothing and only destroys.
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // Runs action; an error it raises is shown in the error box. Returns
    // whether the action ran to its end.
    bool Guard(const std::function<void()> &action);
    void ShowException(const std::exception &error);

    // The error box's text: the message with a full stop added when its last
    // character's code is above that of ".".
    static QString ErrorBoxText(const QString &message);

    // The error box for a message.
    void ShowErrorMessage(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CreatedForm {
        QWidget *Window;
        TFormHandlers *Handlers;
    };
    void adopt(QWidget *window, TFormHandlers *handlers);
    void destroyForms();

    QString m_title;
    QWidget *m_mainForm = nullptr;
    std::vector<CreatedForm> m_forms;
    bool m_terminated = false;
    bool m_running = false;
};

// The one application object, made by the program body.
extern TApplication *Application;

// Connects signal to a handler of receiver that runs inside the application's
// guard; the signal's arguments are dropped.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection Handle(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        Application->Guard([receiver, handler] { (receiver->*handler)(); });
    });
}
