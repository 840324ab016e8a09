#include "SchemaClasses.h"

#include <algorithm>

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

// The values go into the items in order; an item that holds its value already
// is left alone. Items beyond the values are removed, and values beyond the
// items get new items right after the last one.
void TXMLString_List::Assign(const QStringList &values, int count)
{
    const int taken = int(std::clamp<qsizetype>(count, 0, values.size()));
    const int kept = std::min(taken, Count());
    for (int i = 0; i < kept; ++i) {
        const IXMLNodePtr item = Nodes(i);
        if (item->Text() != values.at(i))
            item->SetText(values.at(i));
    }
    while (Count() > taken)
        Delete(Count() - 1);
    for (int i = kept; i < taken; ++i)
        AddItemAfterLast()->SetText(values.at(i));
}
