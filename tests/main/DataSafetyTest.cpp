// A save or a comment repair that cannot write leaves the old file whole and
// shows the I/O error; the document and its file stay together.
#include "MainWindowFixture.h"
#include "fixtures/WriteFaults.h"
#include "main/SharedState.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

class WindowDataSafetyTest : public MainWindowTest, public testing::WithParamInterface<WriteFault> {
protected:
    // Before the fixture makes its folders, so they belong to the user the
    // test runs as.
    static void SetUpTestSuite() { DropRootPrivileges(); }

    void SetUp() override
    {
        WriteGameData();
        StartWindow();
        QDir().mkpath(folder.File(QStringLiteral("target")));
    }

    // A file in a folder of its own, for the fault to hit.
    QString WriteTarget(const QByteArray &bytes) const
    {
        return folder.Write(QStringLiteral("target/file.xml"), bytes);
    }

    // Runs action with the fault armed on the target file and its folder.
    void WithFault(const std::function<void()> &action)
    {
        const QString path = folder.File(QStringLiteral("target/file.xml"));
        const QString targetFolder = folder.File(QStringLiteral("target"));
        if (GetParam() == WriteFault::ReadOnlyFile)
            QFile::setPermissions(path, QFile::ReadOwner);
        if (GetParam() == WriteFault::ReadOnlyFolder)
            QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::ExeOwner);
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (GetParam() == WriteFault::FullDisk)
                limit.emplace(64);
            action();
        }
        QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void expectOneErrorBox(const QByteArray &oldBytes)
    {
        const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().Icon, TMessageIcon::Error);
        EXPECT_EQ(messages.last().Caption, QStringLiteral("Quillmoor"));
        EXPECT_EQ(folder.Read(QStringLiteral("target/file.xml")), oldBytes);
        EXPECT_EQ(QDir(folder.File(QStringLiteral("target"))).entryList(QDir::Files).size(), 1)
            << "a temporary file was left";
    }
};

const QByteArray kOld = "<xml>\r\n\t<specific_character id=\"old\">\r\n\t</specific_character>\r\n</xml>\r\n";

} // namespace

TEST_P(WindowDataSafetyTest, SaveInPlace)
{
    const QString file = WriteTarget(kOld);
    OpenFile(file);
    ASSERT_TRUE(dialogs->Messages().isEmpty());
    Action(QStringLiteral("N19"))->trigger(); // a new character, so the text differs
    WithFault([this] { Action(QStringLiteral("savexml1"))->trigger(); });
    expectOneErrorBox(kOld);
    EXPECT_EQ(CurrentFile, file);
}

TEST_P(WindowDataSafetyTest, SaveAsOverAnotherFile)
{
    OpenFile(WriteSampleCharacters());
    WriteTarget(kOld);
    dialogs->AnswerSave(folder.File(QStringLiteral("target/file.xml")));
    WithFault([this] { Action(QStringLiteral("savexml2"))->trigger(); });
    expectOneErrorBox(kOld);
}

TEST_P(WindowDataSafetyTest, CommentRepair)
{
    const QByteArray broken = "<xml>\r\n<!---------esc_wolf--------->\r\n<specific_character id=\"a\"/>\r\n</xml>\r\n";
    const QString opened = WriteSampleCharacters();
    OpenFile(opened);
    const QString file = WriteTarget(broken);
    WithFault([&] { OpenFile(file); });
    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].Caption, QStringLiteral("Внимание!"));
    expectOneErrorBox(broken);
    EXPECT_EQ(CurrentFile, opened) << "the open document keeps its file";
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowDataSafetyTest, testing::ValuesIn(AllWriteFaults),
                         [](const testing::TestParamInfo<WriteFault> &info) { return NameOf(info.param); });
