#include "document/DocumentFile.h"
#include "DocumentTestSupport.h"
#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

TEST(DocumentFile, WritesTheCodePageWithReferencesForWhatItLacks)
{
    const IXMLXmlTypePtr root = LoadBytes("<?xml version=\"1.0\" encoding=\"utf-8\"?><xml><specific_character "
                                          "id=\"a\"><name>Волк \xe2\x98\x85</name></specific_character></xml>");
    const QByteArray bytes = DocumentFileBytes(root);
    EXPECT_TRUE(bytes.contains(CodePage::FromUnicode(u"Волк &#9733;")));
    const IXMLXmlTypePtr again = LoadBytes(bytes);
    EXPECT_EQ(again->Get_Specific_character()->Get_Item(0)->Get_Name(), QStringLiteral("Волк \u2605"));
}

// A name can hold no character reference: such a document is refused rather
// than written as a file that would not open again.
TEST(DocumentFile, RefusesNamesTheCodePageCannotHold)
{
    const IXMLXmlTypePtr root = LoadBytes("<?xml version=\"1.0\" encoding=\"utf-8\"?><xml><character "
                                          "id\xef\xbb\xbf=\"actor\"/></xml>");
    EXPECT_THROW(DocumentFileBytes(root), EXMLDocError);
}

// The DTD is not written, so a document that refers to its entities is
// refused before anything is written, with the reason.
TEST(DocumentFile, RefusesDocumentsThatUseTheEntitiesOfTheirDtd)
{
    const IXMLXmlTypePtr root =
        LoadBytes("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                  "<!DOCTYPE xml [<!ENTITY a \"Волк\">]>\n"
                  "<xml><specific_character id=\"x\"><name>&a;</name></specific_character></xml>");
    try {
        DocumentFileBytes(root);
        ADD_FAILURE() << "written";
    } catch (const EXMLDocError &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("The document uses entities declared in its DTD (&a;), which a save does not keep"));
    }
}

TEST(DocumentFile, DocumentWithAnUnusedDtdIsWrittenWithoutIt)
{
    const IXMLXmlTypePtr root = LoadBytes("<!DOCTYPE xml [<!ENTITY a \"x\">]>\n<!-- before -->\n"
                                          "<xml><specific_character id=\"x\"/></xml>");
    const QByteArray bytes = DocumentFileBytes(root);
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<!-- before -->\r\n"
                     "<xml>\r\n\t<specific_character id=\"x\"/>\r\n</xml>");
}
// A character that XML cannot hold at all (here one pasted into a field) is
// not the code page's fault, and the message does not say it is.
TEST(DocumentFile, NamesTheCauseOfARefusal)
{
    struct Case {
        const char *What;
        QByteArray Document;
        QString Name;
        const char16_t *Message;
    };
    const Case cases[] = {
        {"control character in a text", "<xml><specific_character id=\"x\"><name/></specific_character></xml>",
         QStringLiteral("a\x01"
                        "b"),
         u"The document cannot be saved as XML: PCDATA invalid Char value 1"},
        {"name the code page lacks",
         "<?xml version=\"1.0\" "
         "encoding=\"utf-8\"?><xml><specific_character><\xc3\xa9/><name/></specific_character></xml>",
         QStringLiteral("name"), u"The document cannot be written in the code page: "},
    };
    for (const Case &c : cases) {
        const IXMLXmlTypePtr root = LoadBytes(c.Document);
        root->Get_Specific_character()->Get_Item(0)->Set_Name(c.Name);
        try {
            DocumentFileBytes(root);
            ADD_FAILURE() << c.What << ": written";
        } catch (const EXMLDocError &error) {
            EXPECT_TRUE(error.Message().startsWith(QString::fromUtf16(c.Message))) << c.What << ": " << error.what();
        }
    }
}

// Inside CDATA a reference is literal text: a section holding a character
// the code page lacks is written as text, where a reference keeps it.
TEST(DocumentFile, CDataWithCharactersTheCodePageLacksIsKept)
{
    const IXMLXmlTypePtr root =
        LoadBytes("<?xml version=\"1.0\" encoding=\"utf-8\"?><xml><specific_character id=\"a\">"
                  "<bio><![CDATA[a<b & \xce\xa9]]></bio><name><![CDATA[<Волк>]]></name></specific_character></xml>");
    const QByteArray bytes = DocumentFileBytes(root);
    EXPECT_TRUE(bytes.contains("<bio>a&lt;b &amp; &#937;</bio>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(CodePage::FromUnicode(u"<name><![CDATA[<Волк>]]></name>"))) << bytes.constData();
    const IXMLSpecific_characterTypePtr again = LoadBytes(bytes)->Get_Specific_character()->Get_Item(0);
    EXPECT_EQ(again->Get_Bio(), QStringLiteral("a<b & \u03A9"));
    EXPECT_EQ(again->Get_Name(), QStringLiteral("<Волк>"));
}
