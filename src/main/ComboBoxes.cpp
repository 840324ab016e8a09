#include "ComboBoxes.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillComboList(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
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

QString SelectedItemText(const QComboBox *box)
{
    const int index = box->currentIndex();
    return index >= 0 ? box->itemText(index) : QString();
}
