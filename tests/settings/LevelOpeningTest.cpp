// The level chooser handing a file to a real main window.
#include "SettingsTestBase.h"
#include "fixtures/Controls.h"
#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a character file with one entry per id, in the order given, so a test can compare the
// list box with the same ids. The id "a_1" gets the name "a_1_name". Ids go through toLatin1, so
// they have to stay within Latin-1; an empty list gives a root element without entries.
QByteArray characterFile(const QStringList &ids)
{
    QByteArray xml = "<xml>\r\n";
    for (const QString &id : ids)
        xml += "<specific_character id=\"" + id.toLatin1() + "\"><name>" + id.toLatin1() + "_name</name>" +
               "</specific_character>\r\n";
    return xml + "</xml>\r\n";
}

// Stands in for a user's pick: QComboBox does not emit activated when the index is set from code,
// so the signal is emitted by hand after the index is in place.
void choose(QComboBox &list, int position)
{
    list.setCurrentIndex(position);
    emit list.activated(position);
}

class LevelOpeningTest : public SettingsTestBase {
protected:
    // Runs before the base class destroys its application member, so the globals are reset while
    // that still exists. The form pointers are set to null here, not deleted.
    ~LevelOpeningTest() override
    {
        FormOpenLevel = nullptr;
        SettingsDialog = nullptr;
        Form1 = nullptr;
        // The level lists are globals too; clearing them keeps names and files taken from one
        // test's settings out of the next test.
        DefaultLevelNames.clear();
        DefaultLevelFiles.clear();
    }

    QString GameData(const QString &name = u"gamedata"_s) const { return folder.File(name); }

    // Writes the file with forward slashes, while the tests expect CurrentFile to hold backslashes
    // after the game data folder. A filled character list therefore also shows that such a path is
    // found on disk.
    void WriteLevel(const QString &level, const QStringList &ids, const QString &gameData = u"gamedata"_s) const
    {
        folder.Write(gameData + u"/config/gameplay/character_desc_"_s + level + u".xml"_s, characterFile(ids));
    }

    // Starts the windows as the program does, on a settings file that names
    // the game data folder; what the main window reports of the game data
    // it lacks (NPC profile, string table) is not what these tests are about.
    void Start(const QString &data = QString())
    {
        // The settings have to be on disk before the forms are created. data lands after the
        // [Patch] section, so it must begin with a section header of its own, or its keys would
        // belong to [Patch].
        WriteIni(u"[Patch]\r\nGamedataPatch="_s + GameData() + u"\r\n"_s + data);
        application.CreateForm(Form1);
        application.CreateForm(SettingsDialog);
        application.CreateForm(FormOpenLevel);
        dialogs->Clear();
        names = &Control<QComboBox>(FormOpenLevel, u"CBLevelName"_s);
        files = &Control<QComboBox>(FormOpenLevel, u"CBLevelFile"_s);
        FormOpenLevel->show();
    }

    void PressOpen() { Control<QPushButton>(FormOpenLevel, u"Button3"_s).click(); }
    void PressBrowse() { Control<QPushButton>(FormOpenLevel, u"Button1"_s).click(); }

    QStringList ListedCharacters() const
    {
        const auto &list = Control<QListWidget>(Form1, u"LBCharList"_s);
        QStringList ids;
        for (int i = 0; i < list.count(); ++i)
            ids.append(list.item(i)->text());
        return ids;
    }
    QString LevelLabel() const { return Form1->LabelCurLevel->text(); }
    QPushButton &SaveButton() const { return Control<QPushButton>(Form1, u"BtnSavePers"_s); }
    // isVisibleTo asks whether the group box would show if the main window did, so the answer does
    // not depend on Form1 itself being on screen.
    bool FieldsShown() const { return Control<QGroupBox>(Form1, u"GBQuimo"_s).isVisibleTo(Form1); }

    QStringList MessageTexts()
    {
        QStringList texts;
        for (const auto &shown : dialogs->Messages())
            texts.append(shown.Text);
        return texts;
    }

    // Null until Start has created the chooser; a test must call Start before it passes either box
    // to choose.
    QComboBox *names = nullptr;
    QComboBox *files = nullptr;
};

} // namespace

TEST_F(LevelOpeningTest, ChosenLevelIsOpenedFromTheGameDataFolder)
{
    WriteLevel(u"escape"_s, {u"esc_wolf"_s, u"esc_fox"_s});
    Start();
    // Without a [Data] section the built-in lists apply. The two lists are matched by position:
    // index 2 is "Кордон" among the names and "escape" among the files.
    choose(*names, 2);
    ASSERT_EQ(names->currentText(), u"Кордон"_s);
    PressOpen();

    EXPECT_FALSE(FormOpenLevel->isVisible());
    EXPECT_EQ(CurrentFile, GameData() + u"\\config\\gameplay\\character_desc_escape.xml"_s);
    EXPECT_EQ(LevelLabel(), u"Кордон"_s);
    EXPECT_EQ(ListedCharacters(), (QStringList{u"esc_wolf"_s, u"esc_fox"_s}));
    EXPECT_TRUE(SaveButton().isEnabled());
    EXPECT_FALSE(FieldsShown());
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join(u'\n').toStdString();

    FormOpenLevel->show();
    EXPECT_EQ(names->currentIndex(), 2) << "the choice survives hiding";
}

TEST_F(LevelOpeningTest, OpenWithoutSelectionDoesNothing)
{
    WriteLevel(u"general"_s, {u"gen_1"_s});
    Start();
    // No item was chosen. An attempt at a missing file would hide the chooser and show a message,
    // so a visible window and an empty history mean that no opening was tried.
    PressOpen();
    EXPECT_TRUE(FormOpenLevel->isVisible());
    EXPECT_TRUE(CurrentFile.isEmpty());
    EXPECT_EQ(LevelLabel(), u"-"_s);
    EXPECT_TRUE(ListedCharacters().isEmpty());
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(LevelOpeningTest, NameBeyondTheFileListOpensNothing)
{
    WriteLevel(u"a"_s, {u"a_1"_s});
    // Two names but one file: position 1 has the name "Второй" and no file to go with it. The file
    // for "a" exists, yet it must not be opened in its place.
    Start(u"[Data]\r\nLevelnames=Первый,Второй\r\nLevelfiles=a\r\n"_s);
    choose(*names, 1);
    PressOpen();
    EXPECT_TRUE(FormOpenLevel->isVisible());
    EXPECT_TRUE(CurrentFile.isEmpty());
    EXPECT_EQ(LevelLabel(), u"-"_s);
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(LevelOpeningTest, FileBeyondTheNameListOpensWithAnEmptyLevelName)
{
    WriteLevel(u"a"_s, {u"a_1"_s});
    WriteLevel(u"b"_s, {u"b_1"_s, u"b_2"_s});
    Start(u"[Data]\r\nLevelnames=Первый\r\nLevelfiles=a,b\r\n"_s);
    // Opening "a" first puts "Первый" in the label, so the empty label expected later is a real
    // change and not the starting state.
    choose(*names, 0);
    PressOpen();
    EXPECT_EQ(LevelLabel(), u"Первый"_s);
    EXPECT_EQ(ListedCharacters(), QStringList{u"a_1"_s});

    FormOpenLevel->show();
    choose(*files, 1);
    // File 1 ("b") has no name at its position, so the name box drops to no selection and the
    // level opens with an empty label.
    EXPECT_EQ(names->currentIndex(), -1);
    PressOpen();
    EXPECT_EQ(LevelLabel(), QString());
    EXPECT_EQ(CurrentFile, GameData() + u"\\config\\gameplay\\character_desc_b.xml"_s);
    EXPECT_EQ(ListedCharacters(), (QStringList{u"b_1"_s, u"b_2"_s}));
}

TEST_F(LevelOpeningTest, FolderSetInTheSettingsDialogIsUsedAtOnce)
{
    WriteLevel(u"escape"_s, {u"esc_old"_s});
    // Both folders hold the same level under different ids, so the listed id tells which folder
    // was read. The chooser already exists when the folder changes, which means the path must be
    // built at opening time.
    WriteLevel(u"escape"_s, {u"esc_new"_s}, u"other"_s);
    Start();
    Control<QLineEdit>(SettingsDialog, u"EditGDPatch"_s).setText(GameData(u"other"_s));
    Control<QPushButton>(SettingsDialog, u"OKBtn"_s).click();

    choose(*files, 2);
    PressOpen();
    EXPECT_EQ(CurrentFile, GameData(u"other"_s) + u"\\config\\gameplay\\character_desc_escape.xml"_s);
    EXPECT_EQ(ListedCharacters(), QStringList{u"esc_new"_s});
}

TEST_F(LevelOpeningTest, FolderWithTrailingSeparatorIsJoinedAsItStands)
{
    WriteLevel(u"escape"_s, {u"esc_wolf"_s});
    Start();
    // Set directly, past the settings dialog. The fixed part starts with its own backslash, so the
    // path gets "/\config" in the middle; neither separator is dropped.
    GameDataFolder = GameData() + u'/';
    choose(*files, 2);
    PressOpen();
    EXPECT_EQ(CurrentFile, GameData() + u"/\\config\\gameplay\\character_desc_escape.xml"_s);
    EXPECT_EQ(ListedCharacters(), QStringList{u"esc_wolf"_s});
}

TEST_F(LevelOpeningTest, MissingFileIsReportedAndTheWindowStaysAsItWas)
{
    WriteLevel(u"escape"_s, {u"esc_wolf"_s});
    Start();
    choose(*names, 2);
    PressOpen();
    // As if a character were shown.
    Control<QGroupBox>(Form1, u"GBQuimo"_s).setVisible(true);

    FormOpenLevel->show();
    // Position 3 has no file on disk, since the test wrote "escape" alone. The chooser still
    // hides, but the label, list, fields and CurrentFile must keep the values of the level opened
    // before.
    choose(*names, 3);
    PressOpen();
    EXPECT_EQ(MessageTexts(), QStringList{u"File not found."_s});
    EXPECT_FALSE(FormOpenLevel->isVisible());
    EXPECT_EQ(LevelLabel(), u"Кордон"_s);
    EXPECT_TRUE(SaveButton().isEnabled());
    EXPECT_TRUE(FieldsShown());
    EXPECT_EQ(ListedCharacters(), QStringList{u"esc_wolf"_s}) << "the document open before stays";
    EXPECT_EQ(CurrentFile, GameData() + u"\\config\\gameplay\\character_desc_escape.xml"_s);
}

TEST_F(LevelOpeningTest, BrowseHandsOverToTheMainWindowsFileDialog)
{
    WriteLevel(u"escape"_s, {u"esc_wolf"_s});
    const QString chosen = folder.Write(u"elsewhere/mine.xml"_s, characterFile({u"my_1"_s}));
    Start();
    choose(*names, 2);
    PressOpen();
    // Shown by hand so that both outcomes can be told apart: a cancelled dialog leaves the fields
    // visible, a loaded file hides them.
    Control<QGroupBox>(Form1, u"GBQuimo"_s).setVisible(true);

    FormOpenLevel->show();
    // The answer is queued before the click, because the click runs the file dialog to its end
    // before it returns.
    dialogs->AnswerOpen(std::nullopt);
    PressBrowse();
    EXPECT_FALSE(FormOpenLevel->isVisible());
    EXPECT_EQ(ListedCharacters(), QStringList{u"esc_wolf"_s}) << "cancelled: nothing further";
    EXPECT_TRUE(FieldsShown());

    FormOpenLevel->show();
    dialogs->AnswerOpen(chosen);
    PressBrowse();
    EXPECT_FALSE(FormOpenLevel->isVisible());
    EXPECT_EQ(CurrentFile, chosen);
    EXPECT_EQ(ListedCharacters(), QStringList{u"my_1"_s});
    EXPECT_FALSE(FieldsShown());
    EXPECT_EQ(LevelLabel(), u"Кордон"_s) << "the level label is left as it was";
    ASSERT_EQ(dialogs->History().size(), 2);
    EXPECT_EQ(dialogs->History()[0].Kind, u"open"_s);
}
