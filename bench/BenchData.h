#pragma once
// Generated game data for the benchmarks: large character description files,
// NPC profiles, string tables and the settings file that names the folder.

#include <QByteArray>
#include <QString>

namespace BenchData {

// How the separator comment before each character is written.
enum class Separators {
    Valid,  // "<!-- esc_stalker_0001 -->"
    Dashed, // "<!---------esc_stalker_0001--------->", which the comment repair mends
};

// The identifier of the generated character at index.
QString CharacterId(int index);

// A character description file in windows-1251 with count characters, with
// "#include" lines and comments between them, as the game's own files hold.
QByteArray CharacterFile(int count, Separators separators = Separators::Valid);

// An NPC profile of count "character" elements.
QByteArray NpcProfile(int count);

// A string table of count records: the names and biographies of the first
// characters, then further texts.
QByteArray StringTable(int count);

// Writes bytes to path, making its folders; returns path. Exits the process
// when the file cannot be written: no benchmark can run without it.
QString WriteFile(const QString &path, const QByteArray &bytes);

// A game data folder below root with an NPC profile and a string table, and a
// settings file "Quimo.ini" in root that names it. Returns the game data folder.
QString WriteGameData(const QString &root, int profiles, int records);

} // namespace BenchData
