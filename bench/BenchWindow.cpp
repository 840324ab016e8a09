/*
 * Prepares and restores the process-wide state that the main window works on. UseOffscreenPlatform
 * comes first, then a MainWindowSession, its StartWindow and finally OpenCharacterFile. Form1,
 * SettingsIniPath and CurrentFile are globals, so two sessions must not overlap.
 */
#include "BenchWindow.h"

#include "main/SharedState.h"
#include "main/Windows.h"

#include <QDir>
#include <QFile>
#include <cstdlib>


void UseOffscreenPlatform()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/quillmoor-bench-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
}

MainWindowSession::MainWindowSession(const QString &settingsFile)
{
    auto dialogs = std::make_unique<SilentDialogs>();
    m_dialogs = dialogs.get();
    m_previous = InstallDialogs(std::move(dialogs));
    ResetSharedState();
    // Set after the reset, so the reset cannot clear it, and before StartWindow creates the window
    // that reads it.
    SettingsIniPath = settingsFile;
    m_application.emplace();
    m_application->SetTitle(QStringLiteral("Quillmoor"));
}

MainWindowSession::~MainWindowSession()
{
    // The windows go while the silent dialogs are still installed, so a message from a destruction
    // handler cannot block the run.
    m_application.reset();
    Form1 = nullptr;
    ResetSharedState();
    InstallDialogs(std::move(m_previous));
}

TForm1 *MainWindowSession::StartWindow()
{
    m_application->CreateForm(Form1);
    return Form1;
}

void OpenCharacterFile(TForm1 &window, const QString &gamePath)
{
    CurrentFile = gamePath;
    window.InitXML();
}
