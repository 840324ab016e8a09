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

#include <QFile>
#include <QTimer>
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
    application.SetTitle(QStringLiteral("Quillmoor"));
    CreateWindows();

    ASSERT_EQ(dialogs->Messages().size(), 2);
    for (const ScriptedDialogs::Shown &message : dialogs->Messages()) {
        EXPECT_EQ(message.Caption, QStringLiteral("Quillmoor"));
        EXPECT_EQ(message.Icon, TMessageIcon::Error);
    }
    EXPECT_TRUE(GameDataFolder.isEmpty());

    const QList<QWidget *> windows = {Form1, AboutBox, SettingsDialog, FormOpenLevel, Form2, OgfForm};
    const QStringList captions = {QStringLiteral("Quillmoor"),        QStringLiteral("О программе"),
                                  QStringLiteral("Настройки"),        QStringLiteral("Выбор источника"),
                                  QStringLiteral("Выбор изображения"), QStringLiteral("Просмотр модели")};
    for (qsizetype i = 0; i < windows.size(); ++i) {
        ASSERT_NE(windows[i], nullptr) << i;
        EXPECT_EQ(windows[i]->windowTitle(), captions[i]);
        EXPECT_FALSE(windows[i]->isVisible()) << i;
    }
    EXPECT_EQ(application.MainForm(), Form1);
    EXPECT_EQ(UpperWindows.SettingsDialog, SettingsDialog);
    EXPECT_EQ(UpperWindows.FormOpenLevel, FormOpenLevel);
    EXPECT_EQ(UpperWindows.OgfForm, OgfForm);

    QTimer::singleShot(0, [] {
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_FALSE(AboutBox->isVisible());
        ShowWindow(AboutBox);
        AboutBox->close();
        EXPECT_FALSE(AboutBox->isVisible());
        Form1->close();
    });
    application.Run();
    EXPECT_TRUE(QFile::exists(SettingsIniPath));
    EXPECT_EQ(dialogs->Messages().size(), 2) << "no further error";
}

TEST(StartUp, FloatingPointErrorsDoNotRaise)
{
    volatile double zero = 0.0;
    const double quotient = 1.0 / zero;
    EXPECT_TRUE(std::isinf(quotient));
    EXPECT_TRUE(std::isnan(zero / zero));
}
