// The settings file reader: reads never fail, and a write keeps every other
// key readable as it was.
#include "FuzzFile.h"
#include "platform/core/Errors.h"
#include "platform/core/IniFile.h"

#include <cstdlib>

// Reads two strings before the write and compares them after it, so a write that disturbs other
// keys aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TIniFile ini(WriteFuzzFile(data, size, ".ini"));
    const QString folder = ini.ReadString(u"Patch", u"GamedataPatch", u"");
    const QString communities = ini.ReadString(u"Data", u"Communities", u"a,b");
    // The results are dropped: these calls check that number, flag and list parsing throw nothing
    // on arbitrary text.
    ini.ReadInteger(u"Form info", u"Left", 100);
    ini.ReadBool(u"Ogf Settings", u"blend_enabled", true);
    ini.ReadCommaList(u"Data", u"Levelnames", u"\"a b\",c");

    try {
        ini.WriteString(u"Form info", u"Width", u"800");
    } catch (const EIniFileException &) {
        return 0;
    }
    if (ini.ReadString(u"Form info", u"Width", u"") != u"800")
        std::abort();
    // The defaults must match the first reads, since a missing key yields its default both times.
    if (ini.ReadString(u"Patch", u"GamedataPatch", u"") != folder ||
        ini.ReadString(u"Data", u"Communities", u"a,b") != communities)
        std::abort();
    return 0;
}
