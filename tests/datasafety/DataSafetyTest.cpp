// A write that fails must leave the old file whole and report the error.
#include "fixtures/TempFolder.h"
#include "fixtures/WriteFaults.h"
#include "gamefiles/BioNames.h"
#include "platform/core/Errors.h"
#include "platform/core/IniFile.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Puts two save routines, the INI writer and the string table writer, through the write faults of
// AllWriteFaults and checks that the old file survives. The tests hand expectOldFileKept the old
// bytes, a write and a check of the error. The fixture prepares the file, sets up the fault, runs
// the write, lifts the fault and then compares the folder with its old state.
const QByteArray kOldSettings = "[Patch]\r\nGamedataPatch=/old/folder\r\n; kept\r\n";
const QByteArray kOldTable = "\t<string id=\"a\">\r\n\t\t<text>old</text>\r\n\t</string>\r\n";

class DataSafety : public testing::TestWithParam<WriteFault> {
protected:
    // Root ignores permission bits, so under root the two read-only faults would not make a write
    // fail.
    void SetUp() override { DropRootPrivileges(); }

    // Writes the old file into a folder of its own, arms the fault, runs the
    // write and checks that it failed and the old bytes are still there.
    void expectOldFileKept(const QByteArray &old, const std::function<void(const QString &)> &write,
                           const std::function<void(const Exception &)> &checkError)
    {
        const TempFolder folder;
        const QString path = folder.Write(QStringLiteral("data/file.xml"), old);
        const QString dataFolder = folder.File(QStringLiteral("data"));
        const WriteFault fault = GetParam();
        if (fault == WriteFault::ReadOnlyFile)
            QFile::setPermissions(path, QFile::ReadOwner);
        // Read and search permission stay, so the file can still be opened; creating, renaming or
        // removing entries in the folder fails.
        if (fault == WriteFault::ReadOnlyFolder)
            QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::ExeOwner);
        bool failed = false;
        {
            // Lives in the inner block so that the limit ends before the checks below. 16 is less
            // than either old text; kOldSettings alone has 44 bytes.
            std::optional<ScopedFileSizeLimit> limit;
            if (fault == WriteFault::FullDisk)
                limit.emplace(16);
            try {
                write(path);
            } catch (const Exception &error) {
                failed = true;
                checkError(error);
            }
        }
        // Undone for every fault, since a folder without write permission could not be emptied
        // afterwards.
        QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(failed) << NameOf(fault) << ": the write did not fail";
        EXPECT_EQ(folder.Read(QStringLiteral("data/file.xml")), old) << NameOf(fault);
        EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files).size(), 1) << NameOf(fault) << ": a temporary file was left";
    }
};

} // namespace

TEST_P(DataSafety, SettingsFile)
{
    expectOldFileKept(
        kOldSettings,
        [](const QString &path) {
            TIniFile(path).WriteString(u"Patch", u"GamedataPatch", u"/a/much/longer/new/game/data/folder");
        },
        [](const Exception &error) {
            EXPECT_TRUE(dynamic_cast<const EIniFileException *>(&error)) << error.what();
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Unable to write to "))) << error.what();
        });
}

TEST_P(DataSafety, StringTable)
{
    expectOldFileKept(
        kOldTable,
        [](const QString &path) {
            // Loading already runs under the fault, so the faults must leave reading possible.
            TBioNameTable table;
            table.MyLoadXML(path);
            table.AppendBioName(QStringLiteral("new_name"), QStringLiteral("Новое имя, достаточно длинное"));
            table.SaveBioName();
            ADD_FAILURE() << "saved";
        },
        [](const Exception &error) { EXPECT_TRUE(dynamic_cast<const EInOutError *>(&error)) << error.what(); });
}

// The fault's name becomes part of the test name, so NameOf must give distinct names of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, DataSafety, testing::ValuesIn(AllWriteFaults),
                         [](const testing::TestParamInfo<WriteFault> &info) { return NameOf(info.param); });
