/*
 * Reads and writes share one scan, locate, over the file split into lines. The typed reads take
 * their text from ReadString and then convert it, while the typed writes turn their value into
 * text and pass it to WriteString. Lines stay raw bytes and are decoded only to be compared, so a
 * write carries the content of untouched lines over without re-encoding it. WriteString changes or
 * adds lines in that list and hands the whole list to the atomic replacement.
 */
#include "IniFile.h"

#include "CodePage.h"
#include "CommaText.h"
#include "Errors.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

namespace {

struct IniLine {
    enum Kind { Other, Section, Key };
    Kind kind = Other;
    QString name;
    QString value;
};

IniLine parseLine(const QByteArray &bytes)
{
    const QString line = CodePage::ToUnicode(bytes).trimmed();
    if (line.startsWith(u'[')) {
        // The last bracket closes the name, so "[a]b]" names the section "a]b". A header without a
        // closing bracket counts as Other and does not end the section before it.
        const qsizetype close = line.lastIndexOf(u']');
        if (close < 0)
            return {};
        return {IniLine::Section, line.mid(1, close - 1).trimmed(), {}};
    }
    if (line.startsWith(u';'))
        return {};
    // The first "=" separates, so "a=b=c" is the key "a" with the value "b=c".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    return {IniLine::Key, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands: the line of its section's header, the line after the
// section's last key (where a new key goes), and the key's own line.
struct KeyLocation {
    qsizetype sectionLine = -1;
    qsizetype insertLine = -1;
    qsizetype keyLine = -1;
    QString value;
};

// The scan ends at the next header after the section is found. Blank lines and comments do not
// move insertLine: for "[A]", "x=1", "", "[B]" it is 2, so a new key lands above the blank line.
// An index of -1 means not found.
KeyLocation locate(const QList<QByteArray> &lines, QStringView section, QStringView key)
{
    KeyLocation at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine line = parseLine(lines[i]);
        if (line.kind == IniLine::Section) {
            if (at.sectionLine >= 0)
                break;
            if (sameName(line.name, section)) {
                at.sectionLine = i;
                at.insertLine = i + 1;
            }
        } else if (line.kind == IniLine::Key && at.sectionLine >= 0) {
            at.insertLine = i + 1;
            if (at.keyLine < 0 && sameName(line.name, key)) {
                at.keyLine = i;
                at.value = line.value;
            }
        }
    }
    return at;
}

// A file that cannot be read looks like an empty one here, so reads fall back to their defaults.
// WriteString must not use this, as it would then replace the file with a single key.
QList<QByteArray> readLinesOrNone(const QString &path)
{
    try {
        return SplitLines(ReadFileBytes(path));
    } catch (const EInOutError &) {
        return {};
    }
}

// Values are written with "&#NNNN;" for characters the code page lacks; a
// read turns such references back into the characters.
QString decodeCharacterReferences(const QString &text)
{
    if (!text.contains(u"&#"))
        return text;
    static const QRegularExpression reference(QStringLiteral("&#([0-9]{1,7});"));
    QString decoded;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : reference.globalMatch(text)) {
        // Seven digits at most always fit in a uint. Skipping a code that is no character leaves
        // copied where it is, so the reference stays in the result as plain text.
        const uint code = match.captured(1).toUInt();
        if (code == 0 || code > 0x10FFFF || QChar::isSurrogate(code))
            continue;
        decoded += QStringView(text).mid(copied, match.capturedStart() - copied);
        const char32_t character = code;
        decoded += QString::fromUcs4(&character, 1);
        copied = match.capturedEnd();
    }
    decoded += QStringView(text).mid(copied);
    return decoded;
}

// A "&" that would read as the start of a character reference is written as
// a reference itself, so that every value reads back as it was written.
QByteArray encodeValue(QStringView value)
{
    // The text "&#65;" is stored as "&#38;#65;". Decoding is a single pass, so it gives back
    // "&#65;" and not "A".
    static const QRegularExpression lookalike(QStringLiteral("&(?=#[0-9]{1,7};)"));
    const QString protectedValue = value.toString().replace(lookalike, QStringLiteral("&#38;"));
    return CodePage::FromUnicode(protectedValue, CodePage::Unmappable::CharacterReference);
}

// What a read hands back of a stored value: up to its first NUL, with
// character references decoded, cut to the longest value a read returns.
QString storedValue(const QString &value)
{
    const qsizetype nul = value.indexOf(QChar(0));
    // The cut comes after decoding, so a reference such as "&#8364;" counts as one character
    // towards the limit and is not split by it.
    return decodeCharacterReferences(nul >= 0 ? value.left(nul) : value).left(TIniFile::MaxValueLength);
}

std::optional<int> parseHexadecimal(QStringView digits)
{
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Checked after each digit, so the 64-bit value cannot wrap however long the text is. The
        // full 32-bit range is accepted: "0xFFFFFFFF" gives -1.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return int(quint32(value));
}

std::optional<int> parseDecimal(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(QStringView text)
{
    // A bare "0x" goes to the decimal parser, which rejects it, and so does a signed form such as
    // "-0x10".
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        return parseHexadecimal(text.mid(2));
    return parseDecimal(text);
}

QString longTimeText(QTime time)
{
    // The long format may name the time zone, which a time of day has not.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return QLocale::system().toString(time, format);
}

} // namespace

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

QString TIniFile::ReadString(QStringView section, QStringView key, QStringView defaultValue) const
{
    const KeyLocation at = locate(readLinesOrNone(m_fileName), section, key);
    if (at.keyLine < 0)
        return defaultValue.toString();
    return storedValue(at.value);
}

int TIniFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const
{
    // The empty default makes an absent key fail to parse just as a malformed value does, so both
    // end in value_or. Decimal text outside the int range, such as "2147483648", also gives the
    // default.
    return parseInteger(ReadString(section, key, {})).value_or(defaultValue);
}

bool TIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    // Words such as "true" are not integers and therefore give the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TIniFile::ReadCommaList(QStringView section, QStringView key, QStringView defaultCommaText) const
{
    return SplitCommaText(ReadString(section, key, defaultCommaText));
}

void TIniFile::WriteString(QStringView section, QStringView key, QStringView value) const
{
    QList<QByteArray> lines;
    if (QFileInfo::exists(m_fileName)) {
        // A file that exists but cannot be read is never overwritten: its
        // other keys would be lost.
        try {
            lines = SplitLines(ReadFileBytes(m_fileName));
        } catch (const EInOutError &) {
            throw EIniFileException(m_fileName);
        }
    }

    const KeyLocation at = locate(lines, section, key);
    const QByteArray valueBytes = encodeValue(value);
    const QByteArray keyLine = CodePage::FromUnicode(key, CodePage::Unmappable::CharacterReference) + '=' + valueBytes;
    if (at.keyLine >= 0) {
        QByteArray &line = lines[at.keyLine];
        // Everything up to and including "=" is kept, so the key's spelling in the file survives a
        // write that names it in another case.
        line = line.left(line.indexOf('=') + 1) + valueBytes;
    } else if (at.sectionLine >= 0) {
        lines.insert(at.insertLine, keyLine);
    } else {
        // A new section is set off by one empty line, unless the file is empty or already ends in
        // a blank line.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + CodePage::FromUnicode(section, CodePage::Unmappable::CharacterReference) + ']');
        lines.append(keyLine);
    }

    try {
        // Joining ends every line with CRLF, so a file that used bare LF is converted by its first
        // write.
        ReplaceFileAtomically(m_fileName, JoinLinesCrlf(lines));
    } catch (const EInOutError &) {
        throw EIniFileException(m_fileName);
    }
}

void TIniFile::WriteInteger(QStringView section, QStringView key, int value) const
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(QStringView section, QStringView key, bool value) const
{
    WriteString(section, key, value ? u"1" : u"0");
}

void TIniFile::WriteTime(QStringView section, QStringView key, QTime time) const
{
    WriteString(section, key, longTimeText(time));
}
