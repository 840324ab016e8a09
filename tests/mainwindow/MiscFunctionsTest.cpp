/*
 * Checks that ExtractFileTitle() cuts a path down to its file name, with or without the extension.
 */
#include "main/MiscFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractFileTitle, NameWithAndWithoutExtension)
{
    struct Case {
        const char16_t *Path;
        const char16_t *Title;
        const char16_t *Name;
    };
    // Both kinds of slash separate folders, even mixed in one path. Only the last dot of the name
    // starts the extension, so npc.profile.xml gives npc.profile; a leading dot, as in .hidden,
    // does not, nor does one in a folder's name.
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

} // namespace
