// Files that once froze the editor, loaded a truncated tree, were refused
// though well-formed, or were changed by a save: each does what it must.

#include "DocumentTestSupport.h"
#include "document/DocumentFile.h"
#include "platform/core/Errors.h"
#include "platform/core/XmlDocument.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUILLMOOR_HOSTILE_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return file.readAll();
}

// Nested elements that each declare 255 prefixes, then many small elements
// inside the deepest: the parser's work on each grows with the declarations
// in scope.
QByteArray namespacesInScope(int levels, int smallElements)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<xml>\n";
    for (int level = 0; level < levels; ++level) {
        bytes += "<n" + QByteArray::number(level);
        for (int i = 0; i < 255; ++i)
            bytes += " xmlns:q" + QByteArray::number(level) + '_' + QByteArray::number(i) + "=\"urn:q\"";
        bytes += ">\n";
    }
    for (int i = 0; i < smallElements; ++i)
        bytes += "<e/>";
    for (int level = levels - 1; level >= 0; --level)
        bytes += "</n" + QByteArray::number(level) + '>';
    return bytes + "\n</xml>\n";
}

} // namespace

// Refused with what was refused and the line where it stands, never loaded.
TEST(HostileFiles, RefusedWithWhatAndWhere)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString reason;
        int line;
    };
    const Case cases[] = {
        {"attribute defaults from the DTD", fixture("slow-dtd-attribute-defaults.xml"),
         QStringLiteral(
             "The DTD declares the attribute 'a0' of the element 'e': attribute lists in a DTD are not read"),
         3},
        {"quotes hidden by UTF-7", fixture("slow-utf7-300-attributes.xml"),
         QStringLiteral("The element 'e' has more than 256 attributes"), 3},
        {"namespace declarations in scope", namespacesInScope(34, 20000),
         QStringLiteral("The element 'n1' has more than 256 namespace declarations in scope"), 4},
        {"entity that does not balance, then a comment", fixture("refuse-entity-unbalanced-comment-tail.xml"),
         QStringLiteral("Premature end of data in tag a line 1"), 1},
        {"entity that does not balance in an unclosed element", fixture("refuse-entity-unbalanced-unclosed.xml"),
         QStringLiteral("Premature end of data in tag a line 1"), 1},
    };
    for (const Case &c : cases) {
        try {
            LoadBytes(c.bytes);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const EDOMParseError &error) {
            EXPECT_EQ(error.Reason(), c.reason) << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name;
        }
    }
}

// Tag-shaped text with many quotes in comments, CDATA and instructions.
TEST(HostileFiles, WellFormedFilesOpenAndSave)
{
    const char *const files[] = {"valid-cdata-with-tag-and-quotes.xml", "valid-comment-apostrophe-then-quotes.xml",
                                 "valid-comment-with-tag-and-quotes.xml", "valid-instruction-with-quotes.xml"};
    for (const char *file : files) {
        try {
            const IXMLXmlTypePtr root = LoadBytes(fixture(file));
            const IXMLSpecific_characterTypeListPtr characters = root->Get_Specific_character();
            ASSERT_GE(characters->Count(), 1) << file;
            const IXMLSpecific_characterTypePtr last = characters->Get_Item(characters->Count() - 1);
            EXPECT_EQ(last->Get_Id(), u"last") << file;
            EXPECT_EQ(last->Get_Rank(), 300) << file;
            const IXMLXmlTypePtr again = LoadBytes(DocumentFileBytes(root));
            EXPECT_EQ(again->XML(), root->XML()) << file;
        } catch (const Exception &error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

// A reference in a comment or an instruction is literal text: a save that
// would write one there is refused, saying why.
TEST(HostileFiles, SaveRefusesCommentsAndInstructionsTheCodePageCannotHold)
{
    const IXMLXmlTypePtr root = LoadBytes(fixture("save-outside-codepage-in-cdata-comment-pi.xml"));
    const IXMLNodePtr character = root->Get_Specific_character()->Get_Item(0);
    const struct {
        TNodeType type;
        QString message;
    } steps[] = {
        {TNodeType::Comment, QStringLiteral("A comment on line 5 holds the character \u03A9 (U+03A9), which the code "
                                            "page lacks and a comment or an instruction cannot write as a reference")},
        {TNodeType::ProcessingInstruction,
         QStringLiteral("The processing instruction 'note' on line 6 holds the character \u03A9 (U+03A9), which the "
                        "code page lacks and a comment or an instruction cannot write as a reference")},
    };
    for (const auto &step : steps) {
        try {
            DocumentFileBytes(root);
            ADD_FAILURE() << "written";
        } catch (const EXMLDocError &error) {
            EXPECT_EQ(error.Message(), step.message);
        }
        // Without that node, the next one is named.
        auto &element = dynamic_cast<TXMLNode &>(*character);
        for (const IXMLNodePtr &child : character->ChildNodes()) {
            if (child->NodeType() == step.type)
                element.RemoveChildNode(dynamic_cast<TXMLNode &>(*child).DOMNode());
        }
    }
    const IXMLXmlTypePtr again = LoadBytes(DocumentFileBytes(root));
    EXPECT_EQ(again->Get_Specific_character()->Get_Item(0)->Get_Bio(), QStringLiteral("\u03A9 in CDATA"));
    EXPECT_EQ(again->Get_Specific_character()->Get_Item(0)->Get_Name(), QStringLiteral("\u03A9 in text"));
}
