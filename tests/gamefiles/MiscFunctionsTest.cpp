/*
 * Pins down two text helpers with tables of input and expected result: cutting a file name out of
 * a path, and turning text into a 32-bit integer. Refused numbers must arrive as an EConvertError
 * whose message quotes the input.
 */
#include "gamefiles/MiscFunctions.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractFileTitle, NameWithAndWithoutExtension)
{
    struct Case {
        const char16_t *Path;
        const char16_t *Title;
        const char16_t *Name;
    };
    // Slash and backslash both separate folders, even mixed in one path. Just the last dot starts
    // the extension, so "npc.profile.xml" gives "npc.profile", and a dot at the front of the name
    // starts none.
    const Case cases[] = {
        {u"", u"", u""},
        {u"C:\\game\\config\\gameplay\\character_desc_escape.xml", u"character_desc_escape",
         u"character_desc_escape.xml"},
        {u"/home/user/gamedata/config/gameplay/character_desc_bar.xml", u"character_desc_bar",
         u"character_desc_bar.xml"},
        {u"/data/gamedata\\config\\gameplay\\npc.profile.xml", u"npc.profile", u"npc.profile.xml"},
        {u"/data/a.b/readme", u"readme", u"readme"},
        {u"/data/.hidden", u".hidden", u".hidden"},
        {u"/data/folder/", u"", u""},
        {u"C:\\folder\\", u"", u""},
        {u"plain.xml", u"plain", u"plain.xml"},
    };
    for (const Case &c : cases) {
        const QString path = QString::fromUtf16(c.Path);
        EXPECT_EQ(ExtractFileTitle(path, false), QString::fromUtf16(c.Title)) << path.toStdString();
        EXPECT_EQ(ExtractFileTitle(path, true), QString::fromUtf16(c.Name)) << path.toStdString();
    }
}

TEST(StrToInt, AcceptsWhatTheNumberFieldsTake)
{
    // Hexadecimal input may use all 32 bits, so "$FFFFFFFF" wraps to -1, while decimal input must
    // fit the signed range. The smallest value is written as a subtraction because 2147483648 does
    // not fit an int literal.
    const std::pair<const char16_t *, int> valid[] = {
        {u"0", 0},
        {u"42", 42},
        {u"  42", 42},
        {u"-5", -5},
        {u"+7", 7},
        {u"007", 7},
        {u"$1F", 31},
        {u"0x10", 16},
        {u"0X1f", 31},
        {u"x10", 16},
        {u"-$10", -16},
        {u"$FFFFFFFF", -1},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
    };
    for (const auto &[text, value] : valid)
        EXPECT_EQ(StrToInt(QString::fromUtf16(text)), value) << QString::fromUtf16(text).toStdString();
}

TEST(StrToInt, RefusesEverythingElseWithTheTextInTheMessage)
{
    // Blanks are accepted in front but not behind, a tab is not a blank, and digits outside ASCII
    // are refused.
    const char16_t *invalid[] = {u"",  u" ",  u"-",   u"12 ",        u"1e3",         u"12a",        u"\t1",
                                 u"$", u"0x", u"--1", u"2147483648", u"-2147483649", u"$100000000", u"١٢"};
    for (const char16_t *text : invalid) {
        const QString input = QString::fromUtf16(text);
        try {
            StrToInt(input);
            // Without this line a call that returns normally would let the test pass.
            ADD_FAILURE() << "accepted " << input.toStdString();
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(input));
        }
    }
}

} // namespace
