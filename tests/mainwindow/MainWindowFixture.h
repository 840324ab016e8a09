#pragma once
// A main window created by the application as at start-up, on a settings file
// in a temporary folder, with scripted dialogs.

#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TempFolder.h"
#include "main/MainForm.h"
#include "main/Windows.h"
#include "platform/Application.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Creates the main window; its creation handler runs.
    void StartWindow();
    // Destroys the windows as at the end of the run; the destruction handler runs.
    void EndRun();

    template <typename Control> Control *Find(const QString &name) const
    {
        auto *control = Form1->findChild<Control *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QAction *Action(const QString &name) const { return Find<QAction>(name); }

    static QStringList Items(const QComboBox *box);
    // The texts of the message boxes shown so far.
    QStringList MessageTexts();

    TempFolder folder;
    ScopedScriptedDialogs dialogs;
    std::optional<TApplication> application;
};
