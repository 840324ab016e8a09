// The main window's character description files: opening with the comment
// repair, the list of characters, and the saves.

#include "MainForm.h"

#include "ListLines.h"
#include "SharedState.h"
#include "gamefiles/CommentRepair.h"
#include "gamefiles/MiscFunctions.h"
#include "ui_MainForm.h"

#include "document/DocumentFile.h"
#include "document/SchemaAll.h"
#include "platform/core/HostPath.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Dialogs.h"

void TForm1::N5Click()
{
    OpenXML();
}

void TForm1::OpenXML()
{
    TFileDialogRequest request;
    request.Owner = this;
    request.Filter = QStringLiteral("xml-файлы|*.xml");
    // A cancelled dialog gives no file, and the open document is not touched.
    const std::optional<QString> file = Dialogs().OpenFile(request);
    if (!file)
        return;
    OpenCharacterFile(*file);
}

void TForm1::OpenCharacterFile(const QString &file, const std::optional<QString> &levelName)
{
    const bool saveEnabled = ui->BtnSavePers->isEnabled();
    // isHidden tells whether the group itself was hidden; isVisible would also be false while the
    // window is not on screen, and the restore below would then hide the fields wrongly.
    const bool fieldsShown = !ui->GBQuimo->isHidden();
    const QString levelShown = LabelCurLevel->text();
    CurrentFile = file;
    if (levelName)
        LabelCurLevel->setText(*levelName);
    ui->BtnSavePers->setEnabled(false);
    ui->GBQuimo->setVisible(false);
    try {
        InitXML();
    } catch (...) {
        // The document open before, and the character shown from it, stay.
        ui->BtnSavePers->setEnabled(saveEnabled);
        ui->GBQuimo->setVisible(fieldsShown);
        LabelCurLevel->setText(levelShown);
        throw;
    }
}

void TForm1::InitXML()
{
    try {
        // Reading the file is inside the try as well, so an unreadable file also gives CurrentFile
        // its old name back.
        if (NeedsCommentRepair(ReadFileBytes(HostPath(CurrentFile)))) {
            Dialogs().ShowMessageBox(
                {QStringLiteral("Внимание!"), QStringLiteral("Будет произведена процедура исправления комментариев!")});
            // The repair rewrites the file on disk before it is loaded; if the load then fails,
            // the repaired file remains.
            Fix_comments();
        }
        // The assignment happens after Loadxml has returned, so a failed load leaves the old
        // document in CurrentRoot.
        CurrentRoot = Loadxml(HostPath(CurrentFile));
    } catch (...) {
        // The document open before stays open, and so does its file.
        CurrentFile = m_documentFile;
        throw;
    }
    // Set once the load has succeeded, as it is the name that a later failed opening falls back
    // on.
    m_documentFile = CurrentFile;
    Refresh_charlist();
    ui->N10->menuAction()->setEnabled(true);
    ui->savexml1->setEnabled(true);
    ui->savexml2->setEnabled(true);
    ui->BtnSavePers->setEnabled(true);
    ui->LBCharList->setVisible(true);
    m_statusPanel->setText(HostPath(CurrentFile));
    ui->LabelCurFile->setText(ExtractFileTitle(CurrentFile, false));
}

void TForm1::Fix_comments()
{
    const QString file = HostPath(CurrentFile);
    ReplaceFileAtomically(file, RepairComments(ReadFileBytes(file)));
}

void TForm1::Refresh_charlist()
{
    const auto characters = CurrentRoot->Get_Specific_character();
    const int count = characters->Count();
    ui->LabelTotalChars->setText(QString::number(count));
    QStringList ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i)
        ids.append(characters->Get_Item(i)->Get_Id());
    // Row i has to stay element i: the click and the delete use the row as the position in the
    // document.
    RefillListLines(ui->LBCharList, ids);
}

void TForm1::savexml1Click()
{
    writeDocument(CurrentFile);
}

// Writes a copy under the chosen name. CurrentFile does not change, so a later plain save still
// goes to the file that was opened.
void TForm1::savexml2Click()
{
    TFileDialogRequest request;
    request.Owner = this;
    const std::optional<QString> file = Dialogs().SaveFile(request);
    if (!file)
        return;
    writeDocument(*file);
}

void TForm1::writeDocument(const QString &fileName) const
{
    // The bytes are complete before the replacement begins, so a failure while building them
    // leaves the file as it was.
    ReplaceFileAtomically(HostPath(fileName), DocumentFileBytes(CurrentRoot));
}

void TForm1::BioNames1Click()
{
    BioNames.SaveBioName();
}
