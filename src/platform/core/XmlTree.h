#pragma once
// Helpers over libxml2's tree, shared by the sources of the XML document
// layer. Not for use outside it.

#include <QByteArray>
#include <QString>
#include <libxml/tree.h>

namespace XmlTree {

inline const xmlChar *Utf8(const QByteArray &bytes)
{
    return reinterpret_cast<const xmlChar *>(bytes.constData());
}

inline QString ToText(const xmlChar *utf8)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(utf8));
}

// An element whose local name is name and whose namespace is parent's.
bool IsElementNamed(const xmlNode *node, const xmlChar *name, const xmlNode *parent);

// The attribute without namespace named name, or null.
xmlAttr *FindAttribute(const xmlNode *element, const xmlChar *name);

// An attribute's value, entity references replaced by their text.
QString AttributeValue(const xmlAttr *attribute);

// "prefix:name", or the name alone without a prefix.
QByteArray QualifiedName(const xmlChar *name, const xmlNs *ns);
template <class Node> QByteArray QualifiedName(const Node *node)
{
    return QualifiedName(node->name, node->ns);
}

// A node and its content as XML text, UTF-8.
QByteArray Serialize(const xmlNode *node);
// A document as XML text, UTF-8, for a file in the system code page: the
// declaration given, then the root element and the comments and processing
// instructions before and after it, in their order, each on a line of its
// own. No DTD, no line end after the last. A CDATA section that holds a
// character the code page lacks is written as text, where a character
// reference can stand for that character.
QByteArray SerializeDocument(const xmlDoc *document, const QByteArray &declaration);

// The first character of UTF-8 text that the system code page lacks, or 0.
char32_t FirstOutsideCodePage(const xmlChar *text);

} // namespace XmlTree
