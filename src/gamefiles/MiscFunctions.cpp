/*
 * Cuts file titles out of paths and turns typed text into 32-bit integers. StrToInt moves one
 * index from left to right over blanks, sign, base prefix and digits, and gets each digit's value
 * from DigitValue. Text it cannot accept ends in EConvertError, so no result value is reserved for
 * errors.
 */
#include "MiscFunctions.h"

#include "platform/core/Errors.h"

#include <algorithm>

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString ExtractFileTitle(QStringView path, bool withExtension)
{
    // With no separator both searches give -1, so the name starts at 0.
    const qsizetype separator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QStringView name = path.sliced(separator + 1);
    if (withExtension)
        return name.toString();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return name.toString();
    return name.first(dot).toString();
}

int StrToInt(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < size && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == size)
        throw EConvertError::InvalidInteger(text);
    // Only a minus admits 2147483648 in decimal; hexadecimal may fill 32 bits under either sign.
    const qint64 limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    qint64 value = 0;
    for (; i < size; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            throw EConvertError::InvalidInteger(text);
        value = value * base + digit;
        // Testing after each digit keeps value far from 64-bit overflow, however long the text.
        if (value > limit)
            throw EConvertError::InvalidInteger(text);
    }
    // The bits become signed before the minus applies: "-$FFFFFFFF" turns into -1, then 1.
    if (base == 16)
        value = static_cast<qint32>(static_cast<quint32>(value));
    return static_cast<int>(negative ? -value : value);
}
