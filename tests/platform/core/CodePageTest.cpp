/*
 * Checks the code page conversion in both directions, then text with characters that have no byte,
 * which become decimal references or question marks. Long mixed text and broken surrogate pairs
 * cover input whose units do not match the output bytes one to one.
 */
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = CodePage::ToUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage::FromUnicode(text), all);
}

TEST(CodePage, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x41, u'A'}, {0xC0, u'А'}, {0xFF, u'я'}, {0xA8, u'Ё'},   {0xB8, u'ё'},
        {0xB9, u'№'}, {0x88, u'€'}, {0x96, u'–'}, {0x98, 0x0098}, {0xA0, 0x00A0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodePage::ToUnicode(QByteArray(1, char(c.byte))), QString(QChar(c.character))) << int(c.byte);
        EXPECT_EQ(CodePage::ByteOf(c.character), c.byte) << int(c.byte);
    }
}

TEST(CodePage, CharactersTheCodePageLacks)
{
    const QString text = QStringLiteral("a\u00E9b\U0001F600");
    EXPECT_EQ(CodePage::ByteOf(U'\u00E9'), -1);
    EXPECT_EQ(CodePage::FromUnicode(text), QByteArray("a&#233;b&#128512;"));
    EXPECT_EQ(CodePage::FromUnicode(text, CodePage::Unmappable::QuestionMark), QByteArray("a?b?"));
}

// References take more room than the characters they stand for, anywhere in
// the text and many of them.
TEST(CodePage, ManyReferencesAmongMappedText)
{
    QString text;
    QByteArray expected;
    for (int i = 0; i < 500; ++i) {
        // Four UTF-16 units become 1 + 6 + 9 = 16 bytes here, so 500 rounds turn 2000 units into
        // 8000 bytes.
        text += QStringLiteral("Ж\u00E9\U0001F600");
        expected += "\xC6&#233;&#128512;";
    }
    text += QStringLiteral("end\u00E9");
    expected += "end&#233;";
    EXPECT_EQ(CodePage::FromUnicode(text), expected);
    // Three units end between the two halves of the emoji, and the lone half still gives one
    // question mark.
    EXPECT_EQ(CodePage::FromUnicode(QStringView(text).first(3), CodePage::Unmappable::QuestionMark), "\xC6??");
}

TEST(CodePage, LoneSurrogatesBecomeTheReplacementCharacter)
{
    // 0xD800 and 0xD83D have no low half after them, 0xDC00 no high half before it. Each becomes
    // U+FFFD, which is 65533.
    const char16_t units[] = {u'a', 0xD800, u'b', 0xDC00, 0xD83D};
    EXPECT_EQ(CodePage::FromUnicode(QStringView(units, 5)), "a&#65533;b&#65533;&#65533;");
}
