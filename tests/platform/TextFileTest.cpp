/*
 * Checks splitting bytes into lines, joining them with CRLF, and reading and replacing whole
 * files, with failures reported as EInOutError.
 */
#include "platform/TextFile.h"
#include "fixtures/TempFolder.h"
#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(TextFile, LineEnds)
{
    struct Case {
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // Only LF ends a line, and a single CR before it goes too, so "a\r\r\nb" gives "a\r" and "b".
    // A final line end adds no empty line: "\n\n" gives two lines, not three.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\r\nb", {"a\r", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"\n\n", {"", ""}},
        {"a\r", {"a\r"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(TextFile, JoinWritesCrlfAfterEveryLine)
{
    EXPECT_EQ(JoinLinesCrlf({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
}

TEST(TextFile, ReadErrors)
{
    TempFolder folder;
    try {
        ReadFileBytes(folder.File(QStringLiteral("missing.xml")));
        FAIL() << "no error";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("File not found"));
    }
    EXPECT_THROW(ReadFileBytes(folder.Path()), EInOutError);
}

TEST(TextFile, ReplaceWritesNewContent)
{
    TempFolder folder;
    // The old content is longer than the new, so a write over it in place would leave a tail
    // behind "new".
    const QString path = folder.Write(QStringLiteral("a.xml"), "old content that is longer");
    ReplaceFileAtomically(path, "new");
    EXPECT_EQ(folder.Read(QStringLiteral("a.xml")), QByteArray("new"));
    EXPECT_THROW(ReplaceFileAtomically(folder.File(QStringLiteral("no/such/folder/a.xml")), "x"), EInOutError);
    // A folder in the way: refused, and the folder stays.
    EXPECT_THROW(ReplaceFileAtomically(folder.Path(), "x"), EInOutError);
    EXPECT_TRUE(QFileInfo(folder.Path()).isDir());
}
