#include "platform/core/CommaText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CommaText, SplitsByTheCommaTextRules)
{
    struct Case {
        QString text;
        QStringList items;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("a,b,c"), {u"a"_s, u"b"_s, u"c"_s}},
        {QStringLiteral("  a ,  b  "), {u"a"_s, u"b"_s}},
        // A blank or a control character separates as a comma does.
        {QStringLiteral("a b,c"), {u"a"_s, u"b"_s, u"c"_s}},
        {QStringLiteral("a\tb\r\nc"), {u"a"_s, u"b"_s, u"c"_s}},
        // Empty items: two commas in a row, a leading comma, a comma at the very end.
        {QStringLiteral("a,,b"), {u"a"_s, QString(), u"b"_s}},
        {QStringLiteral("a , , b"), {u"a"_s, QString(), u"b"_s}},
        {QStringLiteral(",a"), {QString(), u"a"_s}},
        {QStringLiteral("a,"), {u"a"_s, QString()}},
        {QStringLiteral(","), {QString(), QString()}},
        // A comma followed only by blanks is not at the very end.
        {QStringLiteral("a, "), {u"a"_s}},
        // Quoted items keep blanks and commas; a doubled quote is one quote.
        {QStringLiteral("\"a b\",c"), {u"a b"_s, u"c"_s}},
        {QStringLiteral("\"x, y\""), {u"x, y"_s}},
        {QStringLiteral("\"say \"\"hi\"\"\""), {u"say \"hi\""_s}},
        {QStringLiteral("\"\""), {QString()}},
        {QStringLiteral("\"ab\"cd"), {u"ab"_s, u"cd"_s}},
        {QStringLiteral("\"never closed, at all"), {u"never closed, at all"_s}},
        {QStringLiteral("Бандит(Случайн.),Зомби"), {u"Бандит(Случайн.)"_s, u"Зомби"_s}},
        {QString::fromUtf16(u"a\0b,c", 5), {u"a"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text.toStdString();
}
