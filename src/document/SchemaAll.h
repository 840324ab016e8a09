#pragma once
// The binding of the game's XML documents: character description files (a
// root `xml` holding `specific_character` elements), the NPC profile file
// (`character` elements) and string tables (`string` elements).
//
// Every field is looked up by its name on each call, in the loaded document.
// Reading a field that an element lacks adds it, empty: a child element is
// appended as the element's last child, an attribute gets the empty value.
// The lists create nothing when they count or fetch.

#include "platform/core/XmlNode.h"
#include "platform/core/XmlNodeCollection.h"

#include <QString>
#include <QStringList>
#include <memory>

class IXMLXmlType;
class IXMLSpecific_characterType;
class IXMLSpecific_characterTypeList;
class IXMLMoneyType;
class IXMLCharacterType;
class IXMLCharacterTypeList;
class IXMLStringType;
class IXMLStringTypeList;
class IXMLString_List;

using IXMLXmlTypePtr = std::shared_ptr<IXMLXmlType>;
using IXMLSpecific_characterTypePtr = std::shared_ptr<IXMLSpecific_characterType>;
using IXMLSpecific_characterTypeListPtr = std::shared_ptr<IXMLSpecific_characterTypeList>;
using IXMLMoneyTypePtr = std::shared_ptr<IXMLMoneyType>;
using IXMLCharacterTypePtr = std::shared_ptr<IXMLCharacterType>;
using IXMLCharacterTypeListPtr = std::shared_ptr<IXMLCharacterTypeList>;
using IXMLStringTypePtr = std::shared_ptr<IXMLStringType>;
using IXMLStringTypeListPtr = std::shared_ptr<IXMLStringTypeList>;
using IXMLString_ListPtr = std::shared_ptr<IXMLString_List>;

// Loads an XML file. Raises EDOMParseError when the file cannot be read or is
// not well-formed, EIntfCastError ("Interface not supported") when its root
// element is not `xml`. The root holds the document.
IXMLXmlTypePtr Loadxml(const QString &FileName);
// As Loadxml, for the bytes of a file held in memory.
IXMLXmlTypePtr LoadxmlFromBytes(const QByteArray &bytes);

// The root element `xml`. Each getter returns the same list on every call.
class IXMLXmlType : public virtual IXMLNode {
public:
    virtual IXMLSpecific_characterTypeListPtr Get_Specific_character() = 0;
    virtual IXMLCharacterTypeListPtr Get_Character() = 0;
    virtual IXMLStringTypeListPtr Get_String() = 0;
};

// One non-player character of a character description file.
//
// Number fields read their default when the element or attribute is absent
// or empty: -1 for rank and reputation, -10001 for panic_treshold, 0 for the
// attributes. A text or number field reads the text of its element (text
// lines with comments among them read joined, the comments skipped); an
// element holding other content raises EXMLDocError; a number that does not
// convert raises EVariantTypeCastError or EVariantOverflowError.
// terrain_sect and snd_config read as empty unless their element holds
// exactly one text node, and never raise on reading.
class IXMLSpecific_characterType : public virtual IXMLNode {
public:
    virtual QString Get_Id() = 0;
    virtual int Get_No_random() = 0;
    virtual int Get_Team_default() = 0;
    virtual QString Get_Name() = 0;
    virtual QString Get_Icon() = 0;
    virtual QString Get_Bio() = 0;
    virtual QString Get_Class_() = 0;
    virtual QString Get_Community() = 0;
    virtual QString Get_Visual() = 0;
    virtual int Get_Rank() = 0;
    virtual int Get_Reputation() = 0;
    virtual IXMLMoneyTypePtr Get_Money() = 0;
    virtual QString Get_Supplies() = 0;
    virtual IXMLString_ListPtr Get_Start_dialog() = 0;
    virtual IXMLString_ListPtr Get_Actor_dialog() = 0;
    virtual QString Get_Terrain_sect() = 0;
    virtual QString Get_Snd_config() = 0;
    virtual QString Get_Crouch_type() = 0;
    virtual int Get_Panic_treshold() = 0;
    virtual QString Get_Terrain_sect_() = 0;
    virtual QString Get_Team() = 0;

    virtual void Set_Id(const QString &Value) = 0;
    virtual void Set_No_random(int Value) = 0;
    virtual void Set_Team_default(int Value) = 0;
    virtual void Set_Name(const QString &Value) = 0;
    virtual void Set_Icon(const QString &Value) = 0;
    virtual void Set_Bio(const QString &Value) = 0;
    virtual void Set_Class_(const QString &Value) = 0;
    virtual void Set_Community(const QString &Value) = 0;
    virtual void Set_Visual(const QString &Value) = 0;
    virtual void Set_Rank(int Value) = 0;
    virtual void Set_Reputation(int Value) = 0;
    virtual void Set_Supplies(const QString &Value) = 0;
    virtual void Set_Terrain_sect(const QString &Value) = 0;
    virtual void Set_Snd_config(const QString &Value) = 0;
    virtual void Set_Crouch_type(const QString &Value) = 0;
    virtual void Set_Panic_treshold(int Value) = 0;
    virtual void Set_Terrain_sect_(const QString &Value) = 0;
    virtual void Set_Team(const QString &Value) = 0;

    // Makes the start_dialog (actor_dialog) children hold the first count
    // values in order: the existing children take the values in their places,
    // those beyond the values are removed, and further values get children
    // right after the last one (at the end of the element when it has none).
    // A count of 0 or less removes them all; a count beyond the values takes
    // them all.
    virtual void Assign_Start_dialog(const QStringList &Values, int Count) = 0;
    virtual void Assign_Actor_dialog(const QStringList &Values, int Count) = 0;
};

// The money child of a character: three number attributes, 0 when empty.
class IXMLMoneyType : public virtual IXMLNode {
public:
    virtual int Get_Min() = 0;
    virtual int Get_Max() = 0;
    virtual int Get_Infinitive() = 0;
    virtual void Set_Min(int Value) = 0;
    virtual void Set_Max(int Value) = 0;
    virtual void Set_Infinitive(int Value) = 0;
};

// One character of the NPC profile file.
class IXMLCharacterType : public virtual IXMLNode {
public:
    virtual QString Get_Id() = 0;
    virtual QString Get_Class_() = 0;
    virtual QString Get_Specific_character() = 0;
    virtual void Set_Id(const QString &Value) = 0;
    virtual void Set_Class_(const QString &Value) = 0;
    virtual void Set_Specific_character(const QString &Value) = 0;
};

// One record of a string table.
class IXMLStringType : public virtual IXMLNode {
public:
    virtual QString Get_Id() = 0;
    virtual QString Get_Text() = 0;
    virtual void Set_Id(const QString &Value) = 0;
    virtual void Set_Text(const QString &Value) = 0;
};

// Typed lists: Add appends a new, empty item after every other child of the
// parent; Insert puts it before the child node at Index among all the
// parent's child nodes (-1 or their number appends). Get_Item and Delete raise
// EListError ("List index out of bounds (%d)") outside 0..Count-1.
class IXMLSpecific_characterTypeList : public virtual IXMLNodeCollection {
public:
    virtual IXMLSpecific_characterTypePtr Add() = 0;
    virtual IXMLSpecific_characterTypePtr Insert(int Index) = 0;
    virtual IXMLSpecific_characterTypePtr Get_Item(int Index) = 0;
};

class IXMLCharacterTypeList : public virtual IXMLNodeCollection {
public:
    virtual IXMLCharacterTypePtr Add() = 0;
    virtual IXMLCharacterTypePtr Insert(int Index) = 0;
    virtual IXMLCharacterTypePtr Get_Item(int Index) = 0;
};

class IXMLStringTypeList : public virtual IXMLNodeCollection {
public:
    virtual IXMLStringTypePtr Add() = 0;
    virtual IXMLStringTypePtr Insert(int Index) = 0;
    virtual IXMLStringTypePtr Get_Item(int Index) = 0;
};

// A list of plain text elements (a character's start_dialog or actor_dialog).
// Get_Item raises EVariantTypeCastError ("Null" into "OleStr") for an item
// whose text is empty, EXMLDocError for an item holding other content than
// text (Text() of IXMLNode).
class IXMLString_List : public virtual IXMLNodeCollection {
public:
    virtual IXMLNodePtr Add(const QString &Value) = 0;
    virtual IXMLNodePtr Insert(int Index, const QString &Value) = 0;
    virtual QString Get_Item(int Index) = 0;
};
