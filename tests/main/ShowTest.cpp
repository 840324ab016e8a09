/*
 * Clicks characters in the main window's list and checks what its edits, boxes, memos and lists
 * then show. The values come from the character's XML element and, for the Russian name and the
 * biography, from the string table; CurrentCharacter gives access to the element behind the
 * fields. Showing a character also changes its element, since missing children and attributes are
 * added as they are read. A field that cannot be read ends the show with a message, and the fields
 * after it must be empty rather than hold the previous character's values. For that reason several
 * tests show one character first and then the one they are about.
 */
#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ShowTest : public MainWindowTest {
protected:
    // Writes the data but leaves the window closed, because some tests replace Quimo.ini before
    // the start or open a file of their own.
    void SetUp() override { WriteGameData(); }

    void Start()
    {
        StartWindow();
        Form1->show();
        OpenFile(WriteSampleCharacters());
        // Drops what the start and the opening of the file reported, so that a test sees just the
        // messages of its own clicks.
        dialogs->Clear();
    }

    QString Text(const char *edit) const { return Find<QLineEdit>(QString::fromLatin1(edit))->text(); }
    QString Memo(const char *memo) const { return Find<QPlainTextEdit>(QString::fromLatin1(memo))->toPlainText(); }
    QComboBox *Box(const char *box) const { return Find<QComboBox>(QString::fromLatin1(box)); }
    bool Checked(const char *box) const { return Find<QCheckBox>(QString::fromLatin1(box))->isChecked(); }
    QStringList Lines(const char *list) const
    {
        auto *widget = Find<QListWidget>(QString::fromLatin1(list));
        QStringList lines;
        for (int i = 0; i < widget->count(); ++i)
            lines.append(widget->item(i)->text());
        return lines;
    }
    // Checks index and text together, because an editable box can show a text without having an
    // item selected. Index -1 with a text means typed text, index -1 with an empty text means an
    // empty box.
    void ExpectBox(const char *box, int index, const QString &text) const
    {
        EXPECT_EQ(Box(box)->currentIndex(), index) << box;
        EXPECT_EQ(Box(box)->currentText(), text) << box;
    }
};

TEST_F(ShowTest, FillsEveryFieldFromTheElementAndTheStringTable)
{
    Start();
    ClickCharacter(0);

    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_TRUE(Find<QGroupBox>(QStringLiteral("GBQuimo"))->isVisible());
    ASSERT_NE(CurrentCharacter, nullptr);
    EXPECT_EQ(CurrentCharacter->Get_Id(), u"esc_wolf");
    // The label holds the zero-based row of the clicked character, so the first one gives 0.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(), u"0");

    EXPECT_EQ(Text("EditCID"), u"esc_wolf");
    EXPECT_TRUE(Checked("CBNoRandom"));
    EXPECT_FALSE(Checked("CBTeamDefault")); // 2 is not 1
    // The name is entry 2 of the generator names, and the caption box takes entry 2 of the
    // parallel caption list instead of a text from the string table.
    ExpectBox("CBName", 2, QStringLiteral("GENERATE_NAME_private"));
    ExpectBox("CBnamerus", 2, QStringLiteral("Рядовой(Случайн.)"));
    EXPECT_EQ(Text("EditBio"), u"esc_wolf_bio");
    EXPECT_EQ(Memo("MemoBio"), u"Волк - опытный сталкер.");
    EXPECT_EQ(Text("EditIcon"), u"ui_npc_u_stalker_wolf");
    ExpectBox("CBClass", 0, QStringLiteral("stalker_class"));
    ExpectBox("CBCommunity", 3, QStringLiteral("stalker"));
    EXPECT_EQ(Text("EditModel"), u"actors\\stalker_neutral\\stalker_neutral_2");
    EXPECT_EQ(Text("EditVoice"), u"characters_voice\\human_01\\stalker\\");
    // The index is not the stored number: -1 sits at index 2, and 0 at index 0.
    ExpectBox("CBCrouchType", 2, QStringLiteral("Случайное приседание (-1)"));
    // The value noted here and the reputation's -1 are shown as an empty edit, whereas the rank's
    // 0 is a plain number and appears as it is.
    EXPECT_EQ(Text("EditPanic"), u""); // -10001
    EXPECT_EQ(Text("EditRank"), u"0");
    EXPECT_EQ(Text("EditReputation"), u""); // -1
    EXPECT_EQ(Text("EditMoneyMin"), u"500");
    EXPECT_EQ(Text("EditMoneyMax"), u"3000");
    EXPECT_TRUE(Checked("CBMoneyInfinite"));
    ExpectBox("CBTerrain", 0, QStringLiteral("stalker_terrain"));
    EXPECT_EQ(Lines("LBActorDialog"), QStringList{QStringLiteral("esc_wolf_about_dogs")});
    EXPECT_EQ(Lines("LBStartDialog"),
              (QStringList{QStringLiteral("esc_wolf_start"), QStringLiteral("esc_wolf_second")}));
    // The "\\n" is a backslash and a letter that belong to the game's text; the real line breaks
    // and tabs of the file come after it and are kept as well.
    EXPECT_EQ(Memo("MemoInv"), u"[spawn] \\n\n\t\t\twpn_ak74 \\n\n\t\t\tammo_5.45x39_fmj = 3");
}

TEST_F(ShowTest, ValuesOutsideTheListsAndTheTable)
{
    Start();
    // The first character is shown beforehand so that the memo has a biography to keep when the
    // second one finds no record.
    ClickCharacter(0);
    ClickCharacter(1);

    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(), u"1");
    // Not a generator: the name is typed text beside the first record's text.
    ExpectBox("CBName", -1, QStringLiteral("esc_petruha_name"));
    ExpectBox("CBnamerus", -1, QStringLiteral("Петруха"));
    EXPECT_EQ(Text("EditBio"), u"esc_petruha_bio");
    // No record for the biography: the memo keeps what it showed.
    EXPECT_EQ(Memo("MemoBio"), u"Волк - опытный сталкер.");
    ExpectBox("CBClass", -1, QStringLiteral("unknown_class"));
    // Community and terrain not in their lists: shown as an item of their own.
    const QStringList communities = Items(Box("CBCommunity"));
    const QStringList terrains = Items(Box("CBTerrain"));
    // The added item goes to the end of the list, so its index is the item count less one.
    ExpectBox("CBCommunity", int(communities.size()) - 1, QStringLiteral("nobody"));
    EXPECT_EQ(communities.count(u"nobody"), 1);
    ExpectBox("CBTerrain", int(terrains.size()) - 1, QStringLiteral("somewhere"));
    EXPECT_FALSE(Checked("CBNoRandom")); // 2 is not 1
    // The crouch value of this character matches no item, which leaves the box without selection
    // and without text.
    ExpectBox("CBCrouchType", -1, QString());
    // Longer than what can be typed, shown whole.
    EXPECT_EQ(Text("EditRank"), u"1234567");
    EXPECT_EQ(Text("EditReputation"), u"15");
    EXPECT_EQ(Text("EditPanic"), u"30");
    EXPECT_EQ(Text("EditMoneyMin"), u"10");
    EXPECT_EQ(Text("EditMoneyMax"), u"1000000000");
    EXPECT_FALSE(Checked("CBMoneyInfinite"));
    EXPECT_TRUE(Lines("LBActorDialog").isEmpty());
    EXPECT_TRUE(Lines("LBStartDialog").isEmpty());
    EXPECT_EQ(Memo("MemoInv"), u"[spawn] \\n wpn_pm");

    // The item stays only while its character is shown.
    ClickCharacter(0);
    ExpectBox("CBCommunity", 3, QStringLiteral("stalker"));
    // The list taken while the extra item was present, cut by its last entry, must equal the list
    // now: the item is gone and the others keep their order.
    EXPECT_EQ(Items(Box("CBCommunity")), communities.mid(0, communities.size() - 1));
    EXPECT_EQ(Items(Box("CBTerrain")), terrains.mid(0, terrains.size() - 1));
    ClickCharacter(1);
    // Equal to the list of the first visit, so showing the character again does not pile up
    // further copies of its item.
    EXPECT_EQ(Items(Box("CBCommunity")), communities);
    ClickCharacter(2);
    ExpectBox("CBCommunity", -1, QString()); // empty: nothing selected, no item added
    EXPECT_EQ(Items(Box("CBCommunity")), communities.mid(0, communities.size() - 1));
    // Brings back the state that the next check needs: the caption box shows "Петруха" as plain
    // text with index -1.
    ClickCharacter(1);

    // A name that neither list nor table holds leaves the caption box's text
    // alone when nothing was selected in it.
    OpenFile(
        WriteCharacterFile(QStringLiteral("other.xml"),
                           "<xml><specific_character id=\"x\"><name>nobody_name</name></specific_character></xml>"));
    ClickCharacter(0);
    ExpectBox("CBName", -1, QStringLiteral("nobody_name"));
    ExpectBox("CBnamerus", -1, QStringLiteral("Петруха"));
}

TEST_F(ShowTest, ReadingAddsTheMissingFieldsInOrder)
{
    Start();
    // This character's element lacks the fields, so what it holds afterwards was put there by the
    // show.
    ClickCharacter(2);

    ExpectBox("CBName", -1, QString());
    ExpectBox("CBnamerus", -1, QString());
    EXPECT_EQ(Text("EditBio"), u"");
    EXPECT_EQ(Memo("MemoBio"), u""); // an empty identifier finds the empty text
    // A missing minimum shows as 0, while a missing rank shows as an empty edit.
    EXPECT_EQ(Text("EditMoneyMin"), u"0");
    EXPECT_EQ(Text("EditRank"), u"");

    QStringList children;
    for (const IXMLNodePtr &child : CurrentCharacter->ChildNodes())
        children.append(child->NodeName());
    // The children stand in the order in which the show reads the fields, so moving a read changes
    // the files that are saved later. Actor and start dialogs are absent from the list: reading an
    // empty dialog list adds nothing.
    EXPECT_EQ(children,
              (QStringList{QStringLiteral("name"), QStringLiteral("bio"), QStringLiteral("icon"),
                           QStringLiteral("class"), QStringLiteral("community"), QStringLiteral("visual"),
                           QStringLiteral("snd_config"), QStringLiteral("crouch_type"),
                           QStringLiteral("panic_treshold"), QStringLiteral("rank"), QStringLiteral("reputation"),
                           QStringLiteral("money"), QStringLiteral("terrain_sect"), QStringLiteral("supplies")}));
    EXPECT_EQ(CurrentCharacter->AttributeNames(),
              (QStringList{QStringLiteral("id"), QStringLiteral("no_random"), QStringLiteral("team_default")}));
    EXPECT_EQ(CurrentCharacter->Get_Money()->AttributeNames(),
              (QStringList{QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("infinitive")}));
}

TEST_F(ShowTest, EmptyListsLeaveCommunityAndTerrainUnread)
{
    // Keys that are present but empty give empty lists, where missing keys would give the built-in
    // ones. The file is replaced before Start, since the window has to start with these lists.
    folder.Write(QStringLiteral("Quimo.ini"),
                 "[Patch]\r\nGamedataPatch=" + folder.File(QStringLiteral("gamedata")).toUtf8() +
                     "\r\n[Data]\r\nCommunities=\r\nTerrains=\r\n"
                     "Generatenamesrus=one,two\r\n");
    Start();
    ClickCharacter(2);
    QStringList children;
    for (const IXMLNodePtr &child : CurrentCharacter->ChildNodes())
        children.append(child->NodeName());
    // This character came without the two elements, and reading them would have added them. Their
    // absence shows that both fields were passed over, while supplies, which is read later, proves
    // that the show went on.
    EXPECT_FALSE(children.contains(u"community"));
    EXPECT_FALSE(children.contains(u"terrain_sect"));
    EXPECT_TRUE(children.contains(u"supplies"));

    // The third generator name has no caption in the shorter list.
    ClickCharacter(0);
    ExpectBox("CBName", 2, QStringLiteral("GENERATE_NAME_private"));
    ExpectBox("CBnamerus", -1, QString());

    // Nothing can be picked in such a box, and the store leaves its field.
    Find<QLineEdit>(QStringLiteral("EditRank"))->setText(QStringLiteral("5"));
    Box("CBCommunity")->setEditText(QStringLiteral("typed"));
    Find<QPushButton>(QStringLiteral("BtnSavePers"))->click();
    // The rank was written, so the store did run; it passed over the community, although text had
    // been typed into its box, and the terrain.
    EXPECT_EQ(CurrentCharacter->Get_Rank(), 5);
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"stalker");
    EXPECT_EQ(CurrentCharacter->Get_Terrain_sect(), u"stalker_terrain");
}

TEST_F(ShowTest, DialogWithoutTextStopsTheShow)
{
    Start();
    // Fills the fields with another character's values, so that anything the stopped show failed
    // to empty would be noticed below.
    ClickCharacter(0);
    ClickCharacter(3);

    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("Could not convert variant of type (Null) into type (OleStr)")});
    EXPECT_EQ(dialogs->Messages().first().Icon, TMessageIcon::Error);
    // The current character is already the failing one: it is set before the fields are filled,
    // and a store after the error would go to this element.
    EXPECT_EQ(CurrentCharacter->Get_Id(), u"bad_dialog");
    ExpectBox("CBName", 0, QStringLiteral("GENERATE_NAME_bandit"));
    ExpectBox("CBCrouchType", 0, QStringLiteral("Слабое приседание (0)"));
    // Dialogs are added one at a time, so the one before the dialog without text is already in the
    // list.
    EXPECT_EQ(Lines("LBActorDialog"), QStringList{QStringLiteral("first")});
    // What follows the failing dialog shows nothing of the character before.
    EXPECT_TRUE(Lines("LBStartDialog").isEmpty());
    EXPECT_EQ(Memo("MemoInv"), u"");

    // A click on another character shows only that one.
    dialogs->Clear();
    ClickCharacter(0);
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(CurrentCharacter->Get_Id(), u"esc_wolf");
}

TEST_F(ShowTest, FieldThatCannotBeReadStopsTheShowThere)
{
    struct Case {
        const char *Element;
        const char *Error;
        const char *LastShown; // edit that shows the new character
        const char *NotShown;  // edit the show did not reach: emptied
    };
    // In the first case the identifier is an attribute and is shown before the name fails on its
    // nested element, so the biography edit is not reached. In the second the panic value 7 is
    // shown, the rank "abc" fails, and the reputation that would follow stays empty.
    const Case cases[] = {
        {"<specific_character id=\"c\"><name>x<b/></name></specific_character>",
         "Element does not contain a single text node.", "EditCID", "EditBio"},
        {"<specific_character id=\"c\"><panic_treshold>7</panic_treshold><rank>abc</rank></specific_character>",
         "Could not convert variant of type (OleStr) into type (Boolean)", "EditPanic", "EditReputation"},
    };
    StartWindow();
    Form1->show();
    const QString sample = WriteSampleCharacters();
    for (const Case &c : cases) {
        // The sample is opened and shown again for each case, so that the edit named in NotShown
        // holds a text before the failing character is clicked.
        OpenFile(sample);
        ClickCharacter(1);
        const QString before = Text(c.NotShown);
        OpenFile(WriteCharacterFile(QStringLiteral("failing.xml"), QByteArray("<xml>") + c.Element + "</xml>"));
        dialogs->Clear();
        ClickCharacter(0);
        EXPECT_EQ(MessageTexts(), QStringList{QString::fromUtf8(c.Error)}) << c.Element;
        // Guards the check two lines below: if the edit had been empty from the start, finding it
        // empty afterwards would prove nothing.
        EXPECT_FALSE(before.isEmpty()) << c.Element;
        EXPECT_FALSE(Text(c.LastShown).isEmpty()) << c.Element;
        EXPECT_EQ(Text(c.NotShown), u"") << c.Element;
        EXPECT_EQ(CurrentCharacter->Get_Id(), u"c");
    }
}

TEST_F(ShowTest, InventoryIsEmptiedBeforeItIsRead)
{
    StartWindow();
    Form1->show();
    OpenFile(WriteCharacterFile(QStringLiteral("inventory.xml"),
                                "<xml><specific_character id=\"a\"><supplies>[spawn] \\n wpn_pm</supplies>"
                                "</specific_character><specific_character id=\"b\"><supplies>[spawn] \\n "
                                "<item>wpn_ak74</item></supplies></specific_character></xml>"));
    ClickCharacter(0);
    EXPECT_EQ(Memo("MemoInv"), u"[spawn] \\n wpn_pm");
    dialogs->Clear();
    // The supplies of the second character hold an element, which cannot be read as text. Had the
    // memo not been emptied first, the inventory of "a" would stand under the identifier "b".
    ClickCharacter(1);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Element does not contain a single text node.")});
    EXPECT_EQ(Text("EditCID"), u"b");
    EXPECT_EQ(Memo("MemoInv"), u"");
}

// A supplies list of the game's files with lines commented out between its
// text lines: every field shows, the inventory without the comments.
TEST_F(ShowTest, CommentsAmongTheTextLinesAreSkipped)
{
    StartWindow();
    Form1->show();
    OpenFile(WriteCharacterFile(QStringLiteral("commented.xml"), R"(<?xml version='1.0' encoding="windows-1251"?>
<xml>
	<specific_character id="val_bandit_boss" team_default = "3">
		<name>val_bandit_boss_name<!-- было: GENERATE_NAME_bandit --></name>
		<rank>700</rank>
		<supplies>
			[spawn] \n
			wpn_abakan \n
			<!-- wpn_svd \n -->
			ammo_5.45x39_ap = 4 \n
			#include "gameplay\character_criticals_4.xml"
		</supplies>
		<start_dialog>val_bandit_boss_start<!-- ранний диалог --></start_dialog>
	</specific_character>
</xml>
)"));
    dialogs->Clear();
    ClickCharacter(0);
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    // The comment behind the name is dropped without leaving a blank, so the identifier stays
    // exact.
    ExpectBox("CBName", -1, QStringLiteral("val_bandit_boss_name"));
    EXPECT_EQ(Text("EditRank"), u"700");
    EXPECT_EQ(Lines("LBStartDialog"), QStringList{QStringLiteral("val_bandit_boss_start")});
    // Just the comment itself disappears. The line break and tabs before it and those after it
    // both stay, which leaves a line of three tabs between wpn_abakan and the ammunition.
    EXPECT_EQ(Memo("MemoInv"),
              QString::fromUtf16(u"\n\t\t\t[spawn] \\n\n\t\t\twpn_abakan \\n\n\t\t\t\n\t\t\tammo_5.45x39_ap = 4 \\n\n"
                                 u"\t\t\t#include \"gameplay\\character_criticals_4.xml\"\n\t\t"));
}

TEST_F(ShowTest, MovingThroughTheListWithTheKeyboardShowsEachCharacter)
{
    Start();
    // Gives the list a current row to move from: Down then goes from row 0 to row 1.
    ClickCharacter(0);
    auto *list = Find<QListWidget>(QStringLiteral("LBCharList"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Text("EditCID"), u"esc_petruha");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(Text("EditCID"), u"esc_wolf");
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(ShowTest, ClickingTheShownCharacterAgainShowsItAgain)
{
    Start();
    ClickCharacter(0);
    // This edit is not stored, so the second click must discard it. The row does not change by
    // that click, so the show cannot depend on a change of row alone.
    Find<QLineEdit>(QStringLiteral("EditCID"))->setText(QStringLiteral("edited"));
    ClickCharacter(0);
    EXPECT_EQ(Text("EditCID"), u"esc_wolf");
}

} // namespace
