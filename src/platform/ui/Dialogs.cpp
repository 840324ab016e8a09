/*
 * Answers the program's dialog requests with Qt's own dialogs and lets another implementation take
 * their place. Callers go through Dialogs(), which returns whatever object current() holds;
 * InstallDialogs swaps that object. The Qt implementation turns each request into a modal call and
 * maps a cancelled dialog to an empty optional.
 */
#include "Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace {

// Joins folder and name into the path the dialog starts from: "models" and "a.ogf" give
// "models/a.ogf". With one of them empty the other stands alone, without a stray slash; with both
// empty the result is empty.
QString startOf(const TFileDialogRequest &request)
{
    if (request.InitialDir.isEmpty())
        return request.FileName;
    if (request.FileName.isEmpty())
        return request.InitialDir;
    return request.InitialDir + u'/' + request.FileName;
}

class QtDialogs final : public TDialogs {
public:
    void ShowMessageBox(const TMessageBox &box) override
    {
        QMessageBox message(iconOf(box.Icon), box.Caption, box.Text, QMessageBox::Ok, box.Owner);
        message.exec();
    }

    std::optional<QString> OpenFile(const TFileDialogRequest &request) override
    {
        const std::unique_ptr<QFileDialog> dialog = NewOpenFileDialog(request);
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        // value(0) gives an empty string for an empty list, which chosen() then reports as no
        // choice.
        return chosen(dialog->selectedFiles().value(0));
    }

    std::optional<QString> SaveFile(const TFileDialogRequest &request) override
    {
        // Qt does not ask before an existing file is picked here, so the returned path may name a
        // file that already exists.
        const QString file =
            QFileDialog::getSaveFileName(request.Owner, request.Title, startOf(request), QtFileFilter(request.Filter),
                                         nullptr, QFileDialog::DontConfirmOverwrite);
        return chosen(file);
    }

    std::optional<QColor> ChooseColor(QWidget *owner, const QColor &current) override
    {
        const QColor colour = QColorDialog::getColor(current, owner);
        // QColorDialog signals a cancel by returning an invalid colour.
        if (!colour.isValid())
            return std::nullopt;
        return colour;
    }

    std::optional<QString> BrowseFolder(const TFolderDialogRequest &request) override
    {
        const QString folder = QFileDialog::getExistingDirectory(request.Owner, request.Title, request.InitialFolder,
                                                                 QFileDialog::ShowDirsOnly);
        return chosen(folder);
    }

private:
    static QMessageBox::Icon iconOf(TMessageIcon icon)
    {
        switch (icon) {
        case TMessageIcon::Error:
            return QMessageBox::Critical;
        case TMessageIcon::Warning:
            return QMessageBox::Warning;
        case TMessageIcon::Information:
            return QMessageBox::Information;
        case TMessageIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }

    // Qt's static file dialogs return an empty string on cancel; this is where that becomes an
    // empty optional.
    static std::optional<QString> chosen(const QString &path)
    {
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

// Holds the one owner of the dialogs in use. The Qt implementation is built on the first call,
// whichever function makes it, so InstallDialogs has a previous object to return even when no
// dialog was shown before.
std::unique_ptr<TDialogs> &current()
{
    static std::unique_ptr<TDialogs> dialogs = std::make_unique<QtDialogs>();
    return dialogs;
}

} // namespace

TDialogs &Dialogs()
{
    return *current();
}

// Ownership passes both ways: the caller must keep the returned object to be able to put it back.
// Dialogs() dereferences the pointer unchecked, so a null argument must be replaced before the
// next dialog is asked for. References obtained earlier from Dialogs() refer to the previous
// object and live only as long as it does.
std::unique_ptr<TDialogs> InstallDialogs(std::unique_ptr<TDialogs> dialogs)
{
    std::unique_ptr<TDialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

std::unique_ptr<QFileDialog> NewOpenFileDialog(const TFileDialogRequest &request)
{
    auto dialog =
        std::make_unique<QFileDialog>(request.Owner, request.Title, startOf(request), QtFileFilter(request.Filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(request.DefaultExt);
    return dialog;
}

// Pairs up the parts between the bars: "Models|*.a;*.b|All|*.*" becomes "Models (*.a *.b);;All
// (*.*)".
QString QtFileFilter(const QString &filter)
{
    if (filter.isEmpty())
        return {};
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // The bound i + 1 drops a last description that has no pattern, so "Models|*.a|All" gives one
    // entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        // Qt separates the patterns within one entry by spaces, not semicolons.
        patterns.replace(u';', u' ');
        entries.append(parts.at(i) + QStringLiteral(" (") + patterns + u')');
    }
    return entries.join(QStringLiteral(";;"));
}
