/*
 * Runs the program from start to finish: floating-point set-up, Qt's application, the program's
 * own application object, the windows and the message loop.
 */
#include "Program.h"

#include "main/AboutBox.h"
#include "main/ImageChooser.h"
#include "main/MainForm.h"
#include "main/Windows.h"
#include "platform/ui/Application.h"
#include "platform/ui/StandardTranslations.h"
#include "settings/LevelChooser.h"
#include "settings/SettingsDialog.h"
#include "viewer/OgfForm.h"

#include <QApplication>
#include <cfenv>

void CreateWindows()
{
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->CreateForm(SettingsDialog);
    // UpperWindows receives each pointer only after the CreateForm call for that window.
    UpperWindows.SettingsDialog = SettingsDialog;
    Application->CreateForm(FormOpenLevel);
    UpperWindows.FormOpenLevel = FormOpenLevel;
    Application->CreateForm(Form2);
    Application->CreateForm(OgfForm);
    UpperWindows.OgfForm = OgfForm;
}

void PrepareProcess()
{
    // The default environment masks every exception: a division by zero gives
    // an infinity, an invalid operation a NaN.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(FE_DFL_ENV);
}

void RunApplication(TApplication &application)
{
    application.SetTitle(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    // Closing the last window does not make Qt quit; ending the loop is left to TApplication.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallStandardTranslations();
    CreateWindows();
    application.Run();
}

int RunProgram(int argc, char **argv)
{
    PrepareProcess();
    QApplication qtApplication(argc, argv);
    // Declared after qtApplication and so destroyed before it, while Qt is still usable.
    TApplication application;
    RunApplication(application);
    return 0;
}
