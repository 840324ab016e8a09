#include "BioNames.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/HostPath.h"
#include "platform/TextFile.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr QStringView kIdOpen = u"<string id=";
constexpr QStringView kTextOpen = u"<text>";
constexpr QStringView kTextClose = u"</text>";
constexpr QStringView kRecordClose = u"</string>";

struct IdTag {
    QString id;
    qsizetype end;    // just after the tag's ">", or the line's end when it has none
    bool selfClosing; // "/>"
};

// Whether the character at index ends an attribute value: the line's end, a
// blank, ">" or "/>".
bool endsValue(QStringView line, qsizetype index)
{
    if (index >= line.size())
        return true;
    const QChar c = line[index];
    return c == u'>' || c.isSpace() || (c == u'/' && index + 1 < line.size() && line[index + 1] == u'>');
}

// Reads the identifier that follows "<string id=" at valueStart. A quoted
// identifier ends at the first matching quote that a blank, ">" or "/>"
// follows, so a further attribute or a self-closing tag is not taken into it.
IdTag parseIdTag(QStringView line, qsizetype valueStart)
{
    QString id;
    qsizetype pos = valueStart;
    if (pos < line.size() && (line[pos] == u'"' || line[pos] == u'\'')) {
        const QChar quote = line[pos];
        const qsizetype start = pos + 1;
        qsizetype close = start;
        while (close < line.size() && !(line[close] == quote && endsValue(line, close + 1)))
            ++close;
        if (close < line.size()) {
            id = line.mid(start, close - start).toString();
            pos = close + 1;
        } else {
            const qsizetype tagEnd = line.indexOf(u'>', start);
            pos = tagEnd >= 0 ? tagEnd : line.size();
            id = line.mid(start, pos - start).toString();
        }
    } else {
        while (pos < line.size() && !endsValue(line, pos))
            ++pos;
        id = line.mid(valueStart, pos - valueStart).toString();
    }
    const qsizetype tagEnd = line.indexOf(u'>', pos);
    if (tagEnd < 0)
        return {id, line.size(), false};
    return {id, tagEnd + 1, line[tagEnd - 1] == u'/'};
}

// The earliest of the markers in text, as (index, marker number), or index -1.
std::pair<qsizetype, int> firstOf(QStringView text, std::initializer_list<QStringView> markers)
{
    std::pair<qsizetype, int> first{-1, -1};
    int number = 0;
    for (QStringView marker : markers) {
        const qsizetype at = text.indexOf(marker);
        if (at >= 0 && (first.first < 0 || at < first.first))
            first = {at, number};
        ++number;
    }
    return first;
}

// Walks the file's lines with a cursor (line, column), so that several
// records on one line and records spread over several lines read alike.
class BioNameReader {
public:
    explicit BioNameReader(const QByteArray &bytes)
    {
        for (const QByteArray &line : SplitLines(bytes))
            m_lines.append(CodePage::ToUnicode(line));
    }

    QList<TBioName> Records()
    {
        QList<TBioName> records;
        while (m_line < m_lines.size()) {
            const qsizetype at = currentLine().indexOf(kIdOpen, m_column);
            if (at < 0) {
                nextLine();
                continue;
            }
            const IdTag tag = parseIdTag(currentLine(), at + kIdOpen.size());
            m_column = tag.end;
            records.append({tag.id, tag.selfClosing ? QString() : recordText()});
        }
        return records;
    }

private:
    QStringView currentLine() const { return m_lines[m_line]; }
    QStringView rest() const { return currentLine().mid(m_column); }

    void nextLine()
    {
        ++m_line;
        m_column = 0;
    }

    // From just after an identifier tag: the text of the record's "<text>"
    // element; empty when the record ends (or the next begins) before one.
    QString recordText()
    {
        enum { Text, RecordEnd, NextRecord };
        while (m_line < m_lines.size()) {
            const auto [at, marker] = firstOf(rest(), {kTextOpen, kRecordClose, kIdOpen});
            if (at < 0) {
                nextLine();
                continue;
            }
            if (marker != Text) {
                m_column += at;
                return {};
            }
            m_column += at + kTextOpen.size();
            return textBody();
        }
        return {};
    }

    // From just after "<text>": up to "</text>" when the line holds one;
    // otherwise the text goes on over the following lines, up to "</text>",
    // the record's end or the next record, whichever comes first.
    QString textBody()
    {
        QStringList parts;
        while (m_line < m_lines.size()) {
            const QStringView line = rest();
            const qsizetype close = line.indexOf(kTextClose);
            if (close >= 0) {
                parts.append(line.left(close).toString());
                m_column += close + kTextClose.size();
                return parts.join(u'\n');
            }
            const qsizetype stop = firstOf(line, {kRecordClose, kIdOpen}).first;
            if (stop >= 0) {
                parts.append(line.left(stop).toString());
                m_column += stop;
                return parts.join(u'\n');
            }
            parts.append(line.toString());
            nextLine();
        }
        return parts.join(u'\n');
    }

    QStringList m_lines;
    qsizetype m_line = 0;
    qsizetype m_column = 0;
};

QByteArray encoded(const QString &text)
{
    return CodePage::FromUnicode(text, CodePage::Unmappable::CharacterReference);
}

} // namespace

QList<TBioName> ReadBioNameRecords(const QByteArray &bytes)
{
    return BioNameReader(bytes).Records();
}

QByteArray WriteBioNameRecords(const QList<TBioName> &records)
{
    QList<QByteArray> lines;
    lines.reserve(records.size() * 3);
    for (const TBioName &record : records) {
        QString text = record.Text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        lines.append(encoded(QStringLiteral("<string id=\"") + record.Id + QStringLiteral("\">")));
        lines.append(encoded(kTextOpen.toString() + text + kTextClose.toString()));
        lines.append(encoded(kRecordClose.toString()));
    }
    return JoinLinesCrlf(lines);
}

void TBioNameTable::MyLoadXML(const QString &path)
{
    m_records = ReadBioNameRecords(ReadFileBytes(HostPath(path)));
    m_firstPositions.clear();
    for (qsizetype i = m_records.size() - 1; i >= 0; --i)
        m_firstPositions.insert(m_records[i].Id, int(i));
    m_changed = false;
}

void TBioNameTable::SaveBioName()
{
    if (!m_changed)
        return;
    if (m_path.isEmpty())
        throw EInOutError(EInOutError::PathNotFound);
    ReplaceFileAtomically(HostPath(m_path), WriteBioNameRecords(m_records));
    m_changed = false;
}

int TBioNameTable::FindBioName(QStringView id) const
{
    return m_firstPositions.value(id.toString(), -1);
}

std::optional<QString> TBioNameTable::LookupBioText(QStringView id) const
{
    const int position = FindBioName(id);
    if (position >= 0)
        return m_records[position].Text;
    if (id.isEmpty())
        return QString();
    return std::nullopt;
}

void TBioNameTable::AppendBioName(const QString &id, const QString &text)
{
    if (!m_firstPositions.contains(id))
        m_firstPositions.insert(id, int(m_records.size()));
    m_records.append({id, text});
    m_changed = true;
}

void TBioNameTable::SetBioNameText(int position, const QString &text)
{
    if (position < 0 || position >= m_records.size())
        throw EListError(position);
    m_records[position].Text = text;
    m_changed = true;
}
