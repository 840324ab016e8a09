/*
 * Presents those children of one node that bear a given tag as an indexed list. Reading goes
 * through items, which caches the matching nodes, while adding and removing are handed to the
 * owner, whose ChildrenVersion tells when the cache is stale. The collection refers to its owner
 * and must not outlive it.
 */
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
// changed, so that walking a long list by index stays linear.
const std::vector<xmlNode *> &TXMLNodeCollection::items()
{
    if (m_itemsKnown && m_itemsVersion == m_owner.ChildrenVersion())
        return m_items;
    m_items.clear();
    xmlNode *parent = m_owner.DOMNode();
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (IsElementNamed(child, Utf8(m_itemTagUtf8), parent))
            m_items.push_back(child);
    }
    m_itemsVersion = m_owner.ChildrenVersion();
    m_itemsKnown = true;
    return m_items;
}

xmlNode *TXMLNodeCollection::itemAt(int index)
{
    const std::vector<xmlNode *> &all = items();
    // The negative test comes first, since the cast would turn -1 into a huge index.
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
    return m_owner.ChildObject(itemAt(index));
}

void TXMLNodeCollection::Clear()
{
    // A copy, not a reference: a call to items during the removals could rebuild the cached vector
    // under the loop.
    const std::vector<xmlNode *> all = items();
    for (xmlNode *item : all)
        m_owner.RemoveChildNode(item);
}

void TXMLNodeCollection::Delete(int index)
{
    m_owner.RemoveChildNode(itemAt(index));
}

int TXMLNodeCollection::Remove(const IXMLNodePtr &node)
{
    // A null pointer or a node of another implementation gives null here and is reported as not
    // found.
    const auto *object = dynamic_cast<const TXMLNode *>(node.get());
    if (!object)
        return -1;
    const std::vector<xmlNode *> &all = items();
    const auto found = std::find(all.begin(), all.end(), object->DOMNode());
    if (found == all.end())
        return -1;
    // The index is worked out before the removal, while the iterators surely still belong to the
    // list that was searched.
    const int index = int(found - all.begin());
    m_owner.RemoveChildNode(*found);
    return index;
}

IXMLNodePtr TXMLNodeCollection::AddItem(int index)
{
    return m_owner.AddChild(m_itemTag, index);
}
