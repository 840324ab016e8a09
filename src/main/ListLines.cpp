/*
 * Turns the old rows into the new ones in place: surplus rows go, differing texts are rewritten,
 * missing rows are appended.
 */
#include "ListLines.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

void RefillListLines(QListWidget *list, const QStringList &lines)
{
    const QSignalBlocker blocker(list);
    list->selectionModel()->clear();
    // With 5 old rows and 3 new lines, 3 are kept and rows 3 and 4 go.
    const int kept = std::min(list->count(), int(lines.size()));
    if (list->count() > kept)
        list->model()->removeRows(kept, list->count() - kept);
    for (int row = 0; row < kept; ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text() != lines[row])
            item->setText(lines[row]);
    }
    if (lines.size() > kept)
        list->addItems(lines.mid(kept));
    list->scrollToTop();
}
