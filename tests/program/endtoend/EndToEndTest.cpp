// A new user's first session on the sample game data, through the real
// windows: open a level, edit a character, save, change its model in the
// viewer, save again; then a second start on the same folder finds it all.

#include "fixtures/Controls.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/ScriptedDialogs.h"
#include "main/AboutBox.h"
#include "main/ImageChooser.h"
#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/core/CodePage.h"
#include "platform/core/HostPath.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Application.h"
#include "program/Program.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"
#include "viewer/OgfForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A new process starts with all of this empty.
void ResetProcessState()
{
    ResetSharedState();
    // These pointers are globals that outlive a TApplication; left set, they would point at
    // destroyed windows when the next start begins.
    SettingsDialog = nullptr;
    FormOpenLevel = nullptr;
    OgfForm = nullptr;
}

// Copies the files under source, keeping their relative paths: source/config/a.xml becomes
// target/config/a.xml. Folders are made as files need them, so an empty folder is not copied. The
// first failure returns false and leaves a partial copy behind. QFile::copy refuses to overwrite,
// so the target has to be fresh.
bool CopyFolder(const QString &source, const QString &target)
{
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target + u'/' + QDir(source).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

// A pick from a list, as the user makes it.
void Pick(QComboBox &box, const QString &item)
{
    const int index = box.findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A failed ASSERT leaves this helper but not the test that called it; the same holds for the
    // other void helpers here.
    ASSERT_GE(index, 0) << item.toStdString();
    box.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand for the handlers that listen to it. It also goes out when the item was
    // already the current one.
    emit box.activated(index);
}

// Types the text key by key, any letters included.
void TypeKeys(QWidget &widget, const QString &text)
{
    for (const QChar character : text) {
        // The edit fields insert the event's text, not its key code, so Cyrillic letters and
        // quotation marks need no key of their own. sendEvent delivers at once: the character is
        // in the field when the call returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &release);
    }
}

// Replaces the field's text by typing, as the user does.
void Type(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    // Selecting and deleting goes through the field's editing path, which emits textEdited;
    // setText would emit textChanged alone and could skip handlers that wait for the user.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    TypeKeys(edit, text);
    // A completer, a validator or a length limit could change what the keys leave behind, so the
    // result is compared in full.
    ASSERT_EQ(edit.text(), text);
}

QStringList ListLines(const QListWidget &list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines.append(list.item(i)->text());
    return lines;
}

// What the main window shows of a character.
struct ShownCharacter {
    // Shown() fills these fields by position, so their order has to match its list. A new field
    // joins the comparison by itself, but has to be added to Shown() and PrintTo by hand.
    QString Id, Name, RussianName, BioId, Bio, Model, Rank, MoneyMin, MoneyMax;
    QStringList StartDialogs;
    bool operator==(const ShownCharacter &) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as the struct. Without it a failed comparison would print raw bytes.
void PrintTo(const ShownCharacter &shown, std::ostream *out)
{
    *out << QStringList{shown.Id,    shown.Name, shown.RussianName, shown.BioId,    shown.Bio,
                        shown.Model, shown.Rank, shown.MoneyMin,    shown.MoneyMax, shown.StartDialogs.join(u',')}
                .join(u" | ")
                .toStdString();
}

class EndToEndTest : public testing::Test {
protected:
    EndToEndTest()
    {
        ResetProcessState();
        // The temporary folder is a member and already exists when the constructor's body runs, so
        // its path can be used here.
        m_gameData = m_folder.path() + u"/gamedata"_s;
        m_settingsFile = m_folder.path() + u"/Quimo.ini"_s;
    }
    ~EndToEndTest() override
    {
        // A failed ASSERT can leave the test before EndProgram, with the application still there.
        // The windows go first, then the pointers to them are cleared; after a normal end the
        // optional is already empty and the reset does nothing.
        m_application.reset();
        ResetProcessState();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The test saves into its files, so it works on a copy and the sample data stays as it was
        // for the next run.
        ASSERT_TRUE(CopyFolder(QStringLiteral(QUILLMOOR_TEST_GAMEDATA), m_gameData));
        QFile settings(m_settingsFile);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // The file is flushed and closed when settings goes out of scope at the end of SetUp,
        // before StartProgram runs.
        settings.write("[Patch]\r\nGamedataPatch=" + m_gameData.toUtf8() + "\r\n");
    }

    // A start of the program: the application, then the six windows.
    void StartProgram()
    {
        ResetProcessState();
        SettingsIniPath = m_settingsFile;
        m_application.emplace();
        m_application->SetTitle(u"Quillmoor"_s);
        CreateWindows();
        // EndProgram relies on this: closing Form1 ends the message loop because it is the
        // application's main window.
        ASSERT_EQ(m_application->MainForm(), Form1);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    // The user closes the main window: the message loop ends and the
    // application destroys the windows.
    void EndProgram()
    {
        // Queued before Run, which does not return until the loop has ended; the timer fires once
        // the loop is turning.
        QTimer::singleShot(0, [] { Form1->close(); });
        m_application->Run();
        m_application.reset();
        ResetProcessState();
    }

    void OpenLevel(const QString &levelName)
    {
        // The chooser is checked right after the click, so the button's handler has to return with
        // the window open and not wait for it to close.
        Control<QPushButton>(Form1, u"Button2"_s).click();
        ASSERT_TRUE(FormOpenLevel->isVisible());
        Pick(Control<QComboBox>(FormOpenLevel, u"CBLevelName"_s), levelName);
        Control<QPushButton>(FormOpenLevel, u"Button3"_s).click();
        EXPECT_FALSE(FormOpenLevel->isVisible());
    }

    // Clicks the character's line in the list.
    void ShowCharacter(const QString &id)
    {
        auto &list = Control<QListWidget>(Form1, u"LBCharList"_s);
        const QList<QListWidgetItem *> found = list.findItems(id, Qt::MatchExactly);
        // Exactly one match: a missing character and one listed twice both fail here.
        ASSERT_EQ(found.size(), 1) << id.toStdString();
        // visualItemRect is in viewport coordinates, so a line scrolled out of view would put the
        // click outside the list. The click goes to the viewport, the widget that receives an item
        // view's mouse events.
        list.scrollToItem(found.first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
        ASSERT_TRUE(Control<QWidget>(Form1, u"GBQuimo"_s).isVisible());
        ASSERT_EQ(Control<QLineEdit>(Form1, u"EditCID"_s).text(), id);
    }

    static ShownCharacter Shown()
    {
        // The two name boxes are editable, so currentText is what stands in the edit line, whether
        // it is in the list or not.
        return {Control<QLineEdit>(Form1, u"EditCID"_s).text(),
                Control<QComboBox>(Form1, u"CBName"_s).currentText(),
                Control<QComboBox>(Form1, u"CBnamerus"_s).currentText(),
                Control<QLineEdit>(Form1, u"EditBio"_s).text(),
                Control<QPlainTextEdit>(Form1, u"MemoBio"_s).toPlainText(),
                Control<QLineEdit>(Form1, u"EditModel"_s).text(),
                Control<QLineEdit>(Form1, u"EditRank"_s).text(),
                Control<QLineEdit>(Form1, u"EditMoneyMin"_s).text(),
                Control<QLineEdit>(Form1, u"EditMoneyMax"_s).text(),
                ListLines(Control<QListWidget>(Form1, u"LBStartDialog"_s))};
    }

    static void Store() { Control<QPushButton>(Form1, u"BtnSavePers"_s).click(); }
    static void MenuCommand(const QString &name) { Control<QAction>(Form1, name).trigger(); }

    QStringList MessageTexts()
    {
        QStringList texts;
        // The exclamation mark in the expected texts belongs to the caption: "Внимание!" and
        // "Добавлена новая запись!" give "Внимание!: Добавлена новая запись!".
        for (const ScriptedDialogs::Shown &shown : m_dialogs->Messages())
            texts.append(shown.Caption + u": "_s + shown.Text);
        return texts;
    }

    QByteArray FileBytes(const QString &gamePath) const
    {
        // Game paths are written with backslashes and pass through HostPath before the file is
        // opened. A file that cannot be opened reads as empty, just like one with no content.
        QFile file(HostPath(m_gameData + gamePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray LevelFileBytes() const { return FileBytes(u"\\config\\gameplay\\character_desc_escape.xml"_s); }
    QByteArray StringTableBytes() const { return FileBytes(u"\\config\\text\\rus\\stable_bio_name.xml"_s); }

    // Members are destroyed in reverse order: the application goes before the scripted dialogs,
    // and the folder goes last, so both are still there while the windows close.
    QTemporaryDir m_folder;
    QString m_gameData;
    QString m_settingsFile;
    ScopedScriptedDialogs m_dialogs;
    std::optional<TApplication> m_application;
};

const QString NewNameId = u"esc_wolf_hermit_name"_s;
// The quotation marks and "ё" have codes in windows-1251, so the text can come back from the saved
// file unchanged.
const QString NewRussianName = u"Семён «Отшельник» Волков"_s;
const QString NewBio = u"Бывший проводник. Теперь живёт один у старой фермы и торгует картами аномалий."_s;
const QString OldModel = u"actors\\stalker_neutral\\stalker_neutral_1"_s;
const QString NewModel = u"actors\\stalker_dolg\\stalker_dolg_1"_s;

} // namespace

// The steps build on one another and cannot be reordered: file bytes taken at one stage are what
// the next stage is compared with, and the character first shown is the base of what is expected
// later.
TEST_F(EndToEndTest, FirstSessionOnTheSampleDataSurvivesARestart)
{
    StartProgram();
    EXPECT_TRUE(m_dialogs->History().isEmpty()) << MessageTexts().join(u'\n').toStdString();
    // Taken before the level is opened, because opening it rewrites the level file.
    const QByteArray sampleLevelFile = LevelFileBytes();
    const QByteArray sampleStringTable = StringTableBytes();

    // The level file holds a comment the repair mends before loading.
    OpenLevel(u"Кордон"_s);
    EXPECT_EQ(MessageTexts(), QStringList{u"Внимание!: Будет произведена процедура исправления комментариев!"_s});
    EXPECT_EQ(Form1->LabelCurLevel->text(), u"Кордон"_s);
    EXPECT_EQ(ListLines(Control<QListWidget>(Form1, u"LBCharList"_s)),
              (QStringList{u"esc_wolf"_s, u"esc_trader"_s, u"esc_bandit_bridge"_s}));
    const QByteArray repairedLevelFile = LevelFileBytes();
    EXPECT_NE(repairedLevelFile, sampleLevelFile);
    // XML allows no double hyphen inside a comment, which is why this one needs mending.
    EXPECT_FALSE(repairedLevelFile.contains("<!---------esc_wolf--------->"));

    ShowCharacter(u"esc_wolf"_s);
    const ShownCharacter sample = Shown();
    EXPECT_EQ(sample.Name, u"esc_wolf_name"_s);
    EXPECT_EQ(sample.RussianName, u"Семён Волк"_s);
    EXPECT_EQ(sample.BioId, u"esc_wolf_bio"_s);
    EXPECT_TRUE(sample.Bio.startsWith(u"Старожил"_s));
    EXPECT_EQ(sample.Model, OldModel);
    EXPECT_EQ(sample.Rank, u"300"_s);
    EXPECT_EQ(sample.MoneyMin, u"800"_s);
    EXPECT_EQ(sample.MoneyMax, u"2000"_s);
    EXPECT_EQ(sample.StartDialogs, (QStringList{u"esc_wolf_start"_s, u"esc_wolf_about_village"_s}));

    // The edits, then "Сохранить".
    m_dialogs->Clear();
    // The keys go to the combo box's inner line edit, not to the box, so no list item is picked.
    Type(*Control<QComboBox>(Form1, u"CBName"_s).lineEdit(), NewNameId);
    Type(*Control<QComboBox>(Form1, u"CBnamerus"_s).lineEdit(), NewRussianName);
    auto &bio = Control<QPlainTextEdit>(Form1, u"MemoBio"_s);
    bio.setFocus();
    bio.selectAll();
    QTest::keyClick(&bio, Qt::Key_Delete);
    TypeKeys(bio, NewBio);
    ASSERT_EQ(bio.toPlainText(), NewBio);
    Type(Control<QLineEdit>(Form1, u"EditRank"_s), u"450"_s);
    Type(Control<QLineEdit>(Form1, u"EditMoneyMin"_s), u"1200"_s);
    Type(Control<QLineEdit>(Form1, u"EditMoneyMax"_s), u"3400"_s);
    auto &startPopup = Control<QMenu>(Form1, u"PM_start_dialog"_s);
    QAction *add = nullptr;
    // The action is found by its caption and triggered directly; opening the popup with exec would
    // block the test.
    for (QAction *action : startPopup.actions()) {
        if (action->text() == u"Добавить"_s)
            add = action;
    }
    ASSERT_NE(add, nullptr);
    add->trigger();
    Store();
    // The name's id is new, so a record is added; the biography keeps its id and gets another
    // text, so it counts as changed. Rank, money and the start dialog bring no message.
    EXPECT_EQ(MessageTexts(),
              (QStringList{u"Внимание!: Добавлена новая запись!"_s, u"Внимание!: Описание (bio) изменено!"_s}));

    m_dialogs->Clear();
    // The level file and the string table are saved by separate commands, and both are needed: the
    // level file holds the ids, the table the texts.
    MenuCommand(u"savexml1"_s);
    MenuCommand(u"BioNames1"_s);
    EXPECT_TRUE(m_dialogs->History().isEmpty()) << MessageTexts().join(u'\n').toStdString();
    const QByteArray firstSave = LevelFileBytes();
    EXPECT_NE(firstSave, repairedLevelFile);
    EXPECT_NE(StringTableBytes(), sampleStringTable);

    // The model through the viewer, from the model field's "...".
    auto &editModel = Control<QPushButton>(Form1, u"ButtonEditModel"_s);
    ASSERT_EQ(editModel.text(), u"..."_s);
    editModel.click();
    ASSERT_TRUE(OgfForm->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(OgfForm));
    auto &categories = Control<QComboBox>(OgfForm, u"CBcat"_s);
    auto &files = Control<QComboBox>(OgfForm, u"CBfile"_s);
    // The viewer opens on the character's own model: "actors\stalker_neutral\stalker_neutral_1"
    // gives the category "stalker_neutral" and the file "stalker_neutral_1.ogf".
    EXPECT_EQ(categories.currentText(), u"stalker_neutral"_s);
    EXPECT_EQ(files.currentText(), u"stalker_neutral_1.ogf"_s);
    ASSERT_NE(OgfForm->State.CurrentModel, nullptr);
    Pick(categories, u"stalker_dolg"_s);
    // Pick fails on a missing item, so this also checks that the file box offers the new
    // category's models.
    Pick(files, u"stalker_dolg_1.ogf"_s);
    ASSERT_NE(OgfForm->State.CurrentModel, nullptr);
    QTest::qWait(50); // a few frames of the picked model
    Control<QPushButton>(OgfForm, u"ButtonChange"_s).click();
    EXPECT_FALSE(OgfForm->isVisible());
    // The choice comes back as a path without ".ogf". It is then stored and saved like a typed
    // edit.
    EXPECT_EQ(Control<QLineEdit>(Form1, u"EditModel"_s).text(), NewModel);

    Store();
    MenuCommand(u"savexml1"_s);
    MenuCommand(u"BioNames1"_s);
    // The name and the biography have not changed since the first store, so storing again brings
    // no message.
    EXPECT_TRUE(m_dialogs->History().isEmpty()) << MessageTexts().join(u'\n').toStdString();

    // Id and BioId keep their sample values, so the comparison also shows that the new biography
    // stayed under its old id.
    ShownCharacter edited = sample;
    edited.Name = NewNameId;
    edited.RussianName = NewRussianName;
    edited.Bio = NewBio;
    edited.Model = NewModel;
    edited.Rank = u"450"_s;
    edited.MoneyMin = u"1200"_s;
    edited.MoneyMax = u"3400"_s;
    edited.StartDialogs.append(u"New_dialog"_s);
    EXPECT_EQ(Shown(), edited);
    EndProgram();

    // On disk: the level file in the code page, with every change.
    const QByteArray savedLevelFile = LevelFileBytes();
    // Decoded for searching the markup; checks on the encoding use the raw bytes.
    const QString saved = CodePage::ToUnicode(savedLevelFile);
    EXPECT_TRUE(savedLevelFile.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<xml>"))
        << savedLevelFile.left(120).toStdString();
    EXPECT_TRUE(savedLevelFile.contains(CodePage::FromUnicode(u"Кордон: сталкеры деревни новичков"_s)))
        << "the comments stay, in the code page";
    // A count of one catches both a lost element and one written twice.
    for (const QString &element :
         {u"<name>esc_wolf_hermit_name</name>"_s, u"<visual>actors\\stalker_dolg\\stalker_dolg_1</visual>"_s,
          u"<rank>450</rank>"_s, u"<start_dialog>esc_wolf_start</start_dialog>"_s,
          u"<start_dialog>esc_wolf_about_village</start_dialog>"_s, u"<start_dialog>New_dialog</start_dialog>"_s,
          u"<bio>esc_wolf_bio</bio>"_s, u"<specific_character id=\"esc_trader\""_s,
          u"<specific_character id=\"esc_bandit_bridge\""_s})
        EXPECT_EQ(saved.count(element), 1) << element.toStdString();
    EXPECT_TRUE(saved.contains(u"min=\"1200\""_s) && saved.contains(u"max=\"3400\""_s));
    // "esc_wolf_name" is not part of "esc_wolf_hermit_name", so the new id cannot match by
    // accident.
    EXPECT_FALSE(saved.contains(u"esc_wolf_name"_s));
    EXPECT_FALSE(saved.contains(u"<rank>300</rank>"_s));
    EXPECT_EQ(saved.count(u"#include"_s), CodePage::ToUnicode(sampleLevelFile).count(u"#include"_s))
        << "the include lines stay";

    // The string table: the new name's record and the new biography, in the code page.
    const QByteArray stringTable = StringTableBytes();
    const QByteArray newNameRecord = CodePage::FromUnicode(u"<string id=\""_s + NewNameId + u"\">"_s);
    EXPECT_EQ(stringTable.count(newNameRecord), 1);
    EXPECT_EQ(stringTable.count(CodePage::FromUnicode(u"<text>"_s + NewRussianName + u"</text>"_s)), 1);
    // The Russian name has to follow its id in the file; a missing text gives -1 and fails too.
    EXPECT_GT(stringTable.indexOf(CodePage::FromUnicode(NewRussianName)), stringTable.indexOf(newNameRecord));
    EXPECT_EQ(stringTable.count(CodePage::FromUnicode(u"<text>"_s + NewBio + u"</text>"_s)), 1);
    // The new name has a quotation mark after "Семён ", so it does not add to this count.
    EXPECT_EQ(stringTable.count(CodePage::FromUnicode(u"Семён Волк"_s)), 1) << "the old name's record stays";
    // Unlike the name, the biography was replaced under its own id, so the old text is gone.
    EXPECT_FALSE(stringTable.contains(CodePage::FromUnicode(u"Старожил"_s)));

    // A second start on the same folder shows it all again.
    StartProgram();
    EXPECT_TRUE(m_dialogs->History().isEmpty()) << MessageTexts().join(u'\n').toStdString();
    OpenLevel(u"Кордон"_s);
    // The history was last cleared before the first save, so this covers the first exit and the
    // second start as well.
    EXPECT_TRUE(m_dialogs->History().isEmpty())
        << "no repair needed any more: " << MessageTexts().join(u'\n').toStdString();
    ShowCharacter(u"esc_wolf"_s);
    EXPECT_EQ(Shown(), edited);
    // Moving on to a character that was not edited shows that the changes stayed with esc_wolf.
    ShowCharacter(u"esc_trader"_s);
    EXPECT_EQ(Control<QComboBox>(Form1, u"CBnamerus"_s).currentText(), u"Кузьмич"_s);
    EXPECT_EQ(Control<QLineEdit>(Form1, u"EditRank"_s).text(), u"500"_s);
    EndProgram();
    // Read after the second exit, so anything written while closing would show up too.
    EXPECT_EQ(LevelFileBytes(), savedLevelFile) << "showing changes nothing on disk";
    EXPECT_EQ(StringTableBytes(), stringTable);
}
