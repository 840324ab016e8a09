#include "XmlValue.h"

#include "Errors.h"

#include <limits>
#include <optional>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The number the text holds, or nothing when it holds none. Raises the
// overflow error for a number outside the 32-bit signed range.
std::optional<int> parseDecimal(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    // Accumulated as a negative number, so that the most negative value fits.
    constexpr long long lowest = std::numeric_limits<int>::min();
    long long value = 0;
    bool overflow = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (!overflow) {
            value = value * 10 - (c - u'0');
            overflow = value < lowest;
        }
    }
    if (overflow || (!negative && value == lowest))
        throw EVariantOverflowError(QStringLiteral("OleStr"), QStringLiteral("Integer"));
    return int(negative ? value : -value);
}

} // namespace

int XmlTextToInteger(const QString &text)
{
    if (const std::optional<int> number = parseDecimal(text))
        return *number;
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    throw EVariantTypeCastError(QStringLiteral("OleStr"), QStringLiteral("Boolean"));
}
