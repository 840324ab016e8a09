#include "BrowseFolderDlg.h"

#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The desktop folder, or the home folder where there is no desktop folder.
QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QDir(desktop).exists() ? desktop : QDir::homePath();
}

} // namespace

void TBrowseFolderDlg::Execute(const QString &title, QWidget *owner, QString &folder)
{
    TFolderDialogRequest request;
    request.Owner = owner;
    request.Title = title;
    request.InitialFolder = desktopFolder();
    if (const std::optional<QString> chosen = Dialogs().BrowseFolder(request))
        folder = *chosen;
}
