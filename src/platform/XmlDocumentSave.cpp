// The save side of TXMLDocument: the text of its file.

#include "CodePage.h"
#include "XmlDocument.h"
#include "XmlTree.h"

using namespace XmlTree;

namespace {

const QByteArray Declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");

// Searches node and its following siblings, and below each element its attributes before its
// children, so the result is the first reference in document order. A null node gives null.
const xmlNode *firstEntityReference(const xmlNode *node)
{
    for (; node; node = node->next) {
        if (node->type == XML_ENTITY_REF_NODE)
            return node;
        // Comments and processing instructions hold no references, and the DTD has its own
        // structure without an attribute list, so properties may be read only after this test.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        for (const xmlAttr *attribute = node->properties; attribute; attribute = attribute->next) {
            if (const xmlNode *reference = firstEntityReference(attribute->children))
                return reference;
        }
        if (const xmlNode *reference = firstEntityReference(node->children))
            return reference;
    }
    return nullptr;
}

} // namespace

QByteArray TXMLDocument::CodePageFileText() const
{
    // The serializer's UTF-8 passes through QString because only the conversion to the code page
    // can tell which characters need a reference.
    return CodePage::FromUnicode(QString::fromUtf8(SerializeDocument(m_document, Declaration)),
                                 CodePage::Unmappable::CharacterReference);
}

QString TXMLDocument::FirstEntityReference() const
{
    // Without a DTD every reference to an entity is an error of the file.
    if (!m_document->intSubset && !m_document->extSubset)
        return {};
    const xmlNode *reference = firstEntityReference(m_document->children);
    return reference ? ToText(reference->name) : QString();
}
