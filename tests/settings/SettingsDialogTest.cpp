/*
 * Drives the settings dialog through its real controls and checks what ends up in the ini file, in
 * GameDataFolder and on screen. A test writes the ini first, then calls Create, which builds the
 * main form and the dialog and hands back references to the controls. Clicks and key presses then
 * go through the dialog's own handlers, while answers queued on dialogs stand in for the colour
 * and folder choosers. Results are read back from the file with Stored, so an edit that never
 * reached the disk is noticed. SettingsDialog and GameDataFolder are globals shared by the tests,
 * so the fixtures reset them.
 */
#include "settings/SettingsDialog.h"
#include "SettingsTestBase.h"
#include "fixtures/Controls.h"
#include "main/SharedState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each viewer option here differs from what the dialog shows without a file (0, 0, 1, 1, 85, 0),
// so a test can tell a loaded value from a default. Left belongs to a section the dialog has no
// control for and must survive a save.
const QString StoredOptions = uR"([Form info]
Left=12
[Patch]
GamedataPatch=/games/stalker/gamedata
[Ogf Settings]
blend_enabled=1
notequal_enabled=1
Reset_Camera_enabled=0
Show_AXES_enabled=0
FOV_Value=40
Clear_color=1122867
)"_s; // Clear_color 0x112233: red 0x33, green 0x22, blue 0x11

// Holds references into a living dialog, so it must not be used after that dialog is gone.
// ControlsOf fills it by position: the initialisers must stay in field order, because two swapped
// check boxes would still compile.
struct DialogControls {
    QTabWidget &SettingsTab1;
    QWidget &TabSheet2;
    QWidget &TabSheet3;
    QLineEdit &EditGDPatch;
    QPushButton &ButtonFindGD;
    QCheckBox &blend;
    QCheckBox &notequal;
    QCheckBox &Reset_Camera;
    QCheckBox &Show_AXES;
    QSpinBox &FOV_Value;
    QPushButton &ButtonColor;
    QFrame &Panel3;
    QPushButton &OKBtn;
    QPushButton &CancelBtn;
    QPushButton &HelpBtn;
};

// The main window, which start-up creates before the dialog.
class StandInMainForm : public QWidget, public TFormHandlers {};

class SettingsDialogTest : public SettingsTestBase {
protected:
    // The global outlives the fixture, so it is cleared here to keep a later test from seeing this
    // test's dialog.
    ~SettingsDialogTest() override { SettingsDialog = nullptr; }

    // Call WriteIni or UseSettingsFile before this, since the dialog takes its values from the
    // settings file while it is being created.
    DialogControls Create()
    {
        application.CreateForm(mainForm);
        application.CreateForm(SettingsDialog);
        return ControlsOf(SettingsDialog);
    }

    StandInMainForm *mainForm = nullptr;

    static DialogControls ControlsOf(const QWidget *w)
    {
        return {Control<QTabWidget>(w, u"SettingsTab1"_s),  Control<QWidget>(w, u"TabSheet2"_s),
                Control<QWidget>(w, u"TabSheet3"_s),        Control<QLineEdit>(w, u"EditGDPatch"_s),
                Control<QPushButton>(w, u"ButtonFindGD"_s), Control<QCheckBox>(w, u"blend"_s),
                Control<QCheckBox>(w, u"notequal"_s),       Control<QCheckBox>(w, u"Reset_Camera"_s),
                Control<QCheckBox>(w, u"Show_AXES"_s),      Control<QSpinBox>(w, u"FOV_Value"_s),
                Control<QPushButton>(w, u"ButtonColor"_s),  Control<QFrame>(w, u"Panel3"_s),
                Control<QPushButton>(w, u"OKBtn"_s),        Control<QPushButton>(w, u"CancelBtn"_s),
                Control<QPushButton>(w, u"HelpBtn"_s)};
    }

    // Reads the colour from the palette and not from painted pixels, so it also works while the
    // dialog is hidden.
    static QColor Swatch(const DialogControls &c) { return c.Panel3.palette().color(QPalette::Window); }

    // Sends the key straight to the dialog and returns once it is handled. No keyboard focus is
    // needed, and no child control gets the key first.
    void PressKey(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(SettingsDialog, &press);
    }

    // The order of the result is fixed by the key list: blend, notequal, Reset_Camera, Show_AXES,
    // field of view, colour. The expected lists in the tests rely on it, and a key that was never
    // written shows up as "<absent>".
    QStringList StoredViewerOptions() const
    {
        QStringList values;
        for (const char *key : {"blend_enabled", "notequal_enabled", "Reset_Camera_enabled", "Show_AXES_enabled",
                                "FOV_Value", "Clear_color"})
            values.append(Stored(u"Ogf Settings"_s, QString::fromLatin1(key)));
        return values;
    }
};

} // namespace

TEST_F(SettingsDialogTest, WindowLayoutAndCaptions)
{
    const DialogControls c = Create();
    EXPECT_EQ(SettingsDialog->windowTitle(), u"Настройки"_s);
    EXPECT_EQ(SettingsDialog->size(), QSize(427, 300));
    EXPECT_FALSE(SettingsDialog->isVisible());
    EXPECT_FALSE(SettingsDialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(SettingsDialog->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(c.SettingsTab1.count(), 3);
    EXPECT_EQ(c.SettingsTab1.tabText(0), u"Общие"_s);
    EXPECT_EQ(c.SettingsTab1.tabText(1), u"Пути"_s);
    EXPECT_EQ(c.SettingsTab1.tabText(2), u"Просмотрщик моделей"_s);
    EXPECT_EQ(c.FOV_Value.minimum(), 1);
    EXPECT_EQ(c.FOV_Value.maximum(), 178);
    EXPECT_EQ(c.Panel3.size(), QSize(41, 17));
    EXPECT_EQ(c.OKBtn.text(), u"OK"_s);
    EXPECT_EQ(c.CancelBtn.text(), u"Отмена"_s);
    EXPECT_EQ(c.HelpBtn.text(), u"Помощь"_s);
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(SettingsDialogTest, LabelsShowTheirWholeText)
{
    const DialogControls c = Create();
    // Widths are only meaningful once the layouts have run, so the dialog is shown and each page
    // is made current before it is measured.
    SettingsDialog->show();
    for (QWidget *page : {&c.TabSheet2, &c.TabSheet3}) {
        c.SettingsTab1.setCurrentWidget(page);
        for (const char *name : {"Label1", "Label2", "Label3"}) {
            // A page need not have all three labels; a name it lacks is skipped.
            if (const auto *label = page->findChild<QLabel *>(QString::fromLatin1(name))) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            }
        }
    }
    // Positions are converted to page coordinates, so they can be compared even if the controls
    // have different parents.
    const auto rectOnPage = [&](const QWidget &w) { return QRect(w.mapTo(&c.TabSheet3, QPoint(0, 0)), w.size()); };
    const QRect label = rectOnPage(Control<QLabel>(SettingsDialog, u"Label3"_s));
    const QRect button = rectOnPage(c.ButtonColor);
    const QRect swatch = rectOnPage(c.Panel3);
    // QRect::right() is the last column inside the rectangle, so strictly less means no shared
    // pixel: a label at 10 with width 5 ends at 14, and a button at 15 passes.
    EXPECT_LT(label.right(), button.left()) << "Задать covers Цвет фона";
    EXPECT_LT(button.right(), swatch.left());
    EXPECT_EQ(c.ButtonColor.size(), QSize(75, 25));
    EXPECT_EQ(c.Panel3.size(), QSize(41, 17));
    // The x coordinate is the button's own left edge, so only the height matters: the swatch's
    // vertical centre must fall within the button.
    EXPECT_TRUE(button.contains(QPoint(button.left(), swatch.center().y()))) << "one row";
}

TEST_F(SettingsDialogTest, FirstShowingTakesTheStoredValues)
{
    struct Case {
        const char *what;
        QString ini;
        QString folder;
        bool blend, notequal, resetCamera, showAxes;
        int fov;
        QColor swatch;
    };
    // Values that do not parse give the same result as no file at all, whereas a number out of
    // range is clamped: 500 becomes 178, the spin box's maximum.
    const Case cases[] = {
        {"stored options", StoredOptions, u"/games/stalker/gamedata"_s, true, true, false, false, 40,
         QColor(0x33, 0x22, 0x11)},
        {"no settings file", QString(), QString(), false, false, true, true, 85, QColor(0, 0, 0)},
        {"values that do not parse", u"[ogf settings]\nblend_enabled=yes\nFOV_Value=wide\nClear_color=red\n"_s,
         QString(), false, false, true, true, 85, QColor(0, 0, 0)},
        {"field of view beyond its range", u"[Ogf Settings]\nFOV_Value=500\n"_s, QString(), false, false, true, true,
         178, QColor(0, 0, 0)},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Removes the previous case's file, or the case without a settings file would read old
        // values. SettingsIni stays the same object throughout, so each new dialog has to pick up
        // the file's current content.
        QFile::remove(IniPath());
        if (!test.ini.isEmpty())
            WriteIni(test.ini);
        // A marker that no case expects, which proves that loading overwrites the global even when
        // no folder is stored.
        GameDataFolder = u"left over"_s;
        // A local dialog per case starts from fresh controls. It is not made by CreateForm, so
        // FormCreate is called by hand to load the values.
        TSettingsDialog dialog;
        dialog.FormCreate();
        const DialogControls c = ControlsOf(&dialog);
        EXPECT_EQ(c.SettingsTab1.currentWidget(), &c.TabSheet3);
        EXPECT_EQ(GameDataFolder, test.folder);
        EXPECT_EQ(c.EditGDPatch.text(), test.folder);
        EXPECT_EQ(c.blend.isChecked(), test.blend);
        EXPECT_EQ(c.notequal.isChecked(), test.notequal);
        EXPECT_EQ(c.Reset_Camera.isChecked(), test.resetCamera);
        EXPECT_EQ(c.Show_AXES.isChecked(), test.showAxes);
        EXPECT_EQ(c.FOV_Value.value(), test.fov);
        EXPECT_EQ(Swatch(c), test.swatch);
    }
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(SettingsDialogTest, OkWithNothingTouchedKeepsTheStoredOptions)
{
    WriteIni(StoredOptions);
    const DialogControls c = Create();
    SettingsDialog->show();
    c.OKBtn.click();

    EXPECT_FALSE(SettingsDialog->isVisible());
    EXPECT_EQ(Stored(u"Patch"_s, u"GamedataPatch"_s), u"/games/stalker/gamedata"_s);
    EXPECT_EQ(StoredViewerOptions(), (QStringList{u"1"_s, u"1"_s, u"0"_s, u"0"_s, u"40"_s, u"1122867"_s}));
    // Saving must leave sections alone that the dialog does not edit.
    EXPECT_EQ(Stored(u"Form info"_s, u"Left"_s), u"12"_s);
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(SettingsDialogTest, OkWithoutSettingsFileWritesTheDefaults)
{
    const DialogControls c = Create();
    c.OKBtn.click();
    // The key is written with an empty value; a key left out would read back as "<absent>".
    EXPECT_EQ(Stored(u"Patch"_s, u"GamedataPatch"_s), QString());
    EXPECT_EQ(StoredViewerOptions(), (QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"85"_s, u"0"_s}));
}

TEST_F(SettingsDialogTest, OkWritesWhatTheControlsShow)
{
    WriteIni(StoredOptions);
    const DialogControls c = Create();
    // A click toggles the stored state, so blend goes from 1 to 0 and Reset_Camera from 0 to 1.
    // The untouched notequal and Show_AXES must keep 1 and 0.
    c.blend.click();
    c.Reset_Camera.click();
    c.FOV_Value.setValue(120);
    c.EditGDPatch.setText(u"/elsewhere/gamedata"_s);
    EXPECT_EQ(GameDataFolder, u"/games/stalker/gamedata"_s) << "taken before OK";

    c.OKBtn.click();
    EXPECT_EQ(GameDataFolder, u"/elsewhere/gamedata"_s);
    EXPECT_EQ(Stored(u"Patch"_s, u"GamedataPatch"_s), u"/elsewhere/gamedata"_s);
    EXPECT_EQ(StoredViewerOptions(), (QStringList{u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"120"_s, u"1122867"_s}));
}

TEST_F(SettingsDialogTest, FolderTextIsStoredUnaltered)
{
    // Covers a folder that does not exist and trailing separators of both kinds: the text is
    // neither checked against the disk nor normalised.
    const QString folders[] = {QString(), u"/no/such/folder"_s, u"/games/gamedata/"_s, u"C:\\Games\\gamedata\\"_s};
    const DialogControls c = Create();
    for (const QString &text : folders) {
        c.EditGDPatch.setText(text);
        c.OKBtn.click();
        EXPECT_EQ(GameDataFolder, text);
        EXPECT_EQ(Stored(u"Patch"_s, u"GamedataPatch"_s), text);
    }
}

TEST_F(SettingsDialogTest, ColourConfirmedThenCancelThenOkWritesTheNewColour)
{
    WriteIni(StoredOptions);
    const DialogControls c = Create();
    SettingsDialog->show();
    // The answer has to be queued before the click, because the chooser is answered during it.
    dialogs->AnswerColour(QColor(0x10, 0x20, 0x30));
    c.ButtonColor.click();
    EXPECT_EQ(Swatch(c), QColor(0x10, 0x20, 0x30));
    // Red sits in the lowest byte, so red 0x10, green 0x20, blue 0x30 gives 0x302010, stored as
    // decimal 3153936.
    EXPECT_EQ(SettingsDialog->EditedBackgroundColor(), 0x302010);
    c.CancelBtn.click();
    EXPECT_FALSE(SettingsDialog->isVisible());
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"Clear_color"_s), u"1122867"_s) << "Отмена writes nothing";

    // Cancelling only hides the window. The confirmed colour stays in the dialog, so a later OK
    // still writes it, even after a second chooser was cancelled.
    SettingsDialog->show();
    EXPECT_EQ(Swatch(c), QColor(0x10, 0x20, 0x30));
    dialogs->AnswerColour(std::nullopt);
    c.ButtonColor.click();
    c.OKBtn.click();
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"Clear_color"_s), QString::number(0x302010));

    ASSERT_EQ(dialogs->History().size(), 2);
    EXPECT_EQ(dialogs->History()[0].Kind, u"colour"_s);
    EXPECT_EQ(dialogs->History()[0].Colour, QColor(0x33, 0x22, 0x11)) << "opens on the stored colour";
    EXPECT_EQ(dialogs->History()[1].Colour, QColor(0x10, 0x20, 0x30)) << "opens on the colour last confirmed";
}

TEST_F(SettingsDialogTest, ColourCancelledLeavesTheStoredColour)
{
    // The top byte 0x01 has no place in the swatch, which shows red 0xEF, green 0xCD, blue 0xAB.
    // Rebuilding the number from the swatch would store 0xABCDEF, so the dialog must hold on to
    // the number it read. It is written back in decimal, as 28036591.
    WriteIni(u"[Ogf Settings]\nClear_color=0x01ABCDEF\n"_s);
    const DialogControls c = Create();
    dialogs->AnswerColour(std::nullopt);
    c.ButtonColor.click();
    EXPECT_EQ(Swatch(c), QColor(0xEF, 0xCD, 0xAB));
    c.OKBtn.click();
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"Clear_color"_s), QString::number(0x01ABCDEF)) << "kept whole";
}

TEST_F(SettingsDialogTest, FolderBrowserCancelledOrChosen)
{
    WriteIni(StoredOptions);
    const DialogControls c = Create();
    dialogs->AnswerFolder(std::nullopt);
    c.ButtonFindGD.click();
    EXPECT_EQ(c.EditGDPatch.text(), u"/games/stalker/gamedata"_s);

    dialogs->AnswerFolder(QString());
    c.ButtonFindGD.click();
    EXPECT_EQ(c.EditGDPatch.text(), u"/games/stalker/gamedata"_s) << "no path is nothing chosen";

    dialogs->AnswerFolder(u"/mnt/data/gamedata"_s);
    c.ButtonFindGD.click();
    EXPECT_EQ(c.EditGDPatch.text(), u"/mnt/data/gamedata"_s);
    EXPECT_EQ(GameDataFolder, u"/games/stalker/gamedata"_s) << "only OK sets the folder";
    EXPECT_EQ(Stored(u"Patch"_s, u"GamedataPatch"_s), u"/games/stalker/gamedata"_s);

    // Cancelled choosers are recorded too, hence three entries for one accepted folder.
    ASSERT_EQ(dialogs->History().size(), 3);
    for (const auto &shown : dialogs->History()) {
        EXPECT_EQ(shown.Kind, u"folder"_s);
        EXPECT_EQ(shown.Folder.Title, u"Укажите каталог Gamedata:"_s);
        EXPECT_EQ(shown.Owner, SettingsDialog) << "the dialog is active again afterwards";
    }
}

TEST_F(SettingsDialogTest, EmptiedFieldOfViewCountsAsItsMinimum)
{
    const DialogControls c = Create();
    // The spin box's inner editor is emptied directly, which leaves the box without a valid
    // number, as when a user deletes the digits.
    auto *fovText = c.FOV_Value.findChild<QLineEdit *>();
    ASSERT_NE(fovText, nullptr);

    fovText->setText(QString());
    c.OKBtn.click();
    // The minimum is stored, not the 85 that the box held before it was emptied.
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"FOV_Value"_s), u"1"_s);

    fovText->setText(QString());
    // The dialog is never shown here and so has no real focus to lose; the event is sent by hand.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&c.FOV_Value, &focusOut);
    EXPECT_EQ(c.FOV_Value.text(), u"1"_s) << "losing the focus puts the minimum back";
    EXPECT_EQ(c.FOV_Value.value(), 1);
}

TEST_F(SettingsDialogTest, EnterPressesOkAndEscapeCancels)
{
    WriteIni(StoredOptions);
    const DialogControls c = Create();
    SettingsDialog->show();
    // Turns the stored 0 into a checked box, so the file tells the two keys apart: still 0 after
    // Escape, 1 after Return.
    c.Show_AXES.click();
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(SettingsDialog->isVisible());
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"Show_AXES_enabled"_s), u"0"_s);

    SettingsDialog->show();
    EXPECT_TRUE(c.Show_AXES.isChecked()) << "Отмена reverts nothing";
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(SettingsDialog->isVisible());
    EXPECT_EQ(Stored(u"Ogf Settings"_s, u"Show_AXES_enabled"_s), u"1"_s);
}

TEST_F(SettingsDialogTest, PageLastShownIsKept)
{
    const DialogControls c = Create();
    SettingsDialog->show();
    // A new dialog opens on TabSheet3, so finding TabSheet2 after reopening shows that the choice
    // was kept and not reset.
    c.SettingsTab1.setCurrentWidget(&c.TabSheet2);
    SettingsDialog->close();
    EXPECT_FALSE(SettingsDialog->isVisible());
    SettingsDialog->show();
    EXPECT_EQ(c.SettingsTab1.currentWidget(), &c.TabSheet2);
}

TEST_F(SettingsDialogTest, RefusedWriteShowsTheErrorAndKeepsTheWindowOpen)
{
    const QString plainFile = folder.Write(u"plain.txt"_s, "plain");
    // A path below a regular file can't be created, whatever rights the user running the test has.
    const QString unwritable = plainFile + u"/Quimo.ini"_s;
    UseSettingsFile(unwritable);
    const DialogControls c = Create();
    SettingsDialog->show();
    c.EditGDPatch.setText(u"/new/gamedata"_s);
    c.OKBtn.click();

    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_EQ(dialogs->Messages()[0].Caption, u"Quillmoor"_s);
    EXPECT_EQ(dialogs->Messages()[0].Text, u"Unable to write to "_s + unwritable + u'.');
    EXPECT_EQ(dialogs->Messages()[0].Icon, TMessageIcon::Error);
    EXPECT_TRUE(SettingsDialog->isVisible());
    // The new folder takes effect for the running program although it could not be stored.
    EXPECT_EQ(GameDataFolder, u"/new/gamedata"_s);
}
