/*
 * Defines the state shared by the windows and the way to empty it. SettingsFileInUse looks at
 * SettingsIniPath on each call, so a path set later takes effect at the next call.
 */
#include "SharedState.h"

#include "SettingsKeys.h"
#include "Windows.h"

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

// The window pointers are only set to null; the windows themselves are not deleted here.
void ResetSharedState()
{
    SettingsIniPath.clear();
    SettingsIni.reset();
    GameDataFolder.clear();
    CurrentFile.clear();
    DefaultLevelNames.clear();
    DefaultLevelFiles.clear();
    CurrentCharacter.reset();
    CurrentRoot.reset();
    NpcProfileRoot.reset();
    BioNames = TBioNameTable();
    UpperWindows = TUpperWindows();
    Form1 = nullptr;
    AboutBox = nullptr;
    Form2 = nullptr;
}
