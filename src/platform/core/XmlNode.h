#pragma once
// The nodes of an XML document (XmlDocument.h): the node interface IXMLNode
// and its implementation TXMLNode, the base class of every binding class.
//
// A node object stands for one node of the document's tree. The document
// makes it when the node is first reached through its parent, of the class
// that the parent registered for the child's tag (RegisterChildNode), and
// hands out the same object for as long as someone holds it. Every node
// object holds its document, so the tree stays alive while any of its node
// objects does.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

struct _xmlNode;
class TXMLDocument;
class IXMLNode;

using IXMLNodePtr = std::shared_ptr<IXMLNode>;

enum class TNodeType { Element, Text, CData, EntityRef, ProcessingInstruction, Comment, Other };

class IXMLNode {
public:
    virtual ~IXMLNode() = default;

    // The element's tag ("prefix:name" with a prefix), the target of a
    // processing instruction, the name of an entity reference, or "#text",
    // "#cdata-section", "#comment".
    virtual QString NodeName() const = 0;
    virtual TNodeType NodeType() const = 0;

    // Attributes of an element, without namespace. Attribute() adds an absent
    // attribute with the empty value when the document creates nodes on read.
    virtual bool HasAttribute(const QString &name) const = 0;
    virtual QString Attribute(const QString &name) = 0;
    virtual void SetAttribute(const QString &name, const QString &value) = 0;
    virtual QStringList AttributeNames() const = 0;

    // Every child node, in document order.
    virtual QList<IXMLNodePtr> ChildNodes() = 0;
    // The first child element named name (in this element's namespace), or null.
    virtual IXMLNodePtr FindChildNode(const QString &name) = 0;
    // As FindChildNode; an absent child is appended as the last child, empty,
    // when the document creates nodes on read (otherwise null).
    virtual IXMLNodePtr ChildNode(const QString &name) = 0;
    // A new, empty element inserted before the child node at index (all kinds
    // of child nodes count); -1 or the number of child nodes appends. Raises
    // EListError for any other index.
    virtual IXMLNodePtr AddChild(const QString &tagName, int index = -1) = 0;

    // True when the element holds exactly one child node and it is a text
    // node (not a CDATA section).
    virtual bool IsTextElement() const = 0;
    // An element's text: an element without child nodes is first given one
    // empty text node; one text or CDATA child gives its text; text nodes and
    // comments give the text nodes joined, the comments skipped; any other
    // content raises EXMLDocError "Element does not contain a single text
    // node" and leaves the element unchanged. Other nodes give their content.
    virtual QString Text() = 0;
    // Sets the text by the same rules (a CDATA section stays one). Among
    // comments the text takes the place of the first text node, the other
    // text nodes go and the comments stay; with comments alone it goes before
    // them.
    virtual void SetText(const QString &text) = 0;

    // The node and its content as XML text: each element and comment that
    // stands among element siblings on a line of its own, indented by one tab
    // per level (unless it directly follows text: text is never added to); an
    // element holding only text on one line; text written as it is; CRLF line
    // breaks; no declaration. Written in a code page with character
    // references for what it lacks, it reads back unchanged.
    virtual QString XML() const = 0;

    // The document that holds the node.
    virtual TXMLDocument &OwnerDocument() const = 0;
};

class TXMLNode : public virtual IXMLNode, public std::enable_shared_from_this<TXMLNode> {
public:
    // What the document gives every node object it makes.
    struct Handle {
        _xmlNode *node;
        std::shared_ptr<TXMLDocument> document;
    };
    using Factory = std::shared_ptr<TXMLNode> (*)(const Handle &);
    template <class T> static std::shared_ptr<TXMLNode> Make(const Handle &handle)
    {
        return std::make_shared<T>(handle);
    }

    explicit TXMLNode(const Handle &handle);
    ~TXMLNode() override;
    TXMLNode(const TXMLNode &) = delete;
    TXMLNode &operator=(const TXMLNode &) = delete;

    QString NodeName() const override;
    TNodeType NodeType() const override;
    bool HasAttribute(const QString &name) const override;
    QString Attribute(const QString &name) override;
    void SetAttribute(const QString &name, const QString &value) override;
    QStringList AttributeNames() const override;
    QList<IXMLNodePtr> ChildNodes() override;
    IXMLNodePtr FindChildNode(const QString &name) override;
    IXMLNodePtr ChildNode(const QString &name) override;
    IXMLNodePtr AddChild(const QString &tagName, int index = -1) override;
    bool IsTextElement() const override;
    QString Text() override;
    void SetText(const QString &text) override;
    QString XML() const override;

    // For the document layer and the node collections.
    _xmlNode *DOMNode() const { return m_node; }
    TXMLDocument &OwnerDocument() const override { return *m_document; }
    // The node object of a child node of this node.
    std::shared_ptr<TXMLNode> ChildObject(_xmlNode *child);
    // Removes a child node of this node with its subtree.
    void RemoveChildNode(_xmlNode *child);
    // A new, empty element right after previous, a child node of this node.
    std::shared_ptr<TXMLNode> AddChildAfter(const QString &tagName, _xmlNode *previous);
    // Changes whenever a child node is added to or removed from this node.
    unsigned ChildrenVersion() const { return m_childrenVersion; }

    // The live node object of a node, or null when it has none.
    static std::shared_ptr<TXMLNode> LiveObject(_xmlNode *node);
    // To be called after a child node was added to or removed from parent.
    static void NoteChildrenChanged(_xmlNode *parent);

protected:
    // From now on, the node object made for a child element named tagName is
    // of class T.
    template <class T> void RegisterChildNode(const QString &tagName) { registerChildNode(tagName, &Make<T>); }

private:
    void registerChildNode(const QString &tagName, Factory factory);
    _xmlNode *textHolder();
    _xmlNode *commentedTextHolder();

    _xmlNode *m_node;
    std::shared_ptr<TXMLDocument> m_document;
    std::vector<std::pair<QByteArray, Factory>> m_childClasses;
    unsigned m_childrenVersion = 0;
    // The attribute read last, as it is in the element: a list reads the same
    // attribute of every item again and again. Only this object changes the
    // element's attributes, and forgets it when it does.
    QString m_readAttributeName;
    QString m_readAttributeValue;
};
