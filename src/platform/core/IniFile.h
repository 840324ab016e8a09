#pragma once
// An INI file with private-profile behaviour: the object holds nothing but the
// path. Every read opens the file as it is at that moment, every write
// rewrites it at once (atomically) and keeps every other line, so several
// objects on one file see each other's writes.
//
// File format: lines in the system code page; "[name]" starts a section,
// "key=value" holds a value, lines starting with ";" are comments, anything
// else is ignored. Section and key names ignore letter case; blanks around
// names and values are not part of them. Only the first section of a name
// counts, and in it the first line of a key. A character the code page lacks
// is written as "&#NNNN;" (and an "&" that would read as such a reference as
// "&#38;"); reads turn decimal references back into their characters.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

class TIniFile {
public:
    // The longest value a read returns; longer values come back cut.
    static constexpr int MaxValueLength = 2047;

    explicit TIniFile(QString fileName);
    const QString &FileName() const { return m_fileName; }

    // The stored text; the default when the file, the section or the key is
    // absent. A key with an empty value reads as the empty text.
    QString ReadString(QStringView section, QStringView key, QStringView defaultValue) const;
    // Decimal (optional sign) or hexadecimal after "0x"/"0X"; anything else,
    // an empty value included, gives the default.
    int ReadInteger(QStringView section, QStringView key, int defaultValue) const;
    // An integer; any value but 0 is true.
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    // The stored text (or the default text) split by the comma-text rules.
    QStringList ReadCommaList(QStringView section, QStringView key, QStringView defaultCommaText) const;

    // Each write creates the file, the section and the key when absent.
    // Raises EIniFileException ("Unable to write to %s") when the file cannot
    // be written; the file then stays as it was.
    void WriteString(QStringView section, QStringView key, QStringView value) const;
    void WriteInteger(QStringView section, QStringView key, int value) const;
    void WriteBool(QStringView section, QStringView key, bool value) const;
    // The time of day in the user's long time format.
    void WriteTime(QStringView section, QStringView key, QTime time) const;

private:
    QString m_fileName;
};
