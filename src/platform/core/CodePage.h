#pragma once
// The system's 8-bit code page: windows-1251, the code page of the game's
// Russian data. The conversion is total: every byte maps to one character and
// back (0x98, which the code page leaves undefined, maps to U+0098).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace CodePage {

// What to write for a character the code page lacks.
enum class Unmappable {
    QuestionMark,    // "?", as the system conversion does
    CharacterReference // "&#NNNN;", so XML text loses nothing
};

QString ToUnicode(QByteArrayView bytes);
QByteArray FromUnicode(QStringView text, Unmappable unmappable = Unmappable::CharacterReference);

// The code page byte of a character, or -1 when the code page lacks it.
int ByteOf(char32_t character);

} // namespace CodePage
