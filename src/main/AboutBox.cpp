/*
 * Builds a fixed-size window with the program icon, centred on the primary screen's available
 * area, and closes it on the OK button or Enter.
 */
#include "AboutBox.h"

#include "ProgramIcon.h"
#include "ui_AboutBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TAboutBox::TAboutBox() : ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Must follow setupUi, which gives the window the size that is frozen here.
    setFixedSize(size());
    ui->ProgramIcon->setPixmap(ProgramIconPixmap(41));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Handle(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

// Defined here because destroying the unique pointer needs the complete Ui class.
TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick()
{
    close();
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui->OKButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
