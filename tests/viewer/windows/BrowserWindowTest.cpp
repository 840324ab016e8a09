/*
 * Drives the viewer window's category and file lists, its buttons and its load calls over a small
 * game folder, and checks what each leaves behind. The fixture writes the model files in its
 * constructor, so they exist before a test calls Start(), which leaves the categories listed.
 * Tests then act by Pick() and Type(), by button clicks, or by LoadOgfModel(). The results are
 * read from the loaded model, the selections, the status bar, the recorded messages and the name
 * handed to Form1->EditModel. A pick and LoadOgfModel() end in different button states, which is
 * how the tests tell them apart.
 */
#include "ViewerFixture.h"

#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/core/Errors.h"
#include "platform/core/HostPath.h"

#include <QDir>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class BrowserTest : public ViewerTest {
protected:
    BrowserTest()
    {
        WriteModel(u"meshes/actors/stalker_bandit/bandit_1.ogf"_s);
        WriteModel(u"meshes/actors/stalker_bandit/bandit_2.ogf"_s);
        WriteModel(u"meshes/actors/stalker_dolg/dolg_1.ogf"_s);
        // The same file name lies under stalker_bandit too, so a file name alone does not tell
        // which category it came from. The letter case test relies on this.
        WriteModel(u"meshes/actors/stalker_dolg/bandit_1.ogf"_s);
        // Lies directly in actors, so it is listed under the category "." and not under a folder
        // name.
        WriteModel(u"meshes/actors/lying.ogf"_s);
    }

    // A pick from the list, as the user makes it.
    static void Pick(QComboBox &box, const QString &item)
    {
        // Exact and case-sensitive: the default flags of findText() are the same, but a prefix or
        // another letter case must not pass for the item.
        const int index = box.findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_GE(index, 0) << item.toStdString();
        box.setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex(), so it is sent by
        // hand. Without it a handler of the signal would not see a pick.
        emit box.activated(index);
    }
    // setText() does not emit textEdited, which Qt keeps for the user's typing, so the signal is
    // sent by hand here as well.
    static void Type(QComboBox &box, const QString &text)
    {
        box.lineEdit()->setText(text);
        emit box.lineEdit()->textEdited(text);
    }
    QComboBox &Categories() const { return List(u"CBcat"_s); }
    QComboBox &Files() const { return List(u"CBfile"_s); }
    // Borrowed from the viewer's state and null until something has been loaded. A later load may
    // replace the model, so a pointer kept across one is good for comparing addresses only.
    const TOGFModel *Model() const { return Viewer().State.CurrentModel.get(); }
    QString StatusText() const
    {
        // Takes the first label found in the status bar, or gives an empty text when there is
        // none.
        const QList<QLabel *> labels = Viewer().findChild<QStatusBar *>(u"StatusBar1"_s)->findChildren<QLabel *>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }
    // Where the model of a game path below "meshes" lies on this host.
    QString ModelFile(const QString &relative) const { return HostPath(GameFolder() + u"\\meshes\\"_s + relative); }
};

} // namespace

TEST_F(BrowserTest, ListsTheCategoriesInSearchOrderWithNothingSelected)
{
    Start();
    EXPECT_EQ(Items(Categories()), (QStringList{u"."_s, u".."_s, u"stalker_bandit"_s, u"stalker_dolg"_s}));
    EXPECT_EQ(Categories().currentIndex(), -1);
    // The box is editable, so it could show text with no item selected; the index alone does not
    // prove it blank.
    EXPECT_EQ(Categories().currentText(), QString());
    EXPECT_EQ(Files().count(), 0);
    // One entry per model file written by the fixture. The category ".." is listed although no
    // file lies directly in meshes.
    EXPECT_EQ(Viewer().ModelTable.size(), 5U);
}

TEST_F(BrowserTest, MissingActorsFolderListsNothingSilently)
{
    // Removed before Start(), because the constructor has already written the models there.
    QDir(GameFolder() + u"/meshes"_s).removeRecursively();
    Start();
    EXPECT_EQ(Categories().count(), 0);
    EXPECT_TRUE(Messages(u"Внимание!"_s).isEmpty());
}

TEST_F(BrowserTest, PickingACategoryListsItsFilesOnly)
{
    Start();
    Pick(Categories(), u"stalker_dolg"_s);
    EXPECT_EQ(Items(Files()), (QStringList{u"bandit_1.ogf"_s, u"dolg_1.ogf"_s}));
    EXPECT_EQ(Files().currentIndex(), -1);
    Pick(Categories(), u"stalker_bandit"_s);
    EXPECT_EQ(Items(Files()), (QStringList{u"bandit_1.ogf"_s, u"bandit_2.ogf"_s}));
    Pick(Categories(), u"."_s);
    EXPECT_EQ(Items(Files()), QStringList{u"lying.ogf"_s});
    EXPECT_EQ(Model(), nullptr) << "a category pick loads nothing";
}

TEST_F(BrowserTest, PickingAFileLoadsItAndChangeHandsTheNameBack)
{
    Start();
    ShowViewer();
    // Enabled by hand so that finding it disabled after the pick shows a change.
    Button(u"Button9"_s).setEnabled(true);
    Pick(Categories(), u"stalker_dolg"_s);
    Pick(Files(), u"dolg_1.ogf"_s);

    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Count(), 1);
    EXPECT_TRUE(Camera().ModelLoaded);
    EXPECT_EQ(StatusText(), ModelFile(u"actors\\stalker_dolg\\dolg_1.ogf"_s));
    EXPECT_TRUE(Button(u"ButtonChange"_s).isEnabled());
    EXPECT_FALSE(Button(u"Button9"_s).isEnabled());
    EXPECT_FALSE(Viewer().BrowserBusy);

    Form1->EditModel->setText(u"old"_s);
    Button(u"ButtonChange"_s).click();
    // The name handed back starts below meshes and has no extension; the viewer then hides.
    EXPECT_EQ(Form1->EditModel->text(), u"actors\\stalker_dolg\\dolg_1"_s);
    EXPECT_FALSE(Viewer().isVisible());
}

TEST_F(BrowserTest, ChangeWithoutAPickedFileHandsNothingBack)
{
    Start();
    ShowViewer();
    Pick(Categories(), u"stalker_dolg"_s);
    Pick(Files(), u"dolg_1.ogf"_s);
    // Another category empties the file list; "Изменить" stays enabled.
    Pick(Categories(), u"stalker_bandit"_s);
    ASSERT_TRUE(Button(u"ButtonChange"_s).isEnabled());
    Form1->EditModel->setText(u"kept"_s);
    Button(u"ButtonChange"_s).click();
    // With no file selected there is no name to give, so the main form's text is untouched and the
    // viewer stays open.
    EXPECT_EQ(Form1->EditModel->text(), u"kept"_s);
    EXPECT_TRUE(Viewer().isVisible());
}

TEST_F(BrowserTest, LoadOgfModelSelectsTheNamesCategoryAndFileWithoutActingAsAPick)
{
    Start();
    Viewer().LoadOgfModel(u"actors\\stalker_bandit\\bandit_2"_s);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Count(), 1);
    EXPECT_EQ(Categories().currentText(), u"stalker_bandit"_s);
    EXPECT_EQ(Items(Files()), (QStringList{u"bandit_1.ogf"_s, u"bandit_2.ogf"_s}));
    EXPECT_EQ(Files().currentText(), u"bandit_2.ogf"_s);
    // A pick of a file enables this button, so finding it disabled shows that the selections were
    // set without running the pick's handling.
    EXPECT_FALSE(Button(u"ButtonChange"_s).isEnabled());
    EXPECT_FALSE(Viewer().BrowserBusy);

    // "Изменить" hands back the name of the selections.
    Button(u"ButtonChange"_s).setEnabled(true);
    Button(u"ButtonChange"_s).click();
    EXPECT_EQ(Form1->EditModel->text(), u"actors\\stalker_bandit\\bandit_2"_s);
}

TEST_F(BrowserTest, LoadOgfModelInAnotherLetterCaseLoadsButFindsNoCategory)
{
    Start();
    Pick(Categories(), u"stalker_dolg"_s);
    Viewer().LoadOgfModel(u"ACTORS\\Stalker_Bandit\\Bandit_2"_s);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->Count(), 1) << "the file system ignores case";
    EXPECT_TRUE(Messages(u"Внимание!"_s).isEmpty());
    // "Stalker_Bandit" matches no item by exact case, so the earlier category and its files stay.
    // "Bandit_2.ogf" is not among those files, which leaves no file selected.
    EXPECT_EQ(Categories().currentText(), u"stalker_dolg"_s);
    EXPECT_EQ(Items(Files()), (QStringList{u"bandit_1.ogf"_s, u"dolg_1.ogf"_s}));
    EXPECT_EQ(Files().currentIndex(), -1);

    // The file part is looked for among the items as they are.
    Viewer().LoadOgfModel(u"ACTORS\\Stalker_Bandit\\bandit_1"_s);
    EXPECT_EQ(Categories().currentText(), u"stalker_dolg"_s);
    // The list still holds the files of stalker_dolg, which has a bandit_1.ogf of its own, so that
    // item is selected although the name loaded was in the other folder.
    EXPECT_EQ(Files().currentText(), u"bandit_1.ogf"_s);
}

TEST_F(BrowserTest, LoadOgfModelOfAnEmptyNameLoadsNothing)
{
    Start();
    Viewer().LoadOgfModel(u"actors\\stalker_dolg\\dolg_1"_s);
    const TOGFModel *model = Model();
    Viewer().LoadOgfModel(QString());
    // The same address means the earlier model was kept, not loaded again.
    EXPECT_EQ(Model(), model);
    EXPECT_TRUE(Camera().ModelLoaded);
    EXPECT_EQ(Files().currentText(), u"dolg_1.ogf"_s);
    EXPECT_FALSE(Viewer().BrowserBusy);
}

TEST_F(BrowserTest, MissingModelShowsTheReadersMessageAndStillCountsAsLoaded)
{
    Start();
    Viewer().LoadOgfModel(u"actors\\stalker_dolg\\nobody"_s);
    EXPECT_EQ(Messages(u"Внимание!"_s), QStringList{u"Модель не найдена!"_s});
    EXPECT_TRUE(Camera().ModelLoaded);
    // The missing file leaves a model object with no meshes, not a null pointer, so Count() can be
    // called.
    EXPECT_EQ(Model()->Count(), 0);
    EXPECT_EQ(Categories().currentText(), u"stalker_dolg"_s);
}

TEST_F(BrowserTest, DamagedModelErrorEndsTheLoadAndTheListsKeepReacting)
{
    // Replaces a sound model with 70 bytes of value 1; the error text checked below names format
    // version 1.
    folder.Write(u"gamedata/meshes/actors/stalker_dolg/dolg_1.ogf"_s, QByteArray(70, '\x01'));
    Start();
    // Called directly, the load lets the exception reach the caller. The same failure through a
    // pick ends in a message box.
    EXPECT_THROW(Viewer().LoadOgfModel(u"actors\\stalker_dolg\\dolg_1"_s), Exception);
    EXPECT_TRUE(Camera().ModelLoaded) << "the grid is drawn over the empty model";
    EXPECT_FALSE(Viewer().BrowserBusy);
    EXPECT_EQ(Categories().currentIndex(), -1) << "the selections are not changed";

    // Through a pick: the error box, and the buttons stay as they were.
    Button(u"Button9"_s).setEnabled(true);
    // The recorded messages add up over the test, so the pick is measured as one more than before.
    const qsizetype errorsBefore = Messages(u"Quillmoor"_s).size();
    Pick(Categories(), u"stalker_dolg"_s);
    Pick(Files(), u"dolg_1.ogf"_s);
    ASSERT_EQ(Messages(u"Quillmoor"_s).size(), errorsBefore + 1);
    EXPECT_TRUE(Messages(u"Quillmoor"_s)
                    .constLast()
                    .startsWith(u"Файл модели \"%1\" в формате версии 1 не поддерживается"_s.arg(
                        ModelFile(u"actors\\stalker_dolg\\dolg_1.ogf"_s))))
        << Messages(u"Quillmoor"_s).constLast().toStdString();
    EXPECT_FALSE(Button(u"ButtonChange"_s).isEnabled());
    EXPECT_TRUE(Button(u"Button9"_s).isEnabled());
    // A sound file picked after the failure loads and enables the button, so the failed load did
    // not leave the lists blocked.
    Pick(Files(), u"bandit_1.ogf"_s);
    EXPECT_TRUE(Camera().ModelLoaded);
    EXPECT_TRUE(Button(u"ButtonChange"_s).isEnabled());
}

TEST_F(BrowserTest, OpenOgfCancelledOrChosenClearsTheListsAndEnablesInstall)
{
    Start();
    // Both answers clear the lists, so each pass makes its picks anew. They differ only in the
    // model and the status text: a cancelled dialog keeps those of the pick.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        Pick(Categories(), u"stalker_dolg"_s);
        Pick(Files(), u"dolg_1.ogf"_s);
        const TOGFModel *picked = Model();
        // Empties the history so that exactly one dialog is expected in each pass.
        dialogs->Clear();
        const QString path = GameFolder() + u"/meshes/actors/lying.ogf"_s;
        dialogs->AnswerOpen(chosen ? std::optional<QString>(path) : std::nullopt);

        Button(u"Button1"_s).click();

        ASSERT_EQ(dialogs->History().size(), 1);
        const ScriptedDialogs::Shown &dialog = dialogs->History().first();
        EXPECT_EQ(dialog.Kind, u"open"_s);
        EXPECT_EQ(dialog.File.Filter, u"Stalker Objects|*.ogf"_s);
        EXPECT_EQ(dialog.File.DefaultExt, u"ogf"_s);
        EXPECT_EQ(dialog.File.FileName, QString());
        EXPECT_EQ(dialog.Owner, OgfForm);
        EXPECT_FALSE(Button(u"ButtonChange"_s).isEnabled());
        EXPECT_TRUE(Button(u"Button9"_s).isEnabled());
        EXPECT_EQ(Categories().currentIndex(), -1);
        EXPECT_EQ(Categories().currentText(), QString());
        EXPECT_EQ(Files().count(), 0);
        // Only the selection goes; the four categories stay listed and can be picked again.
        EXPECT_EQ(Categories().count(), 4);
        if (chosen) {
            EXPECT_EQ(Model()->Count(), 1);
            EXPECT_EQ(StatusText(), path);
        } else {
            EXPECT_EQ(Model(), picked);
            EXPECT_EQ(StatusText(), ModelFile(u"actors\\stalker_dolg\\dolg_1.ogf"_s));
        }
        EXPECT_TRUE(Camera().ModelLoaded);
    }
}

TEST_F(BrowserTest, OpenModelMenuLoadsWithoutTouchingListsOrButtons)
{
    Start();
    Pick(Categories(), u"stalker_dolg"_s);
    Pick(Files(), u"dolg_1.ogf"_s);
    Button(u"Button3"_s).click();
    dialogs->AnswerOpen(GameFolder() + u"/meshes/actors/lying.ogf"_s);
    Action(u"OpenModel"_s).trigger();
    EXPECT_TRUE(Camera().ModelLoaded);
    EXPECT_EQ(StatusText(), GameFolder() + u"/meshes/actors/lying.ogf"_s);
    // The status text now names the opened file while the list still shows the picked one, so the
    // two differ from here on.
    EXPECT_EQ(Files().currentText(), u"dolg_1.ogf"_s);
    EXPECT_TRUE(Button(u"ButtonChange"_s).isEnabled());

    // "Изменить" hands back the lists' selection, not the opened file.
    Button(u"ButtonChange"_s).click();
    EXPECT_EQ(Form1->EditModel->text(), u"actors\\stalker_dolg\\dolg_1"_s);
}

TEST_F(BrowserTest, TypedTextSelectsNothing)
{
    Start();
    Pick(Categories(), u"stalker_dolg"_s);
    Type(Categories(), u"stalker_do"_s);
    // "stalker_do" is only the beginning of an item, and a beginning does not select it.
    EXPECT_EQ(Files().count(), 0) << "no category selected lists nothing";

    // Typing emptied the file list, so the category is picked again before a file name is typed.
    Pick(Categories(), u"stalker_dolg"_s);
    Type(Files(), u"dolg_1"_s);
    EXPECT_EQ(Model(), nullptr) << "no file selected loads nothing";
    EXPECT_FALSE(Button(u"ButtonChange"_s).isEnabled());
}

TEST_F(BrowserTest, MainWindowLinkLoadsAndDisablesInstall)
{
    Start();
    TModelViewerLink *link = UpperWindows.OgfForm;
    // The main window reaches the viewer through this interface pointer, which must lead to the
    // same object as OgfForm.
    ASSERT_EQ(link, OgfForm);
    EXPECT_EQ(link->Window(), OgfForm);
    Button(u"Button9"_s).setEnabled(true);
    link->LoadOgfModel(u"actors\\stalker_bandit\\bandit_1"_s);
    link->DisableInstallButton();
    EXPECT_EQ(Files().currentText(), u"bandit_1.ogf"_s);
    EXPECT_FALSE(Button(u"Button9"_s).isEnabled());
}
