#include "DocumentFile.h"

#include "platform/core/XmlDocument.h"
#include "platform/core/XmlNode.h"

namespace {

// Why the written text does not load: the code page, when the same text in
// UTF-8 loads; otherwise the text itself, which no encoding can save.
QString blameFor(const IXMLNode &root)
{
    try {
        TXMLDocument::LoadFromXML(root.XML().toUtf8());
        return QStringLiteral("The document cannot be written in the code page: %1");
    } catch (const EDOMParseError &) {
        return QStringLiteral("The document cannot be saved as XML: %1");
    }
}

} // namespace

QByteArray DocumentFileBytes(const IXMLNodePtr &root)
{
    const TXMLDocument &document = root->OwnerDocument();
    if (const QString entity = document.FirstEntityReference(); !entity.isEmpty()) {
        throw EXMLDocError(
            QStringLiteral("The document uses entities declared in its DTD (&%1;), which a save does not keep")
                .arg(entity));
    }
    if (const QString cause = document.TextOutsideCodePage(); !cause.isEmpty())
        throw EXMLDocError(cause);
    QByteArray bytes = document.CodePageFileText();
    try {
        TXMLDocument::LoadFromXML(bytes);
    } catch (const EDOMParseError &error) {
        throw EXMLDocError(blameFor(*root).arg(error.Reason()));
    }
    return bytes;
}
