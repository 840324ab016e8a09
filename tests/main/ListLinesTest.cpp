// Refilling a list box: the lines afterwards are exactly the new texts, with
// nothing selected, whatever the list held before.

#include "main/ListLines.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QStringList lines(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// With "old_" and 3 this gives old_0, old_1, old_2; a count of 0 gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

} // namespace

TEST(RefillListLines, EndsWithTheNewLinesAndNothingSelected)
{
    struct Case {
        const char *What;
        QStringList Before;
        QStringList After;
    };
    const Case cases[] = {
        {"into an empty list", {}, {QStringLiteral("a"), QStringLiteral("b")}},
        {"the same lines", {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("a"), QStringLiteral("b")}},
        {"one line changed", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("c")}},
        {"more lines", {QStringLiteral("a")}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"fewer lines", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("c")}},
        {"no lines", {QStringLiteral("a"), QStringLiteral("b")}, {}},
        {"empty and repeated texts", {QStringLiteral("a"), QString(), QStringLiteral("a")},
         {QString(), QStringLiteral("a"), QStringLiteral("a"), QString()}},
    };
    for (const Case &c : cases) {
        QListWidget list;
        list.addItems(c.Before);
        // Selecting the last row gives the refill a current row and a selection to drop: with
        // three lines before, row 2. An empty list has no row to select, so its current row is -1
        // from the start.
        if (!c.Before.isEmpty())
            list.setCurrentRow(int(c.Before.size()) - 1);
        // The spies are attached after the row is selected, so the signals of that step are not
        // counted. The sum further down is 0 only when both counts are, so the refill has to drop
        // the selection silently.
        QSignalSpy rowChanges(&list, &QListWidget::currentRowChanged);
        QSignalSpy selectionChanges(&list, &QListWidget::itemSelectionChanged);

        RefillListLines(&list, c.After);

        EXPECT_EQ(lines(list), c.After) << c.What;
        EXPECT_TRUE(list.selectedItems().isEmpty()) << c.What;
        EXPECT_EQ(list.currentRow(), -1) << c.What;
        EXPECT_EQ(rowChanges.count() + selectionChanges.count(), 0) << c.What;
    }
}

TEST(RefillListLines, ShowsTheFirstLine)
{
    QListWidget list;
    list.resize(200, 100);
    list.addItems(numbered(QStringLiteral("old_"), 500));
    list.show();
    list.scrollToBottom();
    // Without this check the test could pass on a list too short to scroll, where the bar stands
    // at 0 anyway.
    ASSERT_GT(list.verticalScrollBar()->value(), 0);

    // The same 500 texts go in again, so the view has to return to the top even when no line
    // differs.
    RefillListLines(&list, numbered(QStringLiteral("old_"), 500));

    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
}
