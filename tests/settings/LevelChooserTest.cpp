/*
 * Tests the window with two parallel drop-down lists, level names and description files, linked by
 * position. The lists are filled when the window is created, from the settings file or else from
 * the built-in defaults, so a test has to write its settings before that. After that, a choice in
 * one list moves the other to the same index, or to no selection if that list is shorter.
 */
#include "settings/LevelChooser.h"
#include "SettingsTestBase.h"
#include "fixtures/Controls.h"
#include "main/SettingsKeys.h"
#include "main/SharedState.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList itemsOf(const QComboBox &list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

// What the user's choice in the drop-down list does.
void choose(QComboBox &list, int position)
{
    // Setting the index from code does not emit activated in Qt, which reports user actions only,
    // so the signal is sent by hand. The index goes first, so that a handler reading the current
    // one sees the new choice.
    list.setCurrentIndex(position);
    emit list.activated(position);
}

class LevelChooserTest : public SettingsTestBase {
protected:
    // The built-in lists are shared globals that the window falls back on, so they are filled
    // before each test and emptied after it.
    LevelChooserTest()
    {
        DefaultLevelNames = SettingsKeys::DefaultLevelNames.toString();
        DefaultLevelFiles = SettingsKeys::DefaultLevelFiles.toString();
    }
    ~LevelChooserTest() override
    {
        // Resets the shared pointer so that the next test does not start with this test's window.
        FormOpenLevel = nullptr;
        DefaultLevelNames.clear();
        DefaultLevelFiles.clear();
    }

    // A separate step, not part of the constructor, so that a test can write the settings file
    // first. The two list pointers stay null until it has run.
    void Create()
    {
        application.CreateForm(FormOpenLevel);
        names = &Control<QComboBox>(FormOpenLevel, u"CBLevelName"_s);
        files = &Control<QComboBox>(FormOpenLevel, u"CBLevelFile"_s);
    }

    QComboBox *names = nullptr;
    QComboBox *files = nullptr;
};

} // namespace

TEST_F(LevelChooserTest, ToolWindowWithoutCloseBoxAtTheTopLeft)
{
    Create();
    EXPECT_EQ(FormOpenLevel->windowTitle(), u"Выбор источника"_s);
    EXPECT_EQ(FormOpenLevel->size(), QSize(341, 216));
    // The mask cuts the window type out of the flags; the hints sharing the same value are checked
    // one by one below.
    EXPECT_EQ(FormOpenLevel->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(FormOpenLevel->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(FormOpenLevel->windowFlags() & Qt::WindowSystemMenuHint);
    // The available area leaves out task bars and docks, so its corner need not be at 0, 0.
    EXPECT_EQ(FormOpenLevel->pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    EXPECT_FALSE(FormOpenLevel->isVisible());
    EXPECT_FALSE(names->isEditable());
    EXPECT_EQ(names->width(), 201);
    EXPECT_EQ(Control<QPushButton>(FormOpenLevel, u"Button3"_s).text(), u"--->"_s);
    EXPECT_EQ(Control<QPushButton>(FormOpenLevel, u"Button1"_s).text(), u"Обзор..."_s);
    EXPECT_EQ(Control<QPushButton>(FormOpenLevel, u"Button2"_s).text(), u"Отмена"_s);
}

TEST_F(LevelChooserTest, ListsComeFromTheSettingsFileOrTheBuiltInLists)
{
    struct Case {
        const char *what;
        QString ini;
        QStringList names;
        QStringList files;
    };
    const QStringList builtInNames = {u"Общий"_s,    u"Симуляция"_s,        u"Кордон"_s,        u"Свалка"_s,
                                      u"Агропром"_s, u"Темная_долина"_s,    u"Мёртвый_город"_s, u"Бар"_s,
                                      u"Янтарь"_s,   u"Армейские_склады"_s, u"Радар"_s,         u"Припять"_s,
                                      u"АЭС"_s,      u"ДаркЭскейп"_s,       u"Саркофаг"_s};
    // Fifteen entries in the same order as the names above; the link between the lists rests on
    // position alone.
    QStringList builtInFiles;
    for (const char *id : {"general", "simulation", "escape", "garbage", "agroprom", "darkvalley", "deadcity", "bar",
                           "yantar", "military", "radar", "pripyat", "aes", "kishka", "sarcofag"})
        builtInFiles.append(u"character_desc_"_s + QString::fromLatin1(id));
    // Each list falls back on its own: the last row stores only files, so the names stay built in.
    // A key that is present but empty gives an empty list, not the default. Section and key names
    // match in any letter case, quotes keep a blank inside an item, and the prefix is added even
    // to empty items, so "a,,b," gives four files.
    const Case cases[] = {
        {"no settings file", QString(), builtInNames, builtInFiles},
        {"stored lists",
         u"[Data]\nLevelnames=Кордон,\"Тёмная долина\"\nLevelfiles=escape darkvalley\n"_s,
         {u"Кордон"_s, u"Тёмная долина"_s},
         {u"character_desc_escape"_s, u"character_desc_darkvalley"_s}},
        {"empty values give empty lists", u"[data]\nlevelnames=\nLEVELFILES=\n"_s, {}, {}},
        {"empty items are kept",
         u"[Data]\nLevelfiles=a,,b,\n"_s,
         builtInNames,
         {u"character_desc_a"_s, u"character_desc_"_s, u"character_desc_b"_s, u"character_desc_"_s}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // The file outlives a case, so without this the first row's "no settings file" would hold
        // only by its position in the table.
        QFile::remove(IniPath());
        if (!test.ini.isEmpty())
            WriteIni(test.ini);
        // A local window with FormCreate called directly, so each case fills its lists afresh and
        // leaves the shared pointer alone.
        TFormOpenLevel chooser;
        chooser.FormCreate();
        const QComboBox &nameList = Control<QComboBox>(&chooser, u"CBLevelName"_s);
        const QComboBox &fileList = Control<QComboBox>(&chooser, u"CBLevelFile"_s);
        EXPECT_EQ(itemsOf(nameList), test.names);
        EXPECT_EQ(itemsOf(fileList), test.files);
        // A QComboBox selects its first item by itself when an empty list is filled, so having no
        // selection takes a deliberate step.
        EXPECT_EQ(nameList.currentIndex(), -1);
        EXPECT_EQ(fileList.currentIndex(), -1);
    }
}

TEST_F(LevelChooserTest, ChoosingInOneListSelectsTheSamePositionInTheOther)
{
    Create();
    // Position 2 is the third entry of both lists, "Кордон" and the escape file. The second choice
    // goes the other way, from files to names.
    choose(*names, 2);
    EXPECT_EQ(files->currentText(), u"character_desc_escape"_s);
    choose(*files, 7);
    EXPECT_EQ(names->currentText(), u"Бар"_s);
    EXPECT_EQ(names->currentIndex(), 7);
}

TEST_F(LevelChooserTest, PositionBeyondTheShorterListLeavesItWithoutSelection)
{
    // Three names against one file, so positions 1 and 2 have no partner.
    WriteIni(u"[Data]\nLevelnames=A,B,C\nLevelfiles=a\n"_s);
    Create();
    choose(*names, 0);
    EXPECT_EQ(files->currentIndex(), 0);
    // The file list drops its selection instead of keeping the stale index 0. That change must not
    // travel back and clear the name just chosen.
    choose(*names, 2);
    EXPECT_EQ(files->currentIndex(), -1);
    EXPECT_EQ(names->currentIndex(), 2) << "the other list does not echo back";

    // The link has to work again after a position without a partner.
    choose(*files, 0);
    EXPECT_EQ(names->currentIndex(), 0);
}

TEST_F(LevelChooserTest, CancelHidesAndKeepsTheChoice)
{
    Create();
    FormOpenLevel->show();
    choose(*names, 4);
    Control<QPushButton>(FormOpenLevel, u"Button2"_s).click();
    EXPECT_FALSE(FormOpenLevel->isVisible());
    // Showing the window again must not refill or reset the lists: index 4 and its file are still
    // selected after the cancel.
    FormOpenLevel->show();
    EXPECT_EQ(names->currentIndex(), 4);
    EXPECT_EQ(files->currentText(), u"character_desc_agroprom"_s);
    EXPECT_TRUE(dialogs->History().isEmpty());
}
