/*
 * Gives each test a fresh application and empty shared state, with the settings path pointing into
 * its own temporary folder. The main window comes later, from StartWindow().
 */
#include "MainWindowFixture.h"

#include "main/SharedState.h"

namespace {

void resetSharedState()
{
    SettingsIniPath.clear();
    SettingsIni.reset();
    GameDataFolder.clear();
    CurrentFile.clear();
    DefaultLevelNames.clear();
    DefaultLevelFiles.clear();
    CurrentCharacter.reset();
    CurrentRoot.reset();
    NpcProfileRoot.reset();
    BioNames = TBioNameTable();
    UpperWindows = TUpperWindows();
}

} // namespace

MainWindowTest::MainWindowTest()
{
    resetSharedState();
    SettingsIniPath = folder.File(QStringLiteral("Quimo.ini"));
    application.emplace();
    application->SetTitle(QStringLiteral("Quillmoor"));
}

MainWindowTest::~MainWindowTest()
{
    // The windows go first, so that the destruction handler runs before the shared state is
    // emptied.
    application.reset();
    Form1 = nullptr;
    resetSharedState();
}

void MainWindowTest::StartWindow()
{
    application->CreateForm(Form1);
}

void MainWindowTest::EndRun()
{
    // Only Form1 is cleared here. The other shared state outlives the run, and a test that wants
    // it read anew must empty it itself.
    application.reset();
    Form1 = nullptr;
    application.emplace();
    application->SetTitle(QStringLiteral("Quillmoor"));
}

QStringList MainWindowTest::Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

QStringList MainWindowTest::MessageTexts()
{
    QStringList texts;
    for (const ScriptedDialogs::Shown &shown : dialogs->Messages())
        texts.append(shown.Text);
    return texts;
}
