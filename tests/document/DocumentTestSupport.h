#pragma once
// Loading documents for the model's tests.

#include "document/SchemaAll.h"
#include "fixtures/TempFolder.h"

#include <QByteArray>

// The document that the bytes make, loaded from a file through Loadxml.
inline IXMLXmlTypePtr LoadBytes(const QByteArray &bytes)
{
    TempFolder folder;
    return Loadxml(folder.Write(QStringLiteral("document.xml"), bytes));
}

// The first character of a document holding one specific_character element
// with the given attributes and content.
inline IXMLSpecific_characterTypePtr LoadCharacter(const QByteArray &content, const QByteArray &attributes = {})
{
    const IXMLXmlTypePtr root =
        LoadBytes("<xml><specific_character" + attributes + ">" + content + "</specific_character></xml>");
    return root->Get_Specific_character()->Get_Item(0);
}
