/*
 * Ties each kind of settings key to the matching call of the ini file, so that a caller names a
 * key and the overload picks the conversion. A read passes the key's own default along, which
 * keeps defaults out of the callers. Comma lists have just a read here and the time key just a
 * write.
 */
#include "SettingsKeys.h"

#include "platform/core/HostPath.h"

namespace SettingsKeys {

QString SettingsFilePath()
{
    return ApplicationFolder() + u'/' + SettingsFileName.toString();
}

QString Read(const TIniFile &ini, const TextKey &key)
{
    return ini.ReadString(key.Section, key.Name, key.Default);
}

int Read(const TIniFile &ini, const IntegerKey &key)
{
    return ini.ReadInteger(key.Section, key.Name, key.Default);
}

bool Read(const TIniFile &ini, const BoolKey &key)
{
    return ini.ReadBool(key.Section, key.Name, key.Default);
}

QStringList Read(const TIniFile &ini, const CommaListKey &key)
{
    return ini.ReadCommaList(key.Section, key.Name, key.Default);
}

void Write(const TIniFile &ini, const TextKey &key, QStringView value)
{
    ini.WriteString(key.Section, key.Name, value);
}

void Write(const TIniFile &ini, const IntegerKey &key, int value)
{
    ini.WriteInteger(key.Section, key.Name, value);
}

void Write(const TIniFile &ini, const BoolKey &key, bool value)
{
    ini.WriteBool(key.Section, key.Name, value);
}

void Write(const TIniFile &ini, const TimeKey &key, QTime time)
{
    ini.WriteTime(key.Section, key.Name, time);
}

} // namespace SettingsKeys
