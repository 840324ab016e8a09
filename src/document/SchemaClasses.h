/*
 * Joins the general node and collection classes to the typed interfaces, so that callers work with
 * fields and typed items instead of raw XML. Element classes derive from TXMLNode and lists from
 * TXMLNodeCollection, while the elements that have lists keep them as members. A typed list hands
 * out an item only after checking its class, so the class registered for a tag has to agree with
 * the list's ItemClass. Classes held by value or used as ItemClass are defined before their users.
 */
#pragma once
// The binding classes behind the interfaces of SchemaAll.h. The document makes
// them: the root `xml` is a TXMLXmlType (Loadxml registers it), and each
// element registers the classes of its children.

#include "SchemaAll.h"

#include "platform/core/Errors.h"

#include <typeinfo>

// IXMLNode is a virtual base of the interface, so the node methods implemented by TXMLNode serve
// the interface too, and only the fields are left to define here.
class TXMLMoneyType : public TXMLNode, public IXMLMoneyType {
public:
    using TXMLNode::TXMLNode;

    int Get_Min() override;
    int Get_Max() override;
    int Get_Infinitive() override;
    void Set_Min(int Value) override;
    void Set_Max(int Value) override;
    void Set_Infinitive(int Value) override;
};

class TXMLCharacterType : public TXMLNode, public IXMLCharacterType {
public:
    using TXMLNode::TXMLNode;

    QString Get_Id() override;
    QString Get_Class_() override;
    // A single text here, unlike the getter of the same name on the root, which returns a list of
    // elements.
    QString Get_Specific_character() override;
    void Set_Id(const QString &Value) override;
    void Set_Class_(const QString &Value) override;
    void Set_Specific_character(const QString &Value) override;
};

class TXMLStringType : public TXMLNode, public IXMLStringType {
public:
    using TXMLNode::TXMLNode;

    QString Get_Id() override;
    QString Get_Text() override;
    void Set_Id(const QString &Value) override;
    void Set_Text(const QString &Value) override;
};

// A list whose items are elements of the binding class ItemClass, registered
// by the list's owner for the items' tag: Item is the items' interface,
// ListInterface the list's.
template <class ItemClass, class Item, class ListInterface>
class TXMLTypedNodeList : public TXMLNodeCollection, public ListInterface {
public:
    using TXMLNodeCollection::TXMLNodeCollection;

    std::shared_ptr<Item> Add() override { return asItem(AddItem(-1)); }
    // Index counts all child nodes of the parent, while Get_Item counts only the list's items.
    // With a comment before the first item, Insert(1) puts the new element in front of that item,
    // which Get_Item(0) would fetch.
    std::shared_ptr<Item> Insert(int Index) override { return asItem(AddItem(Index)); }
    // Checked by exact class, which is cheaper than a cast across the
    // interfaces: a long list is walked by index.
    std::shared_ptr<Item> Get_Item(int Index) override
    {
        std::shared_ptr<TXMLNode> object = ItemObject(Index);
        // The exact comparison also refuses a class derived from ItemClass, so registering a
        // subclass for the tag would make every fetch of such an item raise.
        if (typeid(*object) != typeid(ItemClass))
            throw EIntfCastError();
        // The check above makes this unchecked downcast valid. It also relies on ItemClass
        // deriving from TXMLNode non-virtually, since a static cast cannot go down from a virtual
        // base.
        return std::static_pointer_cast<ItemClass>(std::move(object));
    }

private:
    static std::shared_ptr<Item> asItem(const IXMLNodePtr &node)
    {
        // Has to be a dynamic cast, because IXMLNode is a virtual base of Item. It yields null
        // when the new element was made as a class without that interface.
        std::shared_ptr<Item> item = std::dynamic_pointer_cast<Item>(node);
        if (!item)
            throw EIntfCastError();
        return item;
    }
};

class TXMLCharacterTypeList : public TXMLTypedNodeList<TXMLCharacterType, IXMLCharacterType, IXMLCharacterTypeList> {
public:
    using TXMLTypedNodeList::TXMLTypedNodeList;
};

class TXMLStringTypeList : public TXMLTypedNodeList<TXMLStringType, IXMLStringType, IXMLStringTypeList> {
public:
    using TXMLTypedNodeList::TXMLTypedNodeList;
};

// Its items are plain nodes with no binding class, so it stands outside the typed template and
// passes values as text. For example, Assign on items a, b, c with values x, y and count 5 takes
// two values, overwrites a and b, then deletes c; with count -1 it takes none and deletes all
// three.
class TXMLString_List : public TXMLNodeCollection, public IXMLString_List {
public:
    using TXMLNodeCollection::TXMLNodeCollection;

    IXMLNodePtr Add(const QString &Value) override;
    IXMLNodePtr Insert(int Index, const QString &Value) override;
    QString Get_Item(int Index) override;

    // Makes the items hold the first count values (all of them when count
    // exceeds their number) and keeps their places among the other children.
    void Assign(const QStringList &values, int count);
};

class TXMLSpecific_characterType : public TXMLNode, public IXMLSpecific_characterType {
public:
    // Declared instead of inheriting TXMLNode's constructors, because the list members below need
    // arguments of their own.
    explicit TXMLSpecific_characterType(const Handle &handle);

    QString Get_Id() override;
    int Get_No_random() override;
    int Get_Team_default() override;
    QString Get_Name() override;
    QString Get_Icon() override;
    QString Get_Bio() override;
    QString Get_Class_() override;
    QString Get_Community() override;
    QString Get_Visual() override;
    int Get_Rank() override;
    int Get_Reputation() override;
    IXMLMoneyTypePtr Get_Money() override;
    QString Get_Supplies() override;
    IXMLString_ListPtr Get_Start_dialog() override;
    IXMLString_ListPtr Get_Actor_dialog() override;
    QString Get_Terrain_sect() override;
    QString Get_Snd_config() override;
    QString Get_Crouch_type() override;
    int Get_Panic_treshold() override;
    QString Get_Terrain_sect_() override;
    QString Get_Team() override;

    void Set_Id(const QString &Value) override;
    void Set_No_random(int Value) override;
    void Set_Team_default(int Value) override;
    void Set_Name(const QString &Value) override;
    void Set_Icon(const QString &Value) override;
    void Set_Bio(const QString &Value) override;
    void Set_Class_(const QString &Value) override;
    void Set_Community(const QString &Value) override;
    void Set_Visual(const QString &Value) override;
    void Set_Rank(int Value) override;
    void Set_Reputation(int Value) override;
    void Set_Supplies(const QString &Value) override;
    void Set_Terrain_sect(const QString &Value) override;
    void Set_Snd_config(const QString &Value) override;
    void Set_Crouch_type(const QString &Value) override;
    void Set_Panic_treshold(int Value) override;
    void Set_Terrain_sect_(const QString &Value) override;
    void Set_Team(const QString &Value) override;

    void Assign_Start_dialog(const QStringList &Values, int Count) override;
    void Assign_Actor_dialog(const QStringList &Values, int Count) override;

private:
    TXMLString_List m_startDialog;
    TXMLString_List m_actorDialog;
};

class TXMLSpecific_characterTypeList
    : public TXMLTypedNodeList<TXMLSpecific_characterType, IXMLSpecific_characterType, IXMLSpecific_characterTypeList> {
public:
    using TXMLTypedNodeList::TXMLTypedNodeList;
};

class TXMLXmlType : public TXMLNode, public IXMLXmlType {
public:
    explicit TXMLXmlType(const Handle &handle);

    IXMLSpecific_characterTypeListPtr Get_Specific_character() override;
    IXMLCharacterTypeListPtr Get_Character() override;
    IXMLStringTypeListPtr Get_String() override;

private:
    // Each list is built with a reference to this object and its tag name, so the object must stay
    // at its address while the lists are in use. A new kind of child needs a member here, its
    // initializer and a RegisterChildNode call with the same tag.
    TXMLSpecific_characterTypeList m_specificCharacter;
    TXMLCharacterTypeList m_character;
    TXMLStringTypeList m_string;
};
