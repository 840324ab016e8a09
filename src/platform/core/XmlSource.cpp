#include "XmlSource.h"

#include "CodePage.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <libxml/encoding.h>
#include <libxml/tree.h>

namespace {

enum class Encoding { Utf8, SystemCodePage, Undeclared, Wide, Other };

struct Declared {
    Encoding encoding = Encoding::Undeclared;
    QString name;
};

// The encoding named by the XML declaration at the start of the bytes.
Declared declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression encodingPattern(QStringLiteral("\\sencoding\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    const QRegularExpressionMatch match = encodingPattern.match(QString::fromLatin1(bytes.left(end)));
    if (!match.hasMatch())
        return {};
    const QString name = (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toLower();
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251")
        return {Encoding::SystemCodePage, name};
    if (name == u"utf-8" || name == u"utf8")
        return {Encoding::Utf8, name};
    if (name.startsWith(u"utf-16") || name.startsWith(u"utf-32") || name.startsWith(u"ucs") ||
        name.startsWith(u"iso-10646"))
        return {Encoding::Wide, name};
    return {Encoding::Other, name};
}

// The bytes decoded to UTF-8 by the parser's own converter for the encoding
// named, so that markup hidden by the encoding (UTF-7 writes a quote as
// "+ACI-") is seen before the parse. Nothing when the parser knows no such
// encoding: the parse then reports it.
std::optional<XmlSource> decodedByParser(const QByteArray &bytes, const QString &name)
{
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(name.toLatin1().constData());
    if (!handler)
        return std::nullopt;
    xmlBufferPtr in = xmlBufferCreateSize(std::size_t(bytes.size()) + 1);
    xmlBufferPtr out = xmlBufferCreateSize(std::size_t(bytes.size()) * 2 + 1);
    std::optional<XmlSource> source;
    if (in && out && xmlBufferAdd(in, reinterpret_cast<const xmlChar *>(bytes.constData()), int(bytes.size())) == 0) {
        // Each call converts as much as the output has room for; -3 asks
        // for more room.
        while (xmlBufferLength(in) > 0) {
            const int before = xmlBufferLength(in);
            const int status = xmlCharEncInFunc(handler, out, in);
            if ((status < 0 && status != -3) || xmlBufferLength(in) == before)
                break;
        }
        source =
            XmlSource{QByteArray(reinterpret_cast<const char *>(xmlBufferContent(out)), xmlBufferLength(out)), true};
        if (xmlBufferLength(in) > 0)
            source->undecodableLine = int(source->bytes.count('\n')) + 1;
    }
    xmlBufferFree(out);
    xmlBufferFree(in);
    xmlCharEncCloseFunc(handler);
    return source;
}

// Text taken from the source: UTF-8 where it is, otherwise in the system code page.
QString sourceText(const XmlSource &source, QByteArrayView bytes)
{
    if (source.decodedToUtf8 || bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return CodePage::ToUnicode(bytes);
}

bool isNameStart(char c)
{
    const auto byte = quint8(c);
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
    if (view.startsWith("\xEF\xBB\xBF"))
        return {fileBytes.mid(3), true};
    if (view.startsWith("\xFF\xFE"))
        return {utf16ToUtf8(view.sliced(2), QStringConverter::Utf16LE), true};
    if (view.startsWith("\xFE\xFF"))
        return {utf16ToUtf8(view.sliced(2), QStringConverter::Utf16BE), true};

    const Declared declared = declaredEncoding(fileBytes);
    switch (declared.encoding) {
    case Encoding::SystemCodePage:
        return {CodePage::ToUnicode(fileBytes).toUtf8(), true};
    case Encoding::Undeclared:
        if (view.isValidUtf8())
            return {fileBytes, true};
        return {CodePage::ToUnicode(fileBytes).toUtf8(), true};
    case Encoding::Utf8:
        return {fileBytes, true};
    case Encoding::Other:
        if (std::optional<XmlSource> decoded = decodedByParser(fileBytes, declared.name))
            return *decoded;
        return {fileBytes, false};
    case Encoding::Wide:
        break;
    }
    return {fileBytes, false};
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
    const auto next = [end](const char *p) {
        while (p != end && *p == 0)
            ++p;
        return p;
    };
    // True when the characters from p on are those of text; p is moved past them.
    const auto skipOver = [&](const char *&p, const char *text) {
        const char *q = p;
        for (; *text; ++text) {
            q = next(q);
            if (q == end || *q != *text)
                return false;
            ++q;
        }
        p = q;
        return true;
    };
    int line = 1;
    // Past the first ">" that follows at least closers times the character
    // closer ("-->", "]]>", "?>"), counting lines; the end when there is none.
    const auto skipTo = [&](const char *p, char closer, int closers) {
        int run = 0;
        for (; p != end; ++p) {
            if (*p == 0)
                continue;
            if (*p == '>' && run >= closers)
                return p + 1;
            if (*p == '\n')
                ++line;
            run = *p == closer ? run + 1 : 0;
        }
        return end;
    };
    // Past the document type declaration: its literals, comments and
    // instructions, and its internal subset up to "]". Entity values are
    // checked by the parser as it declares them.
    const auto skipDoctype = [&](const char *p) {
        bool subset = false;
        while (p != end) {
            const char c = *p++;
            if (c == '\n') {
                ++line;
            } else if (c == '"' || c == '\'') {
                const char *const close = static_cast<const char *>(std::memchr(p, c, std::size_t(end - p)));
                line += int(std::count(p, close ? close : end, '\n'));
                p = close ? close + 1 : end;
            } else if (c == '<' && skipOver(p, "!--")) {
                p = skipTo(p, '-', 2);
            } else if (c == '<' && skipOver(p, "?")) {
                p = skipTo(p, '?', 1);
            } else if (c == '[') {
                subset = true;
            } else if (c == ']') {
                subset = false;
            } else if (c == '>' && !subset) {
                break;
            }
        }
        return p;
    };
    const char *p = begin;
    while (p != end) {
        const char *const open = static_cast<const char *>(std::memchr(p, '<', std::size_t(end - p)));
        line += int(std::count(p, open ? open : end, '\n'));
        if (!open)
            break;
        p = next(open + 1);
        // Comments, CDATA sections and processing instructions hold no
        // markup: tag-shaped text in them is passed over.
        if (skipOver(p, "!--")) {
            p = skipTo(p, '-', 2);
            continue;
        }
        if (skipOver(p, "![CDATA[")) {
            p = skipTo(p, ']', 2);
            continue;
        }
        if (skipOver(p, "?")) {
            p = skipTo(p, '?', 1);
            continue;
        }
        if (skipOver(p, "!DOCTYPE")) {
            p = skipDoctype(p);
            continue;
        }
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
        char quote = 0;
        for (; p != end && *p != '<'; ++p) {
            if (*p == '\n')
                ++line;
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
                if (++attributes > maxAttributes) {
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
