#include "MainForm.h"

#include "ProgramIcon.h"
#include "SettingsKeys.h"
#include "SharedState.h"
#include "TypingLimit.h"
#include "ui_MainForm.h"

#include "platform/IniFile.h"

#include <QSignalBlocker>

namespace {

const QStringList CrouchTypeCaptions = {QStringLiteral("Слабое приседание (0)"),
                                        QStringLiteral("Полное приседание (1)"),
                                        QStringLiteral("Случайное приседание (-1)")};

// Replaces the items of a list box; nothing is selected afterwards and an
// editable box keeps the text it showed.
void FillComboList(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(text);
}

} // namespace

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowIcon(ProgramIcon());
    LabelCurLevel = ui->LabelCurLevel;
    EditModel = ui->EditModel;
    ui->N10->menuAction()->setEnabled(false);
    ui->CBCrouchType->setCurrentIndex(-1);
    LimitTyping(ui->EditRank, 6);
    LimitTyping(ui->EditReputation, 6);
    LimitTyping(ui->EditMoneyMin, 9);
    LimitTyping(ui->EditMoneyMax, 9);
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::connectHandlers()
{
    Handle(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
}

void TForm1::FormCreate()
{
    using namespace SettingsKeys;
    if (SettingsIniPath.isEmpty())
        SettingsIniPath = SettingsFilePath();
    SettingsIni = std::make_shared<TIniFile>(SettingsIniPath);
    const TIniFile &ini = *SettingsIni;
    GameDataFolder = Read(ini, GamedataPatch);

    const int left = Read(ini, Left);
    const int top = Read(ini, Top);
    move(left, top);
    const int outerWidth = Read(ini, Width);
    const int outerHeight = Read(ini, Height);
    resize(outerWidth, outerHeight);

    ::DefaultLevelFiles = SettingsKeys::DefaultLevelFiles.toString();
    ::DefaultLevelNames = SettingsKeys::DefaultLevelNames.toString();

    FillComboList(ui->CBName, Read(ini, Generatenames));
    FillComboList(ui->CBnamerus, Read(ini, Generatenamesrus));
    for (int i = 0; i < CrouchTypeCaptions.size(); ++i)
        ui->CBCrouchType->setItemText(i, CrouchTypeCaptions.at(i));
    FillComboList(ui->CBCommunity, Read(ini, Communities));
    FillComboList(ui->CBTerrain, Read(ini, Terrains));
}

void TForm1::FormDestroy()
{
    using namespace SettingsKeys;
    if (!SettingsIni)
        return;
    const TIniFile &ini = *SettingsIni;
    Write(ini, Left, x());
    Write(ini, Top, y());
    Write(ini, Width, width());
    Write(ini, Height, height());
    Write(ini, WriteTime, QTime::currentTime());
}

void TForm1::N2Click()
{
    close();
}
