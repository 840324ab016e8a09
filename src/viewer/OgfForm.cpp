#include "OgfForm.h"

TOgfForm *OgfForm = nullptr;

TOgfForm::TOgfForm()
{
    setObjectName(QStringLiteral("OgfForm"));
    setWindowTitle(QStringLiteral("Просмотр модели"));
}

void TOgfForm::LoadOgfModel(const QString &) {}

void TOgfForm::DisableInstallButton() {}
