#include "SchemaClasses.h"

IXMLNodePtr TXMLString_List::Add(const QString &Value)
{
    return Insert(-1, Value);
}

IXMLNodePtr TXMLString_List::Insert(int Index, const QString &Value)
{
    IXMLNodePtr item = AddItem(Index);
    item->SetText(Value);
    return item;
}

// The item's value converted strictly to a text: an empty text is a null
// value, which does not convert.
QString TXMLString_List::Get_Item(int Index)
{
    const QString text = Nodes(Index)->Text();
    if (text.isEmpty())
        throw EVariantTypeCastError(QStringLiteral("Null"), QStringLiteral("OleStr"));
    return text;
}
