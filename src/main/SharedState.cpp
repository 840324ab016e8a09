#include "SharedState.h"

#include "SettingsKeys.h"

QString SettingsIniPath;
std::shared_ptr<TIniFile> SettingsIni;
QString GameDataFolder;
QString CurrentFile;
QString DefaultLevelNames;
QString DefaultLevelFiles;
std::shared_ptr<IXMLXmlType> CurrentRoot;
std::shared_ptr<IXMLXmlType> NpcProfileRoot;
std::shared_ptr<IXMLSpecific_characterType> CurrentCharacter;
TBioNameTable BioNames;

QString SettingsFileInUse()
{
    return SettingsIniPath.isEmpty() ? SettingsKeys::SettingsFilePath() : SettingsIniPath;
}
