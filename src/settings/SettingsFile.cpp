/*
 * Prefers the shared path; the default serves while that is empty.
 */
#include "SettingsFile.h"

#include "main/SettingsKeys.h"
#include "main/SharedState.h"

QString SettingsFileInUse()
{
    return SettingsIniPath.isEmpty() ? SettingsKeys::SettingsFilePath() : SettingsIniPath;
}
