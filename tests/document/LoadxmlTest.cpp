/*
 * Checks what loading a document gives: the root object, its lists of characters, NPC classes and
 * strings, and the errors for files that are refused. Most tests pass bytes to LoadBytes, which
 * writes them to a file and hands its path to Loadxml; the others call Loadxml themselves. Fields
 * are read and set on the list items, and the result is compared with the XML text, which uses
 * CRLF line breaks. Some getters add an element that is missing, so the order of reads and XML
 * comparisons matters.
 */
#include "DocumentTestSupport.h"

#include "platform/core/XmlDocument.h"

#include <gtest/gtest.h>

TEST(Loadxml, RootWithoutCharacters)
{
    const IXMLXmlTypePtr root = LoadBytes("<?xml version=\"1.0\"?>\n<xml>\n<!-- nothing -->\n</xml>\n");
    EXPECT_EQ(root->Get_Specific_character()->Count(), 0);
    EXPECT_EQ(root->Get_Character()->Count(), 0);
    EXPECT_EQ(root->Get_String()->Count(), 0);
    EXPECT_EQ(root->XML(), u"<xml>\r\n\t<!-- nothing -->\r\n</xml>") << "counting creates nothing";
}

TEST(Loadxml, RootOfAnotherNameIsNotSupported)
{
    // These files are all well formed, so the refusal comes from the check of the root and not
    // from the parser. The name is case-sensitive, and an xml element with a prefix and a
    // namespace does not pass either.
    for (const QByteArray &file : {QByteArray("<root/>"), QByteArray("<XML/>"), QByteArray("<x:xml xmlns:x=\"u\"/>")}) {
        try {
            LoadBytes(file);
            ADD_FAILURE() << file.constData();
        } catch (const EIntfCastError &error) {
            EXPECT_EQ(error.Message(), u"Interface not supported");
        }
    }
}

// A missing file, a tag that is not closed and an empty file all raise the same exception type, so
// a caller needs only one handler.
TEST(Loadxml, FileThatDoesNotLoad)
{
    TempFolder folder;
    EXPECT_THROW(Loadxml(folder.File(QStringLiteral("absent.xml"))), EDOMParseError);
    EXPECT_THROW(LoadBytes("<xml><specific_character></xml>"), EDOMParseError);
    EXPECT_THROW(LoadBytes(""), EDOMParseError);
}

TEST(Loadxml, ListsAreTheSameObjectsAndHoldTheDocument)
{
    // Declared outside the block so that it outlives the root handle. The reads after the block
    // work only if the list itself keeps the document alive.
    IXMLSpecific_characterTypeListPtr list;
    {
        const IXMLXmlTypePtr root = LoadBytes("<xml><specific_character id=\"a\"/></xml>");
        list = root->Get_Specific_character();
        EXPECT_EQ(root->Get_Specific_character(), list);
        EXPECT_EQ(root->Get_Character(), root->Get_Character());
        EXPECT_EQ(root->Get_String(), root->Get_String());
    }
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Get_Item(0)->Get_Id(), u"a");
}

// The class list the main window takes from the NPC profile: the classes of
// the characters from position 1 on.
TEST(NpcProfile, ClassesFromTheSecondCharacterOn)
{
    const IXMLXmlTypePtr profile = Loadxml(QStringLiteral("fixtures/npc_profile.xml"));
    const IXMLCharacterTypeListPtr characters = profile->Get_Character();
    // The characters have a specific_character child of their own, as the check on item 1 shows,
    // but the root's list sees only direct children of the root and stays empty.
    EXPECT_EQ(profile->Get_Specific_character()->Count(), 0);
    ASSERT_EQ(characters->Count(), 4);
    QStringList classes;
    // Four characters give three classes. The last has no class, which reads as an empty string
    // and still takes its place in the result.
    for (int i = 1; i < characters->Count(); ++i)
        classes.append(characters->Get_Item(i)->Get_Class_());
    EXPECT_EQ(classes, (QStringList{QStringLiteral("esc_wolf"), QStringLiteral("esc_fox"), QString()}));
    EXPECT_TRUE(characters->Get_Item(3)->FindChildNode(QStringLiteral("class"))) << "an empty class was added";
    EXPECT_EQ(characters->Get_Item(1)->Get_Specific_character(), u"esc_wolf");
    EXPECT_EQ(characters->Get_Item(0)->XML(),
              u"<character id=\"first\">\r\n\t<class>never_read</class>\r\n</character>");
}

TEST(NpcProfile, CharacterFields)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><character id=\"a\"><class><b/></class></character></xml>");
    const IXMLCharacterTypePtr character = root->Get_Character()->Get_Item(0);
    EXPECT_EQ(character->Get_Id(), u"a");
    // A class holding a child element is not text, so both reading and writing it fail. The XML
    // below still contains b, so the refused write destroyed nothing.
    EXPECT_THROW(character->Get_Class_(), EXMLDocError);
    EXPECT_THROW(character->Set_Class_(QStringLiteral("c")), EXMLDocError);
    EXPECT_EQ(character->Get_Specific_character(), u"");
    character->Set_Id(QStringLiteral("b"));
    character->Set_Specific_character(QStringLiteral("esc_b"));
    EXPECT_EQ(character->XML(), u"<character id=\"b\">\r\n\t<class>\r\n\t\t<b/>\r\n\t</class>\r\n"
                                u"\t<specific_character>esc_b</specific_character>\r\n</character>");
    // The same element name stands for two things: under the root it is a full character, under a
    // character element only a string. The node's class thus depends on its parent.
    EXPECT_FALSE(std::dynamic_pointer_cast<IXMLSpecific_characterType>(
        character->FindChildNode(QStringLiteral("specific_character"))))
        << "a plain text element, not a character";
}

TEST(StringTable, StringFields)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><string id=\"esc_wolf_name\"><text>Волк</text></string>"
                                          "<string/></xml>");
    const IXMLStringTypeListPtr strings = root->Get_String();
    ASSERT_EQ(strings->Count(), 2);
    EXPECT_EQ(strings->Get_Item(0)->Get_Id(), u"esc_wolf_name");
    EXPECT_EQ(strings->Get_Item(0)->Get_Text(), u"Волк");
    const IXMLStringTypePtr empty = strings->Get_Item(1);
    // A missing text reads as an empty string, not as an error. Setting it afterwards must leave a
    // single text element, as the XML below shows.
    EXPECT_EQ(empty->Get_Text(), u"");
    empty->Set_Id(QStringLiteral("x"));
    empty->Set_Text(QStringLiteral("Икс"));
    EXPECT_EQ(empty->XML(), u"<string id=\"x\">\r\n\t<text>Икс</text>\r\n</string>");
    EXPECT_EQ(strings->Add()->XML(), u"<string/>");
    EXPECT_EQ(strings->Count(), 3);
}
