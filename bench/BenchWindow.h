#pragma once
// The main window for benchmarks: made by the application as at start-up, on
// a settings file in a temporary folder, with dialogs that answer nothing.

#include "main/MainForm.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>
#include <memory>
#include <optional>

// Widgets run on the offscreen platform, without a display. Call before the
// QApplication is made.
void UseOffscreenPlatform();

// Message boxes are recorded and closed at once; file, colour and folder
// dialogs are cancelled.
class SilentDialogs final : public TDialogs {
public:
    QStringList Messages;

    void ShowMessageBox(const TMessageBox &box) override { Messages.append(box.Text); }
    std::optional<QString> OpenFile(const TFileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFile(const TFileDialogRequest &) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(QWidget *, const QColor &) override { return std::nullopt; }
    std::optional<QString> BrowseFolder(const TFolderDialogRequest &) override { return std::nullopt; }
};

// Installs SilentDialogs and empties the shared state for the lifetime of the
// object; the application it holds destroys its windows (their destruction
// handlers run) when the session ends.
class MainWindowSession {
public:
    // The settings file the main window reads when it is created.
    explicit MainWindowSession(const QString &settingsFile);
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession &) = delete;
    MainWindowSession &operator=(const MainWindowSession &) = delete;

    // Creates the main window; its creation handler runs.
    TForm1 *StartWindow();
    SilentDialogs &Dialogs() { return *m_dialogs; }

private:
    SilentDialogs *m_dialogs;
    std::unique_ptr<TDialogs> m_previous;
    std::optional<TApplication> m_application;
};

// Opens the file as the level chooser does: CurrentFile, then InitXML.
void OpenCharacterFile(TForm1 &window, const QString &gamePath);
