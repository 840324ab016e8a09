/*
 * Points the shared settings globals at a Quimo.ini in the fixture's temporary folder and clears
 * them afterwards, while WriteIni and Stored work on the file itself.
 */
#include "SettingsTestBase.h"

#include "main/SharedState.h"
#include "platform/core/CodePage.h"
#include "platform/core/IniFile.h"

SettingsTestBase::SettingsTestBase()
{
    application.SetTitle(QStringLiteral("Quillmoor"));
    UseSettingsFile(IniPath());
    GameDataFolder.clear();
    CurrentFile.clear();
}

SettingsTestBase::~SettingsTestBase()
{
    SettingsIniPath.clear();
    SettingsIni.reset();
    GameDataFolder.clear();
    CurrentFile.clear();
}

void SettingsTestBase::UseSettingsFile(const QString &path)
{
    // Path and object are replaced together so that they keep naming the same file.
    SettingsIniPath = path;
    SettingsIni = std::make_shared<TIniFile>(path);
}

QString SettingsTestBase::IniPath() const
{
    return folder.File(QStringLiteral("Quimo.ini"));
}

void SettingsTestBase::WriteIni(const QString &text) const
{
    folder.Write(QStringLiteral("Quimo.ini"), CodePage::FromUnicode(text));
}

QString SettingsTestBase::Stored(const QString &section, const QString &key) const
{
    // Always reads IniPath(), even after UseSettingsFile chose another file.
    return TIniFile(IniPath()).ReadString(section, key, u"<absent>");
}
