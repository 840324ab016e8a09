#include "Program.h"

#include "main/AboutBox.h"
#include "main/ImageChooser.h"
#include "main/MainForm.h"
#include "main/Windows.h"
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
    UpperWindows.SettingsDialog = SettingsDialog;
    Application->CreateForm(FormOpenLevel);
    UpperWindows.FormOpenLevel = FormOpenLevel;
    Application->CreateForm(Form2);
    Application->CreateForm(OgfForm);
    UpperWindows.OgfForm = OgfForm;
}

int RunProgram(int argc, char **argv)
{
    // Floating-point errors never trap: a division by zero gives an infinity.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(FE_DFL_ENV);

    QApplication qtApplication(argc, argv);
    TApplication application;
    application.SetTitle(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(QStringLiteral("Quillmoor"));
    QApplication::setQuitOnLastWindowClosed(false);

    CreateWindows();
    application.Run();
    return 0;
}
