/*
 * Converts single bytes of a code page to Unicode text and back, checking all 256 bytes, ten
 * chosen characters and characters that have no byte.
 */
#include "platform/CodePage.h"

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
    // Byte 0x98 maps to the code point of the same number, which lets it round-trip like the rest.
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
    // 0xE9 is 233 and 0x1F600 is 128512; the surrogate pair gives one reference, not two.
    EXPECT_EQ(CodePage::FromUnicode(text), QByteArray("a&#233;b&#128512;"));
    EXPECT_EQ(CodePage::FromUnicode(text, CodePage::Unmappable::QuestionMark), QByteArray("a?b?"));
}
