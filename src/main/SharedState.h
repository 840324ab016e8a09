#pragma once
// The process-wide state that the windows share. All of it is empty when the
// process starts.

#include <QString>
#include <memory>

class TIniFile;
class IXMLXmlType;
class IXMLSpecific_characterType;

// The settings file "Quimo.ini" beside the executable; made first thing when
// the main window is created and kept for the whole run.
extern std::shared_ptr<TIniFile> SettingsIni;
// The folder that holds config, meshes and textures.
extern QString GameDataFolder;
// The full path of the open character description file.
extern QString CurrentFile;
// The built-in level names and level file identifiers, as comma texts.
extern QString DefaultLevelNames;
extern QString DefaultLevelFiles;
// The open character description document and the NPC profile document.
extern std::shared_ptr<IXMLXmlType> CurrentRoot;
extern std::shared_ptr<IXMLXmlType> NpcProfileRoot;
// The character shown in the main window.
extern std::shared_ptr<IXMLSpecific_characterType> CurrentCharacter;
// The string table's path, fixed at start-up.
extern QString BioNamesPath;
