#include "DocumentFile.h"

#include "platform/CodePage.h"
#include "platform/XmlDocument.h"

QByteArray DocumentFileBytes(const IXMLNodePtr &root)
{
    QByteArray bytes = CodePage::FromUnicode(root->XML(), CodePage::Unmappable::CharacterReference);
    try {
        TXMLDocument::LoadFromXML(bytes);
    } catch (const EDOMParseError &error) {
        throw EXMLDocError(QStringLiteral("The document cannot be written in the code page: %1").arg(error.Reason()));
    }
    return bytes;
}
