#include "LevelChooser.h"

#include "SettingsFile.h"
#include "main/SettingsKeys.h"
#include "main/SharedState.h"
#include "platform/IniFile.h"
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
    list->setCurrentIndex(position < list->count() ? position : -1);
}

} // namespace

TFormOpenLevel::TFormOpenLevel() : ui(std::make_unique<Ui::TFormOpenLevel>())
{
    ui->setupUi(this);
    // A tool window whose title bar has no close box: only its buttons close it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());

    // activated comes from the user only, so the lists do not echo each other.
    Handle(ui->CBLevelName, &QComboBox::activated, this, &TFormOpenLevel::CBLevelNameChange);
    Handle(ui->CBLevelFile, &QComboBox::activated, this, &TFormOpenLevel::CBLevelFileChange);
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
    for (QString &file : files)
        file.prepend(LevelFilePrefix);
    ui->CBLevelFile->clear();
    ui->CBLevelFile->addItems(files);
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

void TFormOpenLevel::Button2Click()
{
    hide();
}
