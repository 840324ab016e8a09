// The string table reader and writer: whatever the file holds, reading and
// writing its records back never fails, and the written table reads back with
// the same identifiers (when they hold no quote, bracket or line break, which
// the game's one-record-per-three-lines layout cannot carry).
#include "main/BioNames.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TBioName> records = ReadBioNameRecords(bytes);
    for (const TBioName &record : records) {
        for (const QChar character : record.Id) {
            if (QStringView(u"\"'<>\r\n").contains(character))
                return 0;
        }
    }
    const QList<TBioName> again = ReadBioNameRecords(WriteBioNameRecords(records));
    if (again.size() != records.size())
        std::abort();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (again[i].Id != records[i].Id)
            std::abort();
    }
    return 0;
}
