#include "SettingsDialog.h"

TSettingsDialog *SettingsDialog = nullptr;

TSettingsDialog::TSettingsDialog()
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlags(Qt::Dialog);
}
