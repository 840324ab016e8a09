// The XML text of a node, and what reading it back gives.

#include "platform/core/CodePage.h"
#include "platform/core/XmlDocument.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

namespace {

// The document pointer is a temporary that ends with this statement, so callers work from the
// returned node alone. The doNodeAutoCreate option matters to tests that ask for a child by name
// and expect it to be made.
IXMLNodePtr loadRoot(const QByteArray &bytes)
{
    return TXMLDocument::LoadFromXML(bytes, doNodeAutoCreate)->DocumentElement();
}

// Lets expected texts be written with plain \n and turns each one into the CR LF that XML() emits.
// The input must hold no \r\n yet, or it would become \r\r\n. The parameter is taken by value
// because replace() works in place.
QString crlf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

TEST(XmlWriter, LayoutOfAGameFile)
{
    // Several elements on one line, tabs and blanks mixed, #include lines
    // between elements and inside supplies, comments, no final newline.
    const QByteArray file =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
        "<xml>\n"
        "#include \"gameplay\\character_criticals_4.xml\"\n"
        "   \t<!-- - - - - - - - esc_wolf - - - - - - - -->  \n"
        "<specific_character id=\"esc_wolf\" team_default = \"1\"><name>wolf</name><icon>ui</icon>\n"
        "  <money min=\"500\" max=\"3000\"></money><money2/>\n"
        "\t<supplies>\n"
        "#include \"gameplay\\supplies.xml\"\n"
        "\t\t[spawn] \\n\n"
        "\t\twpn_pm \\n\n"
        "\t</supplies>\n"
        "</specific_character><!-- after -->\n"
        "<specific_character id=\"b\"/>\n"
        "</xml>";
    // Elements that shared a line are split up, one tab per depth, and an empty pair such as
    // <money></money> shrinks to <money/>. White space alone between elements is replaced, but
    // text is not: the three blanks and the tab before the first comment belong to the text node
    // holding the #include line, so they stay. The same holds inside supplies, whose text ends in
    // one tab, which is why its end tag stands one tab to the left of its start tag.
    const QString expected = crlf(QStringLiteral("<xml>\n"
                                                 "#include \"gameplay\\character_criticals_4.xml\"\n"
                                                 "   \t<!-- - - - - - - - esc_wolf - - - - - - - -->\n"
                                                 "\t<specific_character id=\"esc_wolf\" team_default=\"1\">\n"
                                                 "\t\t<name>wolf</name>\n"
                                                 "\t\t<icon>ui</icon>\n"
                                                 "\t\t<money min=\"500\" max=\"3000\"/>\n"
                                                 "\t\t<money2/>\n"
                                                 "\t\t<supplies>\n"
                                                 "#include \"gameplay\\supplies.xml\"\n"
                                                 "\t\t[spawn] \\n\n"
                                                 "\t\twpn_pm \\n\n"
                                                 "\t</supplies>\n"
                                                 "\t</specific_character>\n"
                                                 "\t<!-- after -->\n"
                                                 "\t<specific_character id=\"b\"/>\n"
                                                 "</xml>"));
    // An XML parser hands over CR LF as a single LF, so both forms of the file have to give the
    // same tree and the same text.
    for (const QByteArray &lineEnds : {QByteArray("\n"), QByteArray("\r\n")}) {
        QByteArray bytes = file;
        bytes.replace("\n", lineEnds);
        const QString written = loadRoot(bytes)->XML();
        EXPECT_EQ(written, expected) << written.toStdString();
        // The written text is a fixed point: indentation added by the first pass must be
        // recognised as layout by the second, or each save would push the elements further right.
        EXPECT_EQ(loadRoot(CodePage::FromUnicode(written))->XML(), written) << "writing again changes nothing";
    }
}

TEST(XmlWriter, MixedContentKeepsItsTextExactly)
{
    // Three shapes of mixed content: text on both sides of an element, elements first and text
    // later, and an #include line as the text before an element.
    const QByteArray file = "<xml><a>word <b/> tail</a><c><d/>between<e/><!-- c -->after</c>"
                            "<f>\n#include \"x\"\n<g/>\n</f></xml>";
    const IXMLNodePtr root = loadRoot(file);
    const QString written = root->XML();
    // Layout goes only where no text would change. In a, text touches both sides of <b/>, so
    // nothing is added. In c, a break fits before <d/> and between <e/> and the comment, but not
    // beside "between" or "after", so </c> follows the text directly. In f, the blank text before
    // </f> is replaced by a line break and the tab of its depth.
    EXPECT_EQ(written, crlf(QStringLiteral("<xml>\n\t<a>word <b/> tail</a>\n\t<c>\n\t\t<d/>between<e/>\n"
                                           "\t\t<!-- c -->after</c>\n\t<f>\n#include \"x\"\n<g/>\n\t</f>\n</xml>")));
    EXPECT_EQ(loadRoot(written.toUtf8())->XML(), written);
    const IXMLNodePtr c = root->FindChildNode(QStringLiteral("c"));
    // There is no rank child yet, so this lookup creates one and appends it, which the next check
    // relies on.
    c->ChildNode(QStringLiteral("rank"));
    EXPECT_TRUE(c->XML().endsWith(u"after<rank/>\r\n</c>")) << "appended after the text, nothing added to it";
}

TEST(XmlWriter, EscapesMarkupAndKeepsLineBreaksAndWhiteSpace)
{
    const IXMLNodePtr root = loadRoot("<xml><t/></xml>");
    const IXMLNodePtr t = root->FindChildNode(QStringLiteral("t"));
    // Covers the awkward line ends: a lone \n, a \r\n pair and a lone \r at the very end, besides
    // ]]> and both kinds of quotes.
    const QString text = QStringLiteral("a<b>&c]]>\"'\nline\r\nend\ttab\r");
    const QString value = QStringLiteral("q\"'<>&\ttab\nline\r");
    t->SetText(text);
    t->SetAttribute(QStringLiteral("v"), value);
    const QString written = root->XML();
    // A bare CR would be lost in parsing, so it is written as &#13; while LF becomes a real line
    // break: "line\r\nend" turns into "line&#13;", CR LF, "end" and reads back as CR and LF again.
    // In the attribute, tab, LF and CR all need references, because a parser turns the bare
    // characters into blanks there. The double quote is escaped only in the attribute, where it is
    // the delimiter.
    EXPECT_EQ(written, QStringLiteral("<xml>\r\n\t<t v=\"q&quot;'&lt;&gt;&amp;&#9;tab&#10;line&#13;\">"
                                      "a&lt;b&gt;&amp;c]]&gt;\"'\r\nline&#13;\r\nend\ttab&#13;</t>\r\n</xml>"));
    const IXMLNodePtr back = loadRoot(CodePage::FromUnicode(written))->FindChildNode(QStringLiteral("t"));
    EXPECT_EQ(back->Text(), text);
    EXPECT_EQ(back->Attribute(QStringLiteral("v")), value);
}

TEST(XmlWriter, CDataCommentsAndInstructions)
{
    const IXMLNodePtr root = loadRoot("<xml><a><![CDATA[x]]></a><!--one\ntwo--><?target some data?><?bare?></xml>");
    // The new text goes into the existing CDATA section, so the element must stay CDATA rather
    // than turn into escaped text.
    root->FindChildNode(QStringLiteral("a"))->SetText(QStringLiteral("in ]]> out\nnext"));
    const QString written = root->XML();
    // A section cannot contain its own end mark, so ]]> is cut after the brackets: the first
    // section ends with "in ]]" and the second starts with "> out". The instruction without data
    // gets no blank after its name.
    EXPECT_EQ(written, QStringLiteral("<xml>\r\n\t<a><![CDATA[in ]]]]><![CDATA[> out\r\nnext]]></a>\r\n"
                                      "\t<!--one\r\ntwo-->\r\n\t<?target some data?>\r\n\t<?bare?>\r\n</xml>"));
    const IXMLNodePtr back = loadRoot(written.toUtf8());
    // The parser joins the two sections into one again.
    EXPECT_EQ(back->FindChildNode(QStringLiteral("a"))->Text(), u"in ]]> out\nnext");
}

TEST(XmlWriter, CharactersTheCodePageLacksComeBackThroughReferences)
{
    const IXMLNodePtr root = loadRoot("<xml><t/></xml>");
    // One letter the code page has, three characters it lacks, and a literal "&#65;" that must
    // come back as those five characters, not as the letter A.
    const QString text = QStringLiteral("Жé\u4E2D\U0001F600 &#65; ok");
    root->FindChildNode(QStringLiteral("t"))->SetText(text);
    root->SetAttribute(QStringLiteral("a"), text);
    // References are put in after XML() has escaped the markup. The other way round, their own
    // ampersands would be escaped and they would read back as plain text.
    const QByteArray saved = CodePage::FromUnicode(root->XML(), CodePage::Unmappable::CharacterReference);
    // U+1F600 takes two UTF-16 units in the QString but must give one reference, 128512, not one
    // for each half.
    EXPECT_TRUE(saved.contains("&#233;&#20013;&#128512;")) << saved.toStdString();
    const IXMLNodePtr back = loadRoot(saved);
    EXPECT_EQ(back->FindChildNode(QStringLiteral("t"))->Text(), text);
    EXPECT_EQ(back->Attribute(QStringLiteral("a")), text);
}

TEST(XmlWriter, NamespacesAndEntityReferencesAreWrittenBack)
{
    const IXMLNodePtr root = loadRoot("<!DOCTYPE xml [<!ENTITY who \"stalker\">]>"
                                      "<xml xmlns:g=\"urn:game\"><g:item g:kind=\"a&who;b\">&who;</g:item></xml>");
    // The references stay unexpanded in both the attribute and the text. A node's XML() has no
    // DOCTYPE, so the entity's declaration is not part of this text.
    EXPECT_EQ(root->XML(), u"<xml xmlns:g=\"urn:game\">\r\n\t<g:item g:kind=\"a&who;b\">&who;</g:item>\r\n</xml>");
}

// The file keeps what stands beside the root, and any XML reader (here
// libxml2 without the editor's own decoding) reads it by its declaration.
TEST(XmlWriter, FileTextCarriesTheDeclarationAndTheCommentsBesideTheRoot)
{
    const QByteArray file = CodePage::FromUnicode(
        QStringLiteral("<?xml version='1.0' encoding=\"windows-1251\"?>\r\n"
                       "<!-- Кордон: описания персонажей -->\r\n<?editor keep?>\r\n"
                       "<!DOCTYPE xml [<!ELEMENT xml ANY>]>\r\n"
                       "<xml>\r\n<!-- - - - - - - - esc_wolf - - - - - - - -->\r\n"
                       "\t<specific_character id=\"esc_wolf\"><name>Волк</name></specific_character>\r\n"
                       "</xml>\r\n<!-- конец -->\r\n"));
    const TXMLDocumentPtr document = TXMLDocument::LoadFromXML(file, doNodeAutoCreate);
    // The added sign is missing from windows-1251, which forces a character reference into the
    // file: U+2622 is 9762.
    document->DocumentElement()
        ->FindChildNode(QStringLiteral("specific_character"))
        ->FindChildNode(QStringLiteral("name"))
        ->SetText(QStringLiteral("Волк ☢"));

    const QByteArray written = document->CodePageFileText();
    // The comments and the instruction keep their places around the root, while the DOCTYPE is
    // left out and the declaration is written anew with double quotes. No line break follows the
    // last node.
    EXPECT_EQ(written, CodePage::FromUnicode(
                           QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
                                          "<!-- Кордон: описания персонажей -->\r\n<?editor keep?>\r\n"
                                          "<xml>\r\n\t<!-- - - - - - - - esc_wolf - - - - - - - -->\r\n"
                                          "\t<specific_character id=\"esc_wolf\">\r\n\t\t<name>Волк &#9762;</name>\r\n"
                                          "\t</specific_character>\r\n</xml>\r\n<!-- конец -->")));

    xmlDoc *plain = xmlReadMemory(written.constData(), int(written.size()), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_NE(plain, nullptr);
    // Line breaks outside the root are not nodes in libxml2, so the first child is the comment
    // itself.
    const xmlNode *first = plain->children;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, XML_COMMENT_NODE);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(first->content)), u" Кордон: описания персонажей ");
    // The content of the root includes the line breaks and tabs of the layout, hence simplified()
    // below. The string is a copy owned by the caller and is released with xmlFree.
    xmlChar *name = xmlNodeGetContent(xmlDocGetRootElement(plain));
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(name)).simplified(), u"Волк ☢");
    xmlFree(name);
    xmlFreeDoc(plain);
}

TEST(XmlWriter, FileTextOfARootAloneIsTheDeclarationAndTheRoot)
{
    const TXMLDocumentPtr document = TXMLDocument::LoadFromXML("<xml/>");
    // The declaration is written even though the source had none.
    EXPECT_EQ(document->CodePageFileText(), "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<xml/>");
}

TEST(XmlWriter, FirstEntityReferenceNamesAnEntityTheFileTextWouldLose)
{
    struct Case {
        const char *What;
        QByteArray File;
        const char16_t *Expected;
    };
    // Predefined entities and character references need no DTD and do not count. In the "text"
    // case &a; lies deeper than &b; but comes first in document order, so "a" is the answer. With
    // an external DTD the parser accepts an entity it has no declaration for, and the name is
    // still reported.
    const Case cases[] = {
        {"no DTD", "<xml a=\"&amp;\">&lt;&#65;</xml>", u""},
        {"DTD without references", "<!DOCTYPE xml [<!ENTITY a \"x\">]><xml><b>text</b></xml>", u""},
        {"text", "<!DOCTYPE xml [<!ENTITY a \"x\"><!ENTITY b \"y\">]><xml><c><d>&a;</d>&b;</c></xml>", u"a"},
        {"attribute", "<!DOCTYPE xml [<!ENTITY who \"stalker\">]><xml><c n=\"a&who;\"/></xml>", u"who"},
        {"external DTD", "<!DOCTYPE xml SYSTEM \"game.dtd\"><xml><c>&inner;</c></xml>", u"inner"},
    };
    for (const Case &c : cases) {
        const TXMLDocumentPtr document = TXMLDocument::LoadFromXML(c.File);
        const QString expected = QString::fromUtf16(c.Expected);
        EXPECT_EQ(document->FirstEntityReference(), expected) << c.What;
        // Turns the parse error into a value that can be compared. Another kind of exception is
        // not caught here and fails the test.
        const bool loadsAgain = [&] {
            try {
                TXMLDocument::LoadFromXML(document->CodePageFileText());
                return true;
            } catch (const EDOMParseError &) {
                return false;
            }
        }();
        // Ties the answer to its purpose: the file text drops the DOCTYPE, so it loads again
        // exactly when no entity reference was found.
        EXPECT_EQ(loadsAgain, expected.isEmpty()) << c.What;
    }
}
