// The comment repair: any file is repaired line for line, and a file without
// a comment comes out unchanged.
#include "gamefiles/CommentRepair.h"
#include "platform/core/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    NeedsCommentRepair(bytes);
    const QList<QByteArray> lines = SplitLines(bytes);
    const QList<QByteArray> repaired = RepairCommentLines(lines);
    if (repaired.size() != lines.size())
        std::abort();
    if (!bytes.contains("<!--") && repaired != lines)
        std::abort();
    return 0;
}
