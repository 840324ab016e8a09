// Node objects: create-on-read, the text rules, child classes, lifetime.

#include "platform/core/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

// The document pointer is dropped on return, so the node returned has to keep the document alive.
// All tests that use this helper depend on that.
IXMLNodePtr loadRoot(const QByteArray &bytes, TXMLDocOptions options = doNodeAutoCreate)
{
    return TXMLDocument::LoadFromXML(bytes, options)->DocumentElement();
}

// Uses FindChildNode and not ChildNode, which appends an absent child when auto-create is on and
// would change the tree under test.
IXMLNodePtr child(const IXMLNodePtr &parent, const char16_t *name)
{
    return parent->FindChildNode(QString::fromUtf16(name));
}

// Has no behaviour of its own; the tests only ask by a cast whether a node was made of this class.
// Root, Character and Money form a chain in which each class names the class of its children.
class Money : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
};

class Character : public TXMLNode {
public:
    // Registering in the constructor means that the child class is known before any child of this
    // node can be read.
    explicit Character(const Handle &handle) : TXMLNode(handle) { RegisterChildNode<Money>(QStringLiteral("money")); }
};

class Root : public TXMLNode {
public:
    explicit Root(const Handle &handle) : TXMLNode(handle)
    {
        // Only specific_character is registered here, so a money element directly under the root
        // is not made as Money.
        RegisterChildNode<Character>(QStringLiteral("specific_character"));
    }
};

} // namespace

TEST(XmlNode, ReadingAnAbsentChildAppendsItOnce)
{
    // The element starts with two children, an element and a comment, so the created one must be
    // the third and come after the comment.
    const IXMLNodePtr root = loadRoot("<xml><c><name>a</name><!-- x --></c></xml>");
    const IXMLNodePtr c = child(root, u"c");
    const IXMLNodePtr rank = c->ChildNode(QStringLiteral("rank"));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->NodeName(), u"rank");
    // The second read finds the child that the first one appended. A read that did not look first
    // would append another and make the count below 4.
    EXPECT_EQ(c->ChildNode(QStringLiteral("rank")), rank) << "the same node object";
    EXPECT_EQ(c->ChildNodes().size(), 3);
    EXPECT_EQ(c->ChildNodes().last(), rank) << "appended after every other child";
    EXPECT_EQ(c->XML(), u"<c>\r\n\t<name>a</name>\r\n\t<!-- x -->\r\n\t<rank/>\r\n</c>");
}

TEST(XmlNode, ReadingAnAbsentAttributeAddsItEmpty)
{
    const IXMLNodePtr root = loadRoot("<xml id=\"x\"/>");
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"x");
    // Must come before the first Attribute call for this name: asking HasAttribute adds nothing,
    // while the read on the next line does.
    EXPECT_FALSE(root->HasAttribute(QStringLiteral("no_random")));
    EXPECT_EQ(root->Attribute(QStringLiteral("no_random")), u"");
    EXPECT_TRUE(root->HasAttribute(QStringLiteral("no_random")));
    EXPECT_EQ(root->Attribute(QStringLiteral("no_random")), u"");
    EXPECT_EQ(root->AttributeNames(), (QStringList{QStringLiteral("id"), QStringLiteral("no_random")}));
    EXPECT_EQ(root->XML(), u"<xml id=\"x\" no_random=\"\"/>");
}

TEST(XmlNode, WithoutAutoCreateReadingAddsNothing)
{
    // Empty options turn auto-create off. An absent child is then a null pointer, which callers
    // have to check, while an absent attribute still reads as an empty text.
    const IXMLNodePtr root = loadRoot("<xml/>", {});
    EXPECT_FALSE(root->ChildNode(QStringLiteral("rank")));
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"");
    EXPECT_EQ(root->XML(), u"<xml/>");
}

TEST(XmlNode, TextRules)
{
    // text is null where reading must throw. textElement is true only for an element whose one
    // child is a plain text node.
    struct Case {
        const char *content;
        bool readable;
        const char16_t *text;
        bool textElement;
        const char *written; // the element after SetText("new"), or after the failed attempt
    };
    // An element can be read if it holds text and comments only, a single CDATA section, or
    // nothing. In "<!-- c -->a<!-- d -->b" the text is "ab"; the new text replaces "a" and "b" is
    // removed. With comments alone the new text goes in front of them, and a CDATA section stays
    // one. Text together with CDATA, a child element or an instruction is refused.
    const Case cases[] = {
        {"", true, u"", false, "<e>new</e>"},
        {"word", true, u"word", true, "<e>new</e>"},
        {"<![CDATA[a<b]]>", true, u"a<b", false, "<e><![CDATA[new]]></e>"},
        // Text lines with comments among them: the text nodes joined; a new
        // text takes the first one's place and the comments stay.
        {"text<!-- c -->", true, u"text", false, "<e>new<!-- c --></e>"},
        {"one\n<!-- c -->\ntwo\n", true, u"one\n\ntwo\n", false, "<e>new<!-- c --></e>"},
        {"<!-- c -->a<!-- d -->b", true, u"ab", false, "<e><!-- c -->new<!-- d --></e>"},
        {"<!-- c -->", true, u"", false, "<e>new<!-- c --></e>"},
        {"<!-- c --><!-- d -->", true, u"", false, "<e>new<!-- c --><!-- d --></e>"},
        {"a<!-- c --><f/>", false, nullptr, false, "<e>a<!-- c -->\r\n\t<f/>\r\n</e>"},
        {"a<!-- c --><![CDATA[b]]>", false, nullptr, false, "<e>a<!-- c --><![CDATA[b]]></e>"},
        {"<f/>", false, nullptr, false, "<e>\r\n\t<f/>\r\n</e>"},
        {"a<![CDATA[b]]>", false, nullptr, false, "<e>a<![CDATA[b]]></e>"},
        {"<?pi x?>", false, nullptr, false, "<e>\r\n\t<?pi x?>\r\n</e>"},
    };
    for (const Case &c : cases) {
        const QByteArray file = QByteArray("<xml><e>") + c.content + "</e></xml>";
        const IXMLNodePtr e = child(loadRoot(file), u"e");
        // Asked before Text(), because reading an empty element gives it a text node and would
        // change the answer.
        EXPECT_EQ(e->IsTextElement(), c.textElement) << c.content;
        if (c.readable) {
            const QString before = e->XML();
            EXPECT_EQ(e->Text(), QString::fromUtf16(c.text)) << c.content;
            // The empty element is left out, since reading it does change how it is written:
            // <e></e> instead of <e/>.
            if (c.content[0] != '\0') {
                EXPECT_EQ(e->XML(), before) << "reading adds nothing: " << c.content;
            }
            e->SetText(QStringLiteral("new"));
            EXPECT_EQ(e->Text(), u"new") << c.content;
        } else {
            try {
                e->Text();
                ADD_FAILURE() << c.content;
            } catch (const EXMLDocError &error) {
                EXPECT_EQ(error.Message(), u"Element does not contain a single text node");
            }
            // The write has to fail as the read did, and the comparison after this block shows
            // that the refused call left the element as it was.
            EXPECT_THROW(e->SetText(QStringLiteral("new")), EXMLDocError) << c.content;
        }
        EXPECT_EQ(e->XML(), QString::fromUtf8(c.written)) << c.content;
    }
}

TEST(XmlNode, TextNodesRemovedByANewTextStayUsableWhileHeld)
{
    const IXMLNodePtr e = child(loadRoot("<xml><e>one<!-- c -->two<!-- d -->three</e></xml>"), u"e");
    // Holds the node objects across SetText. Indexes 0, 2 and 4 are texts, 1 and 3 comments.
    const QList<IXMLNodePtr> before = e->ChildNodes();
    ASSERT_EQ(before.size(), 5);
    e->SetText(QStringLiteral("new"));
    // The first text node and the two comments remain; the other two text nodes have left the tree
    // but are still held by the list.
    EXPECT_EQ(e->ChildNodes().size(), 3);
    EXPECT_EQ(before[0]->Text(), u"new") << "the first text node holds the text";
    EXPECT_EQ(before[2]->Text(), u"two") << "a removed node keeps its content";
    EXPECT_EQ(before[4]->Text(), u"three");
    EXPECT_EQ(e->XML(), u"<e>new<!-- c --><!-- d --></e>");
}

TEST(XmlNode, ReadingTheTextOfAnEmptyElementGivesItAnEmptyTextNode)
{
    const IXMLNodePtr e = child(loadRoot("<xml><e/></xml>"), u"e");
    EXPECT_FALSE(e->IsTextElement());
    EXPECT_EQ(e->Text(), u"");
    // The read above added the text node, so the same question now has the other answer.
    EXPECT_TRUE(e->IsTextElement());
    EXPECT_EQ(e->ChildNodes().size(), 1);
    EXPECT_EQ(e->ChildNodes()[0]->NodeType(), TNodeType::Text);
    EXPECT_EQ(e->XML(), u"<e></e>");
}

TEST(XmlNode, FieldsAreFoundByFirstChildOfTheName)
{
    const IXMLNodePtr root = loadRoot("<xml><name>one</name><other/><name>two</name></xml>");
    // Only the first "name" is reached this way; the second keeps "two" and its place.
    root->ChildNode(QStringLiteral("name"))->SetText(QStringLiteral("changed"));
    EXPECT_EQ(root->XML(), u"<xml>\r\n\t<name>changed</name>\r\n\t<other/>\r\n\t<name>two</name>\r\n</xml>");
}

TEST(XmlNode, ChildElementsAreMadeOfTheRegisteredClass)
{
    const TXMLDocumentPtr document = TXMLDocument::LoadFromXML(
        "<xml><specific_character><money/></specific_character><money/></xml>", doNodeAutoCreate);
    // Registered before the root is asked for, so that the root becomes a Root and passes its
    // registrations on to its children.
    document->RegisterDocBinding<Root>(QStringLiteral("xml"));
    const IXMLNodePtr root = document->DocumentElement();
    ASSERT_TRUE(std::dynamic_pointer_cast<Root>(root));
    const IXMLNodePtr character = root->FindChildNode(QStringLiteral("specific_character"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Character>(character));
    EXPECT_TRUE(std::dynamic_pointer_cast<Money>(character->FindChildNode(QStringLiteral("money"))));
    EXPECT_FALSE(std::dynamic_pointer_cast<Money>(root->FindChildNode(QStringLiteral("money"))))
        << "registered for the character's children only";
    // Nodes added by AddChild get the registered class just as parsed ones do. The new character
    // has no money yet, so the ChildNode call below creates it, and that one must be a Money too.
    EXPECT_TRUE(std::dynamic_pointer_cast<Character>(root->AddChild(QStringLiteral("specific_character"))));
    const IXMLNodePtr added = root->ChildNodes().last();
    EXPECT_TRUE(std::dynamic_pointer_cast<Money>(added->ChildNode(QStringLiteral("money"))));
}

TEST(XmlNode, AddChildAtAnIndexAmongAllChildNodes)
{
    // The index counts comments and texts as well. From comment, a, text: "first" goes to 0,
    // "third" to 2 between the comment and "a", and "end" to 5, which equals the count and so
    // appends. The index -1 appends too, which makes seven children.
    const IXMLNodePtr root = loadRoot("<xml><!-- c --><a/>text</xml>");
    root->AddChild(QStringLiteral("first"), 0);
    root->AddChild(QStringLiteral("third"), 2);
    root->AddChild(QStringLiteral("end"), 5);
    root->AddChild(QStringLiteral("last"), -1);
    EXPECT_EQ(root->XML(),
              u"<xml>\r\n\t<first/>\r\n\t<!-- c -->\r\n\t<third/>\r\n\t<a/>text<end/>\r\n\t<last/>\r\n</xml>");
    // With seven children, 8 is the first index too high, and -2 is the first below the special
    // value -1.
    for (int index : {-2, 8, 100}) {
        try {
            root->AddChild(QStringLiteral("x"), index);
            ADD_FAILURE() << index;
        } catch (const EListError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
    // The refused calls have added nothing.
    EXPECT_EQ(root->ChildNodes().size(), 7);
}

TEST(XmlNode, NodeObjectsKeepTheirDocumentAlive)
{
    // Declared outside the block so that it outlives the root; afterwards this is the only pointer
    // left into the document.
    IXMLNodePtr name;
    {
        const IXMLNodePtr root = loadRoot("<xml><c><name>kept</name></c></xml>");
        name = root->FindChildNode(QStringLiteral("c"))->FindChildNode(QStringLiteral("name"));
    }
    EXPECT_EQ(name->Text(), u"kept");
    name->SetText(QStringLiteral("still usable"));
    EXPECT_EQ(name->XML(), u"<name>still usable</name>");
}

TEST(XmlNode, AttributeReadsSeeEveryChange)
{
    const IXMLNodePtr root = loadRoot("<xml id=\"a\" rank=\"1\"/>");
    // Reads switch between the two names and are repeated after each write, so a value remembered
    // from an earlier read would show up as stale.
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"a");
    EXPECT_EQ(root->Attribute(QStringLiteral("rank")), u"1");
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"a");
    root->SetAttribute(QStringLiteral("id"), QStringLiteral("b"));
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"b");
    root->SetAttribute(QStringLiteral("rank"), QStringLiteral("2"));
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"b");
    EXPECT_EQ(root->Attribute(QStringLiteral("rank")), u"2");
    EXPECT_EQ(root->XML(), u"<xml id=\"b\" rank=\"2\"/>");
}

TEST(XmlNode, AnAbsentAttributeReadWithoutAutoCreateIsCreatedByALaterRead)
{
    // The document is kept in a variable here, because its options change after the root has been
    // handed out, and the change must reach that existing node.
    const TXMLDocumentPtr document = TXMLDocument::LoadFromXML("<xml/>", {});
    const IXMLNodePtr root = document->DocumentElement();
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"");
    document->SetOptions(doNodeAutoCreate);
    // Both reads return an empty text, so only the written XML shows that this one created the
    // attribute.
    EXPECT_EQ(root->Attribute(QStringLiteral("id")), u"");
    EXPECT_EQ(root->XML(), u"<xml id=\"\"/>");
}
