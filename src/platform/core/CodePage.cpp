/*
 * Converts between windows-1251 bytes and UTF-16 by arithmetic for ASCII and the main Cyrillic
 * block, and by one 64-entry table for the bytes between them. charOf and ByteOf are inverses
 * built on the same table and offsets, so a change to one must be matched in the other. Decoding
 * cannot fail; encoding writes a replacement for what ByteOf does not find.
 */
#include "CodePage.h"

#include <QList>
#include <algorithm>
#include <array>

namespace CodePage {
namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F and 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C,
    0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A,
    0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9,
    0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t charOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // For example, 0xE0 gives 0x0410 + 0x20 = U+0430.
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0));
    return kUpperHalf[byte - 0x80];
}

} // namespace

int ByteOf(char32_t character)
{
    if (character < 0x80)
        return int(character);
    if (character >= 0x0410 && character <= 0x044F)
        return int(0xC0 + (character - 0x0410));
    // The position in the table gives the byte: U+20AC stands at index 8, so its byte is 0x88.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == character)
            return int(0x80 + i);
    }
    return -1;
}

QString ToUnicode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char byte : bytes)
        *out++ = QChar(charOf(static_cast<unsigned char>(byte)));
    return text;
}

// One pass into a buffer of one byte for each UTF-16 unit, the size of the
// result when the code page holds every character; only a reference, which
// takes more room, makes it grow.
QByteArray FromUnicode(QStringView text, Unmappable unmappable)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in < end) {
        char32_t character = *in++;
        if (character < 0x80) {
            *out++ = char(character);
            continue;
        }
        if (QChar::isSurrogate(character)) {
            // The bound is tested before the next unit is read, as a high surrogate may end the
            // text. A lone surrogate becomes U+FFFD, which the code page lacks, so it is written
            // as "?" or "&#65533;".
            const bool pair = QChar::isHighSurrogate(character) && in < end && QChar::isLowSurrogate(*in);
            character =
                pair ? QChar::surrogateToUcs4(char16_t(character), *in++) : char32_t(QChar::ReplacementCharacter);
        }
        if (const int byte = ByteOf(character); byte >= 0) {
            *out++ = char(byte);
            continue;
        }
        const QByteArray replacement = unmappable == Unmappable::QuestionMark
                                           ? QByteArrayLiteral("?")
                                           : "&#" + QByteArray::number(uint(character)) + ';';
        const qsizetype written = out - bytes.constData();
        // Counts one byte for each unit still to come, so that the unchecked single-byte writes
        // above stay inside the buffer. For U+4E2D followed by "a" the buffer starts at 2 bytes;
        // "&#20013;" needs 0 + 8 + 1 = 9, and it grows to 9.
        const qsizetype needed = written + replacement.size() + (end - in);
        if (needed > bytes.size()) {
            bytes.resize(std::max(needed, 2 * bytes.size()));
            // Resizing may move the data, so the write position is rebuilt from its offset.
            out = bytes.data() + written;
        }
        out = std::copy(replacement.cbegin(), replacement.cend(), out);
    }
    // Cuts the unused tail, left by doubling or by a surrogate pair that became a single "?".
    bytes.truncate(out - bytes.constData());
    return bytes;
}

} // namespace CodePage
