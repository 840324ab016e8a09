#include "LevelChooser.h"

TFormOpenLevel *FormOpenLevel = nullptr;

TFormOpenLevel::TFormOpenLevel()
{
    setObjectName(QStringLiteral("FormOpenLevel"));
    setWindowTitle(QStringLiteral("Выбор источника"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
