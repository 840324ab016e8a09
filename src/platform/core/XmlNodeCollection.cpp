#include "XmlNodeCollection.h"

#include "Errors.h"
#include "XmlTree.h"

#include <algorithm>

using namespace XmlTree;

TXMLNodeCollection::TXMLNodeCollection(TXMLNode &owner, const QString &itemTag)
    : m_owner(owner), m_itemTag(itemTag), m_itemTagUtf8(itemTag.toUtf8())
{
}

// The items in document order, found again only after the owner's children
// changed, so that walking a long list by index stays linear. The node
// objects kept for items still present are kept on.
const std::vector<xmlNode *> &TXMLNodeCollection::items()
{
    if (m_itemsKnown && m_itemsVersion == m_owner.ChildrenVersion())
        return m_items;
    std::vector<xmlNode *> found;
    std::vector<std::shared_ptr<TXMLNode>> objects;
    xmlNode *parent = m_owner.DOMNode();
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (IsElementNamed(child, Utf8(m_itemTagUtf8), parent)) {
            found.push_back(child);
            objects.push_back(TXMLNode::LiveObject(child));
        }
    }
    m_items = std::move(found);
    m_itemObjects = std::move(objects);
    m_itemsVersion = m_owner.ChildrenVersion();
    m_itemsKnown = true;
    return m_items;
}

xmlNode *TXMLNodeCollection::itemAt(int index)
{
    const std::vector<xmlNode *> &all = items();
    if (index < 0 || std::size_t(index) >= all.size())
        throw EListError(index);
    return all[std::size_t(index)];
}

int TXMLNodeCollection::Count()
{
    return int(items().size());
}

IXMLNodePtr TXMLNodeCollection::Nodes(int index)
{
    return ItemObject(index);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::ItemObject(int index)
{
    xmlNode *item = itemAt(index);
    std::shared_ptr<TXMLNode> &object = m_itemObjects[std::size_t(index)];
    if (!object)
        object = m_owner.ChildObject(item);
    return object;
}

// A removed item's object is let go first, so that the document can free the
// item's subtree unless someone else still holds it.

void TXMLNodeCollection::Clear()
{
    const std::vector<xmlNode *> all = items();
    m_itemObjects.assign(all.size(), nullptr);
    for (xmlNode *item : all)
        m_owner.RemoveChildNode(item);
}

void TXMLNodeCollection::Delete(int index)
{
    xmlNode *item = itemAt(index);
    m_itemObjects[std::size_t(index)].reset();
    m_owner.RemoveChildNode(item);
}

int TXMLNodeCollection::Remove(const IXMLNodePtr &node)
{
    const auto *object = dynamic_cast<const TXMLNode *>(node.get());
    if (!object)
        return -1;
    const std::vector<xmlNode *> &all = items();
    const auto found = std::find(all.begin(), all.end(), object->DOMNode());
    if (found == all.end())
        return -1;
    const int index = int(found - all.begin());
    m_itemObjects[std::size_t(index)].reset();
    m_owner.RemoveChildNode(*found);
    return index;
}

IXMLNodePtr TXMLNodeCollection::AddItem(int index)
{
    return m_owner.AddChild(m_itemTag, index);
}

IXMLNodePtr TXMLNodeCollection::AddItemAfterLast()
{
    const std::vector<xmlNode *> &all = items();
    if (all.empty())
        return AddItem(-1);
    return m_owner.AddChildAfter(m_itemTag, all.back());
}
