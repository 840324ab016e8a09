// Parsing: what the tree keeps, what is never loaded, the parse error, and the
// encodings of the game's files.

#include "platform/core/XmlDocument.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/TempFolder.h"
#include "platform/core/CodePage.h"

#include <QFile>
#include <gtest/gtest.h>
#include <libxml/xmlerror.h>

namespace {

// Parses with auto-create on unless a test passes other options, so reading an absent child with
// ChildNode or an absent attribute with Attribute adds it to the tree. A refused document leaves
// here as EDOMParseError, which the tests below catch.
TXMLDocumentPtr load(const QByteArray &bytes, TXMLDocOptions options = doNodeAutoCreate)
{
    return TXMLDocument::LoadFromXML(bytes, options);
}

// The tests declare these bytes as windows-1251, so their results hold only while CodePage works
// in that code page.
QByteArray cp1251(const QString &text)
{
    return CodePage::FromUnicode(text);
}

// Lists the types of the direct children in document order. Comparing the whole list catches a
// missing, an extra and a misplaced child in one check.
QList<TNodeType> childTypes(const IXMLNodePtr &node)
{
    QList<TNodeType> types;
    for (const IXMLNodePtr &child : node->ChildNodes())
        types.append(child->NodeType());
    return types;
}

} // namespace

TEST(XmlDocument, KeepsCommentsCDataAndInstructionsButNotBlankText)
{
    // Blank runs stand between all children of the root. In addition "a" holds nothing but blanks,
    // "b" holds blanks inside CDATA, and "c" has a blank after its last child.
    const TXMLDocumentPtr document = load("<xml>\r\n\t<!-- note -->\n  <a> \t\r\n </a>\n\t<b><![CDATA[ \n ]]></b>\n"
                                          "\t<?game data?>\n\t<c>word <d/> </c>\n</xml>\n");
    const IXMLNodePtr root = document->DocumentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->NodeName(), u"xml");
    // Five entries for five pieces of markup: each blank run that was kept would show up as a
    // further Text entry.
    const QList<TNodeType> expected = {TNodeType::Comment, TNodeType::Element, TNodeType::Element,
                                       TNodeType::ProcessingInstruction, TNodeType::Element};
    EXPECT_EQ(childTypes(root), expected);

    const QList<IXMLNodePtr> children = root->ChildNodes();
    EXPECT_EQ(children[0]->Text(), u" note ");
    EXPECT_TRUE(children[1]->ChildNodes().isEmpty()) << "blank text inside an element is dropped too";
    ASSERT_EQ(childTypes(children[2]), QList<TNodeType>{TNodeType::CData});
    EXPECT_EQ(children[2]->Text(), u" \n ") << "a blank CDATA section is kept";
    EXPECT_EQ(children[3]->NodeName(), u"game");
    EXPECT_EQ(children[3]->Text(), u"data");
    // The blank in "word " stays because its run holds other characters. The blank after <d/> is a
    // run of its own and goes, so there are two entries and not three.
    const QList<TNodeType> mixed = {TNodeType::Text, TNodeType::Element};
    EXPECT_EQ(childTypes(children[4]), mixed);
    EXPECT_EQ(children[4]->ChildNodes()[0]->Text(), u"word ");
}

TEST(XmlDocument, BlankTextIsDroppedWhereverItStandsAndOtherTextKeptWhole)
{
    // A run of this length can arrive in several pieces, so whether it is blank can be judged only
    // once the run has ended. Dropping the first piece early would lose blanks in the case "long,
    // then a word".
    const QByteArray longBlank(700, ' '); // longer than the parser's text buffer
    const QString longBlankText = QString::fromLatin1(longBlank);
    // Content is placed between <x> and </x>. Expected is the root as XML() writes it, with the
    // line breaks and tabs that the writer adds.
    struct Case {
        const char *What;
        QByteArray Content;
        QString Expected;
    };
    // A comment, reference, CDATA section or instruction ends a run, and each run is judged alone.
    // In " <!-- c --> tail" the first blank goes, while " tail" keeps its blank. A character
    // reference does not end a run: " &#65; " is the one text " A " and is kept whole.
    const Case cases[] = {
        {"between elements", "<a/>\r\n\t<b/>\n", QStringLiteral("<x>\r\n\t<a/>\r\n\t<b/>\r\n</x>")},
        {"long, alone", longBlank, QStringLiteral("<x/>")},
        {"long, before an element", longBlank + "<a/>" + longBlank, QStringLiteral("<x>\r\n\t<a/>\r\n</x>")},
        {"long, then a word", longBlank + "word", QStringLiteral("<x>") + longBlankText + QStringLiteral("word</x>")},
        {"a word, then long", "word" + longBlank, QStringLiteral("<x>word") + longBlankText + QStringLiteral("</x>")},
        {"around a comment", " <!-- c --> \n", QStringLiteral("<x>\r\n\t<!-- c -->\r\n</x>")},
        {"before a word after a comment", " <!-- c --> tail", QStringLiteral("<x><!-- c --> tail</x>")},
        {"around an entity reference", " &e; ", QStringLiteral("<x>&e;</x>")},
        {"beside a character reference", " &#65; ", QStringLiteral("<x> A </x>")},
        {"around a CDATA section", " <![CDATA[ ]]> ", QStringLiteral("<x><![CDATA[ ]]></x>")},
        {"around an instruction", "\n<?p d?>\n", QStringLiteral("<x>\r\n\t<?p d?>\r\n</x>")},
        {"deep", "<a>\n<b>\n<c> </c>\n</b>\n</a>",
         QStringLiteral("<x>\r\n\t<a>\r\n\t\t<b>\r\n\t\t\t<c/>\r\n\t\t</b>\r\n\t</a>\r\n</x>")},
    };
    for (const Case &c : cases) {
        // The entity is declared for all cases, though only one uses it. Its value has blanks of
        // its own, which must not show, since the reference is written back as "&e;".
        const TXMLDocumentPtr document = load("<!DOCTYPE x [<!ENTITY e \"<y> <z/> </y>\">]>\n<x>" + c.Content + "</x>");
        EXPECT_EQ(document->DocumentElement()->XML(), c.Expected) << c.What;
    }
}

TEST(XmlDocument, NeverLoadsExternalEntitiesOrDtds)
{
    // Both files really exist and hold marked text, so a parser that did follow the references
    // would succeed and the marks would appear in the tree. With missing files the test could pass
    // without proving anything.
    TempFolder folder;
    const QString secret = folder.Write(QStringLiteral("secret.txt"), "SECRET-CONTENT");
    const QString dtd = folder.Write(QStringLiteral("game.dtd"),
                                     "<!ATTLIST a b CDATA \"FROM-DTD\">\n<!ENTITY inner \"SECRET-FROM-DTD\">\n");
    const QByteArray secretUrl = "file://" + QFile::encodeName(secret);
    const QByteArray dtdUrl = "file://" + QFile::encodeName(dtd);

    const TXMLDocumentPtr withEntity =
        load("<!DOCTYPE xml [<!ENTITY ext SYSTEM \"" + secretUrl + "\">]>\n<xml><a>&ext;</a><b>x</b></xml>");
    const IXMLNodePtr a = withEntity->DocumentElement()->FindChildNode(QStringLiteral("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(childTypes(a), QList<TNodeType>{TNodeType::EntityRef}) << "the reference stays a reference";
    EXPECT_EQ(a->ChildNodes()[0]->NodeName(), u"ext");
    // A reference has no text to give. The error keeps the caller from taking the unloaded entity
    // for an empty value.
    EXPECT_THROW(a->Text(), EXMLDocError);
    const QString written = withEntity->DocumentElement()->XML();
    EXPECT_FALSE(written.contains(u"SECRET")) << written.toStdString();
    EXPECT_TRUE(written.contains(u"<a>&ext;</a>")) << written.toStdString();

    // An external DTD could show in two ways: as the default attribute "b" on <a>, and as the
    // value of the entity "inner". Each has its own mark and its own check.
    const TXMLDocumentPtr withDtd = load("<!DOCTYPE xml SYSTEM \"" + dtdUrl + "\">\n<xml><a/><c>&inner;</c></xml>");
    const IXMLNodePtr root = withDtd->DocumentElement();
    // HasAttribute is asked because Attribute would add the absent "b" under auto-create.
    EXPECT_FALSE(root->FindChildNode(QStringLiteral("a"))->HasAttribute(QStringLiteral("b")));
    EXPECT_FALSE(root->XML().contains(u"SECRET")) << root->XML().toStdString();
    EXPECT_FALSE(root->XML().contains(u"FROM-DTD"));
}

TEST(XmlDocument, ParseErrorNamesReasonLineAndSourceText)
{
    // Lines count from 1. The expected source text is that of the line with the error, cut to 40
    // characters.
    struct Case {
        const char *name;
        QByteArray bytes;
        int line;
        QString srcText;
    };
    // The length must be given because the first byte is zero: taken as a C string, the literal
    // would end at once and make an empty array.
    const QByteArray binary("\x00\x01\x02\xFF\xFE\x80junk", 10);
    // The line has 3 + 60 + 4 = 67 characters, so the cut leaves "<c>" and 37 letters. Each of
    // these letters takes two bytes in UTF-8, so a cut counted in bytes would give a shorter text.
    const QString longLine = QStringLiteral("<c>") + QString(60, u'ж') + QStringLiteral("</d>");
    const Case cases[] = {
        {"mismatched tag", "<xml>\n<a>1</a>\n<b>2</c>\n</xml>\n", 3, QStringLiteral("<b>2</c>")},
        {"long line cut to 40 characters", "<xml>\r\n" + longLine.toUtf8() + "\r\n</xml>", 2, longLine.left(40)},
        {"empty file", "", 1, QString()},
        {"only blanks", "  \r\n ", 2, QStringLiteral(" ")},
        {"binary", binary, 1, CodePage::ToUnicode(binary)},
        {"not closed", "<xml>\n<a>", 2, QStringLiteral("<a>")},
        {"plain text", "hello", 1, QStringLiteral("hello")},
        {"two roots", "<xml/>\n<xml/>", 2, QStringLiteral("<xml/>")},
        {"double dash in comment", "<xml>\n<!---- bad ---->\n</xml>", 2, QStringLiteral("<!---- bad ---->")},
    };
    for (const Case &c : cases) {
        try {
            // The checks stand in the handler, so a document that loads by mistake would pass
            // unnoticed without the failure on the next line.
            load(c.bytes);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const EDOMParseError &error) {
            EXPECT_FALSE(error.Reason().isEmpty()) << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name;
            EXPECT_EQ(error.SrcText(), c.srcText) << c.name;
            // The message is built from the three parts in a fixed layout. With no source text it
            // still ends in a line break, as in "...\nLine: 1\n" for the empty file.
            EXPECT_EQ(error.Message(),
                      error.Reason() + QStringLiteral("\nLine: ") + QString::number(c.line) + u'\n' + c.srcText)
                << c.name;
        }
    }
}

// After the first fatal error the parser reads no further: none of the later
// faults is raised (the error libxml2 raised last shows it), and a comment full
// of "--" raises one error, not one for each.
TEST(XmlDocument, ParseStopsAtTheFirstError)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"tag mismatch", "<xml>\n<a></b>\n<c></d>\n<e></f>\n</xml>"},
        {"attribute twice", "<xml>\n<a b='1' b='2'/>\n<c></d>\n<e></f>\n</xml>"},
        {"']]>' in text", "<xml>\na]]>b\n<c></d>\n<e></f>\n</xml>"},
        {"after an error that is not fatal", "<xml>\n<p:a></a>\n<c></d>\n<e></f>\n</xml>"},
    };
    for (const auto &c : cases) {
        // libxml2 keeps the last error after a parse has ended. Clearing it first makes sure that
        // what is read below was raised by this document.
        xmlResetLastError();
        EXPECT_THROW(load(c.bytes), EDOMParseError) << c.name;
        const xmlError *last = xmlGetLastError();
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_FALSE(last->code == XML_ERR_TAG_NAME_MISMATCH && last->line > 2)
            << c.name << ": went on to line " << last->line << ": " << last->message;
    }

    // The comment has three double hyphens. The reason quotes the text up to the first one, and
    // the last error must say the same: an error raised for the second would have taken its place.
    xmlResetLastError();
    try {
        load("<xml>\n<!-- a-- b-- c-- d -->\n</xml>");
        ADD_FAILURE() << "loaded";
    } catch (const EDOMParseError &error) {
        EXPECT_EQ(error.Reason(), u"Double hyphen within comment: <!-- a");
    }
    const xmlError *last = xmlGetLastError();
    ASSERT_NE(last, nullptr);
    // libxml2 ends its messages with a line break, which trimmed() removes before the comparison.
    EXPECT_EQ(QString::fromUtf8(last->message).trimmed(), u"Double hyphen within comment: <!-- a");

    // An error that is not fatal does not stop the parse.
    EXPECT_EQ(load("<xml>\n<p:a/>\n<b>2</b>\n</xml>")->DocumentElement()->ChildNodes().size(), 2);
}

// The parser's check for repeated attributes takes the square of their number.
TEST(XmlDocument, ElementWithTooManyAttributesIsRefusedBeforeParsing)
{
    // Makes a0, a1 and so on up to count - 1. The names differ, so a refusal can come only from
    // their number and not from a repeated attribute.
    const auto attributes = [](int count, const char *value = "1") {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += " a" + QByteArray::number(i) + "=\"" + value + '"';
        return text;
    };
    const int limit = TXMLDocument::MaxAttributes;
    const QByteArray head = "<?xml version='1.0' encoding=\"windows-1251\"?>\r\n<xml>\r\n<!-- esc_wolf -->\r\n";

    // Exactly the limit must load. Child 0 is the comment, so the element is child 1.
    const IXMLNodePtr full =
        load(head + "<specific_character" + attributes(limit) + "/>\r\n</xml>")->DocumentElement()->ChildNodes().at(1);
    // Names count from 0, so this is the last attribute. Its value matters: had it been lost,
    // auto-create would return an empty text instead of "1".
    EXPECT_EQ(full->Attribute(QStringLiteral("a%1").arg(limit - 1)), u"1");
    // Quotes, ">" and "=" inside values, and quotes in text, are not attributes.
    EXPECT_NO_THROW(
        load(head + "<a" + attributes(limit, "x='>'=") + ">\"'\"'" + QByteArray(2 * limit, '"') + "</a>\r\n</xml>"));

    // The line is the one where the tag opens, even if its attributes run over many lines, and the
    // element is its decoded name.
    struct Case {
        const char *name;
        QByteArray bytes;
        QString element;
        int line;
    };
    const QByteArray crowded = "<specific_character" + attributes(limit + 1) + ">";
    // Puts a zero byte after each character, which makes little-endian UTF-16. This works only
    // because the text is plain ASCII.
    QByteArray utf16;
    for (const char c : QByteArray("<xml>\n<e" + attributes(limit + 1) + "/></xml>"))
        utf16 += QByteArray(1, c) + '\0';
    const Case cases[] = {
        {"one attribute too many", head + crowded + "</specific_character>\r\n</xml>",
         QStringLiteral("specific_character"), 4},
        {"values over several lines", head + "<name\r\n" + attributes(limit + 1).replace(' ', "\r\n") + "/>\r\n</xml>",
         QStringLiteral("name"), 4},
        {"namespace declarations", head + "<b" + attributes(limit).replace(" a", " xmlns:a") + " c=''/></xml>",
         QStringLiteral("b"), 4},
        {"Cyrillic name", head + cp1251(QStringLiteral("<имя")) + attributes(limit + 1) + "/></xml>",
         QStringLiteral("имя"), 4},
        {"UTF-16 without byte-order mark", utf16, QStringLiteral("e"), 2},
    };
    for (const Case &c : cases) {
        try {
            load(c.bytes);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const EDOMParseError &error) {
            EXPECT_EQ(error.Reason(),
                      QStringLiteral("The element '%1' has more than %2 attributes").arg(c.element).arg(limit))
                << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name;
        }
    }
}

// Shapes that the quick scan before the parse cannot see, refused by the
// parse itself where they are declared or met.
TEST(XmlDocument, ShapesThatMakeTheParseSlowAreRefused)
{
    // The quote can be a character reference or a single quote, so the list can stand inside an
    // entity value in double quotes without ending it.
    const auto attributes = [](int count, const char *quote = "\"") {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += " a" + QByteArray::number(i) + '=' + quote + '1' + quote;
        return text;
    };
    const auto namespaces = [](int levels, int each, const QByteArray &inner = "<e/>") {
        QByteArray text;
        for (int level = 0; level < levels; ++level) {
            text += "<n" + QByteArray::number(level);
            for (int i = 0; i < each; ++i)
                text += " xmlns:p" + QByteArray::number(level) + '_' + QByteArray::number(i) + "='urn:a'";
            text += ">\n";
        }
        text += inner;
        // The end tags run backwards, because the element opened last must close first.
        for (int level = levels - 1; level >= 0; --level)
            text += "</n" + QByteArray::number(level) + '>';
        return text;
    };
    const int limit = TXMLDocument::MaxAttributes;
    // The reasons below spell out 256, while the documents are built from MaxAttributes. Whoever
    // changes that limit has to change these texts too.
    struct Case {
        const char *name;
        QByteArray bytes;
        QString reason;
        int line;
    };
    const Case cases[] = {
        {"attribute list without defaults", "<!DOCTYPE xml [\n<!ATTLIST e a CDATA #IMPLIED>\n]>\n<xml><e/></xml>",
         QStringLiteral("The DTD declares the attribute 'a' of the element 'e': attribute lists in a DTD are not read"),
         2},
        {"entity text with quotes as references",
         "<!DOCTYPE xml [\n<!ENTITY big \"&#60;e" + attributes(limit + 1, "&#34;") + "/>\">\n]>\n<xml>&big;</xml>",
         QStringLiteral("The element 'e' in the entity 'big' has more than 256 attributes"), 2},
        {"a comment opening in an entity value hides no tag",
         "<!DOCTYPE xml [<!ENTITY c \"<!--\">]>\n<xml>\n<e" + attributes(limit + 1) + "/></xml>",
         QStringLiteral("The element 'e' has more than 256 attributes"), 3},
        {"257 namespace declarations in scope", "<xml>\n" + namespaces(2, 128, "<b xmlns:z='urn:z'/>") + "</xml>",
         QStringLiteral("The element 'b' has more than 256 namespace declarations in scope"), 4},
        {"UTF-7 that does not decode", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n<xml>\n+\xFF\n</xml>",
         QStringLiteral("The text is not valid in the encoding that the declaration names"), 3},
    };
    for (const Case &c : cases) {
        try {
            load(c.bytes);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const EDOMParseError &error) {
            EXPECT_EQ(error.Reason(), c.reason) << c.name;
            EXPECT_EQ(error.Line(), c.line) << c.name;
        }
    }

    // Up to the limits, and a DTD with entities alone, load.
    EXPECT_NO_THROW(load("<xml>\n" + namespaces(2, 128) + "</xml>"));
    // Single quotes keep the attribute values from ending the entity value. The element has
    // exactly the limit, and the entity is used in the root, so its text counts as well.
    EXPECT_NO_THROW(load("<!DOCTYPE xml [<!ENTITY e \"<a" + attributes(limit, "'") + "/>\">]><xml>&e;</xml>"));
}

// An error met while the text of an entity is parsed refuses the document,
// which the parser would otherwise hand back cut off there.
TEST(XmlDocument, FatalErrorInAnEntityRefusesTheDocument)
{
    // The first entity opens an element that it does not close, and the second closes one opened
    // outside it. In the third, "&#38;" turns into a bare "&" when the declaration is read, which
    // is malformed once the entity's text is parsed.
    const QByteArray files[] = {
        "<!DOCTYPE xml [<!ENTITY bad \"<a>\">]><xml><x>&bad;</x></xml>",
        "<!DOCTYPE xml [<!ENTITY bad \"</x>\">]><xml><x>&bad;</x></xml>",
        "<!DOCTYPE xml [<!ENTITY bad \"&#38;\">]><xml>&bad;</xml>",
    };
    for (const QByteArray &file : files)
        EXPECT_THROW(load(file), EDOMParseError) << file.constData();
    // An entity that closes what it opens loads, so the refusals above come from the entity's text
    // and not from its use.
    EXPECT_NO_THROW(load("<!DOCTYPE xml [<!ENTITY good \"<a/>\">]><xml><x>&good;</x></xml>"));
}

TEST(XmlDocument, FilesThatCannotBeReadGiveTheParseError)
{
    TempFolder folder;
    // Writing this file also gives the folder "sub", which the second case tries to open as if it
    // were a file.
    folder.Write(QStringLiteral("sub/file.xml"), "<xml/>");
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {folder.File(QStringLiteral("missing.xml")), QStringLiteral("File not found")},
        {folder.File(QStringLiteral("sub")), QStringLiteral("File access denied")},
    };
    for (const Case &c : cases) {
        try {
            TXMLDocument::LoadFromFile(c.path);
            ADD_FAILURE() << c.path.toStdString();
        } catch (const EDOMParseError &error) {
            EXPECT_EQ(error.Message(), c.reason + QStringLiteral("\nLine: 0\n"));
        }
    }
    EXPECT_NO_THROW(TXMLDocument::LoadFromFile(folder.File(QStringLiteral("sub/file.xml"))));
}

// Each file holds one name element with an attribute; the text and attribute
// read as expected and, written in the system code page, come back as bytes
// identical to the file's.
TEST(XmlDocument, EncodingsOfTheGamesFiles)
{
    const QString russian = QStringLiteral("Волк Ёж №5");
    const QByteArray czech1250 = "\x9A\xE8\x9E\x8A\xC8"; // šč žŠČ in windows-1250
    const QByteArray odd = "a\x98z";                     // 0x98 is undefined in windows-1251
    // sameBytesBack is true where the content's bytes, read and then written in the system code
    // page, must come out unchanged. It is false for content in another encoding, whose text is
    // written in other bytes.
    struct Case {
        const char *name;
        QByteArray declaration;
        QByteArray content; // the bytes of the text and of the attribute
        QString expected;
        bool sameBytesBack;
    };
    // A declared encoding wins over what the bytes look like: UTF-8 bytes declared windows-1251
    // read as wrong letters, but each byte becomes one character and is written back as the same
    // byte. Without a declaration the same Russian text must read correctly from UTF-8 and from
    // windows-1251 bytes. The undefined byte 0x98 reads as U+0098, so it is not lost either.
    const Case cases[] = {
        {"windows-1251 declared, mixed quotes", "<?xml version='1.0' encoding=\"windows-1251\"?>\r\n", cp1251(russian),
         russian, true},
        {"windows-1251 standalone", "<?xml version=\"1.0\" encoding=\"Windows-1251\" standalone=\"yes\"?>\n",
         cp1251(russian), russian, true},
        {"utf-8 lowercase", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", russian.toUtf8(), russian, false},
        {"no declaration, UTF-8", "", russian.toUtf8(), russian, false},
        {"no declaration, windows-1251", "", cp1251(russian), russian, true},
        {"declaration without encoding, windows-1251", "<?xml version=\"1.0\"?>\n", cp1251(russian), russian, true},
        {"UTF-8 bytes declared windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n", russian.toUtf8(),
         CodePage::ToUnicode(russian.toUtf8()), true},
        {"windows-1250 bytes declared windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n", czech1250,
         CodePage::ToUnicode(czech1250), true},
        {"undefined byte 0x98", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>", odd, QStringLiteral("a\u0098z"),
         true},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", russian.toUtf8(), russian, false},
        {"windows-1250 declared", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>", czech1250,
         QStringLiteral("ščžŠČ"), false},
        {"UTF-7 declared", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>", "+BBIEPgQ7BDo-", QStringLiteral("Волк"),
         false},
    };
    for (const Case &c : cases) {
        // The same bytes go into the attribute and the text, so both are checked for each
        // encoding.
        const QByteArray file =
            c.declaration + "<xml>\n\t<name a=\"" + c.content + "\">" + c.content + "</name>\n</xml>";
        // Catching the error inside the loop reports the case by name and lets the later cases
        // run; an escaping exception would end the whole test.
        try {
            const IXMLNodePtr root = load(file)->DocumentElement();
            const IXMLNodePtr name = root->FindChildNode(QStringLiteral("name"));
            ASSERT_TRUE(name) << c.name;
            EXPECT_EQ(name->Text(), c.expected) << c.name;
            EXPECT_EQ(name->Attribute(QStringLiteral("a")), c.expected) << c.name;
            if (c.sameBytesBack) {
                // The written form differs from the file in two ways only: it has no declaration,
                // and its lines end in "\r\n" instead of "\n".
                EXPECT_EQ(CodePage::FromUnicode(root->XML()),
                          "<xml>\r\n\t<name a=\"" + c.content + "\">" + c.content + "</name>\r\n</xml>")
                    << c.name;
            }
        } catch (const Exception &error) {
            ADD_FAILURE() << c.name << ": " << error.Message().toStdString();
        }
    }
}

TEST(XmlDocument, Utf16WithByteOrderMark)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><xml><name>Сталкер</name></xml>");
    QByteArray little("\xFF\xFE");
    QByteArray big("\xFE\xFF");
    for (QChar c : text) {
        // Low byte first for little-endian, high byte first for big-endian: "<" (U+003C) becomes
        // 3C 00 here and 00 3C below.
        little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    // The declaration says only "UTF-16", so the byte order has to come from the mark at the
    // start.
    for (const QByteArray &bytes : {little, big}) {
        const IXMLNodePtr root = load(bytes)->DocumentElement();
        EXPECT_EQ(root->FindChildNode(QStringLiteral("name"))->Text(), u"Сталкер");
    }
}

TEST(XmlDocument, UndeclaredWindows1251IsReadAsSavedWithoutDeclaration)
{
    // What the editor writes: the root's XML in the code page, no declaration.
    const IXMLNodePtr first =
        load("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<xml><!-- " + cp1251(QStringLiteral("Бандиты")) +
             " --><a>" + cp1251(QStringLiteral("Ёлка")) + "</a></xml>")
            ->DocumentElement();
    const QByteArray saved = CodePage::FromUnicode(first->XML());
    // Without this check a saved declaration could tell the second load the encoding, and the test
    // would no longer cover undeclared text.
    EXPECT_FALSE(saved.startsWith("<?xml"));
    const IXMLNodePtr reloaded = load(saved)->DocumentElement();
    // Cyrillic stands in a comment and in an element, and both must survive the save and the
    // second load.
    EXPECT_EQ(reloaded->ChildNodes()[0]->Text(), u" Бандиты ");
    EXPECT_EQ(reloaded->FindChildNode(QStringLiteral("a"))->Text(), u"Ёлка");
}

TEST(XmlDocument, ManyElementsAndLongTexts)
{
    QByteArray file = "<xml>\n";
    for (int i = 0; i < 40000; ++i)
        file += "<e n=\"" + QByteArray::number(i) + "\">t" + QByteArray::number(i) + "</e>\n";
    // The plain "end" after 300000 letters shows whether the tail of a long text was cut off.
    const QString longText = QString(300000, u'ы') + QStringLiteral("end");
    file += "<long>" + cp1251(longText) + "</long>\n</xml>";

    const IXMLNodePtr root = load(file)->DocumentElement();
    const QList<IXMLNodePtr> children = root->ChildNodes();
    // Stops the test on a wrong count, since the indexes below would otherwise run past the list.
    // Elements 0 to 39999 are the short ones and 40000 is the long text.
    ASSERT_EQ(children.size(), 40001);
    EXPECT_EQ(children[39999]->Attribute(QStringLiteral("n")), u"39999");
    EXPECT_EQ(children[39999]->Text(), u"t39999");
    EXPECT_EQ(children[40000]->Text(), longText);

    // The saved bytes carry no declaration, and their only Cyrillic comes after 40000 lines of
    // ASCII. Judging the encoding by the start of the file alone would misread the long text.
    const IXMLNodePtr again = load(CodePage::FromUnicode(root->XML()))->DocumentElement();
    EXPECT_EQ(again->ChildNodes().size(), 40001);
    EXPECT_EQ(again->FindChildNode(QStringLiteral("long"))->Text(), longText);
}

TEST(XmlDocument, RootIsBoundOnlyByItsRegisteredName)
{
    // Adds nothing to its base: the casts below look only at which class the root object was made
    // of.
    class Bound : public TXMLNode {
    public:
        using TXMLNode::TXMLNode;
    };
    const TXMLDocumentPtr matching = load("<xml/>");
    // The binding is registered before DocumentElement() is first called, so it is known when the
    // root object is asked for.
    matching->RegisterDocBinding<Bound>(QStringLiteral("xml"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Bound>(matching->DocumentElement()));

    const TXMLDocumentPtr other = load("<root/>");
    other->RegisterDocBinding<Bound>(QStringLiteral("xml"));
    // A root with another name is no error: it comes back as a node that is not a Bound.
    const IXMLNodePtr root = other->DocumentElement();
    ASSERT_TRUE(root);
    EXPECT_FALSE(std::dynamic_pointer_cast<Bound>(root));

    // The local name matches here, but the default namespace makes it a different name, so the
    // binding must not apply.
    const TXMLDocumentPtr withNamespace = load("<xml xmlns=\"urn:other\"/>");
    withNamespace->RegisterDocBinding<Bound>(QStringLiteral("xml"));
    EXPECT_FALSE(std::dynamic_pointer_cast<Bound>(withNamespace->DocumentElement()));
}
