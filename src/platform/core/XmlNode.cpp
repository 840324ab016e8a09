/*
 * Ties a libxml2 node to its one live C++ object through the node's _private field, and reads and
 * edits the tree through that object. ChildObject() is the way down: it returns a child's live
 * object or has the document make one of the registered class. Names, text and structure stay in
 * the tree; the object adds its child classes, the attribute read last and a version of its child
 * list. A change to that list is made first and the version raised after it, which tells a
 * TXMLNodeCollection to search again.
 */
#include "XmlNode.h"

#include "Errors.h"
#include "XmlDocument.h"
#include "XmlTree.h"

#include <libxml/tree.h>

using namespace XmlTree;

namespace {

EXMLDocError notSingleTextNode()
{
    return EXMLDocError(QStringLiteral("Element does not contain a single text node"));
}

bool holdsText(const xmlNode *node)
{
    return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

// An element holding text nodes with a comment among them, or only comments:
// a comment between the text lines of an element.
bool holdsCommentedText(const xmlNode *node)
{
    if (node->type != XML_ELEMENT_NODE)
        return false;
    bool comment = false;
    // Text, comment, text gives true. One CDATA section or element among them gives false, as does
    // an element without children; textHolder() then decides.
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (child->type == XML_COMMENT_NODE)
            comment = true;
        else if (child->type != XML_TEXT_NODE)
            return false;
    }
    return comment;
}

} // namespace

TXMLNode::TXMLNode(const Handle &handle) : m_node(handle.node), m_document(handle.document)
{
    // A plain pointer that owns nothing, so the destructor has to clear it.
    m_node->_private = this;
}

TXMLNode::~TXMLNode()
{
    // Once the last owner is gone LiveObject() gives null, so the node may get a new object before
    // this destructor runs; that object's pointer must stay. m_document is released only after
    // this body, so the node still exists here.
    if (m_node->_private == this)
        m_node->_private = nullptr;
}

std::shared_ptr<TXMLNode> TXMLNode::LiveObject(xmlNode *node)
{
    auto *object = static_cast<TXMLNode *>(node->_private);
    // Locking the weak pointer gives null for an object already being destroyed, where
    // shared_from_this() would throw.
    return object ? object->weak_from_this().lock() : nullptr;
}

void TXMLNode::NoteChildrenChanged(xmlNode *parent)
{
    // A parent without an object needs no note, since the version lives in the object and starts
    // anew with the next one.
    if (parent && parent->_private)
        ++static_cast<TXMLNode *>(parent->_private)->m_childrenVersion;
}

void TXMLNode::registerChildNode(const QString &tagName, Factory factory)
{
    // ChildObject() takes the first match, so registering a tag again does not replace its class.
    // Objects already made keep theirs.
    m_childClasses.emplace_back(tagName.toUtf8(), factory);
}

std::shared_ptr<TXMLNode> TXMLNode::ChildObject(xmlNode *child)
{
    if (std::shared_ptr<TXMLNode> existing = LiveObject(child))
        return existing;
    Factory factory = &Make<TXMLNode>;
    for (const auto &[tag, childFactory] : m_childClasses) {
        if (IsElementNamed(child, Utf8(tag), m_node)) {
            factory = childFactory;
            break;
        }
    }
    return m_document->MakeNodeObject(child, factory);
}

void TXMLNode::RemoveChildNode(xmlNode *child)
{
    // Unlinking clears the parent, so removing a child again while its object is still held does
    // nothing.
    if (child->parent != m_node)
        return;
    xmlUnlinkNode(child);
    NoteChildrenChanged(m_node);
    // Comes last because it needs the subtree unlinked and may free it; child must not be used
    // afterwards.
    m_document->Discard(child);
}

QString TXMLNode::NodeName() const
{
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
        return QString::fromUtf8(QualifiedName(m_node));
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    default:
        return ToText(m_node->name);
    }
}

TNodeType TXMLNode::NodeType() const
{
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
        return TNodeType::Element;
    case XML_TEXT_NODE:
        return TNodeType::Text;
    case XML_CDATA_SECTION_NODE:
        return TNodeType::CData;
    case XML_ENTITY_REF_NODE:
        return TNodeType::EntityRef;
    case XML_PI_NODE:
        return TNodeType::ProcessingInstruction;
    case XML_COMMENT_NODE:
        return TNodeType::Comment;
    default:
        return TNodeType::Other;
    }
}

bool TXMLNode::HasAttribute(const QString &name) const
{
    return m_node->type == XML_ELEMENT_NODE && FindAttribute(m_node, Utf8(name.toUtf8()));
}

QString TXMLNode::Attribute(const QString &name)
{
    if (m_node->type != XML_ELEMENT_NODE)
        return {};
    // An empty name means that nothing is remembered, so asking for "" goes to the element.
    if (!m_readAttributeName.isEmpty() && m_readAttributeName == name)
        return m_readAttributeValue;
    const QByteArray utf8 = name.toUtf8();
    QString value;
    if (const xmlAttr *attribute = FindAttribute(m_node, Utf8(utf8)))
        value = AttributeValue(attribute);
    else if (m_document->Options().testFlag(doNodeAutoCreate))
        xmlSetNsProp(m_node, nullptr, Utf8(utf8), reinterpret_cast<const xmlChar *>(""));
    else
        return {};
    // Reached only when the element has the attribute. An absent one is not remembered, so it is
    // still created if doNodeAutoCreate is switched on later.
    m_readAttributeName = name;
    m_readAttributeValue = value;
    return value;
}

void TXMLNode::SetAttribute(const QString &name, const QString &value)
{
    if (m_node->type != XML_ELEMENT_NODE)
        return;
    m_readAttributeName.clear();
    // The temporary UTF-8 arrays live to the end of the statement, which is enough because libxml2
    // copies both strings.
    xmlSetNsProp(m_node, nullptr, Utf8(name.toUtf8()), Utf8(value.toUtf8()));
}

QStringList TXMLNode::AttributeNames() const
{
    QStringList names;
    if (m_node->type == XML_ELEMENT_NODE) {
        for (const xmlAttr *attribute = m_node->properties; attribute; attribute = attribute->next)
            names.append(QString::fromUtf8(QualifiedName(attribute)));
    }
    return names;
}

QList<IXMLNodePtr> TXMLNode::ChildNodes()
{
    QList<IXMLNodePtr> children;
    if (m_node->type == XML_ENTITY_REF_NODE)
        return children; // its children are the entity's, not this tree's
    for (xmlNode *child = m_node->children; child; child = child->next)
        children.append(ChildObject(child));
    return children;
}

IXMLNodePtr TXMLNode::FindChildNode(const QString &name)
{
    if (m_node->type != XML_ELEMENT_NODE)
        return nullptr;
    const QByteArray utf8 = name.toUtf8();
    for (xmlNode *child = m_node->children; child; child = child->next) {
        if (IsElementNamed(child, Utf8(utf8), m_node))
            return ChildObject(child);
    }
    return nullptr;
}

IXMLNodePtr TXMLNode::ChildNode(const QString &name)
{
    IXMLNodePtr child = FindChildNode(name);
    // Tests for an element so that other nodes give null instead of the exception from AddChild().
    if (!child && m_node->type == XML_ELEMENT_NODE && m_document->Options().testFlag(doNodeAutoCreate))
        child = AddChild(name);
    return child;
}

IXMLNodePtr TXMLNode::AddChild(const QString &tagName, int index)
{
    if (m_node->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Only an element can hold child elements"));
    xmlNode *before = nullptr;
    if (index != -1) {
        int position = 0;
        // With three children, index 3 ends with before null and position 3, which appends; index
        // 4 also stops at position 3 and raises. The check precedes the new element, so nothing is
        // left to free.
        for (before = m_node->children; before && position < index; before = before->next)
            ++position;
        if (index < 0 || position < index)
            throw EListError(index);
    }
    // Shares this element's namespace, so that FindChildNode() and the collections match the new
    // element by its tag.
    xmlNode *element = xmlNewDocNode(m_node->doc, m_node->ns, Utf8(tagName.toUtf8()), nullptr);
    if (before)
        xmlAddPrevSibling(before, element);
    else
        xmlAddChild(m_node, element);
    NoteChildrenChanged(m_node);
    return ChildObject(element);
}

std::shared_ptr<TXMLNode> TXMLNode::AddChildAfter(const QString &tagName, xmlNode *previous)
{
    if (previous->parent != m_node)
        throw EXMLDocError(QStringLiteral("The node is not a child of this element"));
    xmlNode *element = xmlNewDocNode(m_node->doc, m_node->ns, Utf8(tagName.toUtf8()), nullptr);
    // Lands directly behind previous: item, comment becomes item, new element, comment.
    xmlAddNextSibling(previous, element);
    NoteChildrenChanged(m_node);
    return ChildObject(element);
}

bool TXMLNode::IsTextElement() const
{
    return m_node->type == XML_ELEMENT_NODE && m_node->children && !m_node->children->next &&
           m_node->children->type == XML_TEXT_NODE;
}

// The node whose content is the element's text, an empty text node given to
// an element without content. Raises when the element holds anything else.
xmlNode *TXMLNode::textHolder()
{
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
        break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return m_node;
    default:
        throw notSingleTextNode();
    }
    xmlNode *child = m_node->children;
    if (!child) {
        // Even Text() on an empty element adds this node and raises the version.
        child = xmlNewDocText(m_node->doc, reinterpret_cast<const xmlChar *>(""));
        xmlAddChild(m_node, child);
        NoteChildrenChanged(m_node);
        return child;
    }
    if (child->next || !holdsText(child))
        throw notSingleTextNode();
    return child;
}

QString TXMLNode::Text()
{
    if (!holdsCommentedText(m_node))
        return ToText(textHolder()->content);
    QByteArray text;
    for (const xmlNode *child = m_node->children; child; child = child->next) {
        // The bytes are joined first and decoded once: "a", a comment and "b" give "ab".
        if (child->type == XML_TEXT_NODE)
            text += reinterpret_cast<const char *>(child->content);
    }
    return QString::fromUtf8(text);
}

void TXMLNode::SetText(const QString &text)
{
    xmlNode *holder = holdsCommentedText(m_node) ? commentedTextHolder() : textHolder();
    // The holder is never the element itself, for which libxml2 would read the string as markup
    // text and parse references such as "&amp;" in it.
    xmlNodeSetContent(holder, Utf8(text.toUtf8()));
}

// The first text node of an element holding text and comments; the other
// text nodes are removed and the comments stay where they are. Without a text
// node, an empty one is put before the comments.
xmlNode *TXMLNode::commentedTextHolder()
{
    xmlNode *holder = nullptr;
    for (xmlNode *child = m_node->children; child;) {
        // Taken before the removal, which may free child.
        xmlNode *next = child->next;
        if (child->type == XML_TEXT_NODE) {
            if (holder)
                RemoveChildNode(child);
            else
                holder = child;
        }
        child = next;
    }
    if (!holder) {
        holder = xmlNewDocText(m_node->doc, reinterpret_cast<const xmlChar *>(""));
        // The caller has made sure of at least one comment, so children is not null. The neighbour
        // is a comment, so libxml2 does not merge the new text node into another and free it.
        xmlAddPrevSibling(m_node->children, holder);
        NoteChildrenChanged(m_node);
    }
    return holder;
}

QString TXMLNode::XML() const
{
    return QString::fromUtf8(Serialize(m_node));
}
