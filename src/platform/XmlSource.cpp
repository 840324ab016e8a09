#include "XmlSource.h"

#include "CodePage.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QStringDecoder>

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
    const QRegularExpressionMatch match = encodingPattern.match(QString::fromLatin1(bytes.left(end)));
    if (!match.hasMatch())
        return Encoding::Undeclared;
    const QString name = (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toLower();
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251")
        return Encoding::SystemCodePage;
    if (name == u"utf-8" || name == u"utf8")
        return Encoding::Utf8;
    return Encoding::Other;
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

    switch (declaredEncoding(fileBytes)) {
    case Encoding::SystemCodePage:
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
    const QByteArrayView bytes = QByteArrayView(source.bytes).sliced(start, end - start);
    if (source.decodedToUtf8 || bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return CodePage::ToUnicode(bytes);
}
