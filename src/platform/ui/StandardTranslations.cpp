/*
 * Loads Qt's Russian texts into a translator owned by the application, whose object name marks the
 * work as done.
 */
#include "StandardTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString TranslatorName = QStringLiteral("StandardTranslations");

} // namespace

void InstallStandardTranslations()
{
    // Used unchecked, so the application object must exist before this call.
    QCoreApplication *application = QCoreApplication::instance();
    if (application->findChild<QTranslator *>(TranslatorName, Qt::FindDirectChildrenOnly))
        return;
    auto *translator = new QTranslator(application);
    translator->setObjectName(TranslatorName);
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // With the named child gone, a later call tries again.
        delete translator;
    }
}
