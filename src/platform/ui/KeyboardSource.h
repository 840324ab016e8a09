#pragma once
// Where the viewer reads the whole keyboard's state from. The program's source
// keeps the state from the key events of all its windows, so a key counts
// whichever of them has the focus; it forgets every key when the application
// loses the focus, so that no key stays held.
//
// Tests replace the source through ReplaceKeyboardSourceFactory.

#include "platform/ui/ScanCodes.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class KeyboardSource {
public:
    enum class ReadResult {
        Read,        // the state was copied
        NotAcquired, // the source is not acquired: nothing copied
        InputLost,   // the source lost its input: nothing copied; Acquire may bring it back
    };

    virtual ~KeyboardSource() = default;

    // Connects the source to the program; false when it cannot work here.
    virtual bool SetUp() = 0;
    // Starts handing out the state; after a lost input, tries to win it back.
    virtual void Acquire() = 0;
    virtual void Unacquire() = 0;
    virtual ReadResult Read(KeyStates &state) = 0;
};

// The key events of everything below watched (the application: every window
// of the program). The input is lost when watched goes away.
class ApplicationKeyboard final : public QObject, public KeyboardSource {
public:
    explicit ApplicationKeyboard(QObject *watched);
    ~ApplicationKeyboard() override;

    // Fails when there is nothing to watch.
    bool SetUp() override;
    void Acquire() override;
    void Unacquire() override;
    ReadResult Read(KeyStates &state) override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPointer<QObject> m_watched;
    bool m_setUp = false;
    bool m_acquired = false;
    KeyStates m_state{};
};

using KeyboardSourceFactory = std::function<std::unique_ptr<KeyboardSource>()>;

// A new source from the current factory; nullptr when the host has none. The
// default factory gives an ApplicationKeyboard on the QGuiApplication (whose
// set-up fails when there is no QGuiApplication).
std::unique_ptr<KeyboardSource> CreateKeyboardSource();

// Puts factory in place and gives back the one it replaces; an empty factory
// brings the default back.
KeyboardSourceFactory ReplaceKeyboardSourceFactory(KeyboardSourceFactory factory);
