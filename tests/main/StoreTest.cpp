/*
 * Edits the fields of a shown character, presses the store button and checks what reaches the
 * character's XML element and the string table. A store compares the fields with what was shown
 * and writes those that differ, so values that a field cannot express, such as a flag of 2,
 * survive an unedited store. It works in memory: the files change when the separate save actions
 * run, after which a restart must give back the same values. Name and biography texts go to
 * records of the shared BioNames table, with a message for a changed or added record. A field that
 * cannot be written ends the store there, and what was written before it stays.
 */
#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"
#include "platform/core/TextFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class StoreTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        WriteGameData();
        StartWindow();
        Form1->show();
        m_file = WriteSampleCharacters();
        OpenFile(m_file);
    }

    // Clears the messages after the click, so that a test sees just those of the store that
    // follows. Messages of the show itself are lost by this.
    void Show(int row)
    {
        ClickCharacter(row);
        dialogs->Clear();
    }
    void Store() { Find<QPushButton>(QStringLiteral("BtnSavePers"))->click(); }

    QComboBox *Box(const char *box) const { return Find<QComboBox>(QString::fromLatin1(box)); }
    QLineEdit *Edit(const char *edit) const { return Find<QLineEdit>(QString::fromLatin1(edit)); }
    QPlainTextEdit *Memo(const char *memo) const { return Find<QPlainTextEdit>(QString::fromLatin1(memo)); }
    // As the user picks an item from the drop-down list.
    void Pick(const char *box, int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for choices made by
        // the user, so the signal is sent by hand. Without it, code that reacts to a pick, such as
        // filling the caption for a picked name, might not run.
        Box(box)->setCurrentIndex(index);
        emit Box(box)->activated(index);
    }
    // As the user replaces the box's text by typing.
    void Type(const char *box, const QString &text)
    {
        // Works through key events rather than setText, because QLineEdit emits textEdited for a
        // user's input but not for a text set from code.
        QLineEdit *edit = Box(box)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    void Type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    // The text of a child element, or null when the element has none.
    static QString ChildText(const QString &name)
    {
        // FindChildNode gives null for a missing child and does not add one, so looking at the
        // element leaves it unchanged.
        const IXMLNodePtr child = CurrentCharacter->FindChildNode(name);
        return child ? child->Text() : QString();
    }
    // Lists the table as "identifier=text" in table order. Records that share an identifier stay
    // apart, so a test can tell which of them changed.
    QStringList Records() const
    {
        QStringList records;
        for (const TBioName &record : BioNames.BioNames())
            records.append(record.Id + u'=' + record.Text);
        return records;
    }

    // The sample file's path, kept because tests open the file again after a restart or for a
    // fresh copy of its characters.
    QString m_file;
};

TEST_F(StoreTest, UneditedStoreLeavesTheCharacterAsShown)
{
    // Both files are read in advance to prove at the end that a store changes neither of them on
    // disk.
    const QByteArray fileBefore = ReadFileBytes(m_file);
    const QString tablePath = folder.File(QStringLiteral("gamedata/config/text/rus/stable_bio_name.xml"));
    const QByteArray tableBefore = ReadFileBytes(tablePath);
    for (int row : {0, 1}) {
        Show(row);
        // Taken after the click and not from the file, because showing a character already adds
        // its missing fields.
        const QString shown = CurrentCharacter->XML();
        Store();
        EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
        // Reputation -1 and team_default 2 are shown as an empty field and an
        // unchecked box; the start dialogs keep their places.
        EXPECT_EQ(CurrentCharacter->XML(), shown) << row;
        // The first store must leave the fields and the remembered values in step; otherwise the
        // second one would take something for an edit.
        Store();
        EXPECT_EQ(CurrentCharacter->XML(), shown) << "a second store: " << row;
    }
    EXPECT_FALSE(BioNames.BioNamesChanged());
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"15");
    // The loop ends with row 1 as the current character. Its 2 shows as an unchecked box, and the
    // store leaves it instead of writing 0.
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("no_random")), u"2");

    // After a store the label gives the number of characters, 4 in the sample, and no longer the
    // row. The list loses its selection, while CurrentCharacter stays set.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(), u"4");
    EXPECT_TRUE(Find<QListWidget>(QStringLiteral("LBCharList"))->selectedItems().isEmpty());
    EXPECT_EQ(ReadFileBytes(m_file), fileBefore);
    EXPECT_EQ(ReadFileBytes(tablePath), tableBefore);
}

TEST_F(StoreTest, OnlyEditedFieldsAreWritten)
{
    OpenFile(WriteCharacterFile(QStringLiteral("yantar.xml"), R"(<xml>
	<specific_character id="yan_ecolog" team_default = "3" no_random="2">
		<name>yan_ecolog_name</name>
		<rank>450</rank>
		<reputation>-1</reputation>
		<money min="0500" max="3000"/>
		<crouch_type>2</crouch_type>
		<panic_treshold>0</panic_treshold>
		<supplies>[spawn] \n device_torch</supplies>
	</specific_character>
</xml>)"));
    Show(0);
    Type(Edit("EditRank"), QStringLiteral("500"));
    // The 2 in the file shows as unchecked, so one click checks the box and the store writes 1.
    Find<QCheckBox>(QStringLiteral("CBNoRandom"))->click();
    // Changed and changed back: as shown.
    Find<QCheckBox>(QStringLiteral("CBTeamDefault"))->click();
    Find<QCheckBox>(QStringLiteral("CBTeamDefault"))->click();
    Type(Edit("EditReputation"), QStringLiteral("7"));
    // The file's -1 is shown as an empty edit. Typing 7 and clearing it returns to the shown text,
    // which is no edit, so -1 stays and is not turned into 0.
    Edit("EditReputation")->clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"500");
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("no_random")), u"1");
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("team_default")), u"3");
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"-1");
    // The edit shows 500, but with no edit the file's own spelling with the leading zero stays.
    EXPECT_EQ(CurrentCharacter->Get_Money()->Attribute(QStringLiteral("min")), u"0500");
    EXPECT_EQ(ChildText(QStringLiteral("crouch_type")), u"2");

    // Written as the store writes an edited field.
    Find<QCheckBox>(QStringLiteral("CBTeamDefault"))->click();
    EXPECT_EQ(Edit("EditMoneyMin")->text(), u"500");
    Type(Edit("EditMoneyMin"), QStringLiteral("600"));
    // An edit is written as the number it stands for, so "-0" becomes 0 and not the typed text.
    Type(Edit("EditPanic"), QStringLiteral("-0"));
    Store();
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("team_default")), u"1");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Attribute(QStringLiteral("min")), u"600");
    EXPECT_EQ(ChildText(QStringLiteral("panic_treshold")), u"0");
    // The second store compares with the state after the first one, so the rank written then stays
    // as it is.
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"500");
}

// Mods use communities and terrains of their own; the game stops on an empty
// community.
TEST_F(StoreTest, ValuesOutsideTheListsAreStoredBackUnlessAnotherIsPicked)
{
    OpenFile(WriteCharacterFile(QStringLiteral("lastday.xml"), R"(<xml>
	<specific_character id="ld_sniper_01">
		<community>lastday</community>
		<terrain_sect>ld_sniper_terrain</terrain_sect>
		<rank>900</rank>
	</specific_character>
	<specific_character id="ld_quest">
		<community>quest_stalker</community>
		<rank>100</rank>
	</specific_character>
</xml>)"));
    Show(0);
    // An edit elsewhere gives the store something to write, while the two values from outside the
    // lists are left alone.
    Type(Edit("EditRank"), QStringLiteral("901"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"lastday");
    EXPECT_EQ(CurrentCharacter->Get_Terrain_sect(), u"ld_sniper_terrain");

    // Picking a listed community must replace that value alone; the terrain keeps the one from the
    // file.
    Pick("CBCommunity", Box("CBCommunity")->findText(QStringLiteral("dolg")));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"dolg");
    EXPECT_EQ(CurrentCharacter->Get_Terrain_sect(), u"ld_sniper_terrain");

    // Typed back, the value selects its own item again.
    Type("CBCommunity", QStringLiteral("lastday"));
    // The character's own item is the last one in the box and is still there after another was
    // picked and stored.
    EXPECT_EQ(Box("CBCommunity")->currentIndex(), Box("CBCommunity")->count() - 1);
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"lastday");

    Show(1);
    EXPECT_EQ(Box("CBCommunity")->currentText(), u"quest_stalker");
    // The extra item belonged to the previous character and is gone; this one has brought its own.
    EXPECT_EQ(Box("CBCommunity")->findText(QStringLiteral("lastday")), -1);
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"quest_stalker");
}

TEST_F(StoreTest, EditedInventoryKeepsItsComments)
{
    OpenFile(WriteCharacterFile(QStringLiteral("freedom.xml"), R"(<xml>
	<specific_character id="mil_freedom_lukash">
		<rank>900</rank>
		<supplies>
			[spawn] \n
			wpn_sig550 \n
			<!-- wpn_gl \n -->
			ammo_5.56x45_ss190 = 4 \n
		</supplies>
	</specific_character>
</xml>)"));
    Show(0);
    Store();
    // Text, comment and text make three nodes. An unedited store keeps them apart.
    EXPECT_EQ(CurrentCharacter->FindChildNode(QStringLiteral("supplies"))->ChildNodes().size(), 3);

    Memo("MemoInv")->setPlainText(QStringLiteral("[spawn] \\n\nwpn_sig550 \\n\n"));
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(CurrentCharacter->Get_Supplies(), u"[spawn] \\n\nwpn_sig550 \\n\n");
    // The new text replaces the text on both sides of the comment, and the comment moves behind
    // it. Reading the supplies skips the comment, so the check above sees the text alone. Line
    // breaks are held as \n and come out of XML() as \r\n.
    EXPECT_TRUE(
        CurrentCharacter->XML().contains(u"<supplies>[spawn] \\n\r\nwpn_sig550 \\n\r\n<!-- wpn_gl \\n --></supplies>"))
        << CurrentCharacter->XML().toStdString();
}

TEST_F(StoreTest, MemoTextsAreStoredExactly)
{
    Show(0);
    // Holds what a text control easily alters: a no-break space, a tab, an empty line and a blank
    // at the end. QPlainTextEdit::toPlainText turns no-break spaces into ordinary blanks, so a
    // store that relied on it would fail here.
    const QString supplies = QStringLiteral("[spawn] \\n\n\twpn\u00A0pm = 1\n\nend ");
    Memo("MemoInv")->setPlainText(supplies);
    Memo("MemoBio")->setPlainText(QStringLiteral("Волк\u00A0- сталкер\n"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Supplies(), supplies);
    // The sample table has three records: two for esc_petruha_name and, at index 2, this
    // biography.
    EXPECT_EQ(Records().at(2), QStringLiteral("esc_wolf_bio=Волк\u00A0- сталкер\n"));
}

TEST_F(StoreTest, ChangedIdentifierIsListed)
{
    Show(1);
    Type(Edit("EditCID"), QStringLiteral("esc_petruha_2"));
    Store();
    EXPECT_EQ(CharacterListLines()[1], u"esc_petruha_2");
    EXPECT_EQ(CurrentCharacter->Get_Id(), u"esc_petruha_2");
    // The fields stay and a second store writes into the same element.
    Type(Edit("EditCID"), QStringLiteral("esc_petruha_3"));
    // There is no click between the two stores, although the first one took the selection from the
    // list. The element and its line are still known.
    Store();
    EXPECT_EQ(CharacterListLines()[1], u"esc_petruha_3");
}

TEST_F(StoreTest, PickedGeneratorNameIsStoredAsItIs)
{
    Show(1);
    Pick("CBName", 0);
    // A pick in the name box brings the caption of the same index into the other box.
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Бандит(Случайн.)");
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"GENERATE_NAME_bandit");
    // Generator names are not identifiers of the string table, so picking one adds no record and
    // marks no change.
    EXPECT_FALSE(BioNames.BioNamesChanged());
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(StoreTest, NewNameIdentifierAppendsARecord)
{
    Show(1);
    Type("CBName", QStringLiteral("new_name_id"));
    Type("CBnamerus", QStringLiteral("Новое имя"));
    Store();

    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Добавлена новая запись!")});
    // Apart from the text, the caption, the missing icon and the missing owner window are fixed
    // here too.
    const ScriptedDialogs::Shown message = dialogs->Messages().first();
    EXPECT_EQ(message.Caption, u"Внимание!");
    EXPECT_EQ(message.Icon, TMessageIcon::None);
    EXPECT_EQ(message.Owner, nullptr);
    // The table grows from three records to four, and the new one goes to the end.
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
    EXPECT_EQ(Records().last(), u"new_name_id=Новое имя");
    EXPECT_TRUE(BioNames.BioNamesChanged());
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"new_name_id");

    dialogs->Clear();
    // The name stored a moment ago now counts as the shown one, so the same fields do not append a
    // second record.
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
}

TEST_F(StoreTest, NameIdentifierAlreadyInTheTableIsRefused)
{
    Show(0);
    // The shown name is a generator name, so this is a change of identifier, and the new one
    // belongs to another character's record.
    Type("CBName", QStringLiteral("esc_petruha_name"));
    Type(Edit("EditRank"), QStringLiteral("5"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Данный идентификатор уже используется!")});
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"GENERATE_NAME_private");
    EXPECT_EQ(BioNames.BioNamesCount(), 3);
    EXPECT_FALSE(BioNames.BioNamesChanged());
    // The store went on past the name.
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"5");
    // Still refused at the next store.
    dialogs->Clear();
    // The refused text stays in the box and still differs from the element's name, so the store
    // objects again.
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Данный идентификатор уже используется!")});
}

TEST_F(StoreTest, EditedRussianNameChangesTheShownRecordOfTheIdentifier)
{
    Show(1);
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Петруха");
    Type("CBnamerus", QStringLiteral("Петя"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    // Two records share this identifier. The edit goes to the first, the one whose text is shown,
    // and the second keeps its text.
    EXPECT_EQ(Records().mid(0, 2), (QStringList{QStringLiteral("esc_petruha_name=Петя"),
                                                QStringLiteral("esc_petruha_name=Петруха второй")}));
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"esc_petruha_name");

    // Stored again unchanged: nothing changes.
    dialogs->Clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty());

    // The text of a later record of the identifier is an edit like any other.
    Type("CBnamerus", QStringLiteral("Петруха второй"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    // Showing the character anew reads the text from the table, which proves that the edit reached
    // the record and not just the box.
    Show(1);
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Петруха второй");
    EXPECT_EQ(Records().at(0), u"esc_petruha_name=Петруха второй");
}

TEST_F(StoreTest, UnchangedNameOutsideTheTableChangesNothing)
{
    OpenFile(WriteCharacterFile(QStringLiteral("other.xml"),
                                "<xml><specific_character id=\"x\"><name>nobody_name</name><bio>b</bio>"
                                "<rank>1</rank><money min=\"0\" max=\"0\"/></specific_character></xml>"));
    Show(0);
    // The identifier is unchanged and has no record, so there is no text to edit. A new record is
    // appended when the identifier itself is changed, which is not the case here.
    Type("CBnamerus", QStringLiteral("Кто-то"));
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(BioNames.BioNamesCount(), 3);
    EXPECT_FALSE(BioNames.BioNamesChanged());
}

TEST_F(StoreTest, BiographyRecords)
{
    Show(0);
    Memo("MemoBio")->setPlainText(QStringLiteral("Волк.\nВторая строка"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Описание (bio) изменено!")});
    // The identifier is the shown one, so its record is changed in place at index 2 and the table
    // does not grow.
    EXPECT_EQ(Records().at(2), u"esc_wolf_bio=Волк.\nВторая строка");

    // A changed identifier gets a record of its own, even one the table holds.
    Show(1);
    Type(Edit("EditBio"), QStringLiteral("esc_wolf_bio"));
    Memo("MemoBio")->setPlainText(QStringLiteral("Другой"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Добавлена новая запись bio!")});
    // The changed identifier appends even though esc_wolf_bio already exists, which makes two
    // records of that name. A changed name identifier is refused in the same situation.
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
    EXPECT_EQ(Records().last(), u"esc_wolf_bio=Другой");
    EXPECT_EQ(CurrentCharacter->Get_Bio(), u"esc_wolf_bio");

    // Only the first record of the identifier counts.
    dialogs->Clear();
    Show(1);
    // Looking up an identifier stops at its first record, so the memo shows the wolf's text and
    // not the one just appended.
    EXPECT_EQ(Memo("MemoBio")->toPlainText(), u"Волк.\nВторая строка");
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(StoreTest, NameMessageComesBeforeTheBiographyMessage)
{
    Show(1);
    Type("CBName", QStringLiteral("brand_new"));
    Type(Edit("EditBio"), QStringLiteral("brand_new_bio"));
    Store();
    // One store handles both fields and reports twice, in the order in which it writes them.
    EXPECT_EQ(MessageTexts(),
              (QStringList{QStringLiteral("Добавлена новая запись!"), QStringLiteral("Добавлена новая запись bio!")}));
    dialogs->Clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(StoreTest, TypedClassJoinsTheClassList)
{
    Show(1);
    Type("CBClass", QStringLiteral("new_class"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Class_(), u"new_class");
    // The typed class is appended after the two that came from the character file, and it becomes
    // the selected item.
    EXPECT_EQ(Items(Box("CBClass")), (QStringList{QStringLiteral("stalker_class"), QStringLiteral("bandit_class"),
                                                  QStringLiteral("new_class")}));
    EXPECT_EQ(Box("CBClass")->currentIndex(), 2);

    Pick("CBClass", 1);
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Class_(), u"bandit_class");
    // Storing a class that is already in the list adds no further item.
    EXPECT_EQ(Box("CBClass")->count(), 3);
}

TEST_F(StoreTest, BoxesWithoutSelectionAndEmptyNumbers)
{
    Show(1);
    // Typed text that matches no item is stored as typed.
    Type("CBTerrain", QStringLiteral("typed_terrain"));
    // Cleared numbers are not treated alike: the panic value keeps its 30, while the reputation
    // becomes 0. The rank, covered by another test, does not accept an empty edit.
    Edit("EditPanic")->clear();
    Edit("EditReputation")->clear();
    Find<QCheckBox>(QStringLiteral("CBMoneyInfinite"))->click();
    Find<QCheckBox>(QStringLiteral("CBTeamDefault"))->click();
    Find<QCheckBox>(QStringLiteral("CBNoRandom"))->click();
    // Two clicks bring the box back to unchecked as shown, so the file's 2 survives. The team box
    // gets one click and is written as 1.
    Find<QCheckBox>(QStringLiteral("CBNoRandom"))->click();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"nobody");
    EXPECT_EQ(CurrentCharacter->Get_Terrain_sect(), u"typed_terrain");
    // No crouch item was selected when the character was shown, and an unselected box leaves the
    // stored value alone.
    EXPECT_EQ(ChildText(QStringLiteral("crouch_type")), u"2");
    EXPECT_EQ(ChildText(QStringLiteral("panic_treshold")), u"30");
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"0");
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"1234567");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Attribute(QStringLiteral("max")), u"1000000000");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Get_Infinitive(), 1);
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("team_default")), u"1");
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("no_random")), u"2");

    // A typed community that equals an item selects it.
    Type("CBCommunity", QStringLiteral("dolg"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"dolg");
}

// The game reads the first start dialog it meets, and the included fragment
// holds a generic one.
TEST_F(StoreTest, AddedStartDialogGoesRightAfterTheLastOne)
{
    OpenFile(WriteCharacterFile(QStringLiteral("bar.xml"), R"(<xml>
	<specific_character id="bar_dolg_guard">
		<rank>450</rank>
		<start_dialog>bar_dolg_guard_start</start_dialog>
		#include "gameplay\character_dialogs.xml"
		<actor_dialog>bar_dolg_guard_about_arena</actor_dialog>
	</specific_character>
	<specific_character id="bar_barman">
		<rank>900</rank>
		#include "gameplay\character_dialogs.xml"
		<supplies>[spawn] \n</supplies>
	</specific_character>
</xml>)"));
    // Describes the child nodes in order. Text nodes appear by their trimmed text, because the
    // include line is plain text between the elements and its place is what the test is about.
    const auto children = [] {
        QStringList names;
        for (const IXMLNodePtr &child : CurrentCharacter->ChildNodes())
            names.append(child->NodeType() == TNodeType::Text ? child->Text().trimmed() : child->NodeName());
        return names;
    };
    // Each character gets one start dialog added and stored. Row 1 comes last, so the check after
    // the loop looks at the character that had no start dialog.
    for (int row : {0, 1}) {
        Show(row);
        Action(QStringLiteral("N6"))->trigger();
        Store();
    }
    EXPECT_EQ(children(),
              (QStringList{QStringLiteral("rank"), QStringLiteral("#include \"gameplay\\character_dialogs.xml\""),
                           QStringLiteral("supplies"), QStringLiteral("name"), QStringLiteral("bio"),
                           QStringLiteral("icon"), QStringLiteral("class"), QStringLiteral("community"),
                           QStringLiteral("visual"), QStringLiteral("snd_config"), QStringLiteral("crouch_type"),
                           QStringLiteral("panic_treshold"), QStringLiteral("reputation"), QStringLiteral("money"),
                           QStringLiteral("terrain_sect"), QStringLiteral("start_dialog")}))
        << "without start dialogs the new one goes at the end";
    Show(0);
    const QStringList shown = children();
    // The new dialog stands right behind the existing one and still before the include line.
    // Placed at the end, it would come after the fragment's dialog.
    EXPECT_EQ(
        shown.mid(0, 5),
        (QStringList{QStringLiteral("rank"), QStringLiteral("start_dialog"), QStringLiteral("start_dialog"),
                     QStringLiteral("#include \"gameplay\\character_dialogs.xml\""), QStringLiteral("actor_dialog")}));
    EXPECT_EQ(CurrentCharacter->Get_Start_dialog()->Get_Item(1), u"New_dialog");

    Store();
    // Nothing was edited since the last click, so this store may not move the dialogs either.
    EXPECT_EQ(children(), shown);
}

TEST_F(StoreTest, FieldThatIsNotANumberStopsTheStoreThere)
{
    struct Case {
        const char *Edit;
        const char *Text;
        const char *Error;
        const char *FirstUnwritten; // child of the element that keeps its text, if any
    };
    // The values fail in different ways: an empty text, a letter, a doubled sign, and 9999999999,
    // which is above 2147483647, the largest signed 32-bit integer. The money cases name no child
    // because the amounts are attributes.
    const Case cases[] = {
        {"EditRank", "", "'' is not a valid integer value.", "rank"},
        {"EditReputation", "12a", "'12a' is not a valid integer value.", "reputation"},
        {"EditPanic", "--1", "'--1' is not a valid integer value.", "panic_treshold"},
        {"EditMoneyMin", "", "'' is not a valid integer value.", nullptr},
        {"EditMoneyMax", "9999999999", "'9999999999' is not a valid integer value.", nullptr},
    };
    for (const Case &c : cases) {
        // A failed store leaves its partial changes in memory. The file was not saved, so opening
        // it again gives each case an untouched element.
        OpenFile(m_file);
        Show(1);
        // Edits are placed on both sides of the failing number: identifier and class are written
        // before it, the added start dialog after it.
        Type(Edit("EditCID"), QStringLiteral("renamed"));
        Type("CBClass", QStringLiteral("class_before_failure"));
        Pick("CBCrouchType", 0);
        Action(QStringLiteral("N6"))->trigger();
        // Set from code, because setText does not ask a validator, as typing would if the edit has
        // one.
        Edit(c.Edit)->setText(QString::fromUtf8(c.Text));
        const QString unwritten = c.FirstUnwritten ? ChildText(QString::fromLatin1(c.FirstUnwritten)) : QString();
        Store();

        EXPECT_EQ(MessageTexts(), QStringList{QString::fromUtf8(c.Error)}) << c.Edit;
        EXPECT_EQ(dialogs->Messages().first().Icon, TMessageIcon::Error);
        // Written before the failing field.
        EXPECT_EQ(CurrentCharacter->Get_Id(), u"renamed") << c.Edit;
        EXPECT_EQ(CurrentCharacter->Get_Class_(), u"class_before_failure") << c.Edit;
        // Not written from there on, and the list keeps its lines.
        if (c.FirstUnwritten) {
            EXPECT_EQ(ChildText(QString::fromLatin1(c.FirstUnwritten)), unwritten) << c.Edit;
        }
        EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("no_random")), u"2") << c.Edit;
        EXPECT_EQ(CurrentCharacter->Get_Start_dialog()->Count(), 0) << c.Edit;
        // The element already carries the new identifier, but the list line is updated after the
        // fields, a point that the stopped store does not reach.
        EXPECT_EQ(CharacterListLines()[1], u"esc_petruha") << c.Edit;
    }
}

TEST_F(StoreTest, FieldHoldingMarkupStopsTheStore)
{
    OpenFile(WriteCharacterFile(QStringLiteral("markup.xml"),
                                "<xml><specific_character id=\"m\"><icon>i</icon><community>stalker</community>"
                                "<visual><a/></visual></specific_character></xml>"));
    // Clicked without Show(), which makes no difference to the messages, since they are cleared in
    // the next line.
    ClickCharacter(0);
    dialogs->Clear();
    // The show stopped at the model; unedited, the store leaves the element.
    const QString shown = CurrentCharacter->XML();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(CurrentCharacter->XML(), shown);
    // A model typed in cannot replace the markup, and the store stops there.
    Type(Edit("EditModel"), QStringLiteral("actors\\stalker"));
    // The community is written before the model and stays; the fields behind the model are not
    // reached.
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Element does not contain a single text node.")});
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"stalker");
    // The rank comes after the model, and neither the stopped show nor the stopped store has added
    // one.
    EXPECT_EQ(CurrentCharacter->FindChildNode(QStringLiteral("rank")), nullptr);
}

TEST_F(StoreTest, EditsSurviveSavingAndARestart)
{
    Show(1);
    Type("CBnamerus", QStringLiteral("Пётр"));
    Type(Edit("EditRank"), QStringLiteral("42"));
    Store();
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    Action(QStringLiteral("savexml1"))->trigger();
    Action(QStringLiteral("BioNames1"))->trigger();
    // Saving the table clears its changed mark.
    EXPECT_FALSE(BioNames.BioNamesChanged());
    // The count is still that of the store, so both saves went through without a message.
    EXPECT_EQ(dialogs->Messages().size(), 1);

    EndRun();
    // The table is shared and outlives the window, so it is emptied here. The second run then has
    // to take its records from the saved file.
    BioNames = TBioNameTable();
    StartWindow();
    Form1->show();
    OpenFile(m_file);
    ClickCharacter(1);
    EXPECT_EQ(Edit("EditRank")->text(), u"42");
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Пётр");
    // The order and the second record of the same identifier survive the save as well.
    EXPECT_EQ(Records().mid(0, 2), (QStringList{QStringLiteral("esc_petruha_name=Пётр"),
                                                QStringLiteral("esc_petruha_name=Петруха второй")}));
}

TEST_F(StoreTest, TypedMarkupAndForeignCharactersSurviveARestart)
{
    // Mixes characters that XML has to escape with Ω and an emoji, which a one-byte Cyrillic code
    // page such as windows-1251 cannot hold.
    const QString name = QStringLiteral("Лис & Ко <тест> \"Ω\" 😀");
    // "&amp;" and "&#937;" are typed as plain text here. They must come back letter by letter and
    // not as "&" and "Ω", so the ampersand itself has to be escaped when the table is saved.
    const QString bio = QStringLiteral("&amp; и &#937; набраны, Ω, 中, a > b\nвторая строка");
    Show(1);
    Type("CBnamerus", name);
    // The new identifier sends the biography into an appended record, while the name changes an
    // existing one, so both ways into the table are covered.
    Type(Edit("EditBio"), QStringLiteral("esc_petruha_bio_new"));
    Memo("MemoBio")->setPlainText(bio);
    Store();
    ASSERT_EQ(MessageTexts(),
              (QStringList{QStringLiteral("Имя было изменено!"), QStringLiteral("Добавлена новая запись bio!")}));
    Action(QStringLiteral("savexml1"))->trigger();
    Action(QStringLiteral("BioNames1"))->trigger();

    EndRun();
    BioNames = TBioNameTable();
    StartWindow();
    Form1->show();
    OpenFile(m_file);
    ClickCharacter(1);
    EXPECT_EQ(Box("CBnamerus")->currentText(), name);
    EXPECT_EQ(Memo("MemoBio")->toPlainText(), bio);
    EXPECT_EQ(Records().last(), QStringLiteral("esc_petruha_bio_new=") + bio);
}

} // namespace
