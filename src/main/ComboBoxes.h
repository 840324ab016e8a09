#pragma once
// What the main window does with its list boxes. None of these raises the
// box's change signals: only the user's picks and edits do.

#include <QString>
#include <QStringList>

class QComboBox;

// Replaces the items; nothing is selected afterwards, and an editable box
// keeps the text it showed.
void FillComboList(QComboBox *box, const QStringList &items);
// Appends an item; the selection and the text stay.
void AppendComboItem(QComboBox *box, const QString &item);
// The first item equal to text (exactly, letter case included), or -1.
int IndexOfItem(const QComboBox *box, const QString &text);
// Selects the item at index unless it is the selected one already. An index
// that names no item, -1 included, selects none and empties the text; so a box
// with nothing selected keeps its text when given -1.
void SelectItem(QComboBox *box, int index);
// Selects the first item equal to value. A value that no item equals is given
// an item of its own at the end, which the next call takes away again, so the
// box shows it as it shows its items; an empty value empties the box.
void SelectValue(QComboBox *box, const QString &value);
// Selects none and empties the text, taking away the item SelectValue added.
void EmptyBox(QComboBox *box);
