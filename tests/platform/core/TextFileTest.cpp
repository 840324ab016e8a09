/*
 * Checks how text files are split into lines, joined, read and replaced. Splitting and joining
 * work on bytes in memory; the other tests use real files in a temporary folder. Reading accepts
 * regular files up to a size limit, and reading and replacing both report failure as EInOutError.
 */
#include "platform/core/TextFile.h"
#include "fixtures/TempFolder.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(TextFile, LineEnds)
{
    struct Case {
        QByteArray bytes;
        QList<QByteArray> lines;
    };
    // A line ends at LF, and one CR right before it goes too: "a\r\r\nb" keeps its first CR. A CR
    // without LF is content. A closing LF adds no empty line at the end.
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
    // A folder exists, so this covers a failure other than the missing file above.
    EXPECT_THROW(ReadFileBytes(folder.Path()), EInOutError);
}

TEST(TextFile, OnlyRegularFilesOfAGameFileSizeAreRead)
{
    TempFolder folder;
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
    // that did not refuse it could hang the test.
    const QString fifo = folder.File(QStringLiteral("fifo.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.File(QStringLiteral("zero.xml"));
    // The device never reports an end of data. Reaching it through a link shows that the kind of
    // the target counts, not that of the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = folder.Write(QStringLiteral("huge.xml"), "<xml/>");
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(QFile::resize(huge, MaxReadFileBytes + 1)); // sparse: nothing is written
    const struct {
        QString path;
        const char *refusal;
    } cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {QStringLiteral("/dev/null"), "is not a regular file"},
        {huge, "is larger than 64 MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            ReadFileBytes(c.path);
            ADD_FAILURE() << "read";
        } catch (const EInOutError &error) {
            // The message names the path as the caller gave it, so for zero.xml it shows the link
            // and not /dev/zero.
            EXPECT_TRUE(error.Message().startsWith(u'"' + c.path + u'"')) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QLatin1StringView(c.refusal))) << error.Message().toStdString();
        }
    }
    // A link to a regular file is read through.
    const QString target = folder.Write(QStringLiteral("target.xml"), "<xml/>");
    const QString link = folder.File(QStringLiteral("link.xml"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(ReadFileBytes(link), QByteArray("<xml/>"));
}

TEST(TextFile, ReplaceWritesNewContent)
{
    TempFolder folder;
    // The old content is longer than the new, so any bytes left over from it would show in the
    // comparison.
    const QString path = folder.Write(QStringLiteral("a.xml"), "old content that is longer");
    ReplaceFileAtomically(path, "new");
    EXPECT_EQ(folder.Read(QStringLiteral("a.xml")), QByteArray("new"));
    // Missing parent folders are an error; they are not created on the way.
    EXPECT_THROW(ReplaceFileAtomically(folder.File(QStringLiteral("no/such/folder/a.xml")), "x"), EInOutError);
    // A folder in the way: refused, and the folder stays.
    EXPECT_THROW(ReplaceFileAtomically(folder.Path(), "x"), EInOutError);
    EXPECT_TRUE(QFileInfo(folder.Path()).isDir());
}
