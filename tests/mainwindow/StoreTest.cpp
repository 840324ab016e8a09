/*
 * Checks what the store button writes from the main window's fields into the current character's
 * element and into the table of names and biographies. Each test opens the sample characters,
 * shows one by its row, edits fields as a user would and stores. It then compares the element, the
 * table's records and the message boxes. A store works on the tree and the table in memory; the
 * files change only through the save actions. Fields are written in a fixed order, so a field that
 * fails leaves the earlier ones written and the later ones untouched.
 */
#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"
#include "platform/TextFile.h"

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

    // Drops whatever messages showing the character gave, so that the checks after a store see
    // only the store's own.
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
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand.
        Box(box)->setCurrentIndex(index);
        emit Box(box)->activated(index);
    }
    // As the user replaces the box's text by typing.
    void Type(const char *box, const QString &text)
    {
        // Key events are used because QLineEdit emits textEdited() for the user's edits but not
        // for setText().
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
        const IXMLNodePtr child = CurrentCharacter->FindChildNode(name);
        return child ? child->Text() : QString();
    }
    QStringList Records() const
    {
        // Records keep the table's order and an identifier may occur more than once, so the tests
        // address them by position: 0 and 1 are both esc_petruha_name, 2 is esc_wolf_bio.
        QStringList records;
        for (const TBioName &record : BioNames.BioNames())
            records.append(record.Id + u'=' + record.Text);
        return records;
    }

    QString m_file;
};

TEST_F(StoreTest, UneditedStoreWritesTheFieldsAsShown)
{
    // Both files are read before the store and compared after it, to show that storing alone
    // writes neither.
    const QByteArray fileBefore = ReadFileBytes(m_file);
    const QString tablePath = folder.File(QStringLiteral("gamedata/config/text/rus/stable_bio_name.xml"));
    const QByteArray tableBefore = ReadFileBytes(tablePath);
    Show(0);
    Store();

    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_FALSE(BioNames.BioNamesChanged());
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"GENERATE_NAME_private");
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"stalker");
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"0");
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"0"); // shown empty, stored as 0
    EXPECT_EQ(ChildText(QStringLiteral("panic_treshold")), u"-10001");
    EXPECT_EQ(ChildText(QStringLiteral("crouch_type")), u"-1");
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("team_default")), u"0");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Attribute(QStringLiteral("infinitive")), u"1");
    // The backslash and n are two characters of the text itself; the real line break and its tabs
    // follow them.
    EXPECT_EQ(CurrentCharacter->Get_Supplies(), u"[spawn] \\n\n\t\t\twpn_ak74 \\n\n\t\t\tammo_5.45x39_fmj = 3");
    // The start dialogs keep their places.
    const QList<IXMLNodePtr> children = CurrentCharacter->ChildNodes();
    ASSERT_GE(children.size(), 12);
    EXPECT_EQ(children[10]->Text(), u"esc_wolf_start");
    EXPECT_EQ(children[11]->Text(), u"esc_wolf_second");

    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(), u"4");
    // The store leaves no line selected, yet CurrentCharacter still points to the element.
    EXPECT_TRUE(Find<QListWidget>(QStringLiteral("LBCharList"))->selectedItems().isEmpty());
    EXPECT_EQ(ReadFileBytes(m_file), fileBefore);
    EXPECT_EQ(ReadFileBytes(tablePath), tableBefore);
}

TEST_F(StoreTest, MemoTextsAreStoredExactly)
{
    Show(0);
    // The no-break space, the empty line and the space at the end are the hard parts:
    // toPlainText() of a QPlainTextEdit turns U+00A0 into an ordinary space, so text taken that
    // way would not match.
    const QString supplies = QStringLiteral("[spawn] \\n\n\twpn\u00A0pm = 1\n\nend ");
    Memo("MemoInv")->setPlainText(supplies);
    Memo("MemoBio")->setPlainText(QStringLiteral("Волк\u00A0- сталкер\n"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Supplies(), supplies);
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
    Store();
    EXPECT_EQ(CharacterListLines()[1], u"esc_petruha_3");
}

TEST_F(StoreTest, PickedGeneratorNameIsStoredAsItIs)
{
    Show(1);
    Pick("CBName", 0);
    // Picking the identifier also fills the box with the Russian name.
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Бандит(Случайн.)");
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"GENERATE_NAME_bandit");
    // A generator name needs no record in the table, so none is added and no message appears.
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
    const ScriptedDialogs::Shown message = dialogs->Messages().first();
    EXPECT_EQ(message.Caption, u"Внимание!");
    EXPECT_EQ(message.Icon, TMessageIcon::None);
    EXPECT_EQ(message.Owner, nullptr);
    // The sample table holds three records, so this is the one appended.
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
    EXPECT_EQ(Records().last(), u"new_name_id=Новое имя");
    EXPECT_TRUE(BioNames.BioNamesChanged());
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"new_name_id");

    dialogs->Clear();
    // The element now holds new_name_id and a record has it with this text, so a second store has
    // nothing to add or change.
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
}

TEST_F(StoreTest, NameIdentifierAlreadyInTheTableIsRefused)
{
    Show(0);
    // The table holds this identifier, but the character's own name is another one. Taking it over
    // is refused with a message, and the element keeps its old name.
    Type("CBName", QStringLiteral("esc_petruha_name"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Данный идентификатор уже используется!")});
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"GENERATE_NAME_private");
    EXPECT_EQ(BioNames.BioNamesCount(), 3);
    EXPECT_FALSE(BioNames.BioNamesChanged());
    // The store went on past the name.
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"0");
}

TEST_F(StoreTest, EditedRussianNameChangesTheLastRecordOfTheIdentifier)
{
    Show(1);
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Петруха");
    Type("CBnamerus", QStringLiteral("Петя"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    // Showing took the text from the first record, while the edit goes into the last one with that
    // identifier, so the first stays as it was.
    EXPECT_EQ(Records().mid(0, 2),
              (QStringList{QStringLiteral("esc_petruha_name=Петруха"), QStringLiteral("esc_petruha_name=Петя")}));
    EXPECT_EQ(CurrentCharacter->Get_Name(), u"esc_petruha_name");

    // Some record now holds the identifier with this text: nothing changes.
    dialogs->Clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(StoreTest, UnchangedNameOutsideTheTableChangesNothing)
{
    // The name nobody_name has no record. As the identifier is not edited, the store adds none,
    // and there is none to change, so the typed Russian name goes nowhere.
    OpenFile(WriteCharacterFile(QStringLiteral("other.xml"),
                                "<xml><specific_character id=\"x\"><name>nobody_name</name><bio>b</bio>"
                                "<rank>1</rank><money min=\"0\" max=\"0\"/></specific_character></xml>"));
    Show(0);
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
    EXPECT_EQ(Records().at(2), u"esc_wolf_bio=Волк.\nВторая строка");

    // A changed identifier gets a record of its own, even one the table holds.
    Show(1);
    // Unlike a name, a biography identifier that is already in the table is accepted: a second
    // esc_wolf_bio record is appended and the count goes from 3 to 4.
    Type(Edit("EditBio"), QStringLiteral("esc_wolf_bio"));
    Memo("MemoBio")->setPlainText(QStringLiteral("Другой"));
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Добавлена новая запись bio!")});
    EXPECT_EQ(BioNames.BioNamesCount(), 4);
    EXPECT_EQ(Records().last(), u"esc_wolf_bio=Другой");
    EXPECT_EQ(CurrentCharacter->Get_Bio(), u"esc_wolf_bio");

    // Only the first record of the identifier counts.
    dialogs->Clear();
    // The character now refers to esc_wolf_bio, which two records hold. The memo shows the first,
    // and the store compares with that one too, so the text counts as unchanged and the later
    // record is not touched.
    Show(1);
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
    // The order of the messages shows that the name is handled before the biography.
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
    EXPECT_EQ(Items(Box("CBClass")), (QStringList{QStringLiteral("stalker_class"), QStringLiteral("bandit_class"),
                                                  QStringLiteral("new_class")}));
    // The new class is appended after the two that were listed, at index 2, and is selected.
    // Picking a listed class below does not make the list grow.
    EXPECT_EQ(Box("CBClass")->currentIndex(), 2);

    Pick("CBClass", 1);
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Class_(), u"bandit_class");
    EXPECT_EQ(Box("CBClass")->count(), 3);
}

TEST_F(StoreTest, BoxesWithoutSelectionAndEmptyNumbers)
{
    Show(1);
    // Community and terrain outside their lists are shown without selection,
    // and typed text that matches no item is not stored.
    Type("CBTerrain", QStringLiteral("typed_terrain"));
    // Empty panic and reputation fields are no error: they come out as 30 and 0. An empty rank or
    // minimum of money does stop the store, as FieldThatIsNotANumberStopsTheStoreThere shows.
    Edit("EditPanic")->clear();
    Edit("EditReputation")->clear();
    Find<QCheckBox>(QStringLiteral("CBMoneyInfinite"))->click();
    Find<QCheckBox>(QStringLiteral("CBTeamDefault"))->click();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    // A value outside the list is lost by storing: with nothing selected, an empty text is written
    // over it.
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"");
    EXPECT_EQ(CurrentCharacter->Get_Terrain_sect(), u"");
    EXPECT_EQ(ChildText(QStringLiteral("crouch_type")), u"2");
    EXPECT_EQ(ChildText(QStringLiteral("panic_treshold")), u"30");
    EXPECT_EQ(ChildText(QStringLiteral("reputation")), u"0");
    EXPECT_EQ(ChildText(QStringLiteral("rank")), u"1234567");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Attribute(QStringLiteral("max")), u"1000000000");
    EXPECT_EQ(CurrentCharacter->Get_Money()->Get_Infinitive(), 1);
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("team_default")), u"1");
    // The element held 2 here, which a store that stops early leaves in place; a completed one
    // writes 0.
    EXPECT_EQ(CurrentCharacter->Attribute(QStringLiteral("no_random")), u"0");

    // A typed community that equals an item selects it.
    Type("CBCommunity", QStringLiteral("dolg"));
    Store();
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"dolg");
}

TEST_F(StoreTest, StartDialogsReplaceTheElementsChildren)
{
    Show(0);
    Action(QStringLiteral("N6"))->trigger();
    Store();
    // Reads CurrentCharacter at each call, so the same function serves the second character
    // further down.
    const auto dialogsOf = [] {
        QStringList values;
        const auto list = CurrentCharacter->Get_Start_dialog();
        for (int i = 0; i < list->Count(); ++i)
            values.append(list->Get_Item(i));
        return values;
    };
    // N6 adds New_dialog at the end of the list, after the two dialogs from the file.
    EXPECT_EQ(dialogsOf(), (QStringList{QStringLiteral("esc_wolf_start"), QStringLiteral("esc_wolf_second"),
                                        QStringLiteral("New_dialog")}));

    // This character has no start dialogs, and those of the one shown before must not be carried
    // over to it.
    Show(1);
    Store();
    EXPECT_TRUE(dialogsOf().isEmpty());
}

// Each case spoils one number field and checks both sides of the stop. The identifier and class
// come before the numbers and are written; no_random, the start dialogs and the line in the
// character list come after them and keep their old values.
TEST_F(StoreTest, FieldThatIsNotANumberStopsTheStoreThere)
{
    struct Case {
        const char *Edit;
        const char *Text;
        const char *Error;
        const char *FirstUnwritten; // child of the element that keeps its text, if any
    };
    const Case cases[] = {
        {"EditRank", "", "'' is not a valid integer value.", "rank"},
        {"EditReputation", "12a", "'12a' is not a valid integer value.", "reputation"},
        {"EditPanic", "--1", "'--1' is not a valid integer value.", "panic_treshold"},
        {"EditMoneyMin", "", "'' is not a valid integer value.", nullptr},
        {"EditMoneyMax", "9999999999", "'9999999999' is not a valid integer value.", nullptr},
    };
    for (const Case &c : cases) {
        // Opening the file again discards the edits of the previous case, which were stored in
        // memory but never saved.
        OpenFile(m_file);
        Show(1);
        Type(Edit("EditCID"), QStringLiteral("renamed"));
        Type("CBClass", QStringLiteral("class_before_failure"));
        Pick("CBCrouchType", 0);
        Action(QStringLiteral("N6"))->trigger();
        Edit(c.Edit)->setText(QString::fromUtf8(c.Text));
        // Taken before the store for comparison afterwards. The money cases have none, since their
        // values are attributes of the money element and not texts of children.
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
        // The dialog added by N6 stayed in the window and did not reach the element.
        EXPECT_EQ(CurrentCharacter->Get_Start_dialog()->Count(), 0) << c.Edit;
        EXPECT_EQ(CharacterListLines()[1], u"esc_petruha") << c.Edit;
    }
}

TEST_F(StoreTest, FieldHoldingMarkupStopsTheStore)
{
    OpenFile(WriteCharacterFile(QStringLiteral("markup.xml"),
                                "<xml><specific_character id=\"m\"><icon>i</icon><community>stalker</community>"
                                "<visual><a/></visual></specific_character></xml>"));
    // The visual element holds another element in place of text, so reading it fails. The message
    // that showing gives for this is dropped, and the one checked below comes from the store.
    ClickCharacter(0);
    dialogs->Clear();
    // The show stopped at the model; the store stops there too.
    Store();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Element does not contain a single text node.")});
    EXPECT_EQ(CurrentCharacter->Get_Community(), u"stalker");
    // Showing a character adds the fields it reads when they are absent. That rank is still
    // missing means that neither the show nor the store got as far as that.
    EXPECT_EQ(CurrentCharacter->FindChildNode(QStringLiteral("rank")), nullptr);
}

TEST_F(StoreTest, EditsSurviveSavingAndARestart)
{
    Show(1);
    Type("CBnamerus", QStringLiteral("Пётр"));
    Type(Edit("EditRank"), QStringLiteral("42"));
    Store();
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("Имя было изменено!")});
    // The characters and the table are saved by separate actions; the second one also clears the
    // table's changed flag.
    Action(QStringLiteral("savexml1"))->trigger();
    Action(QStringLiteral("BioNames1"))->trigger();
    EXPECT_FALSE(BioNames.BioNamesChanged());
    // Still just the message from the store: neither save gave one.
    EXPECT_EQ(dialogs->Messages().size(), 1);

    EndRun();
    // EndRun() leaves the table filled. Emptying it makes sure that the records checked below were
    // read from the saved file.
    BioNames = TBioNameTable();
    StartWindow();
    Form1->show();
    OpenFile(m_file);
    ClickCharacter(1);
    EXPECT_EQ(Edit("EditRank")->text(), u"42");
    // The first record of the identifier is shown; the second took the edit.
    EXPECT_EQ(Box("CBnamerus")->currentText(), u"Петруха");
    EXPECT_EQ(Records().at(1), u"esc_petruha_name=Пётр");
}

} // namespace
