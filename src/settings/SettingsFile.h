#pragma once
// The settings file the settings windows open for themselves.

#include <QString>

// The path the main window took for the shared settings object; before it
// has taken one, "Quimo.ini" beside the executable.
QString SettingsFileInUse();
