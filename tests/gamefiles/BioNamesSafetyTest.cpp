// A string table write that fails leaves the old file whole.
#include "fixtures/DataSafety.h"
#include "gamefiles/BioNames.h"

namespace {

const QByteArray kOldTable = "\t<string id=\"a\">\r\n\t\t<text>old</text>\r\n\t</string>\r\n";

} // namespace

TEST_P(DataSafety, StringTable)
{
    expectOldFileKept(
        kOldTable,
        [](const QString &path) {
            TBioNameTable table;
            table.MyLoadXML(path);
            // A table without a change is not written at all, so a record has to be added before
            // the save.
            table.AppendBioName(QStringLiteral("new_name"), QStringLiteral("Новое имя, достаточно длинное"));
            table.SaveBioName();
            // Reached only when the save did not throw, so getting here fails the test; the
            // expected way out is the exception checked below.
            ADD_FAILURE() << "saved";
        },
        [](const Exception &error) { EXPECT_TRUE(dynamic_cast<const EInOutError *>(&error)) << error.what(); });
}

INSTANTIATE_TEST_SUITE_P(Faults, DataSafety, testing::ValuesIn(AllWriteFaults),
                         [](const testing::TestParamInfo<WriteFault> &info) { return NameOf(info.param); });
