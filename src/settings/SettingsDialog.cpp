/*
 * Shows the stored settings in a dialog and writes them back on "OK". SettingsDialogCreate reads
 * the file into the controls, the two picking buttons change only the folder field and
 * m_editedBackgroundColor, and OKBtnClick reads the controls and that member again and stores
 * them. The background colour has no input control: the member holds its number and Panel3 shows
 * it as a swatch, so a change of the member needs showSwatch after it.
 */
#include "SettingsDialog.h"

#include "BrowseFolderDlg.h"
#include "main/SettingsKeys.h"
#include "main/SharedState.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowFrame.h"
#include "ui_SettingsDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TSettingsDialog *SettingsDialog = nullptr;

namespace {

// 0x00BBGGRR ↔ QColor; the top byte is not part of the colour.
QColor colourOf(int colorRef)
{
    const auto bits = static_cast<quint32>(colorRef);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

// Inverse of colourOf for the three colour bytes: red 255, green 128, blue 0 gives 255 + 128 * 256
// = 33023 (0x000080FF). The top byte comes out as 0 and the alpha is dropped.
int colorRefOf(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

TSettingsDialog::TSettingsDialog() : ui(std::make_unique<Ui::TSettingsDialog>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    AskForNoMinimizeBox(*this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Handle(ui->ButtonFindGD, &QPushButton::clicked, this, &TSettingsDialog::ButtonFindGDClick);
    Handle(ui->ButtonColor, &QPushButton::clicked, this, &TSettingsDialog::ButtonColorClick);
    Handle(ui->OKBtn, &QPushButton::clicked, this, &TSettingsDialog::OKBtnClick);
    Handle(ui->CancelBtn, &QPushButton::clicked, this, &TSettingsDialog::CancelBtnClick);
}

TSettingsDialog::~TSettingsDialog() = default;

void TSettingsDialog::SettingsDialogCreate()
{
    using namespace SettingsKeys;
    const TIniFile settings(SettingsFileInUse());
    GameDataFolder = Read(settings, GamedataPatch);
    m_editedBackgroundColor = Read(settings, Clear_color);
    ui->EditGDPatch->setText(GameDataFolder);
    // The viewer options show what is stored, so that "OK" writes them back
    // unchanged unless the user changes them.
    ui->blend->setChecked(Read(settings, blend_enabled));
    ui->notequal->setChecked(Read(settings, notequal_enabled));
    ui->Reset_Camera->setChecked(Read(settings, Reset_Camera_enabled));
    ui->Show_AXES->setChecked(Read(settings, Show_AXES_enabled));
    ui->FOV_Value->setValue(Read(settings, FOV_Value));
    showSwatch();
}

void TSettingsDialog::ButtonFindGDClick()
{
    QString folder;
    // Owned by this dialog, so the dialog is active again when the browser closes.
    TBrowseFolderDlg::Execute(QStringLiteral("Укажите каталог Gamedata:"), this, folder);
    // An empty folder means there is nothing to take over, so the text already in the field stays.
    if (!folder.isEmpty())
        ui->EditGDPatch->setText(folder);
}

void TSettingsDialog::ButtonColorClick()
{
    // When no colour comes back the number stays exactly as it was read, including its top byte.
    if (const std::optional<QColor> colour = Dialogs().ChooseColor(this, colourOf(m_editedBackgroundColor)))
        m_editedBackgroundColor = colorRefOf(*colour);
    showSwatch();
}

void TSettingsDialog::OKBtnClick()
{
    using namespace SettingsKeys;
    const TIniFile settings(SettingsFileInUse());
    // GameDataFolder is shared with the model viewer, which forms model paths from it, so paths
    // formed after this line use the new folder.
    GameDataFolder = ui->EditGDPatch->text();
    Write(settings, GamedataPatch, GameDataFolder);
    Write(settings, blend_enabled, ui->blend->isChecked());
    Write(settings, notequal_enabled, ui->notequal->isChecked());
    Write(settings, Reset_Camera_enabled, ui->Reset_Camera->isChecked());
    Write(settings, Show_AXES_enabled, ui->Show_AXES->isChecked());
    // Value() takes a text without a number as the minimum, so an emptied field still stores a
    // number within the range.
    Write(settings, FOV_Value, ui->FOV_Value->Value());
    Write(settings, Clear_color, m_editedBackgroundColor);
    hide();
}

void TSettingsDialog::CancelBtnClick()
{
    hide();
}

void TSettingsDialog::showSwatch()
{
    QPalette palette = ui->Panel3->palette();
    palette.setColor(QPalette::Window, colourOf(m_editedBackgroundColor));
    ui->Panel3->setPalette(palette);
}

void TSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter presses "OK" and Esc "Отмена", as in a dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ui->OKBtn->click();
        return;
    case Qt::Key_Escape:
        ui->CancelBtn->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
