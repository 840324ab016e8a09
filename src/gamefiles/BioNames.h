#pragma once
// The string table of character names and biographies
// ("\config\text\rus\stable_bio_name.xml" below the game data folder): read
// once as text lines in the system code page, changed in memory, written back
// on demand as the records alone, three lines each.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

struct TBioName {
    QString Id;
    QString Text;
    bool operator==(const TBioName &) const = default;
};

// The records of a string table file, in file order. A record starts at
// "<string id=" (exact case) and takes its text from the first "<text>"
// element before the record ends ("</string>", a self-closing tag or the next
// record); a record without one has an empty text. A text may run over several
// lines; they are joined with "\n". Identifiers and texts are unescaped.
QList<TBioName> ReadBioNameRecords(const QByteArray &bytes);

// The file that the save writes: for each record "<string id="ID">",
// "<text>TEXT</text>" and "</string>", each line ended by CRLF. The text is
// escaped as XML text, the identifier as an attribute value (XmlEscape.h): a
// line feed in a text is a line end (CRLF); characters the code page lacks
// are written as "&#NNNN;".
QByteArray WriteBioNameRecords(const QList<TBioName> &records);

// The text with the five predefined XML entities and the decimal and
// hexadecimal character references turned into their characters. A reference
// to anything else (an unknown entity, a code point XML text cannot hold) and
// an "&" that starts no reference stay as they are.
QString Unescaped(QStringView text);

class TBioNameTable {
public:
    // Reads the file at the game path. On success the records read replace the
    // table and BioNamesChanged() is false. Raises EInOutError ("File not
    // found", ...) when the file cannot be read; the table then stays as it was.
    void MyLoadXML(const QString &path);

    // When the table has changed: writes it to BioNamesPath() (replacing the
    // file atomically) and clears the change flag. Does nothing otherwise.
    // Raises EInOutError when there is no path or the file cannot be written;
    // the flag then stays set.
    void SaveBioName();

    // The path the save writes to; set once at start-up.
    const QString &BioNamesPath() const { return m_path; }
    void SetBioNamesPath(const QString &path) { m_path = path; }

    const QList<TBioName> &BioNames() const { return m_records; }
    int BioNamesCount() const { return int(m_records.size()); }
    bool BioNamesChanged() const { return m_changed; }

    // The position of the first record whose Id equals id exactly
    // (case-sensitive), or -1.
    int FindBioName(QStringView id) const;

    // The text shown for an identifier: the Text of the first record whose Id
    // equals it; for an empty identifier that no record holds, the empty text;
    // otherwise nothing.
    std::optional<QString> LookupBioText(QStringView id) const;

    // Appends a record (no test for an existing one) and sets the change flag.
    void AppendBioName(const QString &id, const QString &text);
    // Replaces the text of the record at position (0 to BioNamesCount() - 1)
    // and sets the change flag. Raises EListError for any other position.
    void SetBioNameText(int position, const QString &text);

private:
    QList<TBioName> m_records;
    // The position of each identifier's first record.
    QHash<QString, int> m_firstPositions;
    bool m_changed = false;
    QString m_path;
};
