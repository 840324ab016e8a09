#pragma once
// Refilling a long list box cheaply.

#include <QStringList>

class QListWidget;

// Makes the lines of list the given texts, in order, with no line selected
// or current and the first line scrolled into view, as a list cleared and
// filled anew. Lines already there are reused. The list's signals stay quiet.
void RefillListLines(QListWidget *list, const QStringList &lines);
