#include "BenchData.h"

#include "platform/core/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace BenchData {

namespace {

// Communities and terrains are items of the main window's built-in lists.
struct Community {
    const char *Name;
    const char *Class;
    const char *Visual;
    const char *Terrain;
};

// The code picks from this table, Weapons and Ammo with a literal index % 5. All three must keep
// at least five entries, and an added sixth is not used until that number changes.
const Community Communities[] = {
    {"stalker", "esc_stalker", "actors\\stalker_neutral\\stalker_neutral_1", "stalker_terrain"},
    {"bandit", "esc_bandit", "actors\\stalker_bandit\\stalker_bandit_2", "stalker_bandit_terrain"},
    {"dolg", "bar_dolg", "actors\\stalker_dolg\\stalker_dolg_1", "stalker_dolg_terrain"},
    {"freedom", "mil_freedom", "actors\\stalker_freedom\\stalker_freedom_3", "stalker_freedom_terrain"},
    {"military", "esc_soldier", "actors\\stalker_soldier\\stalker_soldier_2", "stalker_military_terrain"},
};

const char *const Weapons[] = {"wpn_ak74", "wpn_pm", "wpn_sawnoff", "wpn_bm16", "wpn_abakan"};
// Parallel to Weapons: the entry at the same position is written beside the weapon, so both
// shotguns at positions 2 and 3 need their own ammo_12x70_buck.
const char *const Ammo[] = {"ammo_5.45x39_fmj", "ammo_9x18_fmj", "ammo_12x70_buck", "ammo_12x70_buck",
                            "ammo_5.45x39_ap"};

// Builds one character element with CRLF line ends. The different divisors below make optional
// parts and values vary between neighbours; index must not be negative, because its remainders
// select array elements.
QString characterText(int index, Separators separators)
{
    const Community &community = Communities[index % 5];
    const QString id = CharacterId(index);
    QString text;
    // Index 0, 100 and 200 get both this comment and the include below; index 20 gets only the
    // include.
    if (index % 100 == 0)
        text += QStringLiteral("<!-- Кордон: сталкеры деревни новичков, торговцы и бандиты у моста, часть %1 -->\r\n")
                    .arg(index / 100);
    if (index % 20 == 0)
        text += QStringLiteral("#include \"gameplay\\character_criticals_4.xml\"\r\n");
    // XML does not allow "--" inside a comment, so the Dashed form makes the document malformed
    // for a strict parser.
    text += separators == Separators::Valid ? QStringLiteral("\r\n<!-- %1 -->\r\n").arg(id)
                                            : QStringLiteral("\r\n<!---------%1--------->\r\n").arg(id);
    // Every third character takes a name shared by its community: index 3 gives
    // GENERATE_NAME_freedom. The others, such as esc_stalker_0004_name, use the key StringTable
    // writes for that index.
    const QString name = index % 3 == 0 ? QStringLiteral("GENERATE_NAME_%1").arg(QString::fromLatin1(community.Name))
                                        : id + QStringLiteral("_name");
    text += QStringLiteral("\t<specific_character id=\"%1\" no_random=\"%2\" team_default=\"%3\">\r\n")
                .arg(id)
                .arg(index % 2)
                .arg(index % 4 == 0 ? 1 : 0);
    text += QStringLiteral("\t\t<name>%1</name>\r\n").arg(name);
    text +=
        QStringLiteral("\t\t<icon>ui_npc_u_%1_%2</icon>\r\n").arg(QString::fromLatin1(community.Name)).arg(index % 4);
    text += QStringLiteral("\t\t<bio>%1_bio</bio>\r\n").arg(id);
    text += QStringLiteral("\t\t<class>%1</class>\r\n").arg(QString::fromLatin1(community.Class));
    text += QStringLiteral("\t\t<community>%1</community>\r\n").arg(QString::fromLatin1(community.Name));
    text += QStringLiteral("\t\t<visual>%1</visual>\r\n").arg(QString::fromLatin1(community.Visual));
    // 37 has no common factor with 1000, so ranks pass through 0 to 999 before repeating: index 28
    // gives 1036 % 1000 = 36.
    text += QStringLiteral("\t\t<rank>%1</rank>\r\n").arg(index * 37 % 1000);
    // Ranges from -200 to 199: index 20 gives 260 - 200 = 60.
    text += QStringLiteral("\t\t<reputation>%1</reputation>\r\n").arg(index * 13 % 400 - 200);
    // % and * bind equally from the left, so index 73 gives a minimum of 100 + 23 * 10 = 330 and a
    // maximum of 2000 + 3 * 100 = 2300. The minimum stays at or below 590, under the lowest
    // maximum.
    text += QStringLiteral("\t\t<money min=\"%1\" max=\"%2\" infinitive=\"%3\"/>\r\n")
                .arg(100 + index % 50 * 10)
                .arg(2000 + index % 70 * 100)
                .arg(index % 7 == 0 ? 1 : 0);
    text += QStringLiteral("\t\t<map_icon x=\"1\" y=\"0\"></map_icon>\r\n");
    text += QStringLiteral("\t\t<snd_config>characters_voice\\human_0%1\\%2\\</snd_config>\r\n")
                .arg(index % 3 + 1)
                .arg(QString::fromLatin1(community.Name));
    text += QStringLiteral("\t\t<crouch_type>%1</crouch_type>\r\n").arg(index % 3 - 1);
    text += QStringLiteral("\t\t<panic_treshold>%1</panic_treshold>\r\n").arg(index % 5 * 10);
    text += QStringLiteral("\t\t<terrain_sect>%1</terrain_sect>\r\n").arg(QString::fromLatin1(community.Terrain));
    text += QStringLiteral("\t\t<terrain_sect_>esc_village_terrain_%1</terrain_sect_>\r\n").arg(index % 12);
    text += QStringLiteral("\t\t<team>esc_team_%1</team>\r\n").arg(index % 40);
    text += QStringLiteral("\t\t<!-- снаряжение выдаётся при появлении -->\r\n");
    // Each \\n puts a backslash and the letter n into the file, ahead of the real line break.
    // Index 7 lists wpn_sawnoff, ammo_12x70_buck = 4 and bandage = 2.
    text += QStringLiteral("\t\t<supplies>\r\n\t\t\t[spawn] \\n\r\n\t\t\t%1 \\n\r\n\t\t\t%2 = %3 \\n\r\n"
                           "\t\t\tdevice_torch \\n\r\n\t\t\tmedkit = 2 \\n\r\n\t\t\tbandage = %4 \\n\r\n"
                           "\t\t\tconserva = 1 \\n\r\n\t\t\tvodka = 1 \\n\r\n"
                           "\t\t\t#include \"gameplay\\character_criticals_4.xml\"\r\n\t\t</supplies>\r\n")
                .arg(QString::fromLatin1(Weapons[index % 5]), QString::fromLatin1(Ammo[index % 5]))
                .arg(index % 4 + 1)
                .arg(index % 3 + 1);
    text += QStringLiteral("\r\n");
    for (const char *dialog : {"start", "about_village"})
        text += QStringLiteral("\t\t<start_dialog>%1_%2</start_dialog>\r\n").arg(id, QString::fromLatin1(dialog));
    for (const char *dialog : {"job", "bridge_info", "trade", "about_zone"})
        text += QStringLiteral("\t\t<actor_dialog>%1_%2</actor_dialog>\r\n").arg(id, QString::fromLatin1(dialog));
    text += QStringLiteral("\t</specific_character>\r\n");
    return text;
}

// The id and text are inserted without XML escaping, so they must not hold "<" or "&".
QByteArray record(const QString &id, const QString &text)
{
    return CodePage::FromUnicode(
        QStringLiteral("\t<string id=\"%1\">\r\n\t\t<text>%2</text>\r\n\t</string>\r\n").arg(id, text));
}

} // namespace

QString CharacterId(int index)
{
    // Four digits are a minimum width: 7 becomes esc_stalker_0007, while 12345 keeps all five
    // digits.
    return QStringLiteral("esc_stalker_%1").arg(index, 4, 10, QLatin1Char('0'));
}

QByteArray CharacterFile(int count, Separators separators)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<xml>\r\n";
    for (int i = 0; i < count; ++i)
        bytes += CodePage::FromUnicode(characterText(i, separators));
    bytes += "\r\n</xml>\r\n";
    return bytes;
}

QByteArray NpcProfile(int count)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xml>\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray id = CharacterId(i).toLatin1();
        // Entry 6 gets the class esc_bandit_6 and refers to the specific character
        // esc_stalker_0006.
        bytes += "\t<character id=\"" + id + "\">\r\n\t\t<class>" + Communities[i % 5].Class + "_" +
                 QByteArray::number(i) + "</class>\r\n\t\t<specific_character>" + id +
                 "</specific_character>\r\n\t</character>\r\n";
    }
    bytes += "</xml>\r\n";
    return bytes;
}

QByteArray StringTable(int count)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<string_table>\r\n";
    for (int i = 0; i < count; ++i) {
        // Two records serve one character: i = 4 is the name and i = 5 the biography of
        // esc_stalker_0002. An odd count ends on a name without its biography.
        const QString id = CharacterId(i / 2);
        bytes += i % 2 == 0 ? record(id + QStringLiteral("_name"), QStringLiteral("Семён Волк %1").arg(i / 2))
                            : record(id + QStringLiteral("_bio"),
                                     QStringLiteral("Старожил деревни новичков номер %1. Учит молодых сталкеров "
                                                    "обходить аномалии и держаться подальше от моста.")
                                         .arg(i / 2));
    }
    bytes += "</string_table>\r\n";
    return bytes;
}

QString WriteFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create folders. A failure here is not tested because open then fails below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening for writing empties an existing file, so a second call replaces its contents. A
    // short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // exit does not destroy the callers' local objects, so a QTemporaryDir held in main leaves
        // its folder behind.
        std::exit(1);
    }
    return path;
}

// records counts strings, not characters: names and biographies for 2,000 characters take 4,000.
QString WriteGameData(const QString &root, int profiles, int records)
{
    const QString gameData = root + QStringLiteral("/gamedata");
    WriteFile(gameData + QStringLiteral("/config/gameplay/npc_profile.xml"), NpcProfile(profiles));
    WriteFile(gameData + QStringLiteral("/config/text/rus/stable_bio_name.xml"), StringTable(records));
    WriteFile(root + QStringLiteral("/Quimo.ini"), "[Patch]\r\nGamedataPatch=" + gameData.toUtf8() + "\r\n");
    return gameData;
}

} // namespace BenchData
