/*
 * Checks opening, repairing and saving character files through the window's own actions, with the
 * dialogs answered by script. A test queues an answer, triggers an action and then compares the
 * list, the labels, the global CurrentFile, the recorded dialogs and the bytes on disk. SetUp
 * writes the game data before the window starts and shows the window, which clicking in the list
 * needs. The parameterised test runs one scenario over a table of files that cannot be opened, and
 * expects the document opened before to stay usable.
 */
#include "MainWindowFixture.h"

#include "main/SharedState.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sys/stat.h>

namespace {

class OpenSaveTest : public MainWindowTest {
protected:
    // Clearing the dialogs last drops whatever the start recorded, so the exact counts in the
    // tests begin at zero.
    void SetUp() override
    {
        WriteGameData();
        StartWindow();
        Form1->show();
        dialogs->Clear();
    }

    QString StatusText() const { return Find<QLabel>(QStringLiteral("StatusPanel"))->text(); }
    QString FileTitle() const { return Find<QLabel>(QStringLiteral("LabelCurFile"))->text(); }
    QString CountLabel() const { return Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(); }
    // True only when the menu and both save actions are enabled; false means that at least one of
    // them is disabled, not that all are.
    bool EditingEnabled() const
    {
        return Find<QMenu>(QStringLiteral("N10"))->menuAction()->isEnabled() &&
               Action(QStringLiteral("savexml1"))->isEnabled() && Action(QStringLiteral("savexml2"))->isEnabled();
    }
    // The ids of SampleCharacters in document order, which is also the expected row order; the two
    // must be changed together.
    const QStringList SampleIds = {QStringLiteral("esc_wolf"), QStringLiteral("esc_petruha"), QStringLiteral("bare"),
                                   QStringLiteral("bad_dialog")};
};

TEST_F(OpenSaveTest, OpeningListsTheCharactersAndEnablesEditing)
{
    const QString file = WriteSampleCharacters();
    const QByteArray before = ReadFileBytes(file);
    EXPECT_FALSE(EditingEnabled());
    EXPECT_TRUE(StatusText().isEmpty());

    OpenFile(file);

    // The open dialog has to be the only thing recorded, so a message box shown on the way would
    // fail here too.
    ASSERT_EQ(dialogs->History().size(), 1);
    const ScriptedDialogs::Shown &request = dialogs->History().first();
    EXPECT_EQ(request.Kind, u"open");
    EXPECT_EQ(request.File.Filter, u"xml-файлы|*.xml");
    EXPECT_TRUE(request.File.Title.isEmpty());
    EXPECT_TRUE(request.File.InitialDir.isEmpty());

    EXPECT_EQ(CharacterListLines(), SampleIds);
    EXPECT_EQ(CountLabel(), u"4");
    EXPECT_TRUE(Find<QListWidget>(QStringLiteral("LBCharList"))->isVisible());
    EXPECT_TRUE(Find<QListWidget>(QStringLiteral("LBCharList"))->selectedItems().isEmpty());
    EXPECT_TRUE(EditingEnabled());
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("BtnSavePers"))->isEnabled());
    // The character's group stays hidden until a character is clicked; the list alone does not
    // bring it up.
    EXPECT_FALSE(Find<QGroupBox>(QStringLiteral("GBQuimo"))->isVisible());
    EXPECT_EQ(CurrentFile, file);
    EXPECT_EQ(StatusText(), file);
    EXPECT_EQ(FileTitle(), u"character_desc_escape");
    EXPECT_EQ(Form1->LabelCurLevel->text(), u"-");
    // A file without "<!----" is not written by opening.
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(OpenSaveTest, CancelledOpenChangesNothing)
{
    const QString file = WriteSampleCharacters();
    OpenFile(file);
    // The click brings up the character's group, so that a cancelled dialog has something it could
    // wrongly hide.
    ClickCharacter(0);
    // nullopt plays the user closing the dialog without choosing a file.
    dialogs->AnswerOpen(std::nullopt);
    Action(QStringLiteral("N5"))->trigger();

    EXPECT_TRUE(Find<QGroupBox>(QStringLiteral("GBQuimo"))->isVisible());
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("BtnSavePers"))->isEnabled());
    EXPECT_EQ(CurrentFile, file);
}

TEST_F(OpenSaveTest, DocumentWithoutCharactersShowsAnEmptyList)
{
    OpenFile(WriteCharacterFile(QStringLiteral("empty.xml"), "<xml><!-- nothing --></xml>"));
    EXPECT_TRUE(CharacterListLines().isEmpty());
    EXPECT_EQ(CountLabel(), u"0");
    EXPECT_TRUE(Find<QListWidget>(QStringLiteral("LBCharList"))->isVisible());
    EXPECT_TRUE(EditingEnabled());
}

// The level chooser sets CurrentFile to a game path and calls InitXML.
TEST_F(OpenSaveTest, InitXmlOpensAGamePathWrittenInAnotherLetterCase)
{
    // On disk the folders are Config/GamePlay, while the path below says config\gameplay. On a
    // host with case-sensitive names the file is found only if both the separators and the letter
    // case are resolved.
    WriteCharacterFile(QStringLiteral("Config/GamePlay/character_desc_escape.xml"), SampleCharacters);
    CurrentFile = folder.Path() + QStringLiteral("\\config\\gameplay\\character_desc_escape.xml");
    Form1->InitXML();

    EXPECT_EQ(CharacterListLines(), SampleIds);
    EXPECT_EQ(FileTitle(), u"character_desc_escape");
    // The status bar shows the file as the host names it; the game path stays.
    EXPECT_EQ(StatusText(), folder.Path() + QStringLiteral("/Config/GamePlay/character_desc_escape.xml"));
    EXPECT_EQ(CurrentFile, folder.Path() + QStringLiteral("\\config\\gameplay\\character_desc_escape.xml"));
}

// The temporary folder exists only while a test runs, so a case holds a function that makes the
// file instead of a ready path. A plain function pointer is enough because the lambdas in the
// table capture nothing.
struct BadFile {
    const char *Name;
    // Makes the file to open in the folder and returns its path.
    QString (*Make)(const TempFolder &folder);
};

// The first four are ordinary small files whose content is refused. The others are refused for
// what they are: a folder, a missing file, a pipe, a device behind a link and a file over the size
// limit.
const BadFile badFiles[] = {
    {"NotXml", [](const TempFolder &f) { return f.Write(QStringLiteral("bad.xml"), "this is not xml"); }},
    {"Empty", [](const TempFolder &f) { return f.Write(QStringLiteral("bad.xml"), ""); }},
    {"Unclosed", [](const TempFolder &f) { return f.Write(QStringLiteral("bad.xml"), "<xml><specific_character>"); }},
    {"OtherRoot", [](const TempFolder &f) { return f.Write(QStringLiteral("bad.xml"), "<root/>"); }},
    {"Folder",
     [](const TempFolder &f) {
         QDir().mkpath(f.File(QStringLiteral("folder.xml")));
         return f.File(QStringLiteral("folder.xml"));
     }},
    {"Vanished", [](const TempFolder &f) { return f.File(QStringLiteral("vanished.xml")); }},
    {"Fifo",
     [](const TempFolder &f) {
         // Opening a pipe for reading normally blocks until someone opens it for writing, and
         // nobody does here. An open that did not look at the kind of file first would hang the
         // test.
         const QString path = f.File(QStringLiteral("fifo.xml"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     }},
    {"LinkToDevZero",
     [](const TempFolder &f) {
         // /dev/zero never reaches its end, so reading until end of file would not finish, and its
         // reported size gives no warning of that.
         const QString path = f.File(QStringLiteral("zero.xml"));
         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
         return path;
     }},
    {"LargerThanAnyGameFile",
     [](const TempFolder &f) {
         // One byte over MaxReadFileBytes is the smallest size past the limit. Resizing gets there
         // without the test building that much data in memory.
         const QString path = f.Write(QStringLiteral("huge.xml"), "<xml/>");
         EXPECT_TRUE(QFile::resize(path, MaxReadFileBytes + 1));
         return path;
     }},
};

// GoogleTest finds this overload by the namespace of its argument, so it has to stay in the same
// namespace as BadFile.
void PrintTo(const BadFile &badFile, std::ostream *out)
{
    *out << badFile.Name;
}

class FailedOpenTest : public OpenSaveTest, public testing::WithParamInterface<BadFile> {};

TEST_P(FailedOpenTest, KeepsTheOpenDocumentWithItsFile)
{
    const QString good = WriteSampleCharacters();
    OpenFile(good);
    ClickCharacter(0);
    const QString bad = GetParam().Make(folder);
    // Only small regular files are read back for comparison. NotXml, Empty, Unclosed and OtherRoot
    // qualify; reading the pipe or the device here would block or never end, and the huge file is
    // left out by its size. QFileInfo follows the link, so the device does not count as a file.
    const bool badIsFile = QFileInfo(bad).isFile() && QFileInfo(bad).size() < 1024;
    const QByteArray badBytes = badIsFile ? ReadFileBytes(bad) : QByteArray();
    const bool badExists = QFileInfo::exists(bad);
    // Drops the record of the successful opening, so the single message expected below belongs to
    // the failed one.
    dialogs->Clear();

    OpenFile(bad);

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Icon, TMessageIcon::Error);
    EXPECT_EQ(messages[0].Caption, u"Quillmoor");
    EXPECT_FALSE(messages[0].Text.isEmpty());
    EXPECT_EQ(CharacterListLines(), SampleIds);
    EXPECT_EQ(CurrentFile, good);
    EXPECT_EQ(StatusText(), good);
    EXPECT_EQ(FileTitle(), u"character_desc_escape");
    // The window is as it was: the character shown stays shown and editable.
    EXPECT_TRUE(Find<QGroupBox>(QStringLiteral("GBQuimo"))->isVisible());
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditCID"))->text(), u"esc_wolf");
    auto *store = Find<QPushButton>(QStringLiteral("BtnSavePers"));
    EXPECT_TRUE(store->isEnabled());

    // "Сохранить" stores into the open document, and "Сохранить xml" writes
    // it to the file it came from.
    Find<QLineEdit>(QStringLiteral("EditRank"))->setText(QStringLiteral("77"));
    // The sample gives esc_wolf the rank 0. Finding 77 in the good file proves the whole path:
    // from the edit field into the document still held, and from there to the file it was opened
    // from.
    store->click();
    Action(QStringLiteral("savexml1"))->trigger();
    // Still the one message from the failed opening, so neither storing nor saving raised another.
    EXPECT_EQ(dialogs->Messages().size(), 1) << MessageTexts().join(u'|').toStdString();
    EXPECT_TRUE(ReadFileBytes(good).contains("<rank>77</rank>"));
    if (badIsFile) {
        EXPECT_EQ(ReadFileBytes(bad), badBytes);
    }
    // Catches both directions: Vanished must not come into being, and the other files must not
    // disappear.
    EXPECT_EQ(QFileInfo::exists(bad), badExists);
}

// The case name becomes the end of the test name, as in
// BadFiles/FailedOpenTest.KeepsTheOpenDocumentWithItsFile/Fifo, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BadFiles, FailedOpenTest, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFile> &info) { return std::string(info.param.Name); });

TEST_F(OpenSaveTest, FailedFirstOpenLeavesEditingDisabled)
{
    // Unlike in the test above, no document was open before, so the window has to stay in its
    // starting state with an empty CurrentFile.
    OpenFile(folder.Write(QStringLiteral("bad.xml"), "<xml>"));
    EXPECT_EQ(dialogs->Messages().size(), 1);
    EXPECT_FALSE(EditingEnabled());
    EXPECT_TRUE(CurrentFile.isEmpty());
    EXPECT_FALSE(Find<QListWidget>(QStringLiteral("LBCharList"))->isVisible());
    EXPECT_EQ(FileTitle(), u"-");
}

TEST_F(OpenSaveTest, FileWithFourDashCommentsIsRepairedOnceBeforeLoading)
{
    const QString file =
        folder.Write(QStringLiteral("repair.xml"), "<xml>\n"
                                                   "<!---------esc_wolf--------->\t\n"
                                                   "\t<specific_character id=\"esc_wolf\"> <!-----x----->\n"
                                                   "\t\t<!-- sound -- comment -->\n"
                                                   "\t</specific_character>\n"
                                                   "</xml>");
    OpenFile(file);

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Caption, u"Внимание!");
    EXPECT_EQ(messages[0].Text, u"Будет произведена процедура исправления комментариев!");
    EXPECT_EQ(messages[0].Icon, TMessageIcon::None);
    EXPECT_EQ(messages[0].Owner, nullptr);
    // One "<!----" opening makes the whole file go through the repair, the "sound" comment
    // included. A comment alone on its line gets a frame of spaced dashes; the one behind the
    // element only loses its extra dashes and becomes <!--x-->. The inner "--" vanishes while the
    // spaces around it stay, hence two spaces between "sound" and "comment". Each line ends in
    // "\r\n" afterwards, even the last, which had no line end.
    EXPECT_EQ(ReadFileBytes(file).toStdString(), "<xml>\r\n"
                                                 "<!-- - - - - - - - esc_wolf - - - - - - - -->\t\r\n"
                                                 "\t<specific_character id=\"esc_wolf\"> <!--x-->\r\n"
                                                 "<!-- - - - - - - -  sound  comment  - - - - - - - -->\r\n"
                                                 "\t</specific_character>\r\n"
                                                 "</xml>\r\n");
    EXPECT_EQ(CharacterListLines(), QStringList{QStringLiteral("esc_wolf")});
    EXPECT_EQ(CurrentFile, file);
}

TEST_F(OpenSaveTest, DoubleDashWithoutFourDashOpeningIsNotRepaired)
{
    // XML forbids "--" inside a comment, so this file does not load. The one message is the load
    // error, not the repair notice, and the bytes keep their "\n" line ends.
    const QByteArray bytes = "<xml>\n<!-- a -- b -->\n</xml>\n";
    const QString file = folder.Write(QStringLiteral("unrepaired.xml"), bytes);
    OpenFile(file);

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Icon, TMessageIcon::Error);
    EXPECT_EQ(ReadFileBytes(file), bytes);
}

TEST_F(OpenSaveTest, LongFileIsRepairedWhole)
{
    QByteArray bytes = "<xml>\n";
    for (int i = 0; i < 12000; ++i)
        bytes += "<specific_character id=\"c" + QByteArray::number(i) + "\"/>\n";
    bytes += "<!------ end ------>\n<specific_character id=\"last\"/>\n</xml>\n";
    const QString file = folder.Write(QStringLiteral("long.xml"), bytes);
    OpenFile(file);

    const QStringList lines = CharacterListLines();
    // The 12000 numbered characters plus "last".
    ASSERT_EQ(lines.size(), 12001);
    EXPECT_EQ(lines.last(), u"last");
    EXPECT_EQ(CountLabel(), u"12001");
    const QList<QByteArray> written = SplitLines(ReadFileBytes(file));
    ASSERT_EQ(written.size(), 12004);
    EXPECT_EQ(written[12001], "<!-- - - - - - - -  end  - - - - - - - -->");
    EXPECT_EQ(written[12003], "</xml>");
}

TEST_F(OpenSaveTest, SavedFileReopensWithTheSameCharacters)
{
    const QString file = WriteSampleCharacters();
    OpenFile(file);
    ClickCharacter(0);
    // The sign ☢ does not exist in windows-1251, so it has to be saved as the character reference
    // &#9762; (U+2622), while the Cyrillic word below fits the code page and is written directly.
    Find<QLineEdit>(QStringLiteral("EditCID"))->setText(QStringLiteral("esc_wolf_☢"));
    Find<QPlainTextEdit>(QStringLiteral("MemoInv"))->setPlainText(QStringLiteral("[spawn] \\n\nпатроны = 2"));
    Find<QPushButton>(QStringLiteral("BtnSavePers"))->click();
    ASSERT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    Action(QStringLiteral("savexml1"))->trigger();
    ASSERT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();

    const QByteArray saved = ReadFileBytes(file);
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<xml>\r\n"))
        << saved.left(80).toStdString();
    EXPECT_TRUE(saved.contains("esc_wolf_&#9762;"));
    EXPECT_TRUE(saved.contains(CodePage::FromUnicode(u"патроны")));
    EXPECT_TRUE(saved.contains("\r\n#include \"gameplay\\character_criticals_4.xml\"\r\n"));
    // With each "\r\n" taken out, any "\n" left over is a bare one. The replace works on a copy,
    // as it changes the array it is called on.
    EXPECT_FALSE(QByteArray(saved).replace("\r\n", "").contains('\n'));

    // Reopening shows that the reference is read back as the sign itself and that the line break
    // in the supplies survives the round trip.
    OpenFile(file);
    EXPECT_EQ(CharacterListLines(), (QStringList{QStringLiteral("esc_wolf_☢"), QStringLiteral("esc_petruha"),
                                                 QStringLiteral("bare"), QStringLiteral("bad_dialog")}));
    ClickCharacter(0);
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditCID"))->text(), u"esc_wolf_☢");
    EXPECT_EQ(Find<QPlainTextEdit>(QStringLiteral("MemoInv"))->toPlainText(), u"[spawn] \\n\nпатроны = 2");
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditModel"))->text(), u"actors\\stalker_neutral\\stalker_neutral_2");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("CBName"))->currentIndex(), 2);
}

TEST_F(OpenSaveTest, SaveKeepsTheDeclarationAndTheCommentsBesideTheRoot)
{
    const QString file = WriteCharacterFile(QStringLiteral("character_desc_garbage.xml"),
                                            "<?xml version='1.0' encoding=\"windows-1251\"?>\r\n"
                                            "<!-- Свалка -->\r\n"
                                            "<xml>\r\n"
                                            "#include \"gameplay\\character_criticals_4.xml\"\r\n"
                                            "\t<specific_character id=\"gar_dolg\"/>\r\n"
                                            "</xml>\r\n"
                                            "<!-- конец файла -->\r\n");
    OpenFile(file);
    Action(QStringLiteral("savexml1"))->trigger();

    ASSERT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    // The expected text differs from the input in two places: the version is now in double quotes,
    // and the line end after the last comment is gone. The #include line and both comments outside
    // the root stay where they were.
    EXPECT_EQ(ReadFileBytes(file),
              CodePage::FromUnicode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
                                                   "<!-- Свалка -->\r\n"
                                                   "<xml>\r\n"
                                                   "#include \"gameplay\\character_criticals_4.xml\"\r\n"
                                                   "\t<specific_character id=\"gar_dolg\"/>\r\n"
                                                   "</xml>\r\n"
                                                   "<!-- конец файла -->")));
}

TEST_F(OpenSaveTest, DocumentUsingEntitiesOfItsDtdIsNotSaved)
{
    const QString file =
        WriteCharacterFile(QStringLiteral("entities.xml"), "<!DOCTYPE xml [<!ENTITY wolf \"Волк\">]>\r\n"
                                                           "<xml><specific_character id=\"&wolf;\"/></xml>\r\n");
    const QByteArray before = ReadFileBytes(file);
    OpenFile(file);
    ASSERT_TRUE(dialogs->Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    const QString copy = folder.File(QStringLiteral("copy.xml"));
    // Save as goes first with a valid answer, so what stops it is the document and not a missing
    // path. Both saves must refuse, which is why the same message is expected twice.
    dialogs->AnswerSave(copy);
    Action(QStringLiteral("savexml2"))->trigger();
    Action(QStringLiteral("savexml1"))->trigger();

    const QString message =
        QStringLiteral("The document uses entities declared in its DTD (&wolf;), which a save does not keep.");
    EXPECT_EQ(MessageTexts(), (QStringList{message, message}));
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(OpenSaveTest, SaveAsWritesACopyAndSaveGoesToTheOpenedFile)
{
    const QString file = WriteSampleCharacters();
    OpenFile(file);
    // The name has no extension, and the copy is looked for under exactly this path, so none may
    // be added to it.
    const QString copy = folder.File(QStringLiteral("copy"));
    dialogs->AnswerSave(copy);
    Action(QStringLiteral("savexml2"))->trigger();

    const ScriptedDialogs::Shown &request = dialogs->History().last();
    EXPECT_EQ(request.Kind, u"save");
    EXPECT_TRUE(request.File.Filter.isEmpty());
    EXPECT_TRUE(request.File.Title.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(ReadFileBytes(copy).contains("esc_petruha"));
    EXPECT_EQ(CurrentFile, file);
    EXPECT_EQ(StatusText(), file);
    EXPECT_EQ(FileTitle(), u"character_desc_escape");

    // This adds a character with new_char in it after the copy was written. Saving then must reach
    // the opened file only: a save that followed the last chosen path would put new_char into the
    // copy.
    Action(QStringLiteral("N19"))->trigger();
    Action(QStringLiteral("savexml1"))->trigger();
    EXPECT_TRUE(ReadFileBytes(file).contains("new_char"));
    EXPECT_FALSE(ReadFileBytes(copy).contains("new_char"));

    // A cancelled save is no error, so it must not show a message.
    dialogs->AnswerSave(std::nullopt);
    Action(QStringLiteral("savexml2"))->trigger();
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(OpenSaveTest, FailedSaveShowsTheErrorAndKeepsTheDocument)
{
    const QString file = WriteSampleCharacters();
    OpenFile(file);
    // A folder already bears the chosen name, so no file can be written there. The second attempt
    // fails for another reason: the folders on its path do not exist.
    QDir().mkpath(folder.File(QStringLiteral("taken")));
    dialogs->AnswerSave(folder.File(QStringLiteral("taken")));
    Action(QStringLiteral("savexml2"))->trigger();
    dialogs->AnswerSave(folder.File(QStringLiteral("missing/folder/file.xml")));
    Action(QStringLiteral("savexml2"))->trigger();

    const QList<ScriptedDialogs::Shown> messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].Icon, TMessageIcon::Error);
    EXPECT_EQ(messages[0].Text, u"File access denied.");
    // Only the icon is checked for the second failure; its wording is left open.
    EXPECT_EQ(messages[1].Icon, TMessageIcon::Error);
    EXPECT_EQ(CharacterListLines(), SampleIds);
    EXPECT_EQ(CurrentFile, file);
}

} // namespace
