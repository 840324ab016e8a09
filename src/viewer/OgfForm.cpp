#include "OgfForm.h"

#include "ui_OgfForm.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

TOgfForm *OgfForm = nullptr;

namespace {

// Brings the page to the front of the tab widget that holds it.
void ShowPage(QWidget *page)
{
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            tabs->setCurrentWidget(page);
            return;
        }
    }
}

} // namespace

TOgfForm::TOgfForm() : ui(std::make_unique<Ui::TOgfForm>())
{
    ui->setupUi(this);
    ui->GroupBox1->setBackgroundRole(QPalette::Dark);
    resize(654, 465 + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    LoadModel.Owner = this;
    LoadModel.Filter = QStringLiteral("Stalker Objects|*.ogf");

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    Timer1.start();

    Handle(ui->N1, &QAction::triggered, this, &TOgfForm::N1Click);
    Handle(ui->exit1, &QAction::triggered, this, &TOgfForm::exit1Click);
    Handle(ui->Button8, &QPushButton::clicked, this, &TOgfForm::Button8Click);
    Handle(ui->Button9, &QPushButton::clicked, this, &TOgfForm::Button9Click);
}

TOgfForm::~TOgfForm() = default;

void TOgfForm::FormClose() {}

void TOgfForm::N1Click()
{
    QWidget *settings = UpperWindows.SettingsDialog;
    if (!settings)
        return;
    ShowWindow(settings);
    if (auto *page = settings->findChild<QWidget *>(QStringLiteral("TabSheet3")))
        ShowPage(page);
}

void TOgfForm::exit1Click()
{
    close();
}

void TOgfForm::Button8Click()
{
    close();
}

void TOgfForm::Button9Click()
{
    Dialogs().ShowMessageBox(
        {QStringLiteral("ToDo"), QStringLiteral("Данная функция еще не реализована!"), TMessageIcon::Error, this});
}

void TOgfForm::LoadOgfModel(const QString &) {}

void TOgfForm::DisableInstallButton()
{
    ui->Button9->setEnabled(false);
}
