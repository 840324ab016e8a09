/*
 * Turns a file or a byte array into a document that creates nodes on read, then returns its root
 * as the typed interface. The root names the class for each kind of child and holds one list per
 * kind.
 */
#include "SchemaAll.h"

#include "SchemaClasses.h"

#include "platform/core/XmlDocument.h"

namespace {

IXMLXmlTypePtr bindRoot(const TXMLDocumentPtr &document)
{
    // Has to precede DocumentElement(): the cast below succeeds only for a root object made as
    // TXMLXmlType.
    document->RegisterDocBinding<TXMLXmlType>(QStringLiteral("xml"));
    IXMLXmlTypePtr root = std::dynamic_pointer_cast<IXMLXmlType>(document->DocumentElement());
    if (!root)
        throw EIntfCastError();
    return root;
}

} // namespace

IXMLXmlTypePtr Loadxml(const QString &FileName)
{
    return bindRoot(TXMLDocument::LoadFromFile(FileName, doNodeAutoCreate));
}

IXMLXmlTypePtr LoadxmlFromBytes(const QByteArray &bytes)
{
    return bindRoot(TXMLDocument::LoadFromXML(bytes, doNodeAutoCreate));
}

TXMLXmlType::TXMLXmlType(const Handle &handle)
    : TXMLNode(handle), m_specificCharacter(*this, QStringLiteral("specific_character")),
      m_character(*this, QStringLiteral("character")), m_string(*this, QStringLiteral("string"))
{
    RegisterChildNode<TXMLSpecific_characterType>(QStringLiteral("specific_character"));
    RegisterChildNode<TXMLCharacterType>(QStringLiteral("character"));
    RegisterChildNode<TXMLStringType>(QStringLiteral("string"));
}

// The lists live inside this object: whoever holds one holds the root too.
IXMLSpecific_characterTypeListPtr TXMLXmlType::Get_Specific_character()
{
    // Shares ownership of the root but points at the member, so no list is allocated. The root
    // must already be owned by a shared_ptr, which rules out calls from its constructor.
    return {shared_from_this(), &m_specificCharacter};
}

IXMLCharacterTypeListPtr TXMLXmlType::Get_Character()
{
    return {shared_from_this(), &m_character};
}

IXMLStringTypeListPtr TXMLXmlType::Get_String()
{
    return {shared_from_this(), &m_string};
}
