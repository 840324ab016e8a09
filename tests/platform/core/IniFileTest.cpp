/*
 * Drives TIniFile through a real file in a temporary folder. Read tests store raw bytes and ask
 * for values; write tests go through the class and compare the whole file byte for byte. Reads
 * fall back to the caller's default when the file, section, key or a usable number is missing. A
 * write changes or adds one line, keeps the other lines, and raises EIniFileException when it is
 * refused. Several objects may stand for one path, and they must agree through the file's current
 * content.
 */
#include "platform/core/IniFile.h"
#include "fixtures/TempFolder.h"
#include "fixtures/Unprivileged.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each test its own folder and one settings file in it, which does not exist until the test
// writes it.
class IniFileTest : public ::testing::Test {
protected:
    // Returns the full path of the file, which the tests of refused writes compare with the error
    // message.
    QString WriteIni(const QByteArray &bytes) { return folder.Write(u"Quimo.ini"_s, bytes); }
    QByteArray IniBytes() const { return folder.Read(u"Quimo.ini"_s); }
    // Makes a new object on each call, so nothing held in an object can carry a value from a write
    // to the next read.
    TIniFile Ini() const { return TIniFile(folder.File(u"Quimo.ini"_s)); }

    // Where an unprivileged child can reach it.
    TempFolder folder{UnprivilegedTempBase()};
};

} // namespace

TEST_F(IniFileTest, ReadStringFindsTheStoredTextOrTheDefault)
{
    struct Case {
        const char *what;
        QByteArray file;
        QString section;
        QString key;
        QString expected;
    };
    // No case stores this text, so getting it back proves that the key was not found.
    const QString def = u"<default>"_s;
    // Empty and missing differ: "Communities=" gives an empty string, an absent key gives the
    // default. With two sections of one name the second is not searched, so k=2 under [S] is not
    // found after [s]. The NUL case passes its length, 12, because a plain literal would end at
    // the NUL.
    const Case cases[] = {
        {"key present", "[Patch]\r\nGamedataPatch=C:\\Game\\gamedata\r\n", u"Patch"_s, u"GamedataPatch"_s,
         u"C:\\Game\\gamedata"_s},
        {"empty value is not the default", "[Data]\nCommunities=\n", u"Data"_s, u"Communities"_s, QString()},
        {"blank value is empty", "[Data]\nCommunities=   \n", u"Data"_s, u"Communities"_s, QString()},
        {"key absent", "[Patch]\nOther=1\n", u"Patch"_s, u"GamedataPatch"_s, def},
        {"section absent", "[Other]\nGamedataPatch=x\n", u"Patch"_s, u"GamedataPatch"_s, def},
        {"names ignore case", "[ogf SETTINGS]\nBLEND_Enabled=1\n", u"Ogf Settings"_s, u"blend_enabled"_s, u"1"_s},
        {"blanks around names and values", "  [ Form info ]  \n\t Left =  5  \n", u"Form info"_s, u"Left"_s, u"5"_s},
        {"value holds '='", "[s]\nk=a=b\n", u"s"_s, u"k"_s, u"a=b"_s},
        {"first of duplicate keys", "[s]\nk=first\nk=second\n", u"s"_s, u"k"_s, u"first"_s},
        {"only the first section of a name", "[s]\na=1\n[t]\n[S]\nk=2\n", u"s"_s, u"k"_s, def},
        {"key of another section", "[t]\nk=1\n[s]\nj=2\n", u"s"_s, u"k"_s, def},
        {"no sections at all", "k=1\nj=2\n", u"s"_s, u"k"_s, def},
        {"empty file", "", u"s"_s, u"k"_s, def},
        {"comment is no key", "[s]\n;k=1\n", u"s"_s, u"k"_s, def},
        {"header without bracket is no section", "[s\nk=1\n", u"s"_s, u"k"_s, def},
        {"garbage lines", "\x01\x02\xff garbage\n[s]\nnot a key line\n]]][[[\nk=kept\n", u"s"_s, u"k"_s, u"kept"_s},
        {"code page text", "[Data]\nLevelnames=\xCA\xEE\xF0\xE4\xEE\xED,\xC1\xE0\xF0\n", u"Data"_s, u"Levelnames"_s,
         u"Кордон,Бар"_s},
        {"quotes are part of the value", "[s]\nk=\"a b\"\n", u"s"_s, u"k"_s, u"\"a b\""_s},
        {"value ends at a NUL", QByteArray("[s]\nk=ab\0cd\n", 12), u"s"_s, u"k"_s, u"ab"_s},
    };
    for (const Case &c : cases) {
        // Each case replaces the same file, so no section or key is left over from the case
        // before.
        WriteIni(c.file);
        EXPECT_EQ(Ini().ReadString(c.section, c.key, def), c.expected) << c.what;
    }
}

TEST_F(IniFileTest, ReadsWithoutAFileGiveDefaults)
{
    const TIniFile ini(folder.File(u"missing.ini"_s));
    EXPECT_EQ(ini.ReadString(u"Patch", u"GamedataPatch", u"d"), u"d"_s);
    EXPECT_EQ(ini.ReadInteger(u"Form info", u"Width", 800), 800);
    EXPECT_TRUE(ini.ReadBool(u"Ogf Settings", u"Show_AXES_enabled", true));
    EXPECT_EQ(ini.ReadCommaList(u"Data", u"Terrains", u"a,b"), QStringList({u"a"_s, u"b"_s}));
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(ini.FileName()));

    // A folder in place of the file reads as no file.
    const TIniFile folderIni(folder.Path());
    EXPECT_EQ(folderIni.ReadString(u"Patch", u"GamedataPatch", u"d"), u"d"_s);
}

TEST_F(IniFileTest, LongValuesAreCutAndLongLinesDoNotHurt)
{
    const QByteArray longValue(5000, 'v');
    const QByteArray garbage(100000, '\x01');
    // The long line before the key has no equals sign. It must be passed over whole, or the search
    // would lose its place and miss k.
    WriteIni("[s]\n" + garbage + "\nk=" + longValue + "\n");
    const QString read = Ini().ReadString(u"s", u"k", u"");
    // The stored 5000 characters exceed the limit, so the read gives exactly the first
    // MaxValueLength of them and no error.
    EXPECT_EQ(read.size(), TIniFile::MaxValueLength);
    EXPECT_EQ(read, QString(TIniFile::MaxValueLength, u'v'));
}

TEST_F(IniFileTest, ReadIntegerAcceptsDecimalAndHexadecimal)
{
    struct Case {
        QByteArray value;
        int expected;
    };
    const int def = 800;
    // Hexadecimal is taken as a 32-bit pattern, so 0xFFFFFFFF is -1, while 0x100000000 needs a
    // 33rd bit and gives the default. Decimal must fit a signed int: 2147483648 is one too many. A
    // number followed by other text, as in "12abc", is refused whole, not read as 12. The lowest
    // int is written as a subtraction because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"320", 320},
        {"-5", -5},
        {"+7", 7},
        {"0x140", 320},
        {"0X140", 320},
        {"0x00FF8040", 0x00FF8040},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", def},
        {"0x100000000", def},
        {"", def},
        {"abc", def},
        {"12abc", def},
        {"0x", def},
        {"0xZZ", def},
        {"-0x10", def},
        {"1 2", def},
        {"$10", def},
        {"1.5", def},
    };
    for (const Case &c : cases) {
        WriteIni("[Form info]\nWidth=" + c.value + "\n");
        EXPECT_EQ(Ini().ReadInteger(u"Form info", u"Width", def), c.expected) << c.value.toStdString();
    }
}

TEST_F(IniFileTest, ReadBoolReadsAnInteger)
{
    struct Case {
        QByteArray value;
        bool defaultValue;
        bool expected;
    };
    // Any integer but zero is true, in hexadecimal too. Text that is no integer gives the default,
    // which is why "yes" appears with both defaults and follows each.
    const Case cases[] = {
        {"1", false, true},    {"0", true, false},  {"2", false, true}, {"-1", false, true},
        {"yes", false, false}, {"yes", true, true}, {"", true, true},   {"0x0", true, false},
    };
    for (const Case &c : cases) {
        WriteIni("[Ogf Settings]\nblend_enabled=" + c.value + "\n");
        EXPECT_EQ(Ini().ReadBool(u"Ogf Settings", u"blend_enabled", c.defaultValue), c.expected)
            << c.value.toStdString() << " default " << c.defaultValue;
    }
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile)
{
    // Four separate objects write in turn, so each later write must read the file that the earlier
    // ones left and add to it.
    Ini().WriteString(u"Patch", u"GamedataPatch", u"/games/stalker/gamedata");
    Ini().WriteInteger(u"Form info", u"Left", -12);
    Ini().WriteBool(u"Ogf Settings", u"blend_enabled", true);
    Ini().WriteBool(u"Ogf Settings", u"notequal_enabled", false);
    // A blank line goes before a new section but not before the first. The last key joins the
    // section that is already there, without a second header.
    EXPECT_EQ(IniBytes(), QByteArray("[Patch]\r\nGamedataPatch=/games/stalker/gamedata\r\n"
                                     "\r\n"
                                     "[Form info]\r\nLeft=-12\r\n"
                                     "\r\n"
                                     "[Ogf Settings]\r\nblend_enabled=1\r\nnotequal_enabled=0\r\n"));
}

TEST_F(IniFileTest, WriteChangesOneLineAndKeepsEverythingElse)
{
    // The input mixes LF and CRLF, letter cases, a line that is no key, and two sections whose
    // names match "Form info".
    WriteIni("; settings of the editor\n"
             "[Patch]\n"
             "GamedataPatch=old\n"
             "\n"
             "[form INFO]\r\n"
             "  left = 5\r\n"
             "garbage without equals\r\n"
             "Top=6\r\n"
             "\r\n"
             "; the viewer\r\n"
             "[Ogf Settings]\n"
             "FOV_Value=70\n"
             "left=not this one\n"
             "[Form info]\n"
             "Width=in a second section of the name\n");
    // Replaces just the text after the equals sign: "  left = 5" becomes "  left =300", with the
    // stored name, its case and its blanks kept. The "left" under [Ogf Settings] must not match.
    Ini().WriteInteger(u"Form info", u"Left", 300);
    // The first matching section has no Width, so the key is added there, after Top=6 and before
    // the blank line that ends the section. The Width in the second section of that name stays as
    // it is.
    Ini().WriteInteger(u"Form info", u"Width", 1024);
    // No section has this name, so a new one goes to the end of the file after a blank line.
    Ini().WriteString(u"other", u"Write time", u"12:00:00");
    // Every line comes out with CRLF, also those that were read with a bare LF.
    EXPECT_EQ(IniBytes(), QByteArray("; settings of the editor\r\n"
                                     "[Patch]\r\n"
                                     "GamedataPatch=old\r\n"
                                     "\r\n"
                                     "[form INFO]\r\n"
                                     "  left =300\r\n"
                                     "garbage without equals\r\n"
                                     "Top=6\r\n"
                                     "Width=1024\r\n"
                                     "\r\n"
                                     "; the viewer\r\n"
                                     "[Ogf Settings]\r\n"
                                     "FOV_Value=70\r\n"
                                     "left=not this one\r\n"
                                     "[Form info]\r\n"
                                     "Width=in a second section of the name\r\n"
                                     "\r\n"
                                     "[other]\r\n"
                                     "Write time=12:00:00\r\n"));
    EXPECT_EQ(Ini().ReadInteger(u"Form info", u"Left", 0), 300);
    EXPECT_EQ(Ini().ReadInteger(u"Form info", u"Width", 0), 1024);
}

TEST_F(IniFileTest, WriteReplacesTheFirstOfDuplicateKeys)
{
    WriteIni("[s]\nk=1\nk=2\n");
    // Replaces the same line that a read finds, the first one; changing the second would leave the
    // new value unseen. The stored lower-case k stays.
    Ini().WriteString(u"S", u"K", u"3");
    EXPECT_EQ(IniBytes(), QByteArray("[s]\r\nk=3\r\nk=2\r\n"));
}

TEST_F(IniFileTest, ObjectsOnOneFileSeeEachOthersWritesAtOnce)
{
    const TIniFile shared = Ini();
    const TIniFile own = Ini();
    // This read comes before the file exists, so an object that remembered its first look would
    // fail the checks below.
    EXPECT_EQ(shared.ReadString(u"Patch", u"GamedataPatch", u"none"), u"none"_s);
    own.WriteString(u"Patch", u"GamedataPatch", u"/a");
    EXPECT_EQ(shared.ReadString(u"Patch", u"GamedataPatch", u"none"), u"/a"_s);
    // This object last read the file before the other one's latest changes could be assumed, so
    // its write must start from the content on disk and not drop GamedataPatch.
    shared.WriteInteger(u"Form info", u"Top", 7);
    EXPECT_EQ(own.ReadString(u"Patch", u"GamedataPatch", u"none"), u"/a"_s);

    // A change made behind the objects' back is seen by the next read.
    WriteIni("[Patch]\nGamedataPatch=/b\n");
    EXPECT_EQ(shared.ReadString(u"Patch", u"GamedataPatch", u"none"), u"/b"_s);
}

TEST_F(IniFileTest, TextOutsideTheCodePageSurvivesAWrite)
{
    const QString folderPath = u"/home/jürgen/Сталкер/gamedata"_s;
    Ini().WriteString(u"Patch", u"GamedataPatch", folderPath);
    // The code page has no byte for ü, so it is stored as its decimal number, 252; each Cyrillic
    // letter takes one byte. Reading turns the reference back into the character.
    EXPECT_EQ(IniBytes(),
              QByteArray("[Patch]\r\nGamedataPatch=/home/j&#252;rgen/\xD1\xF2\xE0\xEB\xEA\xE5\xF0/gamedata\r\n"));
    EXPECT_EQ(Ini().ReadString(u"Patch", u"GamedataPatch", u""), folderPath);

    // Text that looks like a character reference reads back as written too.
    const QString lookalike = u"&#1; &#252; &#; &amp; &#9999999;"_s;
    // The user's own "&#252;" must not come back as ü, so it has to be stored differently from a
    // real ü. The test fixes the round trip, not the stored form.
    Ini().WriteString(u"s", u"k", lookalike);
    EXPECT_EQ(Ini().ReadString(u"s", u"k", u""), lookalike);
}

TEST_F(IniFileTest, WriteTimeWritesHoursMinutesSeconds)
{
    // Minute and second have one digit, so the check also shows that they are padded to 07 and 09.
    Ini().WriteTime(u"Other", u"Write time", QTime(13, 7, 9));
    const QString written = Ini().ReadString(u"Other", u"Write time", u"");
    // Allows for the system's time format: one or two hour digits, any separator that is not a
    // digit, and a trailing rest. Both "13:07:09" and "1:07:09 PM" match, so the hour itself is
    // not compared.
    static const QRegularExpression timeOfDay(u"^\\d{1,2}\\D07\\D09(.*)$"_s);
    const QRegularExpressionMatch match = timeOfDay.match(written);
    ASSERT_TRUE(match.hasMatch()) << written.toStdString();
    // The rest may be empty or the locale's afternoon text, since 13:07 is after noon.
    const QString rest = match.captured(1).trimmed();
    EXPECT_TRUE(rest.isEmpty() || rest == QLocale::system().pmText()) << written.toStdString();
}

TEST_F(IniFileTest, RefusedWriteRaisesAndChangesNothing)
{
    const QString notAFolder = folder.Write(u"plain.txt"_s, "plain");
    QDir().mkpath(folder.File(u"folder.ini"_s));
    // Three ways to be refused: a folder stands at the path, a plain file stands where the parent
    // folder should be, and the parent folders do not exist.
    const QString paths[] = {
        folder.File(u"folder.ini"_s),
        notAFolder + u"/Quimo.ini"_s,
        folder.File(u"no/such/folder/Quimo.ini"_s),
    };
    for (const QString &path : paths) {
        try {
            TIniFile(path).WriteString(u"Form info", u"Left", u"1");
            // Records the failure without leaving the loop, so the remaining paths are still
            // tried.
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const EIniFileException &error) {
            EXPECT_EQ(error.Message(), u"Unable to write to "_s + path);
        }
    }
    EXPECT_TRUE(QFileInfo(folder.File(u"folder.ini"_s)).isDir());
    EXPECT_EQ(folder.Read(u"plain.txt"_s), QByteArray("plain"));
    // A refused write must not leave newly made parent folders behind.
    EXPECT_FALSE(QFileInfo::exists(folder.File(u"no"_s)));
}

TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten)
{
    const QString path = WriteIni("[Patch]\r\nGamedataPatch=/keep\r\n");
    // The superuser can open a file whatever its permissions, so this check has to run without
    // those rights.
    RunUnprivileged(folder.Path(), [&] {
        // Writing stays allowed while reading is not. A write that took the unreadable file for a
        // missing one would succeed here and lose GamedataPatch.
        QFile::setPermissions(path, QFile::WriteOwner);
        ASSERT_FALSE(QFile(path).open(QIODevice::ReadOnly)) << "the file must be unreadable here";
        try {
            Ini().WriteInteger(u"Form info", u"Left", 1);
            ADD_FAILURE() << "an unreadable file was written";
        } catch (const EIniFileException &error) {
            EXPECT_EQ(error.Message(), u"Unable to write to "_s + path);
        }
        // Gives reading back, as IniBytes could not see the content otherwise.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(IniBytes(), QByteArray("[Patch]\r\nGamedataPatch=/keep\r\n"));
    });
    EXPECT_EQ(IniBytes(), QByteArray("[Patch]\r\nGamedataPatch=/keep\r\n"));
}
