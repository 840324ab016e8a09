// "Сохранить" writes into a character what the user typed, and nothing that
// the fields still held of another character: after a show that stopped part
// way, for a character just added, for a typed community or terrain, and after
// the shown character was deleted. Each case compares the stored element and
// the string table before and after two stores.

#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"
#include "platform/core/CodePage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

// Character a is shown first; b is the one the case works on. Every value of
// b differs from a's.
const QByteArray FileHead = R"(<?xml version='1.0' encoding="windows-1251"?>
<xml>
<!-------mod_a------>
	<specific_character id="mod_a" team_default="1" no_random="1">
		<name>a_name</name>
		<icon>ui_npc_a</icon>
		<bio>a_bio</bio>
		<class>stalker_class</class>
		<community>dolg</community>
		<visual>actors\dolg\a</visual>
		<snd_config>characters_voice\human_01\dolg\</snd_config>
		<crouch_type>-1</crouch_type>
		<panic_treshold>40</panic_treshold>
		<rank>700</rank>
		<reputation>25</reputation>
		<money min="100" max="900" infinitive="1"/>
		<terrain_sect>a_mod_terrain</terrain_sect>
		<map_icon x="1" y="0"></map_icon>
#include "gameplay\character_criticals_4.xml"
		<actor_dialog>a_actor</actor_dialog>
		<start_dialog>a_start</start_dialog>
		<supplies>[spawn] \n wpn_a</supplies>
	</specific_character>
#include "gameplay\character_criticals_4.xml"
<!-------mod_b------>
)";
const QByteArray CharacterB = R"(	<specific_character id="mod_b">
		<name>b_name</name>
		<icon>ui_npc_b</icon>
		<bio>b_bio</bio>
		<class>bandit_class</class>
		<community>b_mod_community</community>
		<visual>actors\bandit\b</visual>
		<crouch_type>0</crouch_type>
		<panic_treshold>10</panic_treshold>
		<rank>300</rank>
		<reputation>-5</reputation>
		<money min="5" max="50"/>
		<team>b_team</team>
		<start_dialog>b_first</start_dialog>
		<start_dialog>b_third</start_dialog>
		<actor_dialog>b_actor</actor_dialog>
		<supplies>[spawn] \n wpn_b</supplies>
	</specific_character>
)";
const QByteArray FileTail = "</xml>\n";

const QString StringTable = QStringLiteral("<string_table>\r\n"
                                           "\t<string id=\"a_name\">\r\n\t\t<text>Алексей</text>\r\n\t</string>\r\n"
                                           "\t<string id=\"a_bio\">\r\n\t\t<text>Про Алексея</text>\r\n\t</string>\r\n"
                                           "\t<string id=\"b_name\">\r\n\t\t<text>Борис</text>\r\n\t</string>\r\n"
                                           "\t<string id=\"b_bio\">\r\n\t\t<text>Про Бориса</text>\r\n\t</string>\r\n"
                                           "</string_table>\r\n");

using Fields = QMap<QString, QString>;

// The character's fields as the game reads them: "@name" for an attribute,
// "money@name" for one of money, the text of each child element by its name
// (repeated ones joined by "|"; an empty element reads as the empty text),
// and the markup of a child that holds more than text.
Fields fieldsOf(const IXMLSpecific_characterTypePtr &character)
{
    Fields fields;
    for (const QString &attribute : character->AttributeNames())
        fields[u'@' + attribute] = character->Attribute(attribute);
    for (const IXMLNodePtr &child : character->ChildNodes()) {
        if (child->NodeType() != TNodeType::Element)
            continue;
        const QString name = child->NodeName();
        if (name == u"money") {
            for (const QString &attribute : child->AttributeNames())
                fields[name + u'@' + attribute] = child->Attribute(attribute);
            continue;
        }
        // Reading the text of an empty element would give it a text node.
        const QString value = child->ChildNodes().isEmpty() ? QString()
                              : child->IsTextElement()      ? child->Text()
                                                            : child->XML();
        fields[name] = fields.contains(name) ? fields[name] + u'|' + value : value;
    }
    return fields;
}

Fields changed(Fields fields, const Fields &changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        fields[change.key()] = change.value();
    return fields;
}

class TypedStoreTest;

struct Case {
    const char *Name;
    // What becomes of character b in the file, as a replacement of its text.
    QByteArray From, To;
    // What the user does once a is shown; gives the element the store writes
    // into.
    std::function<IXMLSpecific_characterTypePtr(TypedStoreTest &)> Act;
    // The fields the first store changes, and the records it appends.
    Fields Changes;
    QStringList Appended;
    QStringList Messages;
    // Checked when the element, still in the document, is shown again.
    std::function<void(TypedStoreTest &)> ShownAgain;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.Name;
}

class TypedStoreTest : public MainWindowTest, public testing::WithParamInterface<Case> {
public:
    using MainWindowTest::Action;
    using MainWindowTest::ClickCharacter;
    using MainWindowTest::dialogs;
    using MainWindowTest::Find;

    void Open()
    {
        WriteGameData();
        folder.Write(QStringLiteral("gamedata/config/text/rus/stable_bio_name.xml"),
                     CodePage::FromUnicode(StringTable));
        StartWindow();
        Form1->show();
        QByteArray b = CharacterB;
        if (!GetParam().From.isEmpty()) {
            ASSERT_TRUE(b.contains(GetParam().From));
            b.replace(GetParam().From, GetParam().To);
        }
        OpenFile(WriteCharacterFile(QStringLiteral("character_desc_mod.xml"), FileHead + b + FileTail));
        // The separator comments are repaired first, as in the game's files.
        ASSERT_EQ(MessageTexts(), QStringList{u"Будет произведена процедура исправления комментариев!"_s});
        dialogs->Clear();
    }

    void Store() { Find<QPushButton>(QStringLiteral("BtnSavePers"))->click(); }
    QComboBox *Box(const char *box) const { return Find<QComboBox>(QString::fromLatin1(box)); }
    QLineEdit *Edit(const char *edit) const { return Find<QLineEdit>(QString::fromLatin1(edit)); }
    QPlainTextEdit *Memo(const char *memo) const { return Find<QPlainTextEdit>(QString::fromLatin1(memo)); }
    bool FieldsShown() const { return Find<QWidget>(QStringLiteral("GBQuimo"))->isVisible(); }

    // As the user replaces the text by typing.
    void Type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    void Type(const char *box, const QString &text) { Type(Box(box)->lineEdit(), text); }

    // What each control of the character fields shows.
    QMap<QString, QString> Controls() const
    {
        QMap<QString, QString> shown;
        for (auto *edit : Find<QWidget>(QStringLiteral("GBQuimo"))->findChildren<QLineEdit *>()) {
            if (!edit->objectName().isEmpty())
                shown[edit->objectName()] = edit->text();
        }
        for (auto *box : Find<QWidget>(QStringLiteral("GBQuimo"))->findChildren<QComboBox *>())
            shown[box->objectName()] = box->currentText();
        for (const char *memo : {"MemoBio", "MemoInv"})
            shown[QString::fromLatin1(memo)] = Memo(memo)->toPlainText();
        for (const char *list : {"LBActorDialog", "LBStartDialog"}) {
            auto *widget = Find<QListWidget>(QString::fromLatin1(list));
            QStringList lines;
            for (int i = 0; i < widget->count(); ++i)
                lines.append(widget->item(i)->text());
            shown[QString::fromLatin1(list)] = lines.join(u'|');
        }
        for (const char *check : {"CBNoRandom", "CBTeamDefault", "CBMoneyInfinite"})
            shown[QString::fromLatin1(check)] =
                Find<QCheckBox>(QString::fromLatin1(check))->isChecked() ? u"1"_s : QString();
        return shown;
    }

    QStringList Records() const
    {
        QStringList records;
        for (const TBioName &record : BioNames.BioNames())
            records.append(record.Id + u'=' + record.Text);
        return records;
    }

    // What a showed, to be found nowhere once b is shown.
    QMap<QString, QString> ShownOfA;
};

// b's show stops at a field that cannot be read.
IXMLSpecific_characterTypePtr showBrokenB(TypedStoreTest &t)
{
    t.ClickCharacter(1);
    EXPECT_EQ(t.dialogs->Messages().size(), 1);
    if (!t.dialogs->Messages().isEmpty()) {
        EXPECT_EQ(t.dialogs->Messages().first().Icon, TMessageIcon::Error);
    }
    const QMap<QString, QString> shown = t.Controls();
    for (auto control = t.ShownOfA.begin(); control != t.ShownOfA.end(); ++control) {
        if (!control.value().isEmpty()) {
            EXPECT_NE(shown.value(control.key()), control.value()) << control.key().toStdString();
        }
    }
    return CurrentCharacter;
}

// What the user types after such a show is stored as usual.
IXMLSpecific_characterTypePtr showBrokenBAndType(TypedStoreTest &t)
{
    const auto character = showBrokenB(t);
    t.Type(t.Edit("EditRank"), QStringLiteral("123"));
    t.Memo("MemoInv")->setPlainText(QStringLiteral("[spawn] \\n typed"));
    t.Find<QCheckBox>(QStringLiteral("CBNoRandom"))->click();
    return character;
}

// "Добавить персонажа", the new line clicked or not, and the user types
// an identifier, a name, a biography and a rank.
void typeNewCharacter(TypedStoreTest &t)
{
    t.Type(t.Edit("EditCID"), QStringLiteral("mod_new"));
    t.Type("CBName", QStringLiteral("new_name"));
    t.Type("CBnamerus", QStringLiteral("Новый"));
    t.Type(t.Edit("EditBio"), QStringLiteral("new_bio"));
    t.Memo("MemoBio")->setPlainText(QStringLiteral("Про нового"));
    t.Type(t.Edit("EditRank"), QStringLiteral("250"));
}

IXMLSpecific_characterTypePtr addAndClick(TypedStoreTest &t)
{
    t.Action(QStringLiteral("N19"))->trigger();
    t.ClickCharacter(2);
    typeNewCharacter(t);
    return CurrentCharacter;
}

IXMLSpecific_characterTypePtr addWithoutClick(TypedStoreTest &t)
{
    t.Action(QStringLiteral("N19"))->trigger();
    typeNewCharacter(t);
    return CurrentCharacter;
}

const Fields NewCharacterTyped = {
    {u"@id"_s, u"mod_new"_s}, {u"name"_s, u"new_name"_s}, {u"bio"_s, u"new_bio"_s}, {u"rank"_s, u"250"_s}};
const QStringList NewCharacterRecords = {u"new_name=Новый"_s, u"new_bio=Про нового"_s};
const QStringList NewCharacterMessages = {u"Добавлена новая запись!"_s, u"Добавлена новая запись bio!"_s};

// text typed into a community or terrain box.
std::function<IXMLSpecific_characterTypePtr(TypedStoreTest &)> typeIntoBox(const char *box, QString text)
{
    return [box, text](TypedStoreTest &t) {
        t.ClickCharacter(1);
        t.Type(box, text);
        return CurrentCharacter;
    };
}

std::function<void(TypedStoreTest &)> boxShows(const char *box, QString text, bool ownItem)
{
    return [box, text, ownItem](TypedStoreTest &t) {
        QComboBox *combo = t.Box(box);
        EXPECT_EQ(combo->currentText(), text) << box;
        if (ownItem) {
            EXPECT_EQ(combo->currentIndex(), combo->count() - 1) << box;
        }
    };
}

// a character is deleted, then "Сохранить". A line is selected as a
// click selects it, without showing its character.
void selectLine(TypedStoreTest &t, int row)
{
    t.Find<QListWidget>(QStringLiteral("LBCharList"))->item(row)->setSelected(true);
}

IXMLSpecific_characterTypePtr deleteShown(TypedStoreTest &t)
{
    t.ClickCharacter(1);
    const auto shown = CurrentCharacter;
    t.Action(QStringLiteral("N16"))->trigger();
    EXPECT_FALSE(t.FieldsShown());
    return shown;
}

// The fields show a, and "Сохранить" would write into the added character.
IXMLSpecific_characterTypePtr deleteAdded(TypedStoreTest &t)
{
    t.Action(QStringLiteral("N19"))->trigger();
    const auto added = CurrentCharacter;
    selectLine(t, 2);
    t.Action(QStringLiteral("N16"))->trigger();
    EXPECT_FALSE(t.FieldsShown());
    return added;
}

// Deleting a character that is not the current one leaves the fields.
IXMLSpecific_characterTypePtr deleteAnother(TypedStoreTest &t)
{
    t.ClickCharacter(1);
    const auto shown = CurrentCharacter;
    selectLine(t, 0);
    t.Action(QStringLiteral("N16"))->trigger();
    EXPECT_TRUE(t.FieldsShown());
    t.Type(t.Edit("EditIcon"), QStringLiteral("typed_icon"));
    return shown;
}

const Case Cases[] = {
    {"NoRandomNotANumber", "id=\"mod_b\"", "id=\"mod_b\" no_random=\"yes\"", showBrokenB, {}, {}, {}, {}},
    {"NameHoldsMarkup", "<name>b_name</name>", "<name>b_<b/>name</name>", showBrokenB, {}, {}, {}, {}},
    {"RankNotANumber", "<rank>300</rank>", "<rank>abc</rank>", showBrokenB, {}, {}, {}, {}},
    {"MoneyNotANumber", "max=\"50\"", "max=\"lots\"", showBrokenB, {}, {}, {}, {}},
    {"EmptyStartDialogAmongThree",
     "<start_dialog>b_third</start_dialog>",
     "<start_dialog></start_dialog>\n\t\t<start_dialog>b_third</start_dialog>",
     showBrokenB,
     {},
     {},
     {},
     {}},
    {"EmptyActorDialog",
     "<actor_dialog>b_actor</actor_dialog>",
     "<actor_dialog>b_actor</actor_dialog><actor_dialog></actor_dialog>",
     showBrokenB,
     {},
     {},
     {},
     {}},
    {"SuppliesHoldMarkup", "wpn_b</supplies>", "<item>wpn_b</item></supplies>", showBrokenB, {}, {}, {}, {}},
    {"NoRandomNotANumberThenTyped",
     "id=\"mod_b\"",
     "id=\"mod_b\" no_random=\"yes\"",
     showBrokenBAndType,
     {{u"@no_random"_s, u"1"_s}, {u"rank"_s, u"123"_s}, {u"supplies"_s, u"[spawn] \\n typed"_s}},
     {},
     {},
     {}},
    {"RankNotANumberThenTyped",
     "<rank>300</rank>",
     "<rank>abc</rank>",
     showBrokenBAndType,
     {{u"@no_random"_s, u"1"_s}, {u"rank"_s, u"123"_s}, {u"supplies"_s, u"[spawn] \\n typed"_s}},
     {},
     {},
     {}},

    {"AddedAndClicked",
     {},
     {},
     addAndClick,
     changed(NewCharacterTyped, {{u"@no_random"_s, u"0"_s},
                                 {u"@team_default"_s, u"0"_s},
                                 {u"reputation"_s, u"0"_s},
                                 {u"money@min"_s, u"0"_s},
                                 {u"money@max"_s, u"0"_s},
                                 {u"money@infinitive"_s, u"0"_s}}),
     NewCharacterRecords,
     NewCharacterMessages,
     {}},
    // The fields still show a; all but the typed ones are stored from there.
    {"AddedWithoutClick",
     {},
     {},
     addWithoutClick,
     changed(NewCharacterTyped, {{u"@no_random"_s, u"1"_s},
                                 {u"@team_default"_s, u"1"_s},
                                 {u"icon"_s, u"ui_npc_a"_s},
                                 {u"class"_s, u"stalker_class"_s},
                                 {u"community"_s, u"dolg"_s},
                                 {u"visual"_s, u"actors\\dolg\\a"_s},
                                 {u"reputation"_s, u"25"_s},
                                 {u"supplies"_s, u"[spawn] \\n wpn_a"_s},
                                 {u"terrain_sect"_s, u"a_mod_terrain"_s},
                                 {u"snd_config"_s, u"characters_voice\\human_01\\dolg\\"_s},
                                 {u"crouch_type"_s, u"-1"_s},
                                 {u"panic_treshold"_s, u"40"_s},
                                 {u"money@min"_s, u"100"_s},
                                 {u"money@max"_s, u"900"_s},
                                 {u"money@infinitive"_s, u"1"_s},
                                 {u"start_dialog"_s, u"a_start"_s}}),
     NewCharacterRecords,
     NewCharacterMessages,
     {}},

    {"TypedCommunity",
     {},
     {},
     typeIntoBox("CBCommunity", u"typed_community"_s),
     {{u"community"_s, u"typed_community"_s}},
     {},
     {},
     boxShows("CBCommunity", u"typed_community"_s, true)},
    {"TypedTerrain",
     {},
     {},
     typeIntoBox("CBTerrain", u"typed_terrain"_s),
     {{u"terrain_sect"_s, u"typed_terrain"_s}},
     {},
     {},
     boxShows("CBTerrain", u"typed_terrain"_s, true)},
    {"TypedCommunityOfTheList",
     {},
     {},
     typeIntoBox("CBCommunity", u"freedom"_s),
     {{u"community"_s, u"freedom"_s}},
     {},
     {},
     boxShows("CBCommunity", u"freedom"_s, false)},
    {"EmptiedCommunity",
     {},
     {},
     typeIntoBox("CBCommunity", QString()),
     {{u"community"_s, QString()}},
     {},
     {},
     boxShows("CBCommunity", QString(), false)},

    {"DeleteTheShown", {}, {}, deleteShown, {}, {}, {}, {}},
    {"DeleteTheAddedCurrent", {}, {}, deleteAdded, {}, {}, {}, {}},
    {"DeleteAnother", {}, {}, deleteAnother, {{u"icon"_s, u"typed_icon"_s}}, {}, {}, {}},
};

TEST_P(TypedStoreTest, StoresWhatWasTypedAndNothingElse)
{
    const Case &c = GetParam();
    Open();
    ClickCharacter(0);
    ASSERT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    ShownOfA = Controls();

    const IXMLSpecific_characterTypePtr character = c.Act(*this);
    ASSERT_NE(character, nullptr);
    dialogs->Clear();
    const QString xmlBefore = character->XML();
    const Fields before = fieldsOf(character);
    const QString documentBefore = CurrentRoot->XML();
    const QStringList records = Records();
    const bool tableChanged = BioNames.BioNamesChanged();

    Store();
    EXPECT_EQ(MessageTexts(), c.Messages);
    EXPECT_EQ(fieldsOf(character), changed(before, c.Changes));
    if (c.Changes.isEmpty()) {
        EXPECT_EQ(character->XML(), xmlBefore);
        EXPECT_EQ(CurrentRoot->XML(), documentBefore);
    }
    EXPECT_EQ(Records(), records + c.Appended);
    EXPECT_EQ(BioNames.BioNamesChanged(), tableChanged || !c.Appended.isEmpty());

    // A second store without edits changes nothing.
    const QString stored = character->XML();
    const Fields storedFields = fieldsOf(character);
    dialogs->Clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(character->XML(), stored);
    EXPECT_EQ(Records(), records + c.Appended);

    const auto characters = CurrentRoot->Get_Specific_character();
    int row = -1;
    for (int i = 0; i < characters->Count(); ++i) {
        if (characters->Get_Item(i) == character)
            row = i;
    }
    if (row < 0)
        return;
    // Shown again and stored without edits, it keeps what was stored (and the
    // empty fields that this show may read into being).
    ClickCharacter(0);
    ClickCharacter(row);
    if (c.ShownAgain)
        c.ShownAgain(*this);
    const Fields shownAgain = fieldsOf(character);
    for (auto field = shownAgain.begin(); field != shownAgain.end(); ++field) {
        EXPECT_EQ(field.value(), storedFields.value(field.key())) << field.key().toStdString();
    }
    const QString reshown = character->XML();
    dialogs->Clear();
    Store();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(character->XML(), reshown);
}

INSTANTIATE_TEST_SUITE_P(Paths, TypedStoreTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.Name); });

} // namespace
