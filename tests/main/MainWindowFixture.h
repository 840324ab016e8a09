#pragma once
// A main window created by the application as at start-up, on a settings file
// in a temporary folder, with scripted dialogs.

#include "fixtures/ScriptedDialogs.h"
#include "fixtures/TempFolder.h"
#include "main/MainForm.h"
#include "main/Windows.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// Texts in test failures as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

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

    // A game data folder in the temporary folder with an NPC profile of three
    // characters (classes "first_class", "stalker_class", "bandit_class") and
    // a string table; the settings file names it. Returns the folder.
    QString WriteGameData();
    // A character description file in the temporary folder; text in UTF-8 is
    // written in the code page. Returns its path.
    QString WriteCharacterFile(const QString &name, const QByteArray &utf8Text);
    // The characters used by most window tests, see SampleCharacters.
    QString WriteSampleCharacters();
    static const QByteArray SampleCharacters;

    // Chooses the file in "Открыть xml".
    void OpenFile(const QString &path);
    // Clicks the character at row in the list, as the user does.
    void ClickCharacter(int row);
    QStringList CharacterListLines() const;

    // Types the text into the widget key by key, any letters included.
    static void TypeText(QWidget *widget, const QString &text);

    static QStringList Items(const QComboBox *box);
    // The texts of the message boxes shown so far.
    QStringList MessageTexts();

    TempFolder folder;
    ScopedScriptedDialogs dialogs;
    std::optional<TApplication> application;
};
