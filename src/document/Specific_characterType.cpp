/*
 * Maps the fields of one specific character to its XML element. The identifier and the two flags
 * are attributes, and the remaining simple fields are child elements read and written by tag
 * through the FieldAccess helpers. Money is a nested element with its own binding class, which the
 * constructor registers and Get_Money relies on. The two dialog lists are members that work on
 * repeated children of this same element, so the getters hand out pointers into this object and
 * the Assign methods pass straight to the lists.
 */
#include "SchemaClasses.h"

#include "FieldAccess.h"

using namespace FieldAccess;

// The base is built first, so the lists receive an owner whose TXMLNode part is ready. Each list
// is tied to one tag, which keeps start and actor lines apart although they are children of the
// same element.
TXMLSpecific_characterType::TXMLSpecific_characterType(const Handle &handle)
    : TXMLNode(handle), m_startDialog(*this, QStringLiteral("start_dialog")),
      m_actorDialog(*this, QStringLiteral("actor_dialog"))
{
    // Makes a money child come out as a TXMLMoneyType. Without it the cast in Get_Money would have
    // no such object to find and would throw.
    RegisterChildNode<TXMLMoneyType>(QStringLiteral("money"));
}

QString TXMLSpecific_characterType::Get_Id()
{
    return TextAttribute(*this, QStringLiteral("id"));
}

int TXMLSpecific_characterType::Get_No_random()
{
    return NumberAttribute(*this, QStringLiteral("no_random"));
}

int TXMLSpecific_characterType::Get_Team_default()
{
    return NumberAttribute(*this, QStringLiteral("team_default"));
}

QString TXMLSpecific_characterType::Get_Name()
{
    return TextChild(*this, QStringLiteral("name"));
}

QString TXMLSpecific_characterType::Get_Icon()
{
    return TextChild(*this, QStringLiteral("icon"));
}

QString TXMLSpecific_characterType::Get_Bio()
{
    return TextChild(*this, QStringLiteral("bio"));
}

QString TXMLSpecific_characterType::Get_Class_()
{
    return TextChild(*this, QStringLiteral("class"));
}

QString TXMLSpecific_characterType::Get_Community()
{
    return TextChild(*this, QStringLiteral("community"));
}

QString TXMLSpecific_characterType::Get_Visual()
{
    return TextChild(*this, QStringLiteral("visual"));
}

int TXMLSpecific_characterType::Get_Rank()
{
    // Rank and reputation pass -1 as the extra argument, while Get_Panic_treshold passes -10001,
    // so these calls cannot be merged into one with a shared constant.
    return NumberChild(*this, QStringLiteral("rank"), -1);
}

int TXMLSpecific_characterType::Get_Reputation()
{
    return NumberChild(*this, QStringLiteral("reputation"), -1);
}

IXMLMoneyTypePtr TXMLSpecific_characterType::Get_Money()
{
    const IXMLNodePtr money = ChildNode(QStringLiteral("money"));
    // An absent element is a normal case and gives null, so callers must test the result before
    // use. Only a child of the wrong class is an error.
    if (!money)
        return nullptr;
    // The node and money interfaces are separate, so the cast is checked at run time; the result
    // shares ownership with the node.
    IXMLMoneyTypePtr typed = std::dynamic_pointer_cast<IXMLMoneyType>(money);
    if (!typed)
        throw EIntfCastError();
    return typed;
}

QString TXMLSpecific_characterType::Get_Supplies()
{
    return TextChild(*this, QStringLiteral("supplies"));
}

// The lists live inside this object: whoever holds one holds the character too.
IXMLString_ListPtr TXMLSpecific_characterType::Get_Start_dialog()
{
    // Builds a pointer that shares this object's reference count but points to the member, so the
    // list is never deleted by itself. It needs the object to be owned by a shared pointer
    // already, and so cannot be used from the constructor.
    return {shared_from_this(), &m_startDialog};
}

IXMLString_ListPtr TXMLSpecific_characterType::Get_Actor_dialog()
{
    return {shared_from_this(), &m_actorDialog};
}

QString TXMLSpecific_characterType::Get_Terrain_sect()
{
    // Read through GuardedTextChild, as the sound config is, unlike the other text fields. The
    // matching setters use the ordinary SetTextChild.
    return GuardedTextChild(*this, QStringLiteral("terrain_sect"));
}

QString TXMLSpecific_characterType::Get_Snd_config()
{
    return GuardedTextChild(*this, QStringLiteral("snd_config"));
}

QString TXMLSpecific_characterType::Get_Crouch_type()
{
    return TextChild(*this, QStringLiteral("crouch_type"));
}

int TXMLSpecific_characterType::Get_Panic_treshold()
{
    return NumberChild(*this, QStringLiteral("panic_treshold"), -10001);
}

QString TXMLSpecific_characterType::Get_Terrain_sect_()
{
    // The trailing underscore belongs to the tag here: "terrain_sect_" and "terrain_sect" are two
    // different elements with separate values.
    return TextChild(*this, QStringLiteral("terrain_sect_"));
}

QString TXMLSpecific_characterType::Get_Team()
{
    return TextChild(*this, QStringLiteral("team"));
}

void TXMLSpecific_characterType::Set_Id(const QString &Value)
{
    SetTextAttribute(*this, QStringLiteral("id"), Value);
}

void TXMLSpecific_characterType::Set_No_random(int Value)
{
    SetNumberAttribute(*this, QStringLiteral("no_random"), Value);
}

void TXMLSpecific_characterType::Set_Team_default(int Value)
{
    SetNumberAttribute(*this, QStringLiteral("team_default"), Value);
}

void TXMLSpecific_characterType::Set_Name(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("name"), Value);
}

void TXMLSpecific_characterType::Set_Icon(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("icon"), Value);
}

void TXMLSpecific_characterType::Set_Bio(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("bio"), Value);
}

void TXMLSpecific_characterType::Set_Class_(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("class"), Value);
}

void TXMLSpecific_characterType::Set_Community(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("community"), Value);
}

void TXMLSpecific_characterType::Set_Visual(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("visual"), Value);
}

void TXMLSpecific_characterType::Set_Rank(int Value)
{
    SetNumberChild(*this, QStringLiteral("rank"), Value);
}

void TXMLSpecific_characterType::Set_Reputation(int Value)
{
    SetNumberChild(*this, QStringLiteral("reputation"), Value);
}

void TXMLSpecific_characterType::Set_Supplies(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("supplies"), Value);
}

void TXMLSpecific_characterType::Set_Terrain_sect(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("terrain_sect"), Value);
}

void TXMLSpecific_characterType::Set_Snd_config(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("snd_config"), Value);
}

void TXMLSpecific_characterType::Set_Crouch_type(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("crouch_type"), Value);
}

void TXMLSpecific_characterType::Set_Panic_treshold(int Value)
{
    SetNumberChild(*this, QStringLiteral("panic_treshold"), Value);
}

void TXMLSpecific_characterType::Set_Terrain_sect_(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("terrain_sect_"), Value);
}

void TXMLSpecific_characterType::Set_Team(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("team"), Value);
}

void TXMLSpecific_characterType::Assign_Start_dialog(const QStringList &Values, int Count)
{
    // Count is first limited to the range from 0 to the number of values. With items a, b, c,
    // Values x, b and Count 5, two values are taken: a becomes x, b is left alone and c is
    // removed. A negative Count empties the list.
    m_startDialog.Assign(Values, Count);
}

void TXMLSpecific_characterType::Assign_Actor_dialog(const QStringList &Values, int Count)
{
    m_actorDialog.Assign(Values, Count);
}
