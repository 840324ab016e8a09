#include "DocumentFile.h"

#include "platform/XmlDocument.h"
#include "platform/XmlNode.h"

QByteArray DocumentFileBytes(const IXMLNodePtr &root)
{
    const TXMLDocument &document = dynamic_cast<const TXMLNode &>(*root).OwnerDocument();
    if (const QString entity = document.FirstEntityReference(); !entity.isEmpty()) {
        throw EXMLDocError(
            QStringLiteral("The document uses entities declared in its DTD (&%1;), which a save does not keep")
                .arg(entity));
    }
    QByteArray bytes = document.CodePageFileText();
    try {
        TXMLDocument::LoadFromXML(bytes);
    } catch (const EDOMParseError &error) {
        throw EXMLDocError(QStringLiteral("The document cannot be written in the code page: %1").arg(error.Reason()));
    }
    return bytes;
}
