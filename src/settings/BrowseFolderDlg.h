#pragma once
// Choosing a file-system folder with the folder browser.

#include <QString>

class QWidget;

class TBrowseFolderDlg {
public:
    // Shows the folder browser, modal to owner, with title above the folders;
    // it starts at the desktop, offers only folders of the file system and
    // takes a typed folder name. The chosen folder's path goes into folder,
    // as the browser gives it; on cancel folder keeps its text.
    static void Execute(const QString &title, QWidget *owner, QString &folder);
};
