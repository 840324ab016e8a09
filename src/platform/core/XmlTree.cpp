/*
 * Matches libxml2 nodes by local name and namespace URI, not by prefix, and copies names and
 * values into Qt types, so callers free nothing.
 */
#include "XmlTree.h"

namespace XmlTree {

bool IsElementNamed(const xmlNode *node, const xmlChar *name, const xmlNode *parent)
{
    if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, name))
        return false;
    const xmlChar *uri = node->ns ? node->ns->href : nullptr;
    const xmlChar *parentUri = parent->ns ? parent->ns->href : nullptr;
    // Equal pointers cover two nodes without a namespace; otherwise the URIs are compared as text.
    return uri == parentUri || xmlStrEqual(uri, parentUri);
}

xmlAttr *FindAttribute(const xmlNode *element, const xmlChar *name)
{
    for (xmlAttr *attribute = element->properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && xmlStrEqual(attribute->name, name))
            return attribute;
    }
    return nullptr;
}

QString AttributeValue(const xmlAttr *attribute)
{
    const xmlNode *children = attribute->children;
    if (!children)
        return {};
    // A lone text node is read in place; entity references or several parts need the list call
    // below.
    if (!children->next && children->type == XML_TEXT_NODE)
        return ToText(children->content);
    // This string is newly allocated, so it is freed once ToText has copied it.
    xmlChar *value = xmlNodeListGetString(attribute->doc, children, 1);
    QString result = ToText(value);
    xmlFree(value);
    return result;
}

QByteArray QualifiedName(const xmlChar *name, const xmlNs *ns)
{
    QByteArray qualified(reinterpret_cast<const char *>(name));
    if (ns && ns->prefix)
        qualified.prepend(QByteArray(reinterpret_cast<const char *>(ns->prefix)) + ':');
    return qualified;
}

} // namespace XmlTree
