// The whole road on the sample game data: start, open a level's file, edit a
// character, store it, save the file and the string table, start again.

#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Works on a copy of the sample game data in the temporary folder. The test saves a character file
// and the string table, and these writes must land in the copy, so that the sample itself stays
// the same for the next run.
class SampleDataTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        const QString source = QStringLiteral(QUILLMOOR_SAMPLE_GAMEDATA);
        m_gameData = folder.File(QStringLiteral("gamedata"));
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
            // The path relative to the source keeps the subfolders:
            // config/gameplay/npc_profile.xml below the source becomes
            // gamedata/config/gameplay/npc_profile.xml in the copy.
            folder.Write(QStringLiteral("gamedata/") + QDir(source).relativeFilePath(file), in.readAll());
        }
        // Points the program at the copy, so it has to be on disk before StartWindow is called.
        folder.Write(QStringLiteral("Quimo.ini"), "[Patch]\r\nGamedataPatch=" + m_gameData.toUtf8() + "\r\n");
    }

    // As the level chooser opens a level's file.
    void OpenLevel(const QString &level)
    {
        // InitXML takes no argument and works on the shared CurrentFile, so the path is set before
        // the call. Level "escape" gives a name ending in character_desc_escape.xml.
        CurrentFile =
            m_gameData + QStringLiteral("\\config\\gameplay\\character_desc_") + level + QStringLiteral(".xml");
        Application->Guard([] { Form1->InitXML(); });
    }

    QString m_gameData;
};

TEST_F(SampleDataTest, EditedCharacterSurvivesARestart)
{
    StartWindow();
    Form1->show();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBClass"))),
              (QStringList{QStringLiteral("esc_stalker"), QStringLiteral("trader"), QStringLiteral("esc_bandit"),
                           QStringLiteral("gar_stalker"), QStringLiteral("gar_bandit")}));
    EXPECT_GT(BioNames.BioNamesCount(), 0);
    // The profile's separator comments are repaired for reading only.
    const QString profile = QStringLiteral("gamedata/config/gameplay/npc_profile.xml");
    EXPECT_TRUE(folder.Read(profile).contains("<!-------")) << "the sample profile holds separator comments";
    QFile source(QStringLiteral(QUILLMOOR_SAMPLE_GAMEDATA) + QStringLiteral("/config/gameplay/npc_profile.xml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // Compared byte for byte with the sample: a repair written back to disk during the start would
    // show up here.
    EXPECT_EQ(folder.Read(profile), source.readAll());

    OpenLevel(QStringLiteral("escape"));
    // The sample's level file needs its comments repaired, which the first opening announces with
    // exactly this one message.
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Будет произведена процедура исправления комментариев!")});
    EXPECT_EQ(CharacterListLines(), (QStringList{QStringLiteral("esc_wolf"), QStringLiteral("esc_trader"),
                                                 QStringLiteral("esc_bandit_bridge")}));
    ClickCharacter(0);
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBnamerus"))->currentText(), u"Семён Волк");
    EXPECT_TRUE(Find<QPlainTextEdit>(QStringLiteral("MemoBio"))->toPlainText().startsWith(u"Старожил"));

    dialogs->Clear();
    Find<QComboBox>(QStringLiteral("CBnamerus"))->setEditText(QStringLiteral("Семён «Волк» Петров"));
    Find<QLineEdit>(QStringLiteral("EditRank"))->setText(QStringLiteral("450"));
    Find<QPushButton>(QStringLiteral("BtnSavePers"))->click();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    Action(QStringLiteral("savexml1"))->trigger();
    Action(QStringLiteral("BioNames1"))->trigger();
    // Still the one message from the store: saving the file and the string table adds none.
    EXPECT_EQ(dialogs->Messages().size(), 1) << MessageTexts().join(u'|').toStdString();

    EndRun();
    // These shared objects outlive the window. Without the reset the second run could show values
    // left in memory instead of those read back from the saved files.
    BioNames = TBioNameTable();
    CurrentRoot.reset();
    CurrentCharacter.reset();
    StartWindow();
    Form1->show();
    dialogs->Clear();
    OpenLevel(QStringLiteral("escape"));
    // The file on disk was saved with its comments repaired, so the second opening has nothing to
    // announce.
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    ClickCharacter(0);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditRank"))->text(), u"450");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBnamerus"))->currentText(), u"Семён «Волк» Петров");
    // The include line in the supplies was neither lost nor doubled by the edit, the save and the
    // second reading.
    EXPECT_EQ(CurrentCharacter->Get_Supplies().count(u"#include"), 1);
}

} // namespace
