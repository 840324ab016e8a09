#pragma once
// The process-wide state that the windows share. All of it is empty when the
// process starts.

#include "gamefiles/BioNames.h"

#include <QString>
#include <memory>

class TIniFile;
class IXMLXmlType;
class IXMLSpecific_characterType;

// The path of the settings file when set (tests set it); empty for "Quimo.ini"
// beside the executable.
extern QString SettingsIniPath;
// The settings file every window opens: SettingsIniPath, or "Quimo.ini"
// beside the executable.
QString SettingsFileInUse();
// The settings file; made first thing when the main window is created and
// kept for the whole run.
extern std::shared_ptr<TIniFile> SettingsIni;
// The folder that holds config, meshes and textures.
extern QString GameDataFolder;
// The full path of the open character description file: the file that
// CurrentRoot was loaded from.
extern QString CurrentFile;
// The built-in level names and level file identifiers, as comma texts.
extern QString DefaultLevelNames;
extern QString DefaultLevelFiles;
// The open character description document and the NPC profile document.
extern std::shared_ptr<IXMLXmlType> CurrentRoot;
extern std::shared_ptr<IXMLXmlType> NpcProfileRoot;
// The character shown in the main window.
extern std::shared_ptr<IXMLSpecific_characterType> CurrentCharacter;
// The string table of names and biographies, read at start-up; its path is
// fixed then too.
extern TBioNameTable BioNames;

// Empties all of the above (and the window variables), as when a process
// starts: for a second run of the windows within one process.
void ResetSharedState();
