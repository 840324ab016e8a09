/*
 * Brings the bytes of an XML file to UTF-8 where their encoding can be told, and examines the
 * result without parsing it. PrepareXmlSource comes first; its bytes and its decodedToUtf8 flag
 * are what the line lookup and the attribute count work on. Both turn the text they return into a
 * QString by the same rule.
 */
#include "XmlSource.h"

#include "CodePage.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

enum class Encoding { Utf8, SystemCodePage, Undeclared, Other };

// The encoding named by the XML declaration at the start of the bytes.
Encoding declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return Encoding::Undeclared;
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return Encoding::Undeclared;
    static const QRegularExpression encodingPattern(QStringLiteral("\\sencoding\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    // Latin-1 maps each byte to one character, so the declaration can be searched before its
    // encoding is known.
    const QRegularExpressionMatch match = encodingPattern.match(QString::fromLatin1(bytes.left(end)));
    if (!match.hasMatch())
        return Encoding::Undeclared;
    // One of the two groups matched, depending on the quotes: encoding='CP1251' fills the second
    // and becomes "cp1251", the system code page.
    const QString name = (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toLower();
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251")
        return Encoding::SystemCodePage;
    if (name == u"utf-8" || name == u"utf8")
        return Encoding::Utf8;
    return Encoding::Other;
}

// Text taken from the source: UTF-8 where it is, otherwise in the system code page.
QString sourceText(const XmlSource &source, QByteArrayView bytes)
{
    // Bytes that were not converted are judged by their form: valid UTF-8 is read as such,
    // anything else through the code page.
    if (source.decodedToUtf8 || bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return CodePage::ToUnicode(bytes);
}

bool isNameStart(char c)
{
    const auto byte = quint8(c);
    // "!", "?" and "/" are refused, which rules out comments, declarations and end tags. Bytes
    // from 0x80 up are accepted, so non-Latin names need no decoding.
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte == ':' || byte >= 0x80;
}

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>' || c == '=' || c == '"' ||
           c == '\'' || c == '<';
}

QByteArray utf16ToUtf8(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return text.toUtf8();
}

} // namespace

XmlSource PrepareXmlSource(const QByteArray &fileBytes)
{
    const QByteArrayView view(fileBytes);
    // A byte order mark outranks the declaration and is cut off. UTF-16 must be recognised here,
    // as its bytes do not begin with a plain "<?xml".
    if (view.startsWith("\xEF\xBB\xBF"))
        return {fileBytes.mid(3), true};
    if (view.startsWith("\xFF\xFE"))
        return {utf16ToUtf8(view.sliced(2), QStringConverter::Utf16LE), true};
    if (view.startsWith("\xFE\xFF"))
        return {utf16ToUtf8(view.sliced(2), QStringConverter::Utf16BE), true};

    switch (declaredEncoding(fileBytes)) {
    case Encoding::SystemCodePage:
        // The declaration text is converted along with the rest and still names the old encoding;
        // only the flag tells that the bytes are now UTF-8.
        return {CodePage::ToUnicode(fileBytes).toUtf8(), true};
    case Encoding::Undeclared:
        if (view.isValidUtf8())
            return {fileBytes, true};
        return {CodePage::ToUnicode(fileBytes).toUtf8(), true};
    case Encoding::Utf8:
        return {fileBytes, true};
    default:
        return {fileBytes, false};
    }
}

QString XmlSourceLine(const XmlSource &source, int line)
{
    if (line < 1)
        return {};
    qsizetype start = 0;
    for (int i = 1; i < line; ++i) {
        start = source.bytes.indexOf('\n', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype end = source.bytes.indexOf('\n', start);
    if (end < 0)
        end = source.bytes.size();
    if (end > start && source.bytes.at(end - 1) == '\r')
        --end;
    return sourceText(source, QByteArrayView(source.bytes).sliced(start, end - start));
}

std::optional<XmlStartTag> FindCrowdedStartTag(const XmlSource &source, int maxAttributes)
{
    const char *const begin = source.bytes.constData();
    const char *const end = begin + source.bytes.size();
    // Steps over zero bytes, so that a name with zeros between its letters is still read as one
    // name.
    const auto next = [end](const char *p) {
        while (p != end && *p == 0)
            ++p;
        return p;
    };
    int line = 1;
    const char *p = begin;
    while (p != end) {
        const char *const open = static_cast<const char *>(std::memchr(p, '<', std::size_t(end - p)));
        line += int(std::count(p, open ? open : end, '\n'));
        if (!open)
            break;
        p = next(open + 1);
        // The search resumes at p, not behind it, so in "<<a" the second "<" is still found.
        if (p == end || !isNameStart(*p))
            continue;
        const int tagLine = line;
        const char *const name = p;
        while (p != end && !endsName(*p))
            p = next(p + 1);
        const char *const nameEnd = p;
        // The attributes up to the end of the tag, or up to a "<", which no
        // attribute value holds: the tag is broken there.
        int attributes = 0;
        // Attributes are counted by their opening quotes. Inside a value, ">" and the other kind
        // of quote are plain characters: a='x">' counts once and does not end the tag.
        char quote = 0;
        for (; p != end && *p != '<'; ++p) {
            if (*p == '\n')
                ++line;
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
                // With a limit of 256, the 257th opening quote reports the tag, with the line of
                // its "<" even if that quote stands lines below.
                if (++attributes > maxAttributes) {
                    // 160 bytes hold 40 characters of four UTF-8 bytes each. Zero bytes go before
                    // the text is decoded.
                    QByteArray bytes = QByteArray(name, nameEnd - name).left(160);
                    bytes.removeIf([](char c) { return c == 0; });
                    return XmlStartTag{sourceText(source, bytes).left(40), tagLine};
                }
            } else if (*p == '>') {
                ++p;
                break;
            }
        }
    }
    return std::nullopt;
}
