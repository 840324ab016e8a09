/*
 * Types names into the open dialog built from a TFileDialogRequest and checks which path it
 * reports, above all when the default extension is appended.
 */
#include "platform/ui/Dialogs.h"
#include "fixtures/TempFolder.h"

#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(OpenFileDialog, NameTypedWithoutExtensionTakesTheDefaultOne)
{
    TempFolder folder;
    folder.Write(QStringLiteral("stalker.ogf"), "model");
    folder.Write(QStringLiteral("notes.txt"), "text");
    const struct {
        QString typed, defaultExt, chosen;
    } cases[] = {
        {QStringLiteral("stalker"), QStringLiteral("ogf"), QStringLiteral("stalker.ogf")},
        {QStringLiteral("stalker.ogf"), QStringLiteral("ogf"), QStringLiteral("stalker.ogf")},
        {QStringLiteral("notes.txt"), QStringLiteral("ogf"), QStringLiteral("notes.txt")},
        {QStringLiteral("stalker"), QString(), QStringLiteral("stalker")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + c.defaultExt.toStdString());
        TFileDialogRequest request;
        request.Filter = QStringLiteral("Stalker Objects|*.ogf");
        request.InitialDir = folder.Path();
        request.DefaultExt = c.defaultExt;
        const std::unique_ptr<QFileDialog> dialog = NewOpenFileDialog(request);
        // The line edit looked up next exists only in Qt's own dialog, not in a native one.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(c.typed);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.File(c.chosen)});
    }
}
