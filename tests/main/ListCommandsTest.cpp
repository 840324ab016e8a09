/*
 * Exercises the commands that work on the character list, the start dialog list and the paired
 * name boxes of the main window. The fixture opens a sample document with four characters, and the
 * tests then click lines and trigger menu actions by object name. Results are compared in three
 * places that may differ for a while: the visible list, the edit fields, and the document behind
 * CurrentRoot and CurrentCharacter. Edits in the fields reach the document when the save button is
 * clicked, so several tests check that a command leaves one side alone.
 */
#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/SharedState.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class ListCommandsTest : public MainWindowTest {
protected:
    // The game data must exist before the window starts, and the window must be shown for the
    // later checks of visibility and focus. Boxes recorded up to here are cleared, so a test sees
    // just its own.
    void SetUp() override
    {
        WriteGameData();
        StartWindow();
        Form1->show();
        OpenFile(WriteSampleCharacters());
        dialogs->Clear();
    }

    QListWidget *CharList() const { return Find<QListWidget>(QStringLiteral("LBCharList")); }
    QString CountLabel() const { return Find<QLabel>(QStringLiteral("LabelTotalChars"))->text(); }
    QLineEdit *EditCID() const { return Find<QLineEdit>(QStringLiteral("EditCID")); }
    QStringList StartDialogLines() const
    {
        auto *list = Find<QListWidget>(QStringLiteral("LBStartDialog"));
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    // Acts like a user's choice. QComboBox does not emit activated when the index is set from
    // code, so the signal is sent by hand.
    void Pick(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

TEST_F(ListCommandsTest, AddedCharactersAreListedLast)
{
    ClickCharacter(0);
    Action(QStringLiteral("N19"))->trigger();
    Action(QStringLiteral("N19"))->trigger();

    // Skips the four sample characters. Both new ones carry the same id, so ids need not be
    // unique.
    EXPECT_EQ(CharacterListLines().mid(4), (QStringList{QStringLiteral("new_char"), QStringLiteral("new_char")}));
    EXPECT_EQ(CountLabel(), u"6");
    EXPECT_TRUE(CharList()->selectedItems().isEmpty());
    const auto characters = CurrentRoot->Get_Specific_character();
    // Index 5 is the sixth and last element, so the latest addition is the current character
    // although no line is selected.
    EXPECT_EQ(CurrentCharacter, characters->Get_Item(5));
    EXPECT_EQ(CurrentCharacter->AttributeNames(), QStringList{QStringLiteral("id")});
    EXPECT_TRUE(CurrentCharacter->ChildNodes().isEmpty());
    // The fields still show the character shown before.
    EXPECT_EQ(EditCID()->text(), u"esc_wolf");
}

TEST_F(ListCommandsTest, StoreAfterAddingWritesIntoTheNewCharacter)
{
    ClickCharacter(0);
    // From here the fields show esc_wolf while the current character is the new, empty one.
    Action(QStringLiteral("N19"))->trigger();
    EditCID()->setText(QStringLiteral("wolf_copy"));
    Find<QPushButton>(QStringLiteral("BtnSavePers"))->click();

    EXPECT_EQ(CharacterListLines(),
              (QStringList{QStringLiteral("esc_wolf"), QStringLiteral("esc_petruha"), QStringLiteral("bare"),
                           QStringLiteral("bad_dialog"), QStringLiteral("wolf_copy")}));
    const auto characters = CurrentRoot->Get_Specific_character();
    // The visual was never typed, so it comes from the fields still filled from esc_wolf: storing
    // writes what they show into the new element.
    EXPECT_EQ(characters->Get_Item(4)->Get_Visual(), u"actors\\stalker_neutral\\stalker_neutral_2");
    EXPECT_EQ(characters->Get_Item(4)->Get_Name(), u"GENERATE_NAME_private");
    // The character the values came from must keep its own id.
    EXPECT_EQ(characters->Get_Item(0)->Get_Id(), u"esc_wolf");
}

TEST_F(ListCommandsTest, DeleteWithNothingSelectedReportsTheIndex)
{
    // The document's text is kept to prove that the refused delete changed nothing.
    const QString before = CurrentRoot->XML();
    Action(QStringLiteral("N16"))->trigger();

    // With nothing selected the index is -1, and that number appears in the message.
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("List index out of bounds (-1)")});
    EXPECT_EQ(dialogs->Messages().first().Icon, TMessageIcon::Error);
    EXPECT_EQ(CurrentRoot->XML(), before);
    EXPECT_EQ(CharacterListLines().size(), 4);

    // A list that has the keyboard focus has a current line, but none selected.
    CharList()->setFocus();
    dialogs->Clear();
    Action(QStringLiteral("N16"))->trigger();
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("List index out of bounds (-1)")});
}

TEST_F(ListCommandsTest, DeleteRemovesTheSelectedCharacter)
{
    ClickCharacter(1);
    Action(QStringLiteral("N16"))->trigger();
    EXPECT_EQ(CharacterListLines(),
              (QStringList{QStringLiteral("esc_wolf"), QStringLiteral("bare"), QStringLiteral("bad_dialog")}));
    EXPECT_EQ(CountLabel(), u"3");
    // The element has to leave the document as well as the visible list.
    EXPECT_FALSE(CurrentRoot->XML().contains(u"esc_petruha"));

    // The removed character's fields are hidden, as after an open.
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("GBQuimo"))->isVisible());
    // Cleared so that a later command cannot work on the element just removed.
    EXPECT_EQ(CurrentCharacter, nullptr);

    // Three characters are left. Deleting the top line each time reaches the empty list, as the
    // others move up.
    for (int i = 0; i < 3; ++i) {
        ClickCharacter(0);
        Action(QStringLiteral("N16"))->trigger();
    }
    EXPECT_TRUE(CharacterListLines().isEmpty());
    EXPECT_EQ(CountLabel(), u"0");
}

TEST_F(ListCommandsTest, CopyOnlyRefreshesTheList)
{
    ClickCharacter(1);
    // An edit that is not stored, to show that refreshing the list does not reload the fields.
    EditCID()->setText(QStringLiteral("edited"));
    const QString before = CurrentRoot->XML();
    Action(QStringLiteral("N15"))->trigger();

    EXPECT_EQ(CurrentRoot->XML(), before);
    EXPECT_EQ(EditCID()->text(), u"edited");
    // The refresh drops the selection, but the current character stays the one clicked before.
    EXPECT_TRUE(CharList()->selectedItems().isEmpty());
    EXPECT_EQ(CountLabel(), u"4");
    EXPECT_EQ(CurrentCharacter->Get_Id(), u"esc_petruha");
}

TEST_F(ListCommandsTest, AddingAStartDialogAppendsALine)
{
    ClickCharacter(0);
    Action(QStringLiteral("N6"))->trigger();
    Action(QStringLiteral("N6"))->trigger();
    EXPECT_EQ(StartDialogLines(), (QStringList{QStringLiteral("esc_wolf_start"), QStringLiteral("esc_wolf_second"),
                                               QStringLiteral("New_dialog"), QStringLiteral("New_dialog")}));
    // The element takes the lines only with "Сохранить".
    EXPECT_EQ(CurrentCharacter->Get_Start_dialog()->Count(), 2);
}

TEST_F(ListCommandsTest, NameBoxesStayInStep)
{
    auto *names = Find<QComboBox>(QStringLiteral("CBName"));
    auto *captions = Find<QComboBox>(QStringLiteral("CBnamerus"));
    // The two boxes hold an identifier and its caption at the same position, so a choice in either
    // must move the other.
    Pick(names, 2);
    EXPECT_EQ(captions->currentIndex(), 2);
    EXPECT_EQ(captions->currentText(), u"Рядовой(Случайн.)");
    Pick(captions, 7);
    EXPECT_EQ(names->currentIndex(), 7);
    EXPECT_EQ(names->currentText(), u"zombie_name");

    // A typed identifier selects nothing, and the caption box follows.
    names->lineEdit()->selectAll();
    TypeText(names->lineEdit(), QStringLiteral("my_name"));
    EXPECT_EQ(names->currentIndex(), -1);
    EXPECT_EQ(names->currentText(), u"my_name");
    EXPECT_EQ(captions->currentIndex(), -1);
    EXPECT_EQ(captions->currentText(), u"");

    // The start of an item is not completed to it.
    QApplication::setActiveWindow(Form1);
    names->setFocus();
    ASSERT_TRUE(names->lineEdit()->hasFocus());
    names->lineEdit()->selectAll();
    TypeText(names->lineEdit(), QStringLiteral("GENERATE_NAME_b"));
    EXPECT_EQ(names->currentText(), u"GENERATE_NAME_b");
    EXPECT_EQ(names->currentIndex(), -1);

    // Typed text that equals an item selects it.
    TypeText(captions->lineEdit(), QStringLiteral("Зомби"));
    EXPECT_EQ(captions->currentIndex(), 7);
    EXPECT_EQ(names->currentIndex(), 7);
}

TEST_F(ListCommandsTest, PositionPastTheShorterListEmptiesTheOtherBox)
{
    // The settings are read at the start, so the fixture's run is ended and the new file written
    // before the window starts again.
    EndRun();
    folder.Write(QStringLiteral("Quimo.ini"), "[Data]\r\nGeneratenamesrus=one,two\r\n");
    StartWindow();
    auto *names = Find<QComboBox>(QStringLiteral("CBName"));
    auto *captions = Find<QComboBox>(QStringLiteral("CBnamerus"));
    // Index 1 exists in both lists, so the pair still works with a shorter caption list.
    Pick(names, 1);
    EXPECT_EQ(captions->currentText(), u"two");
    // Index 5 is past the two captions. The caption box must be emptied and not keep "two", which
    // belongs to another name.
    Pick(names, 5);
    EXPECT_EQ(captions->currentIndex(), -1);
    EXPECT_EQ(captions->currentText(), u"");
}

TEST_F(ListCommandsTest, RightClickOpensThePopupAndKeepsTheSelection)
{
    ClickCharacter(0);
    QListWidget *list = CharList();
    const QPoint second = list->visualItemRect(list->item(1)).center();
    // A right click on the second line must neither select it nor load its character.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, second);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
    EXPECT_EQ(EditCID()->text(), u"esc_wolf");

    // The popup is asked for with a context menu event sent straight to the viewport, with the
    // position in both local and global coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, second, list->viewport()->mapToGlobal(second));
    QApplication::sendEvent(list->viewport(), &request);
    auto *popup = Find<QMenu>(QStringLiteral("PopupCharList"));
    EXPECT_TRUE(popup->isVisible());
    // The popup holds the same action objects that the other tests trigger by name, in this order.
    EXPECT_EQ(popup->actions(), (QList<QAction *>{Action(QStringLiteral("N15")), Action(QStringLiteral("N16"))}));
    // Closed before the second list opens a popup of its own.
    popup->hide();

    auto *startDialogs = Find<QListWidget>(QStringLiteral("LBStartDialog"));
    QContextMenuEvent startRequest(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   startDialogs->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(startDialogs->viewport(), &startRequest);
    auto *startPopup = Find<QMenu>(QStringLiteral("PM_start_dialog"));
    EXPECT_TRUE(startPopup->isVisible());
    EXPECT_EQ(startPopup->actions(), (QList<QAction *>{Action(QStringLiteral("N6")), Action(QStringLiteral("N21"))}));
    startPopup->hide();
}

} // namespace
