#pragma once
// A start-up as the program makes it, down to the viewer: the main window and
// then the viewer window, created by the application on a settings file and a
// game data folder of their own in a temporary folder, with scripted dialogs
// and a keyboard source that the test drives.

#include "fixtures/Controls.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TempFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyboardSource.h"
#include "viewer/OgfForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// The keyboard source the viewer gets: what it answers and what was done to it.
struct KeyboardScript {
    bool setUpSucceeds = true;
    KeyStates state{};
    // Reads report lost input while this is set; Acquire does not cure it.
    bool lostForGood = false;
    int reads = 0;
    bool destroyed = false;
};

class ViewerTest : public testing::Test {
protected:
    ViewerTest();
    ~ViewerTest() override;

    // The settings file's "Ogf Settings" lines, written before Start.
    void SetViewerOptions(const QString &lines);
    // The real keyboard source instead of the scripted one; before Start.
    void UseRealKeyboard();

    // Creates the main window and the viewer as at start-up.
    void Start();
    TOgfForm &Viewer() const { return *OgfForm; }
    template <typename T> T &Find(const QString &name) const { return Control<T>(OgfForm, name); }
    QPushButton &Button(const QString &name) const { return Find<QPushButton>(name); }
    QComboBox &List(const QString &name) const { return Find<QComboBox>(name); }
    QAction &Action(const QString &name) const { return Find<QAction>(name); }
    TRenderGLPanel &Panel() const { return Find<TRenderGLPanel>(QStringLiteral("RenderPanel")); }
    TCameraState &Camera() const { return OgfForm->State.Camera; }

    // One idle pass of the application: a frame and a keyboard poll.
    static void IdlePass();
    // Shows the viewer and waits until it is on screen.
    void ShowViewer() const;
    // Spins the event loop until done() holds or a few seconds have passed.
    static bool WaitUntil(const std::function<bool()> &done);

    // An OGF model of one triangle, written below the game data folder.
    void WriteModel(const QString &relative) const;
    QString GameFolder() const { return folder.File(QStringLiteral("gamedata")); }

    // The texts of the message boxes shown so far with this caption.
    QStringList Messages(const QString &caption);
    static QStringList Items(const QComboBox &box);

    TempFolder folder;
    ScopedScriptedDialogs dialogs;
    KeyboardScript keyboard;
    KeyboardSourceFactory previousKeyboard;
    std::optional<TApplication> application;

private:
    QString m_viewerOptions;
};
