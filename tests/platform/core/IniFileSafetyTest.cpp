// A settings file write that fails leaves the old file whole.
#include "fixtures/DataSafety.h"
#include "platform/core/IniFile.h"

namespace {

// The new value written below is longer than this one, so a partly written file could not pass for
// the old content.
const QByteArray kOldSettings = "[Patch]\r\nGamedataPatch=/old/folder\r\n; kept\r\n";

} // namespace

TEST_P(DataSafety, SettingsFile)
{
    expectOldFileKept(
        kOldSettings,
        [](const QString &path) {
            // The object lives for this one statement, so the write and its error belong to the
            // call under test.
            TIniFile(path).WriteString(u"Patch", u"GamedataPatch", u"/a/much/longer/new/game/data/folder");
        },
        [](const Exception &error) {
            // The pointer form of the cast gives null for another type, so a wrong exception is
            // reported as a failed check instead of a second throw.
            EXPECT_TRUE(dynamic_cast<const EIniFileException *>(&error)) << error.what();
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Unable to write to "))) << error.what();
        });
}

INSTANTIATE_TEST_SUITE_P(Faults, DataSafety, testing::ValuesIn(AllWriteFaults),
                         [](const testing::TestParamInfo<WriteFault> &info) { return NameOf(info.param); });
