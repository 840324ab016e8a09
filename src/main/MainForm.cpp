#include "MainForm.h"

#include "AboutBox.h"
#include "ComboBoxes.h"
#include "ImageChooser.h"
#include "ProgramIcon.h"
#include "SettingsKeys.h"
#include "SharedState.h"
#include "TypingLimit.h"
#include "Windows.h"
#include "gamefiles/CommentRepair.h"
#include "ui_MainForm.h"

#include "document/SchemaAll.h"
#include "platform/core/HostPath.h"
#include "platform/core/IniFile.h"
#include "platform/core/XmlDocument.h"
#include "platform/ui/OuterSize.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

const QStringList CrouchTypeCaptions = {QStringLiteral("Слабое приседание (0)"),
                                        QStringLiteral("Полное приседание (1)"),
                                        QStringLiteral("Случайное приседание (-1)")};

bool isRightButtonEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

// The game's own profile holds separator comments that the parser rejects:
// they are repaired in memory, and the file is never written. A file that
// cannot be read gives the parse error, as any XML file does.
IXMLXmlTypePtr loadNpcProfile(const QString &path)
{
    const QByteArray bytes = TXMLDocument::ReadSourceFile(path);
    return LoadxmlFromBytes(NeedsCommentRepair(bytes) ? RepairComments(bytes) : bytes);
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
    m_statusPanel = new QLabel(ui->StatusBar1);
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel"));
    ui->StatusBar1->addWidget(m_statusPanel, 1);
    createPopupMenus();
    ui->LBCharList->viewport()->installEventFilter(this);
    ui->LBStartDialog->viewport()->installEventFilter(this);
    connectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::createPopupMenus()
{
    PopupCharList = new QMenu(this);
    PopupCharList->setObjectName(QStringLiteral("PopupCharList"));
    PopupCharList->addActions({ui->N15, ui->N16});
    PM_start_dialog = new QMenu(this);
    PM_start_dialog->setObjectName(QStringLiteral("PM_start_dialog"));
    PM_start_dialog->addActions({ui->N6, ui->N21});
    connect(ui->LBCharList, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        PopupCharList->popup(ui->LBCharList->viewport()->mapToGlobal(position));
    });
    connect(ui->LBStartDialog, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        PM_start_dialog->popup(ui->LBStartDialog->viewport()->mapToGlobal(position));
    });
}

void TForm1::connectHandlers()
{
    Handle(ui->N5, &QAction::triggered, this, &TForm1::N5Click);
    Handle(ui->savexml1, &QAction::triggered, this, &TForm1::savexml1Click);
    Handle(ui->savexml2, &QAction::triggered, this, &TForm1::savexml2Click);
    Handle(ui->BioNames1, &QAction::triggered, this, &TForm1::BioNames1Click);
    Handle(ui->N2, &QAction::triggered, this, &TForm1::N2Click);

    Handle(ui->LBCharList, &QListWidget::itemClicked, this, &TForm1::LBCharListClick);
    connect(ui->LBCharList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Moving through the list with the keyboard shows each character. A
        // mouse press moves the current line before it selects it; the click
        // that follows shows the character.
        if (row >= 0 && row == selectedCharacterPosition())
            Application->Guard([this] { LBCharListClick(); });
    });
    Handle(ui->BtnSavePers, &QPushButton::clicked, this, &TForm1::BtnSavePersClick);

    Handle(ui->N19, &QAction::triggered, this, &TForm1::N19Click);
    Handle(ui->N16, &QAction::triggered, this, &TForm1::N16Click);
    Handle(ui->N15, &QAction::triggered, this, &TForm1::N15Click);
    Handle(ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    Handle(ui->CBName, &QComboBox::activated, this, &TForm1::CBNameChange);
    Handle(ui->CBnamerus, &QComboBox::activated, this, &TForm1::CBnamerusChange);
    followTypedText(ui->CBName, &TForm1::CBNameChange);
    followTypedText(ui->CBnamerus, &TForm1::CBnamerusChange);
    followTypedText(ui->CBClass, nullptr);
    followTypedText(ui->CBCommunity, nullptr);
    followTypedText(ui->CBTerrain, nullptr);

    Handle(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    Handle(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Handle(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Handle(ui->N14, &QAction::triggered, this, &TForm1::N14Click);
    Handle(ui->N13, &QAction::triggered, this, &TForm1::N13Click);
    Handle(ui->Ogf1, &QAction::triggered, this, &TForm1::Ogf1Click);
    Handle(ui->ButtonEditModel, &QPushButton::clicked, this, &TForm1::ButtonEditModelClick);
}

// Text typed into an editable box stays as typed, never completed to an item,
// and selects the first item that equals it, or none; a change handler then
// runs as for a pick.
void TForm1::followTypedText(QComboBox *box, void (TForm1::*changeHandler)())
{
    box->setCompleter(nullptr);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box, changeHandler](const QString &text) {
        QLineEdit *edit = box->lineEdit();
        const int cursor = edit->cursorPosition();
        {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(IndexOfItem(box, text));
            box->setEditText(text);
        }
        edit->setCursorPosition(cursor);
        if (changeHandler)
            Application->Guard([this, changeHandler] { (this->*changeHandler)(); });
    });
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A right click opens the list's popup and leaves the selection alone.
    const bool list = watched == ui->LBCharList->viewport() || watched == ui->LBStartDialog->viewport();
    if (list && isRightButtonEvent(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate()
{
    using namespace SettingsKeys;
    SettingsIni = std::make_shared<TIniFile>(SettingsFileInUse());
    const TIniFile &ini = *SettingsIni;
    GameDataFolder = Read(ini, GamedataPatch);

    // The stored geometry as it is, even off the screen: the position and the
    // size of the window with the frame that the window manager adds.
    const int left = Read(ini, Left);
    const int top = Read(ini, Top);
    move(left, top);
    const int storedWidth = Read(ini, Width);
    const int storedHeight = Read(ini, Height);
    ResizeOuter(*this, QSize(storedWidth, storedHeight));

    ::DefaultLevelFiles = SettingsKeys::DefaultLevelFiles.toString();
    ::DefaultLevelNames = SettingsKeys::DefaultLevelNames.toString();

    FillComboList(ui->CBName, Read(ini, Generatenames));
    FillComboList(ui->CBnamerus, Read(ini, Generatenamesrus));
    for (int i = 0; i < CrouchTypeCaptions.size(); ++i)
        ui->CBCrouchType->setItemText(i, CrouchTypeCaptions.at(i));
    FillComboList(ui->CBCommunity, Read(ini, Communities));
    FillComboList(ui->CBTerrain, Read(ini, Terrains));

    // A profile that cannot be read shows its error; the string table is
    // read all the same.
    Application->Guard([this] { readClassList(); });

    BioNames.SetBioNamesPath(GameDataFolder + QStringLiteral("\\config\\text\\rus\\stable_bio_name.xml"));
    BioNames.MyLoadXML(BioNames.BioNamesPath());
}

void TForm1::readClassList()
{
    NpcProfileRoot = loadNpcProfile(HostPath(GameDataFolder + QStringLiteral("\\config\\gameplay\\npc_profile.xml")));
    // The first profile is not a class of its own.
    const auto profiles = NpcProfileRoot->Get_Character();
    for (int i = 1; i < profiles->Count(); ++i)
        AppendComboItem(ui->CBClass, profiles->Get_Item(i)->Get_Class_());
}

void TForm1::FormDestroy()
{
    using namespace SettingsKeys;
    if (!SettingsIni)
        return;
    const TIniFile &ini = *SettingsIni;
    const QRect outer = frameGeometry();
    Write(ini, Left, outer.x());
    Write(ini, Top, outer.y());
    Write(ini, Width, outer.width());
    Write(ini, Height, outer.height());
    Write(ini, WriteTime, QTime::currentTime());
}

void TForm1::N2Click()
{
    close();
}

void TForm1::N4Click()
{
    ShowWindow(AboutBox);
}

void TForm1::Button1Click()
{
    ShowWindow(Form2);
}

void TForm1::Button2Click()
{
    ShowWindow(UpperWindows.FormOpenLevel);
}

void TForm1::N14Click()
{
    ShowWindow(UpperWindows.FormOpenLevel);
}

void TForm1::N13Click()
{
    ShowWindow(UpperWindows.SettingsDialog);
}

void TForm1::Ogf1Click()
{
    ShowWindow(UpperWindows.OgfForm->Window());
}

// Loads the model that the element holds, which may differ from the edited
// field until "Сохранить".
void TForm1::ButtonEditModelClick()
{
    TModelViewerLink *viewer = UpperWindows.OgfForm;
    viewer->LoadOgfModel(CurrentCharacter->Get_Visual());
    ShowWindow(viewer->Window());
    viewer->DisableInstallButton();
}
