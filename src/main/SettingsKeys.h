#pragma once
// The keys of the settings file "Quimo.ini", each with its section and its
// default, and the built-in lists of section "Data".
//
//   const TIniFile ini(SettingsKeys::SettingsFilePath());
//   GameDataFolder = SettingsKeys::Read(ini, SettingsKeys::GamedataPatch);
//   SettingsKeys::Write(ini, SettingsKeys::Left, x());

#include "platform/core/IniFile.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

namespace SettingsKeys {

struct TextKey {
    QStringView Section;
    QStringView Name;
    QStringView Default;
};

struct IntegerKey {
    QStringView Section;
    QStringView Name;
    int Default;
};

struct BoolKey {
    QStringView Section;
    QStringView Name;
    bool Default;
};

// A list kept as one comma text; its default is a comma text too.
struct CommaListKey {
    QStringView Section;
    QStringView Name;
    QStringView Default;
};

// Written, never read.
struct TimeKey {
    QStringView Section;
    QStringView Name;
};

inline constexpr QStringView SettingsFileName = u"Quimo.ini";

// The built-in lists; each is used only when its key is absent from the file.
// The name lists are parallel item by item, and so are the level lists.
inline constexpr QStringView DefaultGenerateNames =
    u"GENERATE_NAME_bandit,GENERATE_NAME_stalker,GENERATE_NAME_private,GENERATE_NAME_sergeant,"
    u"GENERATE_NAME_lieutenant,GENERATE_NAME_captain,GENERATE_NAME_science,zombie_name,Osoznanie";
inline constexpr QStringView DefaultGenerateNamesRus =
    u"Бандит(Случайн.),Сталкер(Случайн.),Рядовой(Случайн.),Сержант(Случайн.),Лейтенант(Случайн.),"
    u"Капитан(Случайн.),Ученый(Случайн.),Зомби,Осознание";
inline constexpr QStringView DefaultCommunities = u"actor,actor_dolg,actor_freedom,stalker,monolith,military,killer,"
                                                  u"ecolog,dolg,freedom,bandit,zombied,stranger,trader,arena_enemy";
inline constexpr QStringView DefaultTerrains =
    u"stalker_terrain,stalker_dolg_terrain,stalker_freedom_terrain,stalker_ecolog_terrain,stalker_bandit_terrain,"
    u"stalker_killer_terrain,stalker_military_terrain,stalker_zombied_terrain";
inline constexpr QStringView DefaultLevelNames = u"Общий,Симуляция,Кордон,Свалка,Агропром,Темная_долина,"
                                                 u"Мёртвый_город,Бар,Янтарь,Армейские_склады,Радар,Припять,АЭС,"
                                                 u"ДаркЭскейп,Саркофаг";
inline constexpr QStringView DefaultLevelFiles =
    u"general,simulation,escape,garbage,agroprom,darkvalley,deadcity,bar,yantar,military,radar,pripyat,aes,kishka,"
    u"sarcofag";

// Section "Patch": the game data folder.
inline constexpr TextKey GamedataPatch{u"Patch", u"GamedataPatch", u""};

// Section "Form info": the main window's outer geometry in pixels.
inline constexpr IntegerKey Left{u"Form info", u"Left", 100};
inline constexpr IntegerKey Top{u"Form info", u"Top", 100};
inline constexpr IntegerKey Width{u"Form info", u"Width", 800};
inline constexpr IntegerKey Height{u"Form info", u"Height", 632};

// Section "Other": the time of day of the last exit.
inline constexpr TimeKey WriteTime{u"Other", u"Write time"};

// Section "Data": lists changed by hand only.
inline constexpr CommaListKey Generatenames{u"Data", u"Generatenames", DefaultGenerateNames};
inline constexpr CommaListKey Generatenamesrus{u"Data", u"Generatenamesrus", DefaultGenerateNamesRus};
inline constexpr CommaListKey Communities{u"Data", u"Communities", DefaultCommunities};
inline constexpr CommaListKey Terrains{u"Data", u"Terrains", DefaultTerrains};
inline constexpr CommaListKey Levelnames{u"Data", u"Levelnames", DefaultLevelNames};
inline constexpr CommaListKey Levelfiles{u"Data", u"Levelfiles", DefaultLevelFiles};

// Section "Ogf Settings": the model viewer's options.
inline constexpr BoolKey blend_enabled{u"Ogf Settings", u"blend_enabled", false};
inline constexpr BoolKey notequal_enabled{u"Ogf Settings", u"notequal_enabled", false};
inline constexpr BoolKey Reset_Camera_enabled{u"Ogf Settings", u"Reset_Camera_enabled", true};
inline constexpr BoolKey Show_AXES_enabled{u"Ogf Settings", u"Show_AXES_enabled", true};
inline constexpr IntegerKey FOV_Value{u"Ogf Settings", u"FOV_Value", 85};
// Red in the lowest byte, green in the next, blue in the third (0x00BBGGRR).
inline constexpr IntegerKey Clear_color{u"Ogf Settings", u"Clear_color", 0};

// "Quimo.ini" in the folder of the executable.
QString SettingsFilePath();

QString Read(const TIniFile &ini, const TextKey &key);
int Read(const TIniFile &ini, const IntegerKey &key);
bool Read(const TIniFile &ini, const BoolKey &key);
QStringList Read(const TIniFile &ini, const CommaListKey &key);

// Each raises EIniFileException when the file cannot be written.
void Write(const TIniFile &ini, const TextKey &key, QStringView value);
void Write(const TIniFile &ini, const IntegerKey &key, int value);
void Write(const TIniFile &ini, const BoolKey &key, bool value);
void Write(const TIniFile &ini, const TimeKey &key, QTime time);

} // namespace SettingsKeys
