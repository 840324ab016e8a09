#pragma once
// Every modal dialog and message box of the program goes through this seam, so
// tests can answer them without a real modal window.

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

enum class TMessageIcon { None, Error, Warning, Information };

struct TMessageBox {
    QString Caption;
    QString Text;
    TMessageIcon Icon = TMessageIcon::None;
    QWidget *Owner = nullptr;
};

struct TFileDialogRequest {
    QWidget *Owner = nullptr;
    QString Title;
    // Filter in "Description|*.ext|Description|*.a;*.b" form; empty for none.
    QString Filter;
    QString InitialDir;
    QString FileName;
    // Added, after a dot, to a file name typed without an extension; empty
    // for none.
    QString DefaultExt;
};

struct TFolderDialogRequest {
    QWidget *Owner = nullptr;
    QString Title;
    QString InitialFolder;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // One OK button; returns when the user has closed the box.
    virtual void ShowMessageBox(const TMessageBox &box) = 0;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(const TFileDialogRequest &request) = 0;
    virtual std::optional<QString> SaveFile(const TFileDialogRequest &request) = 0;
    // The confirmed colour, or nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget *owner, const QColor &current) = 0;
    // A folder of the file system (one that can be typed), or nothing when cancelled.
    virtual std::optional<QString> BrowseFolder(const TFolderDialogRequest &request) = 0;
};

// The dialogs in use: the Qt ones unless a test has installed others.
TDialogs &Dialogs();
// Replaces the dialogs in use and returns the previous ones.
std::unique_ptr<TDialogs> InstallDialogs(std::unique_ptr<TDialogs> dialogs);

// The Qt dialog that OpenFile runs for request: one existing file.
std::unique_ptr<QFileDialog> NewOpenFileDialog(const TFileDialogRequest &request);

// "Stalker Objects|*.ogf" → "Stalker Objects (*.ogf)", one entry per pair.
QString QtFileFilter(const QString &filter);
