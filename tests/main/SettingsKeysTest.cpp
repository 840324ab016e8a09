/*
 * Reads and writes the program's settings through typed keys, which carry their section, name and
 * default, so a caller passes just the ini object and the key. The tests begin with a missing
 * file, where the defaults must come out, and go on to the parsing of lists, numbers and flags
 * from hand-written text. The last two write through the keys: one compares the layout of the
 * resulting file, the other expects an exception from a path that cannot be written. They share
 * one Quimo.ini in a temporary folder per test.
 */
#include "main/SettingsKeys.h"
#include "fixtures/TempFolder.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Keys = SettingsKeys;

namespace {

class SettingsKeysTest : public ::testing::Test {
protected:
    // Builds a new object at each call, so a read that follows WriteIni goes through an object
    // made after the file was written.
    TIniFile Ini() const { return TIniFile(folder.File(u"Quimo.ini"_s)); }
    void WriteIni(const QByteArray &bytes) const { folder.Write(u"Quimo.ini"_s, bytes); }

    TempFolder folder;
};

} // namespace

TEST_F(SettingsKeysTest, WithoutAFileEveryKeyGivesItsDefault)
{
    const TIniFile ini = Ini();
    EXPECT_EQ(Keys::Read(ini, Keys::GamedataPatch), QString());
    EXPECT_EQ(Keys::Read(ini, Keys::Left), 100);
    EXPECT_EQ(Keys::Read(ini, Keys::Top), 100);
    EXPECT_EQ(Keys::Read(ini, Keys::Width), 800);
    EXPECT_EQ(Keys::Read(ini, Keys::Height), 632);
    EXPECT_FALSE(Keys::Read(ini, Keys::blend_enabled));
    EXPECT_FALSE(Keys::Read(ini, Keys::notequal_enabled));
    EXPECT_TRUE(Keys::Read(ini, Keys::Reset_Camera_enabled));
    EXPECT_TRUE(Keys::Read(ini, Keys::Show_AXES_enabled));
    EXPECT_EQ(Keys::Read(ini, Keys::FOV_Value), 85);
    EXPECT_EQ(Keys::Read(ini, Keys::Clear_color), 0);
}

TEST_F(SettingsKeysTest, BuiltInListsWithoutAFile)
{
    const TIniFile ini = Ini();
    const QStringList names = Keys::Read(ini, Keys::Generatenames);
    const QStringList captions = Keys::Read(ini, Keys::Generatenamesrus);
    const QStringList communities = Keys::Read(ini, Keys::Communities);
    const QStringList terrains = Keys::Read(ini, Keys::Terrains);
    const QStringList levelNames = Keys::Read(ini, Keys::Levelnames);
    const QStringList levelFiles = Keys::Read(ini, Keys::Levelfiles);

    // The sizes are asserted, not just expected, because the indexed reads below would run past
    // the end of a shorter list.
    ASSERT_EQ(names.size(), 9);
    ASSERT_EQ(captions.size(), 9);
    EXPECT_EQ(names[2], u"GENERATE_NAME_private"_s);
    EXPECT_EQ(captions[2], u"Рядовой(Случайн.)"_s);
    EXPECT_EQ(names[8], u"Osoznanie"_s);
    EXPECT_EQ(captions[8], u"Осознание"_s);

    ASSERT_EQ(communities.size(), 15);
    EXPECT_EQ(communities.first(), u"actor"_s);
    EXPECT_EQ(communities.last(), u"arena_enemy"_s);
    ASSERT_EQ(terrains.size(), 8);
    EXPECT_EQ(terrains.last(), u"stalker_zombied_terrain"_s);

    // Names and files are parallel lists: entry 6 of one belongs to entry 6 of the other, here the
    // caption and its file name "deadcity". A change to one list needs the same change at the same
    // place in the other.
    ASSERT_EQ(levelNames.size(), 15);
    ASSERT_EQ(levelFiles.size(), 15);
    EXPECT_EQ(levelNames[6], u"Мёртвый_город"_s);
    EXPECT_EQ(levelFiles[6], u"deadcity"_s);
    EXPECT_EQ(levelNames[13], u"ДаркЭскейп"_s);
    EXPECT_EQ(levelFiles[13], u"kishka"_s);
    EXPECT_EQ(Keys::Levelnames.Default, Keys::DefaultLevelNames);
    EXPECT_EQ(Keys::Levelfiles.Default, Keys::DefaultLevelFiles);
}

TEST_F(SettingsKeysTest, ListsFromTheFile)
{
    struct Case {
        const char *what;
        QByteArray value;
        QStringList items;
    };
    // Commas mark places, so "a,,b" has an empty item in the middle and "a,b," an empty third one.
    // A key with nothing after the equals sign differs from both: it gives no items at all, and it
    // does not fall back to the built-in list as a missing key does.
    const Case cases[] = {
        {"present but empty", "", {}},
        {"blank between two items",
         "stalker_terrain stalker_dolg_terrain",
         {u"stalker_terrain"_s, u"stalker_dolg_terrain"_s}},
        {"quoted item keeps blanks and commas", "\"my terrain, east\",x", {u"my terrain, east"_s, u"x"_s}},
        {"doubled quote in a quoted item", "\"a \"\"b\"\"\"", {u"a \"b\""_s}},
        {"two commas in a row", "a,,b", {u"a"_s, QString(), u"b"_s}},
        {"comma at the very end", "a,b,", {u"a"_s, u"b"_s, QString()}},
    };
    for (const Case &c : cases) {
        WriteIni("[Data]\r\nTerrains=" + c.value + "\r\n");
        EXPECT_EQ(Keys::Read(Ini(), Keys::Terrains), c.items) << c.what;
        // The other lists of the section keep their built-in defaults.
        EXPECT_EQ(Keys::Read(Ini(), Keys::Communities).size(), 15) << c.what;
    }
}

TEST_F(SettingsKeysTest, ValuesThatDoNotParseGiveTheDefault)
{
    // Values that parse stand beside values that do not. 0x140 is read as hexadecimal, 1*256 +
    // 4*16 = 320, and -5 passes since no range is applied. "wide" and "off" fall back to 85 and
    // true, while 2 counts as true like any number but 0 would. The section is spelled in lower
    // case here and as [Ogf Settings] when written, so its case does not matter.
    WriteIni("[Form info]\r\nWidth=0x140\r\nHeight=-5\r\n"
             "[ogf settings]\r\nFOV_Value=wide\r\nblend_enabled=2\r\nShow_AXES_enabled=off\r\n"
             "Reset_Camera_enabled=0\r\nClear_color=16744576\r\n");
    const TIniFile ini = Ini();
    EXPECT_EQ(Keys::Read(ini, Keys::Width), 320);
    EXPECT_EQ(Keys::Read(ini, Keys::Height), -5);
    EXPECT_EQ(Keys::Read(ini, Keys::FOV_Value), 85);
    EXPECT_TRUE(Keys::Read(ini, Keys::blend_enabled));
    EXPECT_TRUE(Keys::Read(ini, Keys::Show_AXES_enabled));
    // The default of this flag is true, so a false result proves that the 0 was read from the
    // file.
    EXPECT_FALSE(Keys::Read(ini, Keys::Reset_Camera_enabled));
    EXPECT_EQ(Keys::Read(ini, Keys::Clear_color), 0xFF8080);
}

TEST_F(SettingsKeysTest, DialogKeysAndWindowKeysStandSideBySide)
{
    // Made before the file exists and used again after another object has written to it. The
    // window keys written through it must join the keys that are on disk by then, not replace them
    // with an older picture of the file.
    const TIniFile shared = Ini();
    {
        const TIniFile dialogs = Ini();
        Keys::Write(dialogs, Keys::GamedataPatch, u"/games/gamedata");
        Keys::Write(dialogs, Keys::blend_enabled, true);
        Keys::Write(dialogs, Keys::notequal_enabled, false);
        Keys::Write(dialogs, Keys::Reset_Camera_enabled, true);
        Keys::Write(dialogs, Keys::Show_AXES_enabled, false);
        Keys::Write(dialogs, Keys::FOV_Value, 90);
        Keys::Write(dialogs, Keys::Clear_color, 0x00332211);
    }
    Keys::Write(shared, Keys::Left, 10);
    Keys::Write(shared, Keys::Top, 20);
    Keys::Write(shared, Keys::Width, 1024);
    Keys::Write(shared, Keys::Height, 700);
    Keys::Write(shared, Keys::WriteTime, QTime(23, 59, 58));

    const TIniFile later = Ini();
    EXPECT_EQ(Keys::Read(later, Keys::GamedataPatch), u"/games/gamedata"_s);
    EXPECT_TRUE(Keys::Read(later, Keys::blend_enabled));
    EXPECT_FALSE(Keys::Read(later, Keys::Show_AXES_enabled));
    EXPECT_EQ(Keys::Read(later, Keys::FOV_Value), 90);
    EXPECT_EQ(Keys::Read(later, Keys::Clear_color), 0x00332211);
    EXPECT_EQ(Keys::Read(later, Keys::Left), 10);
    EXPECT_EQ(Keys::Read(later, Keys::Top), 20);
    EXPECT_EQ(Keys::Read(later, Keys::Width), 1024);
    EXPECT_EQ(Keys::Read(later, Keys::Height), 700);
    // Only a part of the time is looked for, because its exact written form is not fixed by this
    // test.
    EXPECT_TRUE(later.ReadString(u"Other", u"Write time", u"").contains(u"59"));

    // Sections and keys stand in the order of their first write, a blank line parts the sections,
    // and flags are stored as 1 or 0.
    const QByteArray file = folder.Read(u"Quimo.ini"_s);
    EXPECT_TRUE(
        file.startsWith("[Patch]\r\nGamedataPatch=/games/gamedata\r\n\r\n[Ogf Settings]\r\nblend_enabled=1\r\n"))
        << file.toStdString();
    EXPECT_TRUE(file.contains("\r\n[Form info]\r\nLeft=10\r\nTop=20\r\nWidth=1024\r\nHeight=700\r\n\r\n[Other]\r\n"
                              "Write time="))
        << file.toStdString();
}

TEST_F(SettingsKeysTest, RefusedWriteOfTheWindowGeometry)
{
    // An ordinary file takes the place of the folder in the path, so Quimo.ini cannot be created
    // below it.
    const QString notAFolder = folder.Write(u"file"_s, "x");
    const TIniFile ini(notAFolder + u"/Quimo.ini"_s);
    try {
        Keys::Write(ini, Keys::Left, 5);
        FAIL() << "no error";
    } catch (const EIniFileException &error) {
        // The error has to name the full path, so that a user can tell which file was refused.
        EXPECT_EQ(error.Message(), u"Unable to write to "_s + notAFolder + u"/Quimo.ini"_s);
    }
}
