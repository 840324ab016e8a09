/*
 * Lets the user pick a level by its name or its file and has the main form open the matching
 * character file. FormCreate fills both lists from the settings; entries belong together by
 * position alone, so choosing in one list selects the same position in the other. Each button
 * hides the window, and two of them then hand over to Form1.
 */
#include "LevelChooser.h"

#include "main/MainForm.h"
#include "main/SettingsKeys.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/core/IniFile.h"
#include "platform/ui/WindowFrame.h"
#include "ui_LevelChooser.h"

#include <QGuiApplication>
#include <QScreen>

TFormOpenLevel *FormOpenLevel = nullptr;

namespace {

const QString LevelFilePrefix = QStringLiteral("character_desc_");

// Selects position in list, or nothing when the list has no item there.
// Setting it from here does not run the list's own selection handler.
void selectPosition(QComboBox *list, int position)
{
    // The lists may differ in length: position 5 in a list of 3 items clears its selection instead
    // of leaving an unrelated item selected.
    list->setCurrentIndex(position < list->count() ? position : -1);
}

} // namespace

TFormOpenLevel::TFormOpenLevel() : ui(std::make_unique<Ui::TFormOpenLevel>())
{
    ui->setupUi(this);
    // A tool window whose title bar has no close box: only its buttons close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    // Creates the native window, so it comes after the flags and the fixed size are set.
    AskForNoMinimizeBox(*this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());

    // activated comes from the user only, so the lists do not echo each other.
    Handle(ui->CBLevelName, &QComboBox::activated, this, &TFormOpenLevel::CBLevelNameChange);
    Handle(ui->CBLevelFile, &QComboBox::activated, this, &TFormOpenLevel::CBLevelFileChange);
    Handle(ui->Button3, &QPushButton::clicked, this, &TFormOpenLevel::Button3Click);
    Handle(ui->Button1, &QPushButton::clicked, this, &TFormOpenLevel::Button1Click);
    Handle(ui->Button2, &QPushButton::clicked, this, &TFormOpenLevel::Button2Click);
}

TFormOpenLevel::~TFormOpenLevel() = default;

void TFormOpenLevel::FormCreate()
{
    using SettingsKeys::Levelfiles;
    using SettingsKeys::Levelnames;
    const TIniFile settings(SettingsFileInUse());
    ui->CBLevelName->clear();
    ui->CBLevelName->addItems(settings.ReadCommaList(Levelnames.Section, Levelnames.Name, DefaultLevelNames));
    QStringList files = settings.ReadCommaList(Levelfiles.Section, Levelfiles.Name, DefaultLevelFiles);
    // The settings hold only the variable part: "abc" becomes "character_desc_abc".
    for (QString &file : files)
        file.prepend(LevelFilePrefix);
    ui->CBLevelFile->clear();
    ui->CBLevelFile->addItems(files);
    // A combo box selects its first item when an empty one is filled; clearing that leaves both
    // lists blank until the user chooses.
    ui->CBLevelName->setCurrentIndex(-1);
    ui->CBLevelFile->setCurrentIndex(-1);
}

void TFormOpenLevel::CBLevelNameChange()
{
    selectPosition(ui->CBLevelFile, ui->CBLevelName->currentIndex());
}

void TFormOpenLevel::CBLevelFileChange()
{
    selectPosition(ui->CBLevelName, ui->CBLevelFile->currentIndex());
}

void TFormOpenLevel::Button3Click()
{
    const int position = ui->CBLevelFile->currentIndex();
    // Without a chosen file the window stays open and nothing is loaded.
    if (position < 0)
        return;
    hide();
    // The file list decides what is opened. The name only accompanies it and is empty when the
    // name list has no item at that position.
    Form1->OpenCharacterFile(GameDataFolder + QStringLiteral("\\config\\gameplay\\") +
                                 ui->CBLevelFile->itemText(position) + QStringLiteral(".xml"),
                             position < ui->CBLevelName->count() ? ui->CBLevelName->itemText(position) : QString());
}

void TFormOpenLevel::Button1Click()
{
    hide();
    Form1->OpenXML();
}

void TFormOpenLevel::Button2Click()
{
    hide();
}
