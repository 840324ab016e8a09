#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TempFolder.h"
#include "main/AboutBox.h"
#include "main/ImageChooser.h"
#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "program/Program.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"
#include "viewer/OgfForm.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

// A first start: no settings file, so no game data folder. The main window's
// creation finds neither the NPC profile nor the string table, an error box
// each; every window is created all the same, and the exit writes the
// settings file.
TEST(StartUp, FirstStartCreatesTheSixWindowsWithTheMainWindowFirst)
{
    const TempFolder folder;
    SettingsIniPath = folder.File(QStringLiteral("Quimo.ini"));
    ScopedScriptedDialogs dialogs;
    TApplication application;

    // Runs once the message loop has started, with every window created.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        // Ends the loop whatever the checks find.
        const auto closeMainWindow = qScopeGuard([] {
            if (Form1)
                Form1->close();
        });
        EXPECT_EQ(application.Title(), QStringLiteral("Quillmoor"));
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
        ASSERT_EQ(dialogs->Messages().size(), 2);
        for (const ScriptedDialogs::Shown &message : dialogs->Messages()) {
            EXPECT_EQ(message.Caption, QStringLiteral("Quillmoor"));
            EXPECT_EQ(message.Icon, TMessageIcon::Error);
        }
        EXPECT_TRUE(GameDataFolder.isEmpty());

        const QList<QWidget *> windows = {Form1, AboutBox, SettingsDialog, FormOpenLevel, Form2, OgfForm};
        const QStringList captions = {QStringLiteral("Quillmoor"),         QStringLiteral("О программе"),
                                      QStringLiteral("Настройки"),         QStringLiteral("Выбор источника"),
                                      QStringLiteral("Выбор изображения"), QStringLiteral("Просмотр модели")};
        for (qsizetype i = 0; i < windows.size(); ++i) {
            ASSERT_NE(windows[i], nullptr) << i;
            EXPECT_EQ(windows[i]->windowTitle(), captions[i]);
            EXPECT_EQ(windows[i]->isVisible(), i == 0) << i << ": only the main window is shown";
        }
        EXPECT_EQ(application.MainForm(), Form1);
        EXPECT_EQ(UpperWindows.SettingsDialog, SettingsDialog);
        EXPECT_EQ(UpperWindows.FormOpenLevel, FormOpenLevel);
        EXPECT_EQ(UpperWindows.OgfForm, OgfForm);

        ShowWindow(AboutBox);
        AboutBox->close();
        EXPECT_FALSE(AboutBox->isVisible());
    });
    RunApplication(application);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(QFile::exists(SettingsIniPath));
    EXPECT_EQ(dialogs->Messages().size(), 2) << "no further error";
}

// Qt's own parts of the windows speak the interface's language once the
// program has started: standard buttons, the file dialogs and the edit
// fields' context menus.
TEST(StartUp, QtsOwnTextsAreRussian)
{
    const TempFolder folder;
    SettingsIniPath = folder.File(QStringLiteral("Quimo.ini"));
    ScopedScriptedDialogs dialogs;
    TApplication application;

    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        const auto closeMainWindow = qScopeGuard([] {
            if (Form1)
                Form1->close();
        });
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));

        QFileDialog fileDialog;
        fileDialog.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(fileDialog.labelText(QFileDialog::LookIn), QStringLiteral("Перейти к:"));
        EXPECT_EQ(fileDialog.labelText(QFileDialog::Accept), QStringLiteral("&Открыть"));

        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions.append(action->text().section(u'\t', 0, 0));
        EXPECT_TRUE(captions.contains(QStringLiteral("&Копировать"))) << captions.join(u'|').toStdString();
        EXPECT_TRUE(captions.contains(QStringLiteral("В&ставить"))) << captions.join(u'|').toStdString();
    });
    RunApplication(application);
    EXPECT_TRUE(looked);
}

namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned short X87ExceptionMasks = 0x003F;
constexpr unsigned short X87PrecisionControl = 0x0300; // 64-bit mantissa when both bits are set
constexpr unsigned short X87RoundingControl = 0x0C00;  // nearest when both are clear

unsigned short x87ControlWord()
{
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setX87ControlWord(unsigned short word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}
#endif

} // namespace

// A library loaded before may leave traps on and another rounding or
// precision: the start-up puts the rule back.
TEST(StartUp, PreparedProcessRaisesNoFloatingPointError)
{
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    std::fesetround(FE_UPWARD);
#if defined(__x86_64__) || defined(__i386__)
    // Traps on and a 53-bit mantissa on the x87 unit as well.
    setX87ControlWord(0x0272);
#endif

    PrepareProcess();

    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    volatile double zero = 0.0;
    volatile double huge = 1e308;
    EXPECT_TRUE(std::isinf(1.0 / zero));
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(std::isinf(huge * 10.0));
    volatile long double one = 1.0L;
    volatile long double zeroLong = 0.0L;
    EXPECT_TRUE(std::isinf(one / zeroLong));
#if defined(__x86_64__) || defined(__i386__)
    const unsigned short word = x87ControlWord();
    EXPECT_EQ(word & X87ExceptionMasks, X87ExceptionMasks);
    EXPECT_EQ(word & X87PrecisionControl, X87PrecisionControl);
    EXPECT_EQ(word & X87RoundingControl, 0);
    // With a 53-bit mantissa a third would round like a double.
    const long double third = one / 3.0L;
    EXPECT_NE(third, static_cast<long double>(static_cast<double>(third)));
#endif
}
