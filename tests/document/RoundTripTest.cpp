// A realistic character description file: read every field of every
// character, write the document in the system code page, load it again.

#include "DocumentTestSupport.h"

#include "platform/core/CodePage.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

namespace {

// The expectations below spell out this fixture's content, so a change to one needs a change to
// the other.
const QString kFixture = QStringLiteral("fixtures/character_desc_realistic.xml");

// Every field of a character, as the getters give it.
QStringList readEveryField(const IXMLSpecific_characterTypePtr &c)
{
    // The order counts twice. The first test reaches fields by position, 3 for the name, 5 for the
    // bio, 13 for Get_Infinitive and 21 for Get_Terrain_sect_, and a getter that finds no node
    // creates it, so this order also decides the order of the new tags that the last test expects.
    QStringList fields = {c->Get_Id(),
                          QString::number(c->Get_No_random()),
                          QString::number(c->Get_Team_default()),
                          c->Get_Name(),
                          c->Get_Icon(),
                          c->Get_Bio(),
                          c->Get_Class_(),
                          c->Get_Community(),
                          c->Get_Visual(),
                          QString::number(c->Get_Rank()),
                          QString::number(c->Get_Reputation())};
    const IXMLMoneyTypePtr money = c->Get_Money();
    fields << QString::number(money->Get_Min()) << QString::number(money->Get_Max())
           << QString::number(money->Get_Infinitive()) << c->Get_Supplies();
    // A dialog list becomes one entry, its items joined with a bar: two start dialogs give
    // "esc_wolf_start|esc_wolf_second", and an empty list gives an empty string. The result keeps
    // its 23 entries whatever the lists hold.
    for (const IXMLString_ListPtr &list : {c->Get_Start_dialog(), c->Get_Actor_dialog()}) {
        QStringList values;
        for (int i = 0; i < list->Count(); ++i)
            values.append(list->Get_Item(i));
        fields.append(values.join(u'|'));
    }
    fields << c->Get_Terrain_sect() << c->Get_Snd_config() << c->Get_Crouch_type()
           << QString::number(c->Get_Panic_treshold()) << c->Get_Terrain_sect_() << c->Get_Team();
    return fields;
}

// Reading changes the tree as well as giving the values: fields a character lacks are added to it.
// Text or structure taken before this call can therefore differ from what is taken after it.
QList<QStringList> readAll(const IXMLXmlTypePtr &root)
{
    QList<QStringList> all;
    const IXMLSpecific_characterTypeListPtr list = root->Get_Specific_character();
    for (int i = 0; i < list->Count(); ++i)
        all.append(readEveryField(list->Get_Item(i)));
    return all;
}

// The tree as lines: kind, name, attributes and text of every node.
void describe(const IXMLNodePtr &node, int depth, QStringList &out)
{
    QString line = QString(depth, u' ') + QString::number(int(node->NodeType())) + u' ' + node->NodeName();
    for (const QString &name : node->AttributeNames())
        line += u' ' + name + QStringLiteral("=[") + node->Attribute(name) + u']';
    // An element's text is left off here because its child nodes hold it and get lines of their
    // own below.
    if (node->NodeType() != TNodeType::Element)
        line += QStringLiteral(" [") + node->Text() + u']';
    out.append(line);
    for (const IXMLNodePtr &child : node->ChildNodes())
        describe(child, depth + 1, out);
}

QStringList structure(const IXMLNodePtr &root)
{
    QStringList out;
    describe(root, 0, out);
    return out;
}

} // namespace

TEST(RoundTrip, EveryFieldAndTheStructureSurviveASave)
{
    const IXMLXmlTypePtr original = Loadxml(kFixture);
    const QList<QStringList> values = readAll(original);
    ASSERT_EQ(values.size(), 4);
    // In the supplies entry "\n" is a line break, read as a single line feed, while "\\n" is a
    // backslash and the letter n that belong to the text itself.
    const QStringList wolf = {u"esc_wolf"_qs,
                              u"1"_qs,
                              u"1"_qs,
                              u"esc_wolf_name"_qs,
                              u"ui_npc_u_stalker_wolf"_qs,
                              u"esc_wolf_bio"_qs,
                              u"esc_wolf"_qs,
                              u"stalker"_qs,
                              u"actors\\stalker_neutral\\stalker_neutral_2"_qs,
                              u"250"_qs,
                              u"10"_qs,
                              u"500"_qs,
                              u"3000"_qs,
                              u"0"_qs,
                              u"\n#include \"gameplay\\supplies_wolf.xml\"\n\t\t\t[spawn] \\n\n\t\t\twpn_ak74 \\n\n"
                              u"\t\t\tammo_5.45x39_fmj = 3 \\n\n\t\t\t# комментарий в поставке \\n\n\t\t"_qs,
                              u"esc_wolf_start|esc_wolf_second"_qs,
                              u"esc_wolf_about_dogs|esc_wolf_about_fox"_qs,
                              u"esc_wolf_terrain"_qs,
                              u"characters_voice\\human_01\\stalker\\"_qs,
                              u"-1"_qs,
                              u"-10001"_qs,
                              u""_qs,
                              u"esc_bandits"_qs};
    EXPECT_EQ(values[0], wolf);
    EXPECT_EQ(values[1][3], u"Лис & Ко");
    EXPECT_EQ(values[1][5], u"Сталкер <Лис>");
    EXPECT_EQ(values[1][13], u"1");
    EXPECT_EQ(values[1][21], u"esc_fox_alt");
    // A character without these fields reads as defaults: 0 for no_random, team_default and the
    // money, -1 for rank and reputation, -10001 for Get_Panic_treshold, and empty strings
    // elsewhere.
    EXPECT_EQ(values[2], (QStringList{u"esc_empty"_qs, u"0"_qs, u"0"_qs, {},      {}, {}, {}, {}, {}, u"-1"_qs,
                                      u"-1"_qs,        u"0"_qs, u"0"_qs, u"0"_qs, {}, {}, {}, {}, {}, {},
                                      u"-10001"_qs,    {},      {}}));
    EXPECT_EQ(values[3][3], u"Безымянный \"бродяга\" — «№5»");
    EXPECT_EQ(values[3][15], u"") << "terrain_sect holding an element reads empty";
    EXPECT_EQ(values[3][16], u"") << "snd_config holding CDATA reads empty";

    TempFolder folder;
    const QString saved = folder.File(QStringLiteral("saved.xml"));
    ReplaceFileAtomically(saved, CodePage::FromUnicode(original->XML(), CodePage::Unmappable::CharacterReference));
    const IXMLXmlTypePtr reloaded = Loadxml(saved);
    // Fields added by reading were saved as empty tags. They must give the same defaults after the
    // load, so an empty rank reads as -1 again and not as 0.
    EXPECT_EQ(readAll(reloaded), values);
    EXPECT_EQ(structure(reloaded), structure(original));
    EXPECT_EQ(reloaded->XML(), original->XML());
}

TEST(RoundTrip, SavedBytesKeepTheFilesTextsAndLines)
{
    const IXMLXmlTypePtr original = Loadxml(kFixture);
    readAll(original);
    const QByteArray saved = CodePage::FromUnicode(original->XML());
    const QList<QByteArray> lines = SplitLines(saved);
    EXPECT_TRUE(saved.startsWith("<xml>\r\n")) << "no declaration";
    EXPECT_TRUE(saved.endsWith("</xml>"));
    EXPECT_FALSE(saved.contains("\n\n")) << "every line break is CRLF";
    // Each CRLF holds one line feed, so equal counts leave no bare one: three breaks of which one
    // is bare would count 3 against 2.
    EXPECT_EQ(saved.count("\n"), saved.count("\r\n"));
    for (const QByteArray &line : {QByteArray("#include \"gameplay\\character_criticals_4.xml\""),
                                   QByteArray("#include \"gameplay\\character_criticals_5.xml\""),
                                   QByteArray("#include \"gameplay\\supplies_wolf.xml\""),
                                   CodePage::FromUnicode(u"\t\t\t# комментарий в поставке \\n")}) {
        // The match is on a whole line, so an include directive must still begin in the first
        // column with nothing before or after it.
        EXPECT_TRUE(lines.contains(line)) << line.constData();
    }
    const QByteArray file = ReadFileBytes(kFixture);
    // Compared as bytes because a parser would hide the difference: an entity, a CDATA section and
    // plain quotes must keep this form. The panic_threshold tag is spelled unlike the
    // panic_treshold that reading creates, so it has to come through as a node of its own.
    for (const QByteArray &text :
         {CodePage::FromUnicode(u"<!-- Персонажи Кордона -->"), CodePage::FromUnicode(u"<name>Лис &amp; Ко</name>"),
          CodePage::FromUnicode(u"<bio><![CDATA[Сталкер <Лис>]]></bio>"),
          CodePage::FromUnicode(u"<name>Безымянный \"бродяга\" — «№5»</name>"),
          QByteArray("<map_icon x=\"1\" y=\"0\"/>"), QByteArray("<panic_threshold>5</panic_threshold>")}) {
        EXPECT_TRUE(saved.contains(text)) << text.constData();
    }
    // The file has blanks around the equals sign and the saved tag has none, so attributes are
    // written anew from their names and values rather than copied as text.
    EXPECT_TRUE(file.contains("team_default = \"1\""));
    EXPECT_TRUE(saved.contains("<specific_character id=\"esc_wolf\" team_default=\"1\" no_random=\"1\">"));
}

TEST(RoundTrip, FieldsCreatedByReadingAreSaved)
{
    const IXMLXmlTypePtr root = Loadxml(kFixture);
    readAll(root);
    // Item 2 is esc_empty. The numeric getters gave 0, -1 or -10001 for it, yet the tags they
    // added stay empty, so a default does not turn into a stored value. The two dialog lists leave
    // no tag behind.
    const QString empty = root->Get_Specific_character()->Get_Item(2)->XML();
    EXPECT_EQ(empty, u"<specific_character id=\"esc_empty\" no_random=\"\" team_default=\"\">\r\n"
                     u"\t<name></name>\r\n\t<icon></icon>\r\n\t<bio></bio>\r\n\t<class></class>\r\n"
                     u"\t<community></community>\r\n\t<visual></visual>\r\n\t<rank></rank>\r\n"
                     u"\t<reputation></reputation>\r\n\t<money min=\"\" max=\"\" infinitive=\"\"/>\r\n"
                     u"\t<supplies></supplies>\r\n\t<terrain_sect/>\r\n\t<snd_config/>\r\n"
                     u"\t<crouch_type></crouch_type>\r\n\t<panic_treshold></panic_treshold>\r\n"
                     u"\t<terrain_sect_></terrain_sect_>\r\n\t<team></team>\r\n</specific_character>");
}
