#pragma once
// Node collections: live views over the child elements of one element that
// carry one tag (the items). Counting and fetching create nothing; changes
// made through a collection are changes of the document, and changes made
// to the element's children elsewhere are seen at once. A collection keeps
// the node objects of the items it handed out, so that fetching an item again
// makes no new object.

#include "XmlNode.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class IXMLNodeCollection {
public:
    virtual ~IXMLNodeCollection() = default;

    virtual int Count() = 0;
    // The item at index as a plain node. Raises EListError outside 0..Count-1.
    virtual IXMLNodePtr Nodes(int index) = 0;
    // Removes every item; the element's other children stay, in their order.
    virtual void Clear() = 0;
    // Removes the item at index with its subtree. Raises EListError outside
    // 0..Count-1.
    virtual void Delete(int index) = 0;
    // Removes the given item; returns the index it had, or -1 (and removes
    // nothing) when it is not an item of this collection.
    virtual int Remove(const IXMLNodePtr &node) = 0;
};

using IXMLNodeCollectionPtr = std::shared_ptr<IXMLNodeCollection>;

// Lives inside its owner's node object (a member of a binding class), so it
// is handed out sharing the owner's ownership.
class TXMLNodeCollection : public virtual IXMLNodeCollection {
public:
    // Items: the child elements of owner named itemTag in owner's namespace.
    TXMLNodeCollection(TXMLNode &owner, const QString &itemTag);

    int Count() override;
    IXMLNodePtr Nodes(int index) override;
    void Clear() override;
    void Delete(int index) override;
    int Remove(const IXMLNodePtr &node) override;

protected:
    // The node object of the item at index. Raises EListError outside
    // 0..Count-1.
    std::shared_ptr<TXMLNode> ItemObject(int index);
    // A new, empty item element: appended (index -1) or inserted before the
    // child node at index among all the owner's child nodes.
    IXMLNodePtr AddItem(int index);
    // A new, empty item element right after the last item, or appended when
    // there is none.
    IXMLNodePtr AddItemAfterLast();

private:
    const std::vector<_xmlNode *> &items();
    _xmlNode *itemAt(int index);

    TXMLNode &m_owner;
    QString m_itemTag;
    QByteArray m_itemTagUtf8;
    std::vector<_xmlNode *> m_items;
    // Parallel to m_items; null until the item is first fetched.
    std::vector<std::shared_ptr<TXMLNode>> m_itemObjects;
    unsigned m_itemsVersion = 0;
    bool m_itemsKnown = false;
};
