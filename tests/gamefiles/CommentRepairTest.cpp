/*
 * Checks the repair of XML comments at three depths: single groups of lines against a table of
 * expected results, the quick test for whether a text needs the repair, and a whole game file that
 * goes through splitting, repair and joining. The last test ties the steps together, as
 * QXmlStreamReader refuses the file before the repair and accepts it afterwards. Lines go in and
 * come out as raw bytes, so no text encoding takes part.
 */
#include "gamefiles/CommentRepair.h"
#include "platform/core/TextFile.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// XML forbids two dashes in a row inside a comment, so the dashes of this rule are kept apart by
// blanks.
const QByteArray Prefix = "<!-- - - - - - - - ";
const QByteArray Suffix = " - - - - - - - -->";

struct RepairCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char *Name;
    QList<QByteArray> Lines;
    QList<QByteArray> Repaired;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const RepairCase &repairCase, std::ostream *out)
{
    *out << repairCase.Name;
}

class CommentRepairTest : public testing::TestWithParam<RepairCase> {};

TEST_P(CommentRepairTest, RepairsTheLines)
{
    EXPECT_EQ(RepairCommentLines(GetParam().Lines), GetParam().Repaired);
}

// A comment alone on its line loses four characters in front and three behind, counted by
// position, then its remaining dashes, and goes between Prefix and Suffix. With four blanks in
// front, the blanks are the four characters lost, so "<!" stays in the text; with one tab the cut
// ends inside the opening dashes, which are removed anyway. A comment that shares its line or runs
// over several keeps its delimiters and loses the dashes between them.
const RepairCase repairCases[] = {
    {"WordBetweenBlanks", {"<!-- word -->"}, {Prefix + " word " + Suffix}},
    {"OnlyDashes", {"<!------->"}, {Prefix + Suffix}},
    {"SeparatorComment", {"<!---------esc_wolf--------->"}, {Prefix + "esc_wolf" + Suffix}},
    {"IndentedByTab", {"\t<!-- word -->"}, {Prefix + " word " + Suffix}},
    {"IndentedByFourBlanks", {"    <!-- word -->"}, {Prefix + "<! word " + Suffix}},
    {"DashInsideWords", {"<!-- esc-wolf -->"}, {Prefix + " escwolf " + Suffix}},
    {"ShorterThanSeven", {"<!--->"}, {Prefix + Suffix}},
    {"BlanksAfterTheComment", {"<!----x---->  \t"}, {Prefix + "x" + Suffix + "  \t"}},
    {"MarkupBeforeComment", {"\t<name>n</name> <!-----x----->"}, {"\t<name>n</name> <!--x-->"}},
    {"TwoCommentsOnALine", {"<!-- a --> <!-- b-c --> <c/>"}, {"<!-- a --> <!-- bc --> <c/>"}},
    {"CommentOverThreeLines",
     {"<a/> <!-- one --", "two -- three", "four --> <b/> -- text"},
     {"<a/> <!-- one ", "two  three", "four --> <b/> -- text"}},
    {"LoneLookingLineInsideAComment",
     {"<!-- start", "<!-- x -->", "<!-- y -->"},
     {"<!-- start", "<! x -->", Prefix + " y " + Suffix}},
    {"LinesWithoutComments",
     {"#include \"gameplay\\character_criticals_4.xml\"", "<supplies>a -- b \\n</supplies>", "", "text --> more"},
     {"#include \"gameplay\\character_criticals_4.xml\"", "<supplies>a -- b \\n</supplies>", "", "text --> more"}},
    {"EightBitBytesKept",
     {"<!-- \xc8\xec\xff -- -->", "<name>\xc8-\xc8</name>"},
     {Prefix + " \xc8\xec\xff  " + Suffix, "<name>\xc8-\xc8</name>"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, CommentRepairTest, testing::ValuesIn(repairCases),
                         [](const testing::TestParamInfo<RepairCase> &info) { return std::string(info.param.Name); });

TEST(CommentRepair, NeedsRepairOnlyWithFourDashesAfterTheOpening)
{
    // The dashes of the opening itself count: "<!----" has four and asks for the repair, "<!---"
    // has three and does not.
    EXPECT_TRUE(NeedsCommentRepair("<xml>\n  <!---- x ---->\n</xml>"));
    EXPECT_TRUE(NeedsCommentRepair("<a/><!-----esc----->"));
    // A double dash later in the comment is malformed XML too, yet it does not trigger the repair.
    EXPECT_FALSE(NeedsCommentRepair("<xml>\n<!-- a -- b -->\n</xml>"));
    EXPECT_FALSE(NeedsCommentRepair("<!---x-->"));
}

TEST(CommentRepair, AGameFileParsesAfterTheRepair)
{
    // Mixes what the repair must change with what it must leave: the include line and the double
    // dash in the supplies text lie outside comments.
    const QByteArray file = "<xml>\r\n"
                            "<!---------esc_wolf---------> \t\r\n"
                            "\t<specific_character id=\"esc_wolf\"> <!----- the wolf ----->\r\n"
                            "\t\t<name>wolf</name><!-- a --><!-- b--c -->\r\n"
                            "#include \"gameplay\\character_criticals_4.xml\"\r\n"
                            "\t\t<supplies>[spawn] \\n wpn_pm -- 1</supplies>\r\n"
                            "\t\t<!-- long --\r\n"
                            "\t\t comment -- over lines\r\n"
                            "\t\t--------->\r\n"
                            "\t</specific_character>\r\n"
                            "</xml>";
    auto parses = [](const QByteArray &bytes) {
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd())
            reader.readNext();
        // The reader also reaches its end on an error, so the error flag decides.
        return !reader.hasError();
    };
    // Shows that the input is really broken; otherwise the check after the repair would prove
    // nothing.
    ASSERT_FALSE(parses(file));
    const QList<QByteArray> repaired = RepairCommentLines(SplitLines(file));
    EXPECT_TRUE(parses(JoinLinesCrlf(repaired))) << JoinLinesCrlf(repaired).toStdString();
    // The repair neither joins nor drops lines, so the indexes below are those of the input.
    EXPECT_EQ(repaired.size(), 11);
    EXPECT_EQ(repaired[4], "#include \"gameplay\\character_criticals_4.xml\"");
    EXPECT_EQ(repaired[5], "\t\t<supplies>[spawn] \\n wpn_pm -- 1</supplies>");
    EXPECT_EQ(repaired[2], "\t<specific_character id=\"esc_wolf\"> <!-- the wolf -->");
}

} // namespace
