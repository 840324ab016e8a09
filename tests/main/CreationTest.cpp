/*
 * Drives the main window through start and exit and checks what it reads, shows and writes. A test
 * first puts settings and game data into the fixture's folder, then calls StartWindow, because the
 * start is what reads them; EndRun performs the exit that writes the settings back. Results are
 * read from the widgets, from shared state such as BioNames, GameDataFolder and Form1, and from
 * the message boxes that the scripted dialogs record. Some tests start a second time to prove that
 * written settings are taken up again.
 */
#include "MainWindowFixture.h"

#include "main/SettingsKeys.h"
#include "main/SharedState.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QWindow>
#include <sys/stat.h>

namespace {

// A plain split that knows no quotes and turns an empty text into one empty item, which is enough
// for the built-in default lists it is used on.
QStringList commaItems(QStringView text)
{
    return text.toString().split(u',');
}

using CreationTest = MainWindowTest;

TEST_F(CreationTest, FirstStartWithoutSettingsUsesTheDefaults)
{
    StartWindow();

    // No game data folder: the NPC profile and the string table are missing,
    // each shown in its own error box: the profile's as the XML layer's parse
    // error, the table's as the I/O error.
    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    // Stops the test here if the count is wrong, since the checks below index into the list.
    ASSERT_EQ(messages.size(), 2);
    for (const ScriptedDialogs::Shown &message : messages) {
        EXPECT_EQ(message.Caption, u"Quillmoor");
        EXPECT_EQ(message.Icon, TMessageIcon::Error);
    }
    EXPECT_EQ(messages[0].Text, u"File not found\nLine: 0\n");
    EXPECT_EQ(messages[1].Text, u"File not found.");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBClass"))->count(), 0);
    EXPECT_EQ(BioNames.BioNamesCount(), 0);
    // With an empty game data folder the path is just the fixed tail, and it is set although the
    // read failed.
    EXPECT_EQ(BioNames.BioNamesPath(), u"\\config\\text\\rus\\stable_bio_name.xml");
    EXPECT_FALSE(BioNames.BioNamesChanged());
    ASSERT_NE(SettingsIni, nullptr);
    EXPECT_EQ(SettingsIni->FileName(), SettingsIniPath);

    // No stored geometry exists, so these four numbers are the built-in defaults.
    EXPECT_EQ(Form1->x(), 100);
    EXPECT_EQ(Form1->y(), 100);
    EXPECT_EQ(Form1->width(), 800);
    EXPECT_EQ(Form1->height(), 632);
    EXPECT_TRUE(GameDataFolder.isEmpty());
    EXPECT_EQ(DefaultLevelNames, SettingsKeys::DefaultLevelNames.toString());
    EXPECT_EQ(DefaultLevelFiles, SettingsKeys::DefaultLevelFiles.toString());
    // The default level files are kept as one comma-separated string; this counts its entries.
    EXPECT_EQ(commaItems(DefaultLevelFiles).size(), 15);

    auto *names = Find<QComboBox>(QStringLiteral("CBName"));
    auto *russianNames = Find<QComboBox>(QStringLiteral("CBnamerus"));
    EXPECT_EQ(Items(names), commaItems(SettingsKeys::DefaultGenerateNames));
    EXPECT_EQ(Items(russianNames), commaItems(SettingsKeys::DefaultGenerateNamesRus));
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBCommunity"))), commaItems(SettingsKeys::DefaultCommunities));
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBTerrain"))), commaItems(SettingsKeys::DefaultTerrains));
    EXPECT_EQ(Items(names).size(), 9);

    // Filling a list selects nothing and keeps the design text.
    EXPECT_EQ(names->currentIndex(), -1);
    EXPECT_EQ(names->currentText(), u"CBName");
    EXPECT_EQ(russianNames->currentText(), u"CBnamerus");
    // Unlike the two name boxes, this one is blank while nothing is selected.
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBCommunity"))->currentText(), u"");

    // The number in brackets is part of the caption and is not the position: the third entry has
    // index 2 but stands for -1.
    auto *crouch = Find<QComboBox>(QStringLiteral("CBCrouchType"));
    EXPECT_EQ(Items(crouch),
              (QStringList{QStringLiteral("Слабое приседание (0)"), QStringLiteral("Полное приседание (1)"),
                           QStringLiteral("Случайное приседание (-1)")}));
    EXPECT_EQ(crouch->currentIndex(), -1);
    EXPECT_FALSE(crouch->isEditable());
}

TEST_F(CreationTest, StartTakesTheStoredGeometryAndLists)
{
    // Covers the less obvious forms a setting may take: a hexadecimal and a negative number, a key
    // that is present but empty, and a list that mixes blanks, commas and quotes.
    folder.Write(QStringLiteral("Quimo.ini"), "[Form info]\r\nLeft=0x20\r\nTop=-5\r\nWidth=640\r\nHeight=480\r\n"
                                              "[Data]\r\nCommunities=\r\nTerrains=a b,\"c d\"\r\n");
    StartWindow();

    EXPECT_EQ(Form1->x(), 32);
    EXPECT_EQ(Form1->y(), -5);
    EXPECT_EQ(Form1->width(), 640);
    EXPECT_EQ(Form1->height(), 480);
    // A key that is present with no value empties the list; the defaults do not step in.
    EXPECT_TRUE(Items(Find<QComboBox>(QStringLiteral("CBCommunity"))).isEmpty());
    // Blanks separate items just as commas do, except inside quotes, so a b,"c d" gives three
    // items.
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBTerrain"))),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c d")}));
    // This key is absent from the file, so the nine default names are used.
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBName"))).size(), 9);
}

TEST_F(CreationTest, StartWithGameDataReadsTheClassesAndTheStringTable)
{
    // Must come before StartWindow, which reads the profile and the string table.
    const QString gameData = WriteGameData();
    StartWindow();

    // The recorded texts are joined into the failure output, so an unexpected box can be read
    // there.
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(GameDataFolder, gameData);
    auto *classes = Find<QComboBox>(QStringLiteral("CBClass"));
    // The first profile gives no class.
    EXPECT_EQ(Items(classes), (QStringList{QStringLiteral("stalker_class"), QStringLiteral("bandit_class")}));
    EXPECT_EQ(classes->currentIndex(), -1);
    EXPECT_EQ(classes->currentText(), u"CBClass");
    EXPECT_EQ(BioNames.BioNamesPath(), gameData + QStringLiteral("\\config\\text\\rus\\stable_bio_name.xml"));
    // Guards the access to the third entry below.
    ASSERT_EQ(BioNames.BioNamesCount(), 3);
    EXPECT_EQ(BioNames.BioNames().at(2).Text, QStringLiteral("Волк - опытный сталкер."));
    // Loading the table must not mark it as changed.
    EXPECT_FALSE(BioNames.BioNamesChanged());
    ASSERT_NE(NpcProfileRoot, nullptr);
}

// The game's own profile is UTF-8 and holds separator comments with double
// dashes; they are repaired for reading only.
TEST_F(CreationTest, ProfileWithSeparatorCommentsLoadsWithoutBeingWritten)
{
    const QString gameData = WriteGameData();
    // Holds comments with long dash runs, both alone on a line and behind an element, with
    // Cyrillic text in them. The actor comes first, so its class is missing from the expected
    // list.
    const QByteArray profile =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<xml>\n"
        "<!--------------------------- Актёр --------------------------->\n"
        "\t<character id=\"actor\"><class>actor</class></character>\n"
        "\t<!------------ Кордон ------------>\n"
        "\t<character id=\"esc_wolf\">\n"
        "\t\t<class>esc_stalker</class>\n"
        "\t\t<specific_character>esc_wolf</specific_character>\n"
        "\t</character>\n"
        "\t<character id=\"esc_trader\"><class>trader</class></character> <!---- торговец ---->\n"
        "</xml>\n";
    // Replaces the profile that WriteGameData has just written; the string table stays as it was.
    const QString profileFile = folder.Write(QStringLiteral("gamedata/config/gameplay/npc_profile.xml"), profile);
    StartWindow();

    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBClass"))),
              (QStringList{QStringLiteral("esc_stalker"), QStringLiteral("trader")}));
    EXPECT_EQ(BioNames.BioNamesCount(), 3);
    // The bytes on disk must be the ones written above, so the repair has worked on a copy in
    // memory.
    EXPECT_EQ(folder.Read(QStringLiteral("gamedata/config/gameplay/npc_profile.xml")), profile);
    // Neither a backup nor a temporary file may appear beside the profile.
    EXPECT_EQ(QDir(QFileInfo(profileFile).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("npc_profile.xml")});
}

// One way in which reading the NPC profile fails, with what the window is still expected to show.
struct FailingProfile {
    const char *Name;
    QByteArray Bytes; // empty: no profile file
    // The classes that reached the list before reading stopped.
    QStringList Classes;
    // Compared with the start of the shown text, so details that follow it do not matter.
    const char16_t *Message;
};

void PrintTo(const FailingProfile &profile, std::ostream *out)
{
    *out << profile.Name;
}

// "NotRepaired" has two dashes after its opening, too few to trigger the repair, so the parser
// meets the double dash. "BrokenAfterRepair" has six and is repaired, but its unclosed element
// still fails. Both are refused as whole documents and list no class. The last case parses: its
// first profile is passed over, "first" is listed, the class holding an element stops the loop,
// and "never" is not reached.
const FailingProfile failingProfiles[] = {
    {"Missing", {}, {}, u"File not found\nLine: 0\n"},
    {"NotRepaired",
     "<xml>\n<character id=\"a\"><class>a</class></character>\n<!-- a -- b -->\n</xml>\n",
     {},
     u"Double hyphen within comment"},
    {"BrokenAfterRepair",
     "<xml>\n<!------ a ------>\n<character id=\"a\"><class>a</class></character>\n<character>\n</xml>\n",
     {},
     u"Opening and ending tag mismatch"},
    {"ClassHoldsAnElement",
     "<xml><character/><character><class>first</class></character>"
     "<character><class><b/></class></character><character><class>never</class></character></xml>",
     {QStringLiteral("first")},
     u"Element does not contain a single text node."},
};

// MainWindowTest supplies the test base class already, so just the parameter interface is added;
// TestWithParam would bring in a second one.
class FailingProfileTest : public MainWindowTest, public testing::WithParamInterface<FailingProfile> {};

TEST_P(FailingProfileTest, ShowsItsErrorAndTheStringTableIsReadAllTheSame)
{
    const QString gameData = WriteGameData();
    const QString profile = gameData + QStringLiteral("/config/gameplay/npc_profile.xml");
    // WriteGameData has written a good profile, which is removed or overwritten here. The string
    // table remains good, so an error box can come from the profile alone.
    if (GetParam().Bytes.isEmpty())
        QFile::remove(profile);
    else
        folder.Write(QStringLiteral("gamedata/config/gameplay/npc_profile.xml"), GetParam().Bytes);
    StartWindow();

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    // Exactly one box: the profile's failure must not cause a second one for the string table.
    ASSERT_EQ(messages.size(), 1) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(messages[0].Icon, TMessageIcon::Error);
    EXPECT_TRUE(messages[0].Text.startsWith(QString::fromUtf16(GetParam().Message))) << messages[0].Text.toStdString();
    EXPECT_EQ(Items(Find<QComboBox>(QStringLiteral("CBClass"))), GetParam().Classes);
    EXPECT_EQ(BioNames.BioNamesPath(), gameData + QStringLiteral("\\config\\text\\rus\\stable_bio_name.xml"));
    ASSERT_EQ(BioNames.BioNamesCount(), 3);
    EXPECT_EQ(BioNames.BioNames().at(2).Text, QStringLiteral("Волк - опытный сталкер."));
    EXPECT_FALSE(BioNames.BioNamesChanged());
    // The case without a profile has no file to compare. In the others the broken file must be
    // left as it was.
    if (!GetParam().Bytes.isEmpty()) {
        EXPECT_EQ(ReadFileBytes(profile), GetParam().Bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, FailingProfileTest, testing::ValuesIn(failingProfiles),
                         [](const testing::TestParamInfo<FailingProfile> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(CreationTest, MissingStringTableShowsTheErrorAfterTheClassList)
{
    const QString gameData = WriteGameData();
    QFile::remove(gameData + QStringLiteral("/config/text/rus/stable_bio_name.xml"));
    StartWindow();

    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("File not found.")});
    // The classes come from the profile, which is intact, so both are listed in spite of the
    // missing table.
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBClass"))->count(), 2);
    // The path is set even when the read fails.
    EXPECT_FALSE(BioNames.BioNamesPath().isEmpty());
    EXPECT_EQ(BioNames.BioNamesCount(), 0);
}

// A FIFO would hold start-up up for ever and a link to /dev/zero fill the
// memory: each is refused with an error box that names it.
TEST_F(CreationTest, ProfileAndStringTableThatAreNoRegularFilesAreNotRead)
{
    const QString gameData = WriteGameData();
    const QString profile = gameData + QStringLiteral("/config/gameplay/npc_profile.xml");
    const QString table = gameData + QStringLiteral("/config/text/rus/stable_bio_name.xml");
    // The regular file has to go first, because mkfifo and the link both fail on a name that
    // exists.
    ASSERT_TRUE(QFile::remove(profile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(profile).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(table));
    // Makes a symbolic link, so the refusal must look at the link's target and not at the link
    // itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), table));
    StartWindow();

    const QStringList messages = MessageTexts();
    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    // The order of the boxes shows the order of reading: first the profile, then the string table.
    EXPECT_TRUE(messages[0].startsWith(u'"' + profile + u'"')) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(u'"' + table + u'"')) << messages[1].toStdString();
    for (const QString &message : messages)
        EXPECT_TRUE(message.contains(u"is not a regular file")) << message.toStdString();
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBClass"))->count(), 0);
    EXPECT_EQ(BioNames.BioNamesCount(), 0);
    EXPECT_FALSE(BioNames.BioNamesChanged());
}

TEST_F(CreationTest, ExitWritesGeometryAndTimeAndTheNextStartTakesThem)
{
    // A comment line and a section that the exit does not write are put in to show that they
    // survive it.
    folder.Write(QStringLiteral("Quimo.ini"), "; kept\r\n[Patch]\r\nGamedataPatch=/nowhere\r\n");
    StartWindow();
    // Position and size differ from the defaults of 100, 100, 800 and 632, so defaults written at
    // exit would be noticed.
    Form1->move(150, 160);
    Form1->resize(640, 480);
    EndRun();

    // Reads the file afresh after the exit. The fallback of 0 matches none of the expected values,
    // so a missing key fails the check.
    const TIniFile ini(SettingsIniPath);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Left", 0), 150);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Top", 0), 160);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Width", 0), 640);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Height", 0), 480);
    const QString writeTime = ini.ReadString(u"Other", u"Write time", u"");
    EXPECT_FALSE(writeTime.isEmpty());
    // The exit changes its own keys and keeps the rest of the file, including the comment at its
    // top.
    EXPECT_EQ(ini.ReadString(u"Patch", u"GamedataPatch", u""), u"/nowhere");
    EXPECT_TRUE(folder.Read(QStringLiteral("Quimo.ini")).startsWith("; kept"));

    // A second start within the same test takes its values from the file that the first exit
    // wrote.
    StartWindow();
    EXPECT_EQ(Form1->geometry(), QRect(150, 160, 640, 480));
    EXPECT_EQ(GameDataFolder, u"/nowhere");
}

// The stored size is the window's with its frame: the shown window takes it
// so, and the exit writes it so.
TEST_F(CreationTest, StoredSizeIsTheWindowsWithItsFrame)
{
    folder.Write(QStringLiteral("Quimo.ini"), "[Form info]\r\nLeft=40\r\nTop=30\r\nWidth=700\r\nHeight=500\r\n");
    StartWindow();
    Form1->show();
    // The frame's margins are known once the platform has really shown the window, so they are
    // read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    const QMargins frame = Form1->windowHandle()->frameMargins();
    // Without a frame both sizes would be equal and the test could not tell them apart.
    ASSERT_FALSE(frame.isNull()) << "this platform draws a frame";
    EXPECT_EQ(Form1->frameGeometry(), QRect(40, 30, 700, 500));
    // The inner size is the stored one less the margins: 700 minus left and right, 500 minus top
    // and bottom.
    EXPECT_EQ(Form1->size(), QSize(700, 500).shrunkBy(frame));

    // The user drags the frame to 640 x 480 and closes the window.
    Form1->resize(QSize(640, 480).shrunkBy(frame));
    Form1->close();
    EndRun();
    const TIniFile ini(SettingsIniPath);
    // The window has not been moved, so the corner of its frame is still the stored 40, 30.
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Left", 0), 40);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Top", 0), 30);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Width", 0), 640);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Height", 0), 480);

    StartWindow();
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // If reading and writing disagreed about the frame, the window would change its size by the
    // margins from run to run.
    EXPECT_EQ(Form1->frameGeometry(), QRect(40, 30, 640, 480));
}

TEST_F(CreationTest, RefusedSettingsWriteAtExitShowsTheError)
{
    // A folder where the settings file should be: reads give defaults, writes fail.
    folder.Write(QStringLiteral("Quimo.ini/placeholder"), "");
    StartWindow();
    // The start without game data shows boxes of its own; they are dropped so that the exit's box
    // stands alone.
    dialogs->Clear();
    EndRun();

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Text, QStringLiteral("Unable to write to %1.").arg(SettingsIniPath));
    EXPECT_EQ(messages[0].Caption, u"Quillmoor");
    EXPECT_EQ(messages[0].Icon, TMessageIcon::Error);
}

TEST_F(CreationTest, ControlsStartAsDesigned)
{
    StartWindow();
    EXPECT_EQ(Form1->windowTitle(), u"Quillmoor");
    EXPECT_EQ(Form1->objectName(), u"Form1");
    // The form is not shown here, so isVisible would be false for any control. isVisibleTo tells
    // whether the control would appear together with the form.
    EXPECT_FALSE(Find<QListWidget>(QStringLiteral("LBCharList"))->isVisibleTo(Form1));
    EXPECT_FALSE(Find<QGroupBox>(QStringLiteral("GBQuimo"))->isVisibleTo(Form1));
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("BtnSavePers"))->isEnabled());
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelCurLevel"))->text(), u"-");
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelCurFile"))->text(), u"-");
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(), u"Debug ");
    // The form's members must point to the same widgets that a search by object name finds.
    EXPECT_EQ(Form1->LabelCurLevel, Find<QLabel>(QStringLiteral("LabelCurLevel")));
    EXPECT_EQ(Form1->EditModel, Find<QLineEdit>(QStringLiteral("EditModel")));

    const QStringList edits = {QStringLiteral("EditCID"),      QStringLiteral("EditBio"),
                               QStringLiteral("EditIcon"),     QStringLiteral("EditModel"),
                               QStringLiteral("EditVoice"),    QStringLiteral("EditPanic"),
                               QStringLiteral("EditRank"),     QStringLiteral("EditReputation"),
                               QStringLiteral("EditMoneyMin"), QStringLiteral("EditMoneyMax")};
    // Until a character is shown, these fields hold their own object names as text.
    for (const QString &name : edits)
        EXPECT_EQ(Find<QLineEdit>(name)->text(), name);
    EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("MemoBio"))->toPlainText(), u"MemoBio");
    EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("MemoInv"))->toPlainText(), u"MemoInv");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBClass"))->currentText(), u"CBClass");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBClass"))->count(), 0);

    // The greatest number of characters that typing may produce in the field.
    const std::pair<const char *, int> limits[] = {
        {"EditRank", 6}, {"EditReputation", 6}, {"EditMoneyMin", 9}, {"EditMoneyMax", 9}};
    for (const auto &[name, limit] : limits) {
        // The design text is longer than the limit and shown whole; typing
        // cannot make a text longer than the limit.
        QLineEdit *edit = Find<QLineEdit>(QString::fromLatin1(name));
        edit->clear();
        // Ten digits are typed and the surplus is dropped: a limit of 6 leaves "123456".
        QTest::keyClicks(edit, QStringLiteral("1234567890"));
        EXPECT_EQ(edit->text(), QStringLiteral("1234567890").left(limit)) << name;
        // Text set by the program is not cut. QLineEdit's own maxLength would shorten it to the
        // limit, so it cannot provide this behaviour.
        edit->setText(QStringLiteral("12345678901"));
        EXPECT_EQ(edit->text().size(), 11) << name;
        // Deleting must work while the text is too long. It leaves ten characters, still over
        // either limit, so the next key adds nothing.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), u"1234567890") << name;
        QTest::keyClick(edit, Qt::Key_0);
        EXPECT_EQ(edit->text(), u"1234567890") << name;
    }

    const std::pair<const char *, const char *> checkBoxes[] = {{"CBNoRandom", "Не случайный персонаж"},
                                                                {"CBTeamDefault", "Команда по умолчанию"},
                                                                {"CBMoneyInfinite", "Бесконечные деньги"}};
    for (const auto &[name, caption] : checkBoxes)
        EXPECT_EQ(Find<QCheckBox>(QString::fromLatin1(name))->text(), QString::fromUtf8(caption));
}

TEST_F(CreationTest, MenusStartAsDesigned)
{
    StartWindow();
    struct Item {
        const char *Name;
        const char *Caption;
        bool Enabled;
    };
    // The underscore captions are ordinary actions that are disabled, serving as dividing lines.
    const Item items[] = {
        {"N5", "Открыть xml", true},
        {"savexml1", "Сохранить xml", false},
        {"savexml2", "Сохранить xml как ...", false},
        {"BioNames1", "Сохранить файл BioNames", true},
        {"N11", "___________________", false},
        {"N8", "Сохранить персонажа", false},
        {"N9", "Загрузить персонажа", false},
        {"N12", "___________________", false},
        {"N2", "Выход", true},
        {"N19", "Добавить персонажа", true},
        {"N17", "Дублировать персонажа", true},
        {"N18", "Удалить персонажа", true},
        {"N14", "Выбор уровня", true},
        {"Ogf1", "Просмотрщик Ogf", true},
        {"N13", "Настройки", true},
        {"F11", "Открыть справку (F1)", false},
        {"N4", "О программе", true},
        {"N15", "Копировать", true},
        {"N16", "Удалить", true},
        {"N6", "Добавить", true},
        {"N21", "Удалить", true},
    };
    for (const Item &item : items) {
        QAction *action = Action(QString::fromLatin1(item.Name));
        // Stops at an unknown name, as the next checks use the pointer.
        ASSERT_NE(action, nullptr) << item.Name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.Caption)) << item.Name;
        EXPECT_EQ(action->isEnabled(), item.Enabled) << item.Name;
        // No action has a key bound to it, not even the one whose caption mentions F1.
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.Name;
    }

    const std::pair<const char *, const char *> menus[] = {
        {"N1", "Файл"}, {"N10", "Правка"}, {"N7", "Инструменты"}, {"N3", "Справка"}};
    for (const auto &[name, title] : menus)
        EXPECT_EQ(Find<QMenu>(QString::fromLatin1(name))->title(), QString::fromUtf8(title)) << name;
    // A menu's enabled state belongs to its menuAction and is separate from the states of its
    // entries.
    EXPECT_FALSE(Find<QMenu>(QStringLiteral("N10"))->menuAction()->isEnabled());
    EXPECT_TRUE(Find<QMenu>(QStringLiteral("N1"))->menuAction()->isEnabled());

    const QList<QAction *> tools = Find<QMenu>(QStringLiteral("N7"))->actions();
    // Guards the index used in the next check.
    ASSERT_EQ(tools.size(), 4);
    EXPECT_TRUE(tools[2]->text().isEmpty());
}

TEST_F(CreationTest, ExitClosesTheMainWindow)
{
    StartWindow();
    // The window is shown first; otherwise it would count as invisible without the action having
    // done anything.
    Form1->show();
    Action(QStringLiteral("N2"))->trigger();
    EXPECT_FALSE(Form1->isVisible());
}

} // namespace
