// The fields of a specific_character element and of its money element.

#include "DocumentTestSupport.h"

#include "platform/core/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

using Character = IXMLSpecific_characterType;

// Checks how the accessors of a character and its money element read, create and change XML.
// Tables pair an element or attribute name with pointers to its getter and setter, and the tests
// loop over the rows, loading a small fragment for each case. Results are compared with the whole
// serialised XML as well as the returned value, because a getter may itself add a missing element
// or attribute. Three behaviours are told apart: text fields that raise on mixed content, number
// fields with defaults, and guarded fields that read unsuitable content as empty.
struct TextField {
    const char *element;
    QString (Character::*get)();
    void (Character::*set)(const QString &);
};

// A row added here goes through all the CharacterTextFields tests. terrain_sect_ with the trailing
// underscore belongs here; terrain_sect follows other rules and is tested with the guarded fields.
const TextField kTextFields[] = {
    {"name", &Character::Get_Name, &Character::Set_Name},
    {"icon", &Character::Get_Icon, &Character::Set_Icon},
    {"bio", &Character::Get_Bio, &Character::Set_Bio},
    {"class", &Character::Get_Class_, &Character::Set_Class_},
    {"community", &Character::Get_Community, &Character::Set_Community},
    {"visual", &Character::Get_Visual, &Character::Set_Visual},
    {"supplies", &Character::Get_Supplies, &Character::Set_Supplies},
    {"crouch_type", &Character::Get_Crouch_type, &Character::Set_Crouch_type},
    {"terrain_sect_", &Character::Get_Terrain_sect_, &Character::Set_Terrain_sect_},
    {"team", &Character::Get_Team, &Character::Set_Team},
};

// defaultValue is what the getter returns for an absent or empty element. It is not written to the
// XML by reading.
struct NumberField {
    const char *element;
    int (Character::*get)();
    void (Character::*set)(int);
    int defaultValue;
};

const NumberField kNumberFields[] = {
    {"rank", &Character::Get_Rank, &Character::Set_Rank, -1},
    {"reputation", &Character::Get_Reputation, &Character::Set_Reputation, -1},
    {"panic_treshold", &Character::Get_Panic_treshold, &Character::Set_Panic_treshold, -10001},
};

// Empty content gives <name></name>, not <name/>, and the comparisons depend on that difference.
// Content is inserted unescaped, so a comment inside it stays markup. Passing both arguments in
// one arg call keeps a %1 within the content from being replaced.
QString element(const QByteArray &name, const QByteArray &content)
{
    return QStringLiteral("<%1>%2</%1>").arg(QString::fromUtf8(name), QString::fromUtf8(content));
}

// The character's XML with the given lines of content, as the layer writes it.
QString characterXml(const QStringList &lines, const QString &attributes = {})
{
    // The attributes must bring their own leading space, as in " id=\"\"". Without lines the
    // result is the start tag, a line break and the end tag.
    QString xml = QStringLiteral("<specific_character") + attributes + u'>';
    for (const QString &line : lines)
        xml += QStringLiteral("\r\n\t") + line;
    return xml + QStringLiteral("\r\n</specific_character>");
}

} // namespace

TEST(CharacterTextFields, AbsentReadsEmptyAndIsAppendedOnce)
{
    for (const TextField &field : kTextFields) {
        const auto character = LoadCharacter("<other/>");
        EXPECT_EQ(((*character).*field.get)(), u"") << field.element;
        // The second read must find the element that the first one appended; otherwise the XML
        // below would hold it twice.
        EXPECT_EQ(((*character).*field.get)(), u"") << field.element;
        EXPECT_EQ(character->XML(), characterXml({QStringLiteral("<other/>"), element(field.element, "")}))
            << field.element;
    }
}

TEST(CharacterTextFields, ReadAndWriteTheFirstElementOfTheName)
{
    for (const TextField &field : kTextFields) {
        const QByteArray name = field.element;
        // The doubled backslash puts a literal backslash and n into the XML, which the getter must
        // return as two characters and not as a line break. The second element of the same name
        // must keep its 2 when the first is set.
        const auto character =
            LoadCharacter("<" + name + ">Первый \\n второй</" + name + "><x/><" + name + ">2</" + name + ">");
        EXPECT_EQ(((*character).*field.get)(), u"Первый \\n второй") << field.element;
        ((*character).*field.set)(QStringLiteral("new"));
        EXPECT_EQ(character->XML(),
                  characterXml({element(field.element, "new"), QStringLiteral("<x/>"), element(field.element, "2")}))
            << field.element;

        // Here the setter runs without an earlier read, so it has to append the element itself.
        const auto absent = LoadCharacter("<x/>");
        ((*absent).*field.set)(QStringLiteral("set"));
        EXPECT_EQ(absent->XML(), characterXml({QStringLiteral("<x/>"), element(field.element, "set")}))
            << field.element;

        // A single CDATA section counts as text here, unlike in the guarded fields, and its <
        // comes back as it is.
        const auto cdata = LoadCharacter("<" + name + "><![CDATA[a<b]]></" + name + ">");
        EXPECT_EQ(((*cdata).*field.get)(), u"a<b") << field.element;
    }
}

TEST(CharacterTextFields, OtherContentRaisesAndChangesNothing)
{
    for (const TextField &field : kTextFields) {
        // A child element, text beside CDATA, and a child element after a comment. A comment
        // between text is accepted by the next test, so in the third case it is the element that
        // makes the content unsuitable.
        for (const char *content : {"<b/>", "a<![CDATA[b]]>", "a<!-- c --><b/>"}) {
            const QByteArray name = field.element;
            const auto character = LoadCharacter("<" + name + ">" + content + "</" + name + ">");
            const QString before = character->XML();
            EXPECT_THROW(((*character).*field.get)(), EXMLDocError) << field.element << " " << content;
            // The setter must refuse before it changes anything; the comparison with before would
            // show a partly replaced content.
            EXPECT_THROW(((*character).*field.set)(QStringLiteral("x")), EXMLDocError) << field.element;
            EXPECT_EQ(character->XML(), before) << field.element << " " << content;
        }
    }
}

// As in a supplies list of the game's files with a line commented out.
TEST(CharacterTextFields, TextLinesWithACommentAmongThem)
{
    for (const TextField &field : kTextFields) {
        const QByteArray name = field.element;
        const auto character =
            LoadCharacter("<" + name + ">\n\t[spawn] \\n\n\t<!-- wpn_pm \\n -->\n\twpn_ak74 \\n\n</" + name + "><x/>");
        const QString before = character->XML();
        // The pieces of text before and after the comment are joined with nothing between them:
        // the first ends in a line break and a tab, the second starts with the same, so both pairs
        // appear in a row.
        EXPECT_EQ(((*character).*field.get)(), u"\n\t[spawn] \\n\n\t\n\twpn_ak74 \\n\n") << field.element;
        EXPECT_EQ(character->XML(), before) << "reading changes nothing: " << field.element;
        ((*character).*field.set)(QStringLiteral("new"));
        // The new value stands where the first piece of text was, the later piece is gone and the
        // comment is kept after the value.
        EXPECT_EQ(character->XML(),
                  characterXml({element(field.element, "new<!-- wpn_pm \\n -->"), QStringLiteral("<x/>")}))
            << field.element;
    }
    // Number fields treat comments the same way: 300 is converted without the 150 of the comment,
    // and setting -1 leaves the comment in place.
    for (const NumberField &field : kNumberFields) {
        const QByteArray name = field.element;
        const auto character = LoadCharacter("<" + name + ">300<!-- was 150 --></" + name + ">");
        EXPECT_EQ(((*character).*field.get)(), 300) << field.element;
        ((*character).*field.set)(-1);
        EXPECT_EQ(character->XML(), characterXml({element(field.element, "-1<!-- was 150 -->")})) << field.element;
    }
}

TEST(CharacterNumberFields, DefaultsForAbsentEmptyAndStoredDefault)
{
    for (const NumberField &field : kNumberFields) {
        const auto absent = LoadCharacter("");
        EXPECT_EQ(((*absent).*field.get)(), field.defaultValue) << field.element;
        EXPECT_EQ(((*absent).*field.get)(), field.defaultValue) << field.element;
        // The getter answered with the default, for example -1 for rank, yet the element it added
        // is empty, so the default does not get into the file by being read.
        EXPECT_EQ(absent->XML(), characterXml({element(field.element, "")})) << "added once, with an empty text";

        const QByteArray name = field.element;
        const QByteArray stored = QByteArray::number(field.defaultValue);
        const auto withDefault = LoadCharacter("<" + name + ">" + stored + "</" + name + ">");
        EXPECT_EQ(((*withDefault).*field.get)(), field.defaultValue) << field.element;
        const auto empty = LoadCharacter("<" + name + "/>");
        EXPECT_EQ(((*empty).*field.get)(), field.defaultValue) << field.element;
    }
}

// Covers how text becomes an int. Besides decimal digits, true converts to 1; text that is neither
// a number nor a Boolean raises an error naming Boolean as the target, and 99999999999 exceeds the
// int limit of 2147483647 and raises the overflow error.
TEST(CharacterNumberFields, ValuesAndConversionErrors)
{
    struct Case {
        const char *text;
        int value; // when it converts
        // Null when the text converts; otherwise the exact message expected.
        const char *error;
    };
    const Case cases[] = {
        {"12", 12, nullptr},
        {"0", 0, nullptr},
        {"-250", -250, nullptr},
        {"true", 1, nullptr},
        {"abc", 0, "Could not convert variant of type (OleStr) into type (Boolean)"},
        {"99999999999", 0, "Overflow while converting variant of type (OleStr) into type (Integer)"},
    };
    for (const NumberField &field : kNumberFields) {
        for (const Case &c : cases) {
            const QByteArray name = field.element;
            const auto character = LoadCharacter("<" + name + ">" + c.text + "</" + name + ">");
            const QString before = character->XML();
            try {
                const int value = ((*character).*field.get)();
                // Reached when nothing was raised, so a case that expects an error fails here. In
                // the opposite case the handler compares the message with an empty string.
                EXPECT_FALSE(c.error) << field.element << " " << c.text;
                EXPECT_EQ(value, c.value) << field.element << " " << c.text;
            } catch (const Exception &error) {
                EXPECT_EQ(error.Message(), QString::fromUtf8(c.error ? c.error : "")) << field.element;
            }
            // Holds after success and failure alike: reading a present element never rewrites its
            // text.
            EXPECT_EQ(character->XML(), before);
        }
    }
}

TEST(CharacterNumberFields, SettersWriteDecimalText)
{
    for (const NumberField &field : kNumberFields) {
        const auto character = LoadCharacter("");
        ((*character).*field.set)(field.defaultValue);
        EXPECT_EQ(character->XML(), characterXml({element(field.element, QByteArray::number(field.defaultValue))}));
        EXPECT_EQ(((*character).*field.get)(), field.defaultValue);
        ((*character).*field.set)(-2147483647 - 1);
        EXPECT_EQ(character->XML(), characterXml({element(field.element, "-2147483648")}));
        ((*character).*field.set)(7);
        EXPECT_EQ(((*character).*field.get)(), 7);
    }
}

TEST(CharacterAttributes, Identifier)
{
    const auto character = LoadCharacter("<name>n</name>");
    // Reading the absent identifier returns an empty string and also adds id="" to the element, as
    // the next comparison shows.
    EXPECT_EQ(character->Get_Id(), u"");
    EXPECT_EQ(character->XML(), characterXml({QStringLiteral("<name>n</name>")}, QStringLiteral(" id=\"\"")));
    character->Set_Id(QStringLiteral("new_char"));
    EXPECT_EQ(character->Get_Id(), u"new_char");
    EXPECT_EQ(LoadCharacter("", " id=\"esc_wolf\"")->Get_Id(), u"esc_wolf");
}

// no_random and team_default of the character; min, max and infinitive of
// its money element.
TEST(CharacterAttributes, NumberAttributes)
{
    // A row fills one pair of accessors and leaves the other null; money tells which pair may be
    // called and which element carries the attribute.
    struct Field {
        const char *name;
        bool money;
        int (Character::*get)();
        void (Character::*set)(int);
        int (IXMLMoneyType::*getMoney)();
        void (IXMLMoneyType::*setMoney)(int);
    };
    const Field fields[] = {
        {"no_random", false, &Character::Get_No_random, &Character::Set_No_random, nullptr, nullptr},
        {"team_default", false, &Character::Get_Team_default, &Character::Set_Team_default, nullptr, nullptr},
        {"min", true, nullptr, nullptr, &IXMLMoneyType::Get_Min, &IXMLMoneyType::Set_Min},
        {"max", true, nullptr, nullptr, &IXMLMoneyType::Get_Max, &IXMLMoneyType::Set_Max},
        {"infinitive", true, nullptr, nullptr, &IXMLMoneyType::Get_Infinitive, &IXMLMoneyType::Set_Infinitive},
    };
    for (const Field &field : fields) {
        // Returns the node that carries the attribute. For money the character is a temporary
        // released on return, so the money node must remain usable without it.
        const auto load = [&](const QByteArray &attribute) -> IXMLNodePtr {
            if (field.money)
                return LoadCharacter("<money" + attribute + "/>")->Get_Money();
            return LoadCharacter("", attribute);
        };
        // Casts back to the interface the accessor belongs to. The cast fits because load chose
        // the node by the same money flag.
        const auto get = [&](const IXMLNodePtr &node) {
            if (field.money)
                return ((*std::dynamic_pointer_cast<IXMLMoneyType>(node)).*field.getMoney)();
            return ((*std::dynamic_pointer_cast<Character>(node)).*field.get)();
        };
        const auto set = [&](const IXMLNodePtr &node, int value) {
            if (field.money)
                ((*std::dynamic_pointer_cast<IXMLMoneyType>(node)).*field.setMoney)(value);
            else
                ((*std::dynamic_pointer_cast<Character>(node)).*field.set)(value);
        };
        const QString name = QString::fromUtf8(field.name);
        // Spaces around the equals sign are legal XML, so the fragments also check that the parser
        // accepts them, as in min = "1".
        const QByteArray attribute = QByteArray(" ") + field.name + " = ";

        const IXMLNodePtr absent = load("");
        EXPECT_EQ(get(absent), 0) << field.name;
        EXPECT_TRUE(absent->HasAttribute(name)) << field.name;
        EXPECT_EQ(absent->Attribute(name), u"") << field.name;
        EXPECT_EQ(get(absent), 0) << field.name;
        // Two reads have happened by now, and the attribute must still be there once.
        EXPECT_EQ(absent->AttributeNames(), QStringList{name}) << "added once";
        set(absent, 0);
        // An empty attribute already reads as 0, but setting 0 must store the digit.
        EXPECT_EQ(absent->Attribute(name), u"0") << field.name;

        EXPECT_EQ(get(load(attribute + "\"1\"")), 1) << field.name;
        EXPECT_EQ(get(load(attribute + "\"\"")), 0) << field.name;
        EXPECT_EQ(get(load(attribute + "\"-5\"")), -5) << field.name;
        const IXMLNodePtr letters = load(attribute + "\"abc\"");
        // Unlike an empty value, letters are not taken as 0: the read raises and the attribute
        // keeps its text.
        EXPECT_THROW(get(letters), EVariantTypeCastError) << field.name;
        EXPECT_EQ(letters->Attribute(name), u"abc");
    }
}

TEST(CharacterMoney, AbsentMoneyIsAddedAndBound)
{
    const auto character = LoadCharacter("<name>n</name>");
    const IXMLMoneyTypePtr money = character->Get_Money();
    ASSERT_TRUE(money);
    // The order of these three reads matters: each adds its missing attribute at the end, which
    // gives min, max, infinitive in the XML below.
    EXPECT_EQ(money->Get_Min(), 0);
    EXPECT_EQ(money->Get_Max(), 0);
    EXPECT_EQ(money->Get_Infinitive(), 0);
    EXPECT_EQ(character->XML(), characterXml({QStringLiteral("<name>n</name>"),
                                              QStringLiteral("<money min=\"\" max=\"\" infinitive=\"\"/>")}));
    // Compares pointers, not contents; money has to stay held for this to be guaranteed.
    EXPECT_EQ(character->Get_Money(), money) << "the same object while it is held";
}

TEST(CharacterMoney, ValuesAreNotChecked)
{
    const auto character = LoadCharacter("<money min=\"500\" max=\"3000\" extra=\"e\"></money>");
    const IXMLMoneyTypePtr money = character->Get_Money();
    EXPECT_EQ(money->Get_Min(), 500);
    EXPECT_EQ(money->Get_Max(), 3000);
    money->Set_Min(3000);
    money->Set_Max(500);
    money->Set_Infinitive(1);
    // Attributes already present keep their places, including the unknown extra, and the new
    // infinitive goes last. A min of 3000 above a max of 500 is stored as given.
    EXPECT_EQ(money->XML(), u"<money min=\"3000\" max=\"500\" extra=\"e\" infinitive=\"1\"/>");
    // The bad number passes loading and Get_Money; the error comes when the value is read.
    EXPECT_THROW(LoadCharacter("<money min=\"abc\"/>")->Get_Money()->Get_Min(), EVariantTypeCastError);
}

// These getters return the text when it is the element's sole content and an empty string for
// anything else. CDATA, a child element or a comment beside the text does not raise, where a text
// field would return the text or raise an error.
TEST(CharacterGuardedFields, ReadOnlyATextElement)
{
    struct Field {
        const char *element;
        QString (Character::*get)();
        void (Character::*set)(const QString &);
    };
    const Field fields[] = {
        {"terrain_sect", &Character::Get_Terrain_sect, &Character::Set_Terrain_sect},
        {"snd_config", &Character::Get_Snd_config, &Character::Set_Snd_config},
    };
    struct Case {
        const char *content;
        const char16_t *value;
    };
    const Case cases[] = {
        {"esc_terrain", u"esc_terrain"}, {"", u""},           {"<![CDATA[cdata]]>", u""}, {"<sub/>", u""},
        {"text<!-- c -->", u""},         {"<!-- c -->", u""},
    };
    for (const Field &field : fields) {
        for (const Case &c : cases) {
            const QByteArray name = field.element;
            const auto character = LoadCharacter("<" + name + ">" + c.content + "</" + name + ">");
            const QString before = character->XML();
            EXPECT_EQ(((*character).*field.get)(), QString::fromUtf16(c.value)) << field.element << " " << c.content;
            EXPECT_EQ(character->XML(), before) << "no content given: " << field.element << " " << c.content;
        }
        const auto absent = LoadCharacter("<x/>");
        EXPECT_EQ(((*absent).*field.get)(), u"");
        EXPECT_EQ(((*absent).*field.get)(), u"");
        // The element added by reading has no text at all, so it is written as <terrain_sect/>,
        // while an absent text field becomes a start and end tag.
        EXPECT_EQ(absent->XML(), characterXml({QStringLiteral("<x/>"),
                                               QStringLiteral("<%1/>").arg(QString::fromUtf8(field.element))}));
        ((*absent).*field.set)(QStringLiteral("set"));
        EXPECT_EQ(((*absent).*field.get)(), u"set");
        const QByteArray name = field.element;
        // The setter is stricter than the getter: a child element reads as an empty string but
        // makes writing raise.
        EXPECT_THROW(((*LoadCharacter("<" + name + "><b/></" + name + ">")).*field.set)(QStringLiteral("x")),
                     EXMLDocError);
    }
}

// The two names differ by the trailing underscore alone. Reading or setting one must not match the
// other, so alt survives when main is written.
TEST(CharacterGuardedFields, TerrainSectionsAreSeparateElements)
{
    const auto character = LoadCharacter("<terrain_sect_>alt</terrain_sect_>");
    EXPECT_EQ(character->Get_Terrain_sect(), u"");
    character->Set_Terrain_sect(QStringLiteral("main"));
    EXPECT_EQ(character->Get_Terrain_sect_(), u"alt");
    EXPECT_EQ(character->Get_Terrain_sect(), u"main");
}
