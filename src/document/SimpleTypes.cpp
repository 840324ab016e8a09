// The money element, the NPC profile's character and the string table's
// string: fields only, no state of their own.

#include "SchemaClasses.h"

#include "FieldAccess.h"

using namespace FieldAccess;

// The getters and setters here keep nothing between calls: each one goes to the node by name. A
// getter and its setter must use the same name, or a written value would not be read back.
int TXMLMoneyType::Get_Min()
{
    return NumberAttribute(*this, QStringLiteral("min"));
}

int TXMLMoneyType::Get_Max()
{
    return NumberAttribute(*this, QStringLiteral("max"));
}

int TXMLMoneyType::Get_Infinitive()
{
    return NumberAttribute(*this, QStringLiteral("infinitive"));
}

void TXMLMoneyType::Set_Min(int Value)
{
    SetNumberAttribute(*this, QStringLiteral("min"), Value);
}

void TXMLMoneyType::Set_Max(int Value)
{
    SetNumberAttribute(*this, QStringLiteral("max"), Value);
}

void TXMLMoneyType::Set_Infinitive(int Value)
{
    SetNumberAttribute(*this, QStringLiteral("infinitive"), Value);
}

// The identifier is read from an attribute, whereas the other two fields of this type are child
// elements; moving one to the other form would change the layout of the document.
QString TXMLCharacterType::Get_Id()
{
    return TextAttribute(*this, QStringLiteral("id"));
}

QString TXMLCharacterType::Get_Class_()
{
    // The tag is "class", without the trailing underscore of the method's name.
    return TextChild(*this, QStringLiteral("class"));
}

QString TXMLCharacterType::Get_Specific_character()
{
    return TextChild(*this, QStringLiteral("specific_character"));
}

void TXMLCharacterType::Set_Id(const QString &Value)
{
    SetTextAttribute(*this, QStringLiteral("id"), Value);
}

void TXMLCharacterType::Set_Class_(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("class"), Value);
}

void TXMLCharacterType::Set_Specific_character(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("specific_character"), Value);
}

QString TXMLStringType::Get_Id()
{
    return TextAttribute(*this, QStringLiteral("id"));
}

// The string's content is in a child element named "text", not in the text of the string element
// itself.
QString TXMLStringType::Get_Text()
{
    return TextChild(*this, QStringLiteral("text"));
}

void TXMLStringType::Set_Id(const QString &Value)
{
    SetTextAttribute(*this, QStringLiteral("id"), Value);
}

void TXMLStringType::Set_Text(const QString &Value)
{
    SetTextChild(*this, QStringLiteral("text"), Value);
}
