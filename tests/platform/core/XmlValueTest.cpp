/*
 * Checks how XML text becomes an integer: decimal numbers and the words true and false convert,
 * and all else throws. The error type depends on the text: a number too large or too small is an
 * overflow, any other text a failed cast.
 */
#include "platform/core/XmlValue.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

TEST(XmlTextToInteger, NumbersAndBooleanWords)
{
    struct Case {
        const char16_t *text;
        int value;
    };
    // Blanks around a number are allowed. The smallest value is written as a subtraction because
    // 2147483648 does not fit an int.
    const Case cases[] = {
        {u"12", 12},
        {u"0", 0},
        {u"-1", -1},
        {u"+7", 7},
        {u"007", 7},
        {u" 42 ", 42},
        {u"\n\t5\r\n", 5},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"-10001", -10001},
        {u"true", 1},
        {u"TRUE", 1},
        {u"TrUe", 1},
        {u"false", 0},
        {u"False", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlTextToInteger(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(XmlTextToInteger, NumbersOutsideTheRangeOverflow)
{
    // The first two are one step beyond either end of the range.
    for (const char16_t *text : {u"2147483648", u"-2147483649", u"99999999999999999999999", u" +4294967296 "}) {
        try {
            XmlTextToInteger(QString::fromUtf16(text));
            ADD_FAILURE() << "no error for " << QString::fromUtf16(text).toStdString();
        } catch (const EVariantOverflowError &error) {
            EXPECT_EQ(error.Message(), u"Overflow while converting variant of type (OleStr) into type (Integer)");
        }
    }
}

TEST(XmlTextToInteger, OtherTextsDoNotConvert)
{
    // Blanks are not allowed around the words: " true" fails although " 42 " converts.
    for (const char16_t *text : {u"abc", u"", u" ", u"12a", u"1.5", u"1 000", u"+", u"-", u"yes", u" true", u"0x10"}) {
        try {
            XmlTextToInteger(QString::fromUtf16(text));
            ADD_FAILURE() << "no error for '" << QString::fromUtf16(text).toStdString() << "'";
        } catch (const EVariantTypeCastError &error) {
            EXPECT_EQ(error.Message(), u"Could not convert variant of type (OleStr) into type (Boolean)");
        }
    }
}
