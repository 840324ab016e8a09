// The element lists: live views over the children of one element.

#include "DocumentTestSupport.h"

#include "platform/core/XmlDocument.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Joins the ids in list order, so one comparison checks both which items the list holds and the
// order it gives them in. Nothing is cached here: Count and Get_Item are asked again on each call,
// so calling it after a change shows the list as it is then.
QString ids(const IXMLSpecific_characterTypeListPtr &list)
{
    QStringList result;
    for (int i = 0; i < list->Count(); ++i)
        result.append(list->Get_Item(i)->Get_Id());
    return result.join(u',');
}

// Passes only if the operation throws EListError with exactly this index in its message. A normal
// return is recorded as a failure but does not stop the calling test, so the remaining indexes are
// still tried; an exception of another type is not caught here and ends the test.
void expectListError(const std::function<void()> &operation, int index)
{
    try {
        operation();
        ADD_FAILURE() << "no error for index " << index;
    } catch (const EListError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
    }
}

} // namespace

// List indexes count only the specific_character children. The root has four children, a comment,
// a, b and other, yet the list has two items and index 0 is a, not the comment.
TEST(CharacterList, ItemsAmongOtherChildren)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><!-- c --><specific_character id=\"a\"/>"
                                          "<specific_character id=\"b\"/><other/></xml>");
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0)->Get_Id(), u"a");
    EXPECT_EQ(list->Nodes(1), list->Get_Item(1)) << "the node at an index is the same object";

    // Add appends after the root's last child, not after the last character: the XML expected
    // below has the new element behind other. In the list it still gets the next index, 2.
    const IXMLSpecific_characterTypePtr added = list->Add();
    EXPECT_EQ(added->XML(), u"<specific_character/>") << "no attribute and no child";
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Get_Item(2), added);
    added->Set_Id(QStringLiteral("new_char"));
    // This getter changes the document: the new character has no money element, so reading it adds
    // one. That is why the XML below holds a money element that nothing set.
    EXPECT_TRUE(added->Get_Money()) << "an item of the character class";
    EXPECT_EQ(root->XML(), u"<xml>\r\n\t<!-- c -->\r\n\t<specific_character id=\"a\"/>\r\n"
                           u"\t<specific_character id=\"b\"/>\r\n\t<other/>\r\n"
                           u"\t<specific_character id=\"new_char\">\r\n\t\t<money/>\r\n\t</specific_character>\r\n"
                           u"</xml>");
}

// Follows one list through Delete, Remove and Clear, and checks that these take out only its own
// items. The comment between a and b and the element other must still be there at the end.
TEST(CharacterList, DeleteClearAndRemove)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><specific_character id=\"a\"/><!-- keep -->"
                                          "<specific_character id=\"b\"><name>n</name></specific_character>"
                                          "<specific_character id=\"c\"/><other/></xml>");
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    const IXMLSpecific_characterTypePtr removed = list->Get_Item(1);
    // Index 1 is b, since the comment before it is not counted. The handle taken above keeps that
    // element alive after it leaves the document.
    list->Delete(1);
    EXPECT_EQ(ids(list), u"a,c");

    // A character still held after its removal stays usable, apart from the
    // document.
    EXPECT_EQ(removed->Get_Name(), u"n");
    removed->Set_Name(QStringLiteral("gone"));
    EXPECT_FALSE(root->XML().contains(u"gone"));

    // Remove returns the index the item had, here 1 because the list is a,c by now. It returns -1
    // and changes nothing for a node that is not an item: the character deleted earlier, or other,
    // which is a child of the same root but has another name.
    EXPECT_EQ(list->Remove(list->Get_Item(1)), 1);
    EXPECT_EQ(list->Remove(removed), -1);
    EXPECT_EQ(list->Remove(root->FindChildNode(QStringLiteral("other"))), -1);
    EXPECT_EQ(ids(list), u"a");
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(root->XML(), u"<xml>\r\n\t<!-- keep -->\r\n\t<other/>\r\n</xml>");
}

// The list must follow changes made behind its back, through the root and through its nodes,
// without being fetched again.
TEST(CharacterList, ChangesMadeThroughTheNodesAreSeen)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><specific_character id=\"a\"/><specific_character id=\"b\"/></xml>");
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    // Reading the list before the change matters: a list that kept its first result would still
    // give a,b in the later comparison.
    EXPECT_EQ(ids(list), u"a,b");
    // Position 0 counts all children of the root, so the new element comes before a and moves b
    // from index 1 to index 2, where the next statement renames it.
    root->AddChild(QStringLiteral("specific_character"), 0)
        ->SetAttribute(QStringLiteral("id"), QStringLiteral("first"));
    list->Nodes(2)->SetAttribute(QStringLiteral("id"), QStringLiteral("renamed"));
    EXPECT_EQ(ids(list), u"first,a,renamed");
    EXPECT_TRUE(list->Get_Item(0)->Get_Money()) << "an item of the character class";
}

// With two items the valid indexes are 0 and 1, so the cases are one below the range, the first
// one past it and one far past it.
TEST(CharacterList, IndexesOutOfBounds)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><specific_character id=\"a\"/><specific_character id=\"b\"/></xml>");
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    const QString before = root->XML();
    for (int index : {-1, 2, 100}) {
        expectListError([&] { list->Get_Item(index); }, index);
        expectListError([&] { list->Delete(index); }, index);
        expectListError([&] { list->Nodes(index); }, index);
    }
    // A refused Get_Item, Delete or Nodes must leave the document as it was.
    EXPECT_EQ(root->XML(), before);
    // In an empty list even index 0 is out of bounds. The lists of the other element types report
    // the error in the same way.
    expectListError([&] { root->Get_Character()->Get_Item(0); }, 0);
    expectListError([&] { root->Get_String()->Delete(-1); }, -1);
}

// Unlike Get_Item and Delete, Insert takes a position among all child nodes of the root, comments
// and other elements included. The root starts with three: the comment, a and other.
TEST(CharacterList, InsertAmongAllChildNodes)
{
    const IXMLXmlTypePtr root = LoadBytes("<xml><!-- c --><specific_character id=\"a\"/><other/></xml>");
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    list->Insert(0)->Set_Id(QStringLiteral("first"));
    // The insert before made four children, so 4 equals the child count and means the end. A
    // position of -1 also appends, whatever the count.
    list->Insert(4)->Set_Id(QStringLiteral("end"));
    list->Insert(-1)->Set_Id(QStringLiteral("last"));
    EXPECT_EQ(ids(list), u"first,a,end,last");
    // There are six children by now, so 7 is beyond even the appending position. The expected XML
    // below shows that the failed insert added nothing.
    expectListError([&] { list->Insert(7); }, 7);
    EXPECT_EQ(root->XML(), u"<xml>\r\n\t<specific_character id=\"first\"/>\r\n\t<!-- c -->\r\n"
                           u"\t<specific_character id=\"a\"/>\r\n\t<other/>\r\n\t<specific_character id=\"end\"/>\r\n"
                           u"\t<specific_character id=\"last\"/>\r\n</xml>");
}

// Some getters add the element they miss, but fetching a list and counting it must not, even when
// no element matches. The XML is therefore taken before the first read and compared after the
// last.
TEST(CharacterList, ReadingListsCreatesNothing)
{
    const IXMLXmlTypePtr root =
        LoadBytes("<xml><specific_character id=\"a\"><name>n</name></specific_character></xml>");
    const QString before = root->XML();
    const IXMLSpecific_characterTypePtr character = root->Get_Specific_character()->Get_Item(0);
    EXPECT_EQ(character->Get_Start_dialog()->Count(), 0);
    EXPECT_EQ(character->Get_Actor_dialog()->Count(), 0);
    // Both calls must give the same list object, not two equal ones.
    EXPECT_EQ(character->Get_Start_dialog(), character->Get_Start_dialog());
    EXPECT_EQ(root->Get_Character()->Count(), 0);
    EXPECT_EQ(root->XML(), before);
}

// The items are read by element name in document order: name between the two start dialogs is
// skipped, and the text of a CDATA section reads like plain text.
TEST(DialogList, ValuesInDocumentOrder)
{
    const auto character = LoadCharacter("<start_dialog>esc_start</start_dialog><actor_dialog>about</actor_dialog>"
                                         "<name>n</name><start_dialog><![CDATA[second]]></start_dialog>");
    const IXMLString_ListPtr start = character->Get_Start_dialog();
    ASSERT_EQ(start->Count(), 2);
    EXPECT_EQ(start->Get_Item(0), u"esc_start");
    EXPECT_EQ(start->Get_Item(1), u"second");
    EXPECT_EQ(character->Get_Actor_dialog()->Get_Item(0), u"about");

    const IXMLNodePtr added = start->Add(QStringLiteral("third"));
    EXPECT_EQ(added->XML(), u"<start_dialog>third</start_dialog>");
    EXPECT_EQ(character->ChildNodes().last(), added) << "appended after the character's last child";
    EXPECT_EQ(start->Get_Item(2), u"third");
}

// Two kinds of item fail in different ways: an empty element reads as Null, which does not convert
// to a string, while an element with a child element is not text at all and raises EXMLDocError.
TEST(DialogList, ItemsWithoutTextCannotBeRead)
{
    const auto character = LoadCharacter("<start_dialog/><start_dialog><x/></start_dialog>");
    const IXMLString_ListPtr start = character->Get_Start_dialog();
    try {
        start->Get_Item(0);
        ADD_FAILURE();
    } catch (const EVariantTypeCastError &error) {
        EXPECT_EQ(error.Message(), u"Could not convert variant of type (Null) into type (OleStr)");
    }
    // The failed read above still left a trace: the element now has an empty text node and counts
    // as a text element. Reading an item is therefore not free of side effects even when it
    // throws.
    EXPECT_TRUE(start->Nodes(0)->IsTextElement()) << "given an empty text node";
    EXPECT_THROW(start->Get_Item(1), EXMLDocError);

    // Adding an empty string writes a start and an end tag rather than a self-closed element, and
    // the item cannot be read back: it fails with the same cast error as an empty element.
    const IXMLNodePtr empty = start->Add(QString());
    EXPECT_EQ(empty->XML(), u"<start_dialog></start_dialog>");
    EXPECT_THROW(start->Get_Item(2), EVariantTypeCastError);
    EXPECT_EQ(start->Insert(0, QStringLiteral("front"))->XML(), u"<start_dialog>front</start_dialog>");
    EXPECT_EQ(start->Get_Item(0), u"front");
}

// The two start dialogs lie at both ends of the character, so Clear has to pass over the nodes
// between them. The actor dialog stays although it too is a list of strings, because the lists are
// told apart by element name.
TEST(DialogList, ClearLeavesEveryOtherChild)
{
    const auto character = LoadCharacter("<start_dialog>a</start_dialog><name>n</name><actor_dialog>x</actor_dialog>"
                                         "<!-- c --><start_dialog>b</start_dialog>");
    character->Get_Start_dialog()->Clear();
    EXPECT_EQ(character->Get_Start_dialog()->Count(), 0);
    EXPECT_EQ(character->XML(), u"<specific_character>\r\n\t<name>n</name>\r\n\t<actor_dialog>x</actor_dialog>\r\n"
                                u"\t<!-- c -->\r\n</specific_character>");
}

// The game reads the first start_dialog it meets, and an included fragment
// may hold one of its own: the dialogs keep their places.
TEST(DialogList, AssignKeepsTheItemsInTheirPlaces)
{
    const QByteArray content = "<start_dialog>a</start_dialog><name>n</name><start_dialog>b</start_dialog>"
                               "\n#include \"gameplay\\character_dialogs.xml\"\n<actor_dialog>x</actor_dialog>";
    const QString a = QStringLiteral("<start_dialog>a</start_dialog>");
    const QString b = QStringLiteral("<start_dialog>b</start_dialog>");
    const QString name = QStringLiteral("<name>n</name>");
    // The include line is text between elements and brings its own line breaks, so what follows it
    // is not indented. For that reason this piece is appended to the line before it instead of
    // being joined as a line of its own.
    const QString rest =
        QStringLiteral("\r\n#include \"gameplay\\character_dialogs.xml\"\r\n<actor_dialog>x</actor_dialog>");
    const auto xml = [](const QStringList &lines) {
        return QStringLiteral("<specific_character>\r\n\t") + lines.join(QStringLiteral("\r\n\t")) +
               QStringLiteral("\r\n</specific_character>");
    };
    struct Case {
        QStringList values;
        int count;
        QString expected;
    };
    // The number of values written is the smaller of count and the length of values, and a
    // negative count acts as zero: three values with count 2 write a and b, three with count 10
    // write all three, and -3 removes every start dialog. Surplus elements are removed, while
    // extra values go right after the last start dialog, before the include line.
    const Case cases[] = {
        {{QStringLiteral("a"), QStringLiteral("b")}, 2, xml({a, name, b + rest})},
        {{QStringLiteral("a2"), QStringLiteral("b")},
         2,
         xml({QStringLiteral("<start_dialog>a2</start_dialog>"), name, b + rest})},
        {{QStringLiteral("b"), QStringLiteral("a")}, 2, xml({b, name, a + rest})},
        {{QStringLiteral("a")}, 1, xml({a, name + rest})},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2, xml({a, name, b + rest})},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
         4,
         xml({a, name, b, QStringLiteral("<start_dialog>c</start_dialog>"),
              QStringLiteral("<start_dialog>d</start_dialog>") + rest})},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         10,
         xml({a, name, b, QStringLiteral("<start_dialog>c</start_dialog>") + rest})},
        {{QStringLiteral("a")}, 0, xml({name + rest})},
        {{QStringLiteral("a")}, -3, xml({name + rest})},
    };
    for (const Case &c : cases) {
        const auto character = LoadCharacter(content);
        // Held from before the assignment, to show below that the first element was reused and not
        // replaced by an equal one. Each case loads its own character because the assignment
        // changes it.
        const IXMLNodePtr first = character->Get_Start_dialog()->Nodes(0);
        character->Assign_Start_dialog(c.values, c.count);
        EXPECT_EQ(character->XML(), c.expected) << c.values.join(u',').toStdString() << " " << c.count;
        // With a count of zero or less the list ends up empty, and Nodes(0) would throw
        // EListError.
        if (c.count > 0) {
            EXPECT_EQ(character->Get_Start_dialog()->Nodes(0), first) << "written into the element that was there";
        }
    }

    // Without start dialogs, new ones go at the end; the actor dialogs are
    // another list.
    const auto character = LoadCharacter("<actor_dialog>x</actor_dialog>\n#include \"gameplay\\d.xml\"\n<!-- end -->");
    // No start dialog marks a place here, so both go behind the closing comment. The actor dialogs
    // do have one, x, so y goes directly after it and not at the end.
    character->Assign_Start_dialog({QStringLiteral("s1"), QStringLiteral("s2")}, 2);
    character->Assign_Actor_dialog({QStringLiteral("x"), QStringLiteral("y")}, 2);
    EXPECT_EQ(
        character->XML(),
        xml({QStringLiteral("<actor_dialog>x</actor_dialog>"),
             QStringLiteral("<actor_dialog>y</actor_dialog>\r\n#include \"gameplay\\d.xml\"\r\n<!-- end -->"),
             QStringLiteral("<start_dialog>s1</start_dialog>"), QStringLiteral("<start_dialog>s2</start_dialog>")}));
}

// An item whose text already equals its value is not rewritten, so a comment inside it and its
// CDATA section survive.
TEST(DialogList, AssignLeavesAnItemThatHoldsItsValue)
{
    const auto character = LoadCharacter("<start_dialog>a<!-- greeting --></start_dialog><start_dialog><![CDATA[b]]>"
                                         "</start_dialog>");
    const QString before = character->XML();
    character->Assign_Start_dialog({QStringLiteral("a"), QStringLiteral("b")}, 2);
    EXPECT_EQ(character->XML(), before);
    // Only the second value differs. Its new text goes into the existing CDATA section, and the
    // first item keeps its comment.
    character->Assign_Start_dialog({QStringLiteral("a"), QStringLiteral("c")}, 2);
    EXPECT_EQ(character->XML(), QStringLiteral("<specific_character>\r\n\t<start_dialog>a<!-- greeting -->"
                                               "</start_dialog>\r\n\t<start_dialog><![CDATA[c]]></start_dialog>"
                                               "\r\n</specific_character>"));
    // An item holding a child element is refused, as it is when read, rather than having that
    // child overwritten.
    EXPECT_THROW(LoadCharacter("<start_dialog><x/></start_dialog>")->Assign_Start_dialog({QStringLiteral("a")}, 1),
                 EXMLDocError);
}

// Walks 20000 characters by index, with a comment after each, while the document changes during
// the walk. No time limit is checked, but a lookup that started from the first child each time
// would take some 400 million steps here: character i has about 2i nodes before it.
TEST(CharacterList, ManyCharacters)
{
    QByteArray file = "<xml>\n";
    for (int i = 0; i < 20000; ++i)
        file += "<specific_character id=\"c" + QByteArray::number(i) + "\"><rank>" + QByteArray::number(i) +
                "</rank></specific_character>\n<!-- separator -->\n";
    file += "</xml>";
    const IXMLXmlTypePtr root = LoadBytes(file);
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    ASSERT_EQ(list->Count(), 20000);
    for (int i = 0; i < list->Count(); ++i) {
        const IXMLSpecific_characterTypePtr character = list->Get_Item(i);
        // ASSERT rather than EXPECT stops at the first wrong item instead of reporting up to 20000
        // of them.
        ASSERT_EQ(character->Get_Id(), QStringLiteral("c%1").arg(i));
        ASSERT_EQ(character->Get_Rank(), i);
        character->Get_Reputation(); // adds an element to every character
    }
    // Every later item moves down by one, so the last index becomes 19998 and must give c19999.
    list->Delete(0);
    EXPECT_EQ(list->Get_Item(19998)->Get_Id(), u"c19999");
}
