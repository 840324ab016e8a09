/*
 * Checks how a table of identifier and text records is read from windows-1251 bytes, changed in
 * memory and written back. The first group works on bytes and record lists alone, through
 * ReadBioNameRecords, WriteBioNameRecords and Unescaped; the second drives TBioNameTable, mostly
 * against files in a temporary folder. A table is loaded, then edited or appended to, which sets
 * its changed flag, and saved to the path set beforehand, which clears the flag if the write
 * succeeds. Written tables are read back by the same reader and, in two tests, by libxml2 as an
 * independent judge.
 */
#include "gamefiles/BioNames.h"
#include "fixtures/TempFolder.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup, which searches the namespace of TBioName. It
// therefore stands outside the unnamed namespace below, where it would not be picked up and
// failures would not show identifier and text.
void PrintTo(const TBioName &record, std::ostream *os)
{
    *os << "{" << record.Id.toStdString() << ", " << record.Text.toStdString() << "}";
}

namespace {

using Records = QList<TBioName>;

// The game's own layout: no declaration, no root element, tab-indented
// records of three lines, windows-1251, CRLF, and no "&" anywhere.
const QByteArray kGameTable =
    "\t<string id=\"esc_wolf_name\">\r\n"
    "\t\t<text>\xC2\xEE\xEB\xEA</text>\r\n"
    "\t</string>\r\n"
    "\t<string id=\"esc_wolf_bio\">\r\n"
    "\t\t<text>\xD1\xF2\xE0\xEB\xEA\xE5\xF0 \xA8\xE6 \x97 \"\xEE\xF5\xF0\xE0\xED\xE0\", \xAB\xC4\xEE\xEB\xE3\xBB "
    "\xB9 5, 'x' 100%</text>\r\n"
    "\t</string>\r\n"
    "\t<string id=\"bar_barman_name\">\r\n"
    "\t\t<text>\xC1\xE0\xF0\xEC\xE5\xED</text>\r\n"
    "\t</string>\r\n";

const Records kGameRecords = {
    {u"esc_wolf_name"_s, u"Волк"_s},
    {u"esc_wolf_bio"_s, u"Сталкер Ёж — \"охрана\", «Долг» № 5, 'x' 100%"_s},
    {u"bar_barman_name"_s, u"Бармен"_s},
};

// libxml2 keeps strings in UTF-8 whatever the document's encoding. A null pointer, which
// xmlGetProp returns for a missing attribute, gives an empty string.
QString Utf8Text(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// The records that an XML parser reads from a written table once it stands
// inside a root element, in the game's code page; fails the test when the
// table does not parse.
Records ParsedAsXml(const QByteArray &table)
{
    // The table alone has no root and no declaration. The root makes several records one document,
    // and the declaration has the parser decode the bytes as windows-1251 instead of the default
    // UTF-8.
    const QByteArray document =
        "<?xml version='1.0' encoding=\"windows-1251\"?>\r\n<string_table>\r\n" + table + "</string_table>\r\n";
    xmlDocPtr parsed = xmlReadMemory(document.constData(), int(document.size()), "stable_bio_name.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!parsed) {
        const xmlError *error = xmlGetLastError();
        ADD_FAILURE() << "not well-formed: line " << (error ? error->line : 0) << ": "
                      << (error && error->message ? error->message : "");
        return {};
    }
    Records records;
    for (xmlNode *string = xmlDocGetRootElement(parsed)->children; string; string = string->next) {
        if (string->type != XML_ELEMENT_NODE)
            continue;
        TBioName record;
        // xmlGetProp and xmlNodeGetContent return copies that the caller must free with xmlFree.
        // The record already holds its own QString by then.
        xmlChar *id = xmlGetProp(string, BAD_CAST "id");
        record.Id = Utf8Text(id);
        xmlFree(id);
        for (xmlNode *text = string->children; text; text = text->next) {
            if (text->type == XML_ELEMENT_NODE && xmlStrEqual(text->name, BAD_CAST "text")) {
                // The parser turns CRLF into a line feed, as XML demands, and resolves references,
                // so the content can be compared with the text as typed.
                xmlChar *content = xmlNodeGetContent(text);
                record.Text = Utf8Text(content);
                xmlFree(content);
            }
        }
        records.append(record);
    }
    xmlFreeDoc(parsed);
    return records;
}

// GoogleTest makes a new object for each test, so each starts with a folder of its own. The
// helpers share one file name, which lets a test change the file behind a loaded table's back.
class BioNameTableTest : public ::testing::Test {
protected:
    QString TablePath() const { return folder.File(u"stable_bio_name.xml"_s); }
    QByteArray TableBytes() const { return folder.Read(u"stable_bio_name.xml"_s); }
    void WriteTable(const QByteArray &bytes) const { folder.Write(u"stable_bio_name.xml"_s, bytes); }

    // A table read from the game's layout, its path set as at start-up.
    TBioNameTable LoadedTable() const
    {
        // Writes the file anew on each call, so a test that calls this again gets the shipped
        // content back, whatever an earlier save left there.
        WriteTable(kGameTable);
        TBioNameTable table;
        table.SetBioNamesPath(TablePath());
        table.MyLoadXML(TablePath());
        return table;
    }

    TempFolder folder;
};

} // namespace

TEST(BioNameRecords, ReadsTheGameLayout)
{
    EXPECT_EQ(ReadBioNameRecords(kGameTable), kGameRecords);
}

TEST(BioNameRecords, ReadsAFileWithDeclarationRootAndComments)
{
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\n"
                            "<string_table>\n"
                            "<!-- names -->\n"
                            "  <string id=\"a\">\n"
                            "    <text>A</text>\n"
                            "  </string>\n"
                            "\n"
                            "<string id=\"b\">\n"
                            "<text>B</text>\n"
                            "</string>\n"
                            "</string_table>\n";
    EXPECT_EQ(ReadBioNameRecords(file), Records({{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}}));
}

TEST(BioNameRecords, LayoutsOfRecords)
{
    // Starts with a null byte, so the row below passes the length itself; a QByteArray made from
    // the pointer alone would be empty. The null after the A belongs to the text and is expected
    // back.
    static const char kBinary[] = "\x00\x01\xff\xfe<\x00garbage\n<string id=\"a\">\n<text>A\x00</text>\n\x1a\x1a";
    struct Case {
        const char *what;
        QByteArray file;
        Records records;
    };
    // A record opens at its string tag, whether or not the one before was closed, and records keep
    // file order, duplicates included. Without a text tag the text is empty. A text that is not
    // closed ends at the record's end tag or at the next identifier line: "one" and "two" on two
    // lines before the end tag read as "one\ntwo\n", the last break included. CRLF inside a text
    // comes out as a single line feed.
    const Case cases[] = {
        {"empty file", "", {}},
        {"blanks and tabs before the tags", " \t <string id=\"a\">\n\t \t<text>A</text>\n", {{u"a"_s, u"A"_s}}},
        {"no text line",
         "<string id=\"a\">\n</string>\n<string id=\"b\">\n<text>B</text>\n</string>\n",
         {{u"a"_s, {}}, {u"b"_s, u"B"_s}}},
        {"identifier line last in the file",
         "<string id=\"a\">\n<text>A</text>\n</string>\n<string id=\"b\">",
         {{u"a"_s, u"A"_s}, {u"b"_s, {}}}},
        {"empty identifier and empty text", "<string id=\"\">\n<text></text>\n</string>\n", {{{}, {}}}},
        {"tag with a capital letter is no record", "<String id=\"a\">\n<text>A</text>\n", {}},
        {"the same identifier twice",
         "<string id=\"a\">\n<text>1</text>\n<string id=\"a\">\n<text>2</text>\n",
         {{u"a"_s, u"1"_s}, {u"a"_s, u"2"_s}}},
        {"self-closing tag",
         "<string id=\"a\"/>\n<string id=\"b\">\n<text>B</text>\n</string>\n",
         {{u"a"_s, {}}, {u"b"_s, u"B"_s}}},
        {"self-closing tag has no text",
         "<string id=\"a\"/>\n<text>stray</text>\n<string id=\"b\"/>\n",
         {{u"a"_s, {}}, {u"b"_s, {}}}},
        {"self-closing tag with a blank", "<string id=\"a\" />\n<string id=\"b\" />\n", {{u"a"_s, {}}, {u"b"_s, {}}}},
        {"identifier line right after an identifier line",
         "<string id=\"a\">\n<string id=\"b\">\n<text>B</text>\n</string>\n",
         {{u"a"_s, {}}, {u"b"_s, u"B"_s}}},
        {"text over several lines",
         "<string id=\"a\">\n<text>one\r\ntwo\r\nthree</text>\n</string>\n",
         {{u"a"_s, u"one\ntwo\nthree"_s}}},
        {"text never closed",
         "<string id=\"a\">\n<text>one\ntwo\n</string>\n<string id=\"b\">\n<text>B</text>\n",
         {{u"a"_s, u"one\ntwo\n"_s}, {u"b"_s, u"B"_s}}},
        {"text never closed, record never closed",
         "<string id=\"a\">\n<text>one\n<string id=\"b\">\n<text>B</text>\n",
         {{u"a"_s, u"one\n"_s}, {u"b"_s, u"B"_s}}},
        {"text line after a comment", "<string id=\"a\">\n<!-- c -->\n<text>A</text>\n</string>\n", {{u"a"_s, u"A"_s}}},
        {"blanks after the tag", "<string id=\"a\">  \n<text>A</text>  \n", {{u"a"_s, u"A"_s}}},
        {"a further attribute", "<string id=\"a\" lang=\"ru\">\n<text>A</text>\n", {{u"a"_s, u"A"_s}}},
        {"quote inside the identifier", "<string id=\"a\"b\">\n<text>A</text>\n", {{u"a\"b"_s, u"A"_s}}},
        {"single quotes", "<string id='a'>\n<text>A</text>\n", {{u"a"_s, u"A"_s}}},
        {"no quotes", "<string id=a>\n<text>A</text>\n", {{u"a"_s, u"A"_s}}},
        {"quote never closed", "<string id=\"a>\n<text>A</text>\n", {{u"a"_s, u"A"_s}}},
        {"characters after the closing text tag", "<string id=\"a\">\n<text>A</text><!-- x -->\n", {{u"a"_s, u"A"_s}}},
        {"a record on one line",
         "<string id=\"a\"><text>A</text></string>\n<string id=\"b\"><text>B</text></string>",
         {{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}}},
        {"two records on one line",
         "<string id=\"a\"><text>A</text></string><string id=\"b\"/>",
         {{u"a"_s, u"A"_s}, {u"b"_s, {}}}},
        {"self-closing text",
         "<string id=\"a\">\n<text/>\n</string>\n<string id=\"b\">\n<text>B</text>\n",
         {{u"a"_s, {}}, {u"b"_s, u"B"_s}}},
        {"text that looks like a tag",
         "<string id=\"a\">\n<text>see <string id=x</text>\n</string>\n",
         {{u"a"_s, u"see <string id=x"_s}}},
        {"binary bytes around the records",
         QByteArray(kBinary, sizeof(kBinary) - 1),
         {{u"a"_s, QString::fromUtf16(u"A\0", 2)}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadBioNameRecords(c.file), c.records) << c.what;
}

// A table on one line in which a mark never comes again: each record reads
// as in a small table, and the whole in about the time of a well-formed
// table of that size (a read that searched the rest of the line for each
// record took minutes for a megabyte).
TEST(BioNameRecords, OneLineTablesWhereAMarkNeverComesAgain)
{
    // Where the quote is missing, the identifier has to end at the closing bracket instead, so
    // record 0 still reads as r0 with the text t. The unclosed texts end where the next record's
    // tag begins.
    const struct {
        const char *what;
        QByteArray record; // with "#" for the record's number
        QString text;
    } shapes[] = {
        {"no text", "<string id=\"r#\"></string>", {}},
        {"no text and no record end", "<string id=\"r#\">", {}},
        {"no text end", "<string id=\"r#\"><text>t", u"t"_s},
        {"no record end", "<string id=\"r#\"><text>t</text>", u"t"_s},
        {"no closing quote", "<string id=\"r#><text>t</text></string>", u"t"_s},
    };
    // The first shape has 24 characters besides the number, which makes about 860 KB for 30000
    // records.
    constexpr int count = 30000; // about a megabyte
    for (const auto &shape : shapes) {
        SCOPED_TRACE(shape.what);
        QByteArray file = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<string_table>\n";
        for (int i = 0; i < count; ++i)
            file += QByteArray(shape.record).replace('#', QByteArray::number(i));
        file += "\n</string_table>\n";
        QElapsedTimer timer;
        timer.start();
        const Records records = ReadBioNameRecords(file);
        // A search to the end of the line for each record would pass over some 430 KB on average,
        // 30000 times, or about 13 billion bytes. The time limit catches such growth.
        EXPECT_LT(timer.elapsed(), 5000) << "ms for " << file.size() << " bytes";
        ASSERT_EQ(records.size(), count);
        // (The last record's text, where it is not closed, runs on to the lines below.)
        EXPECT_EQ(records.back().Id, u'r' + QString::number(count - 1));
        for (const int i : {0, 1, count / 2, count - 2}) {
            EXPECT_EQ(records[i].Id, u'r' + QString::number(i)) << i;
            EXPECT_EQ(records[i].Text, shape.text) << i;
        }
    }
}

TEST(BioNameRecords, WritesTheRecordsAloneThreeLinesEach)
{
    // Record c holds a letter that windows-1251 lacks and a reference typed as plain text. The
    // letter is written as &#252;, but the typed ampersand is escaped, so &#1025; comes back as
    // those seven characters and not as one letter.
    const Records records = {
        {u"a"_s, u"Волк"_s},
        {u"b"_s, u"line one\nline two"_s},
        {u"c"_s, u"Jürgen &#1025;"_s},
        {{}, {}},
    };
    const QByteArray expected = "<string id=\"a\">\r\n<text>\xC2\xEE\xEB\xEA</text>\r\n</string>\r\n"
                                "<string id=\"b\">\r\n<text>line one\r\nline two</text>\r\n</string>\r\n"
                                "<string id=\"c\">\r\n<text>J&#252;rgen &amp;#1025;</text>\r\n</string>\r\n"
                                "<string id=\"\">\r\n<text></text>\r\n</string>\r\n";
    const QByteArray written = WriteBioNameRecords(records);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(ReadBioNameRecords(written), records);
}

TEST(BioNameRecords, WritesMarkupCharactersEscaped)
{
    struct Case {
        const char *what;
        TBioName record;
        QByteArray lines; // the identifier line and the text line
    };
    // Both parts escape the ampersand and angle brackets; the identifier escapes the double quote
    // too, as it stands between double quotes. In a text a line feed becomes CRLF and a carriage
    // return becomes a reference, since a raw one would be lost when line ends are read:
    // "two\r\nthree" is written as two, &#13;, CRLF, three. In an identifier tabs and breaks
    // become references, because XML turns raw ones in an attribute into blanks. A character
    // stored as two surrogates gives one reference from its code point, 128512.
    const Case cases[] = {
        {"text markup",
         {u"a"_s, u"Лис & Ко <тест> \"x\" 'y'"_s},
         "<string id=\"a\">\r\n<text>\xCB\xE8\xF1 &amp; \xCA\xEE "
         "&lt;\xF2\xE5\xF1\xF2&gt; \"x\" 'y'</text>"},
        {"identifier markup", {u"a&b<c>d\"e'f"_s, {}}, "<string id=\"a&amp;b&lt;c&gt;d&quot;e'f\">\r\n<text></text>"},
        {"references typed literally",
         {u"&amp;"_s, u"&amp; &#937; &#x3A9;"_s},
         "<string id=\"&amp;amp;\">\r\n<text>&amp;amp; &amp;#937; &amp;#x3A9;</text>"},
        {"end of a character data section", {u"a"_s, u"]]>"_s}, "<string id=\"a\">\r\n<text>]]&gt;</text>"},
        {"characters the code page lacks",
         {u"Ω"_s, u"Ωü中😀"_s},
         "<string id=\"&#937;\">\r\n<text>&#937;&#252;&#20013;&#128512;</text>"},
        {"line breaks and tabs in a text",
         {u"a"_s, u"\tone\ntwo\r\nthree\rfour\n"_s},
         "<string id=\"a\">\r\n<text>\tone\r\ntwo&#13;\r\nthree&#13;four\r\n</text>"},
        {"line breaks and tabs in an identifier",
         {u"a\tb\nc\rd"_s, {}},
         "<string id=\"a&#9;b&#10;c&#13;d\">\r\n<text></text>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WriteBioNameRecords({c.record}), c.lines + "\r\n</string>\r\n") << c.what;
        EXPECT_EQ(ReadBioNameRecords(WriteBioNameRecords({c.record})), Records({c.record})) << c.what;
    }
}

TEST(BioNameRecords, UnescapesReferences)
{
    struct Case {
        QString escaped;
        QString text;
    };
    // Replacement is a single pass, so a result is not read again: &#38;lt; gives &lt; and stops
    // there. Hex digits may have either case and numbers may have leading zeros, but the x must be
    // lower case. A number that gives no valid XML character is kept as typed: 0, surrogates such
    // as 55357, 65534 and 65535, and 1114112, one past the last code point. The longest hex number
    // would turn into an A if it were cut to 32 bits, as those hold hex 41.
    const Case cases[] = {
        {u"&amp;&lt;&gt;&quot;&apos;"_s, u"&<>\"'"_s},
        {u"&#937;&#0937;&#x3A9;&#x3a9;&#x03A9;"_s, u"ΩΩΩΩΩ"_s},
        {u"&#128512;&#x1F600;"_s, u"😀😀"_s},
        {u"&#1025;&#9;&#10;&#13;"_s, u"Ё\t\n\r"_s},
        {u"&#38;lt; &amp;amp;"_s, u"&lt; &amp;"_s},
        {u"a&&amp;;b"_s, u"a&&;b"_s},
        {u"Лис & Ко; 100%&"_s, u"Лис & Ко; 100%&"_s},
        // No character XML text may hold, or no reference at all: kept.
        {u"&nbsp; &AMP; &amp &#; &#x; &#X41; &#-1; &# 65; &#65 ;"_s,
         u"&nbsp; &AMP; &amp &#; &#x; &#X41; &#-1; &# 65; &#65 ;"_s},
        {u"&#0; &#1; &#x1F; &#55357; &#xDE00; &#65534; &#xFFFF;"_s,
         u"&#0; &#1; &#x1F; &#55357; &#xDE00; &#65534; &#xFFFF;"_s},
        {u"&#1114112; &#x110000; &#99999999999999999999; &#x100000000041;"_s,
         u"&#1114112; &#x110000; &#99999999999999999999; &#x100000000041;"_s},
        {u"&#١٢٣; &#xg;"_s, u"&#١٢٣; &#xg;"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Unescaped(c.escaped), c.text) << c.escaped.toStdString();
    EXPECT_EQ(ReadBioNameRecords("<string id=\"a&amp;b&#937;\">\n<text>&#937; &lt;x&gt;\n&#x1F600;</text>\n"),
              Records({{u"a&bΩ"_s, u"Ω <x>\n😀"_s}}));
}

TEST_F(BioNameTableTest, LoadReadsTheRecordsAndClearsTheFlag)
{
    TBioNameTable table = LoadedTable();
    EXPECT_EQ(table.BioNames(), kGameRecords);
    EXPECT_EQ(table.BioNamesCount(), 3);
    EXPECT_FALSE(table.BioNamesChanged());
}

TEST_F(BioNameTableTest, LoadTakesAGamePath)
{
    folder.Write(u"Gamedata/Config/Text/RUS/Stable_Bio_Name.xml"_s, kGameTable);
    TBioNameTable table;
    // The path differs in case from the file written above and mixes slashes with backslashes, so
    // the load has to match names regardless of case and take a backslash as a separator.
    table.MyLoadXML(folder.Path() + u"/gamedata\\config\\text\\rus\\stable_bio_name.xml"_s);
    EXPECT_EQ(table.BioNamesCount(), 3);
}

TEST_F(BioNameTableTest, LoadFailureKeepsTheTable)
{
    TBioNameTable table = LoadedTable();
    // Gives the table an unsaved fourth record. A load that emptied the table or cleared the flag
    // before it had read the new file would lose it.
    table.AppendBioName(u"new"_s, u"Новый"_s);
    try {
        table.MyLoadXML(folder.File(u"missing.xml"_s));
        FAIL() << "no error";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.Message(), u"File not found"_s);
    }
    EXPECT_EQ(table.BioNamesCount(), 4);
    EXPECT_TRUE(table.BioNamesChanged());
    EXPECT_THROW(table.MyLoadXML(folder.Path()), EInOutError);
    EXPECT_EQ(table.BioNamesCount(), 4);
}

TEST_F(BioNameTableTest, SaveWithoutChangeLeavesTheFileAlone)
{
    TBioNameTable table = LoadedTable();
    // Makes the file differ from the table, so a needless write would put the three records back
    // and show up in the comparison below.
    WriteTable("edited by hand");
    const QDateTime before = QFileInfo(TablePath()).lastModified();
    table.SaveBioName();
    EXPECT_EQ(TableBytes(), QByteArray("edited by hand"));
    EXPECT_EQ(QFileInfo(TablePath()).lastModified(), before);

    TBioNameTable empty;
    empty.SetBioNamesPath(folder.File(u"new.xml"_s));
    empty.SaveBioName();
    EXPECT_FALSE(QFileInfo::exists(folder.File(u"new.xml"_s)));
}

TEST_F(BioNameTableTest, TypedTextsComeBackAsTypedAfterSaveAndRestart)
{
    const QString typed[] = {
        u"Сталкер по кличке Волк"_s,
        u"Лис & Ко"_s,
        u"<тест>"_s,
        u"a > b"_s,
        u"\"Долг\" и 'Свобода'"_s,
        u"&amp;"_s,
        u"&#937;"_s,
        u"Ω, Jürgen, 中, €, №"_s,
        u"😀 в конце 😀"_s,
        u"Первая строка\nвторая строка\n\n  с отступом"_s,
        u"Лис & Ко <тест> &lt;&#x3A9;; Ω\n😀"_s,
    };
    TBioNameTable table = LoadedTable();
    Records expected = table.BioNames();
    // The first three texts go over loaded records and the other eight are appended, so both ways
    // of changing the table are covered. With the three identifiers further down the file ends up
    // with 14 records.
    for (int i = 0; i < 3; ++i) {
        table.SetBioNameText(i, typed[i]);
        expected[i].Text = typed[i];
    }
    for (int i = 3; i < int(std::size(typed)); ++i) {
        const QString id = u"quill_"_s + QString::number(i) + u"_bio"_s;
        table.AppendBioName(id, typed[i]);
        expected.append({id, typed[i]});
    }
    for (const QString &id : {u"a&b <c> \"d\" 'e'"_s, u"&amp;&#937;"_s, u"Ω_😀"_s}) {
        table.AppendBioName(id, id);
        expected.append({id, id});
    }
    table.SaveBioName();

    TBioNameTable restarted;
    restarted.MyLoadXML(TablePath());
    EXPECT_EQ(restarted.BioNames(), expected);
    // libxml2 has to agree as well: a mistake that writer and reader share would cancel out in the
    // comparison above but not here.
    EXPECT_EQ(ParsedAsXml(TableBytes()), expected);
}

TEST_F(BioNameTableTest, ShippedTableWritesBackItsOwnBytes)
{
    TBioNameTable table = LoadedTable();
    table.AppendBioName(u"new_name"_s, u"Новый"_s);
    table.SaveBioName();
    QByteArray expected = kGameTable;
    // The writer does not indent. Tabs occur in kGameTable as indentation alone, so taking them
    // out leaves the bytes that the loaded records must be written as.
    expected.replace("\t", "");
    expected += "<string id=\"new_name\">\r\n<text>\xCD\xEE\xE2\xFB\xE9</text>\r\n</string>\r\n";
    EXPECT_EQ(TableBytes(), expected);
    EXPECT_EQ(ParsedAsXml(TableBytes()), table.BioNames());
}

TEST_F(BioNameTableTest, SaveWritesEveryRecordOnceAndClearsTheFlag)
{
    TBioNameTable table = LoadedTable();
    table.SetBioNameText(1, u"Новая биография"_s);
    table.AppendBioName(u"new_name"_s, u"Новый"_s);
    table.SaveBioName();
    EXPECT_FALSE(table.BioNamesChanged());

    const QByteArray saved = TableBytes();
    // Three lines for each of four records: the edited one is replaced in place and the new one
    // added at the end.
    EXPECT_EQ(saved.count("\r\n"), 3 * 4);
    EXPECT_TRUE(saved.startsWith("<string id=\"esc_wolf_name\">\r\n<text>\xC2\xEE\xEB\xEA</text>\r\n</string>\r\n"));
    EXPECT_TRUE(saved.endsWith("<string id=\"new_name\">\r\n<text>\xCD\xEE\xE2\xFB\xE9</text>\r\n</string>\r\n"));

    TBioNameTable reread;
    reread.MyLoadXML(TablePath());
    EXPECT_EQ(reread.BioNames(), table.BioNames());

    // A second save without a change does nothing.
    WriteTable("edited by hand");
    table.SaveBioName();
    EXPECT_EQ(TableBytes(), QByteArray("edited by hand"));
}

TEST_F(BioNameTableTest, RefusedSaveKeepsTheFlagForTheNextSave)
{
    const QString notAFolder = folder.Write(u"plain"_s, "plain");
    // Four ways for a write to fail: the path is a folder, lies below a plain file, lies in
    // folders that do not exist, or is empty. The first depends on mkpath making that folder
    // before the loop.
    const QString paths[] = {
        folder.File(u"table-folder"_s),
        notAFolder + u"/stable_bio_name.xml"_s,
        folder.File(u"no/such/folder/stable_bio_name.xml"_s),
        QString(),
    };
    QDir().mkpath(paths[0]);
    for (const QString &path : paths) {
        TBioNameTable table = LoadedTable();
        table.SetBioNamesPath(path);
        table.AppendBioName(u"x"_s, u"X"_s);
        EXPECT_THROW(table.SaveBioName(), EInOutError) << path.toStdString();
        EXPECT_TRUE(table.BioNamesChanged()) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(paths[0]).isDir());
    EXPECT_EQ(folder.Read(u"plain"_s), QByteArray("plain"));

    // At a start without a usable game data folder the table has no path.
    TBioNameTable pathless;
    pathless.AppendBioName(u"x"_s, u"X"_s);
    try {
        pathless.SaveBioName();
        ADD_FAILURE() << "no error";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.Message(), u"Path not found"_s);
    }

    // Once the path can be written again, the next save writes the table.
    TBioNameTable table = LoadedTable();
    table.SetBioNamesPath(paths[0]);
    table.AppendBioName(u"x"_s, u"X"_s);
    EXPECT_THROW(table.SaveBioName(), EInOutError);
    // With the folder gone the same path can name a file. The table is not changed again in
    // between, so the second save writes only because the refused one left the flag set. Three
    // loaded records and the added one make 4.
    QDir(paths[0]).removeRecursively();
    table.SaveBioName();
    EXPECT_FALSE(table.BioNamesChanged());
    EXPECT_EQ(ReadBioNameRecords(folder.Read(u"table-folder"_s)).size(), 4);
}

TEST(BioNameTable, FindsRecordsExactly)
{
    TBioNameTable table;
    table.AppendBioName(u"a"_s, u"first"_s);
    table.AppendBioName(u"A"_s, u"capital"_s);
    table.AppendBioName(u"a"_s, u"second"_s);
    table.AppendBioName(u"a "_s, u"blank"_s);

    EXPECT_EQ(table.FindBioName(u"a"), 0);
    EXPECT_EQ(table.FindBioName(u"A"), 1);
    EXPECT_EQ(table.FindBioName(u"a "), 3);
    EXPECT_EQ(table.FindBioName(u"b"), -1);
    EXPECT_EQ(table.FindBioName(u""), -1);

    // Records read from a file: the first of an identifier is found too.
    TempFolder folder;
    // The load replaces the four records above, so positions found earlier no longer hold: a goes
    // from 0 to 1, and the identifier with the blank is gone.
    table.MyLoadXML(folder.Write(u"t.xml"_s, "<string id=\"b\">\n<text>1</text>\n<string id=\"a\">\n<text>2</text>\n"
                                             "<string id=\"b\">\n<text>3</text>\n<string id=\"a\">\n<text>4</text>\n"));
    EXPECT_EQ(table.FindBioName(u"b"), 0);
    EXPECT_EQ(table.FindBioName(u"a"), 1);
    EXPECT_EQ(table.FindBioName(u"a "), -1);
    table.AppendBioName(u"a"_s, u"5"_s);
    EXPECT_EQ(table.FindBioName(u"a"), 1);
}

TEST(BioNameTable, LookupOfTheShownText)
{
    TBioNameTable table;
    table.AppendBioName(u"a"_s, u"first"_s);
    table.AppendBioName(u"a"_s, u"second"_s);
    EXPECT_EQ(table.LookupBioText(u"a"), u"first"_s);
    // No value means no such record, which a caller can tell apart from a record whose text is
    // empty.
    EXPECT_EQ(table.LookupBioText(u"b"), std::nullopt);
    // An empty identifier that no record holds shows the empty text.
    EXPECT_EQ(table.LookupBioText(u""), QString());

    table.AppendBioName(QString(), u"text of an empty identifier"_s);
    EXPECT_EQ(table.LookupBioText(u""), u"text of an empty identifier"_s);
}

TEST(BioNameTable, GrowsPastAThousandRecords)
{
    QByteArray file;
    // Number and position agree, so id1499 has to be found at 1499 once 300 appended records
    // follow the 1200 loaded ones. No end tags are written; the next identifier line opens the
    // next record.
    for (int i = 0; i < 1200; ++i)
        file += "<string id=\"id" + QByteArray::number(i) + "\">\r\n<text>t" + QByteArray::number(i) + "</text>\r\n";
    TempFolder folder;
    TBioNameTable table;
    table.MyLoadXML(folder.Write(u"big.xml"_s, file));
    ASSERT_EQ(table.BioNamesCount(), 1200);
    for (int i = 1200; i < 1500; ++i)
        table.AppendBioName(u"id"_s + QString::number(i), u"t"_s + QString::number(i));
    EXPECT_EQ(table.BioNamesCount(), 1500);
    EXPECT_EQ(table.FindBioName(u"id1499"), 1499);
    EXPECT_EQ(table.BioNames()[1000], TBioName({u"id1000"_s, u"t1000"_s}));
    EXPECT_TRUE(table.BioNamesChanged());
}

TEST(BioNameTable, ChangesSetTheFlag)
{
    TBioNameTable table;
    EXPECT_FALSE(table.BioNamesChanged());
    table.AppendBioName(u"a"_s, u"A"_s);
    EXPECT_TRUE(table.BioNamesChanged());

    TempFolder folder;
    table.SetBioNamesPath(folder.File(u"t.xml"_s));
    table.SaveBioName();
    // The next check proves nothing if the flag is still set from the append, so the test stops
    // here in that case.
    ASSERT_FALSE(table.BioNamesChanged());
    table.SetBioNameText(0, u"B"_s);
    EXPECT_TRUE(table.BioNamesChanged());
    EXPECT_EQ(table.BioNames()[0], TBioName({u"a"_s, u"B"_s}));

    // Clears the flag again, so that the last checks can show that refused changes neither set it
    // nor add a record.
    table.SaveBioName();
    try {
        table.SetBioNameText(1, u"C"_s);
        FAIL() << "no error";
    } catch (const EListError &error) {
        // The list has one record, so index 1 is the first one out of range, and the message
        // carries the index asked for.
        EXPECT_EQ(error.Message(), u"List index out of bounds (1)"_s);
    }
    EXPECT_THROW(table.SetBioNameText(-1, u"C"_s), EListError);
    EXPECT_FALSE(table.BioNamesChanged());
    EXPECT_EQ(table.BioNamesCount(), 1);
}
