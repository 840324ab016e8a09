/*
 * Changes combo boxes from code while a QSignalBlocker holds back their signals. SelectValue can
 * leave one extra item, marked with ValueItemRole, at the end of a box. SelectValue and EmptyBox
 * first call removeValueItem, which looks at the last item alone.
 */
#include "ComboBoxes.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillComboList(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    // Qt selects the first item added to an empty box, so that selection is undone here.
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

void AppendComboItem(QComboBox *box, const QString &item)
{
    const QSignalBlocker blocker(box);
    const int index = box->currentIndex();
    const QString text = box->currentText();
    box->addItem(item);
    // Keeps -1 when the box was empty and Qt has just selected the new item.
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}

int IndexOfItem(const QComboBox *box, const QString &text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text)
            return i;
    }
    return -1;
}

void SelectItem(QComboBox *box, int index)
{
    if (index == box->currentIndex())
        return;
    const QSignalBlocker blocker(box);
    if (index >= 0 && index < box->count()) {
        box->setCurrentIndex(index);
    } else {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

namespace {

// Marks the item that SelectValue added for a value outside the box's items.
constexpr int ValueItemRole = Qt::UserRole + 1;

void removeValueItem(QComboBox *box)
{
    const int last = box->count() - 1;
    if (last < 0 || !box->itemData(last, ValueItemRole).toBool())
        return;
    const QSignalBlocker blocker(box);
    // Deselecting first stops Qt from moving the selection to a neighbouring item on removal.
    if (box->currentIndex() == last)
        box->setCurrentIndex(-1);
    box->removeItem(last);
}

} // namespace

void SelectValue(QComboBox *box, const QString &value)
{
    // Runs before the search, so an index found stays valid. With items a and b, showing "c" and
    // then "d" drops c and puts d at index 2.
    removeValueItem(box);
    int index = IndexOfItem(box, value);
    if (index < 0 && value.isEmpty()) {
        EmptyBox(box);
        return;
    }
    if (index < 0) {
        const QSignalBlocker blocker(box);
        box->addItem(value);
        index = box->count() - 1;
        box->setItemData(index, true, ValueItemRole);
    }
    SelectItem(box, index);
}

void EmptyBox(QComboBox *box)
{
    removeValueItem(box);
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(QString());
}
