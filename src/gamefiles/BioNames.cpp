#include "BioNames.h"

#include "MiscFunctions.h"

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/core/HostPath.h"
#include "platform/core/TextFile.h"
#include "platform/core/XmlEscape.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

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

// The first place at or after from where a search finds its mark in one line,
// for searches from places that never go back: the answer is kept until the
// search passes it, so each character of the line is looked at a bounded
// number of times, however often the same mark is looked for.
class ForwardSearch {
public:
    using Search = qsizetype (*)(QStringView line, qsizetype from, QStringView mark);
    ForwardSearch(QStringView mark, Search search) : m_mark(mark), m_search(search) {}

    // -1 when the rest of the line holds none.
    qsizetype From(QStringView line, qsizetype from)
    {
        if (m_searched && (m_found < 0 || m_found >= from))
            return m_found;
        m_searched = true;
        m_found = m_search(line, from, m_mark);
        return m_found;
    }
    void NewLine() { m_searched = false; }

private:
    QStringView m_mark;
    Search m_search;
    bool m_searched = false;
    qsizetype m_found = -1;
};

qsizetype findText(QStringView line, qsizetype from, QStringView mark)
{
    return line.indexOf(mark, from);
}

// The first quote mark[0] that ends an attribute value.
qsizetype findClosingQuote(QStringView line, qsizetype from, QStringView mark)
{
    for (qsizetype at = line.indexOf(mark[0], from); at >= 0; at = line.indexOf(mark[0], at + 1)) {
        if (endsValue(line, at + 1))
            return at;
    }
    return -1;
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The character that a reference's name stands for ("amp", "#937", "#x3A9"),
// or nothing when it names no character that XML text may hold.
std::optional<char32_t> referencedCharacter(QStringView name)
{
    static constexpr std::pair<QStringView, char16_t> kEntities[] = {
        {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''},
    };
    for (const auto &[entity, character] : kEntities) {
        if (name == entity)
            return character;
    }
    if (!name.startsWith(u'#'))
        return std::nullopt;
    QStringView digits = name.mid(1);
    int base = 10;
    if (digits.startsWith(u'x')) {
        base = 16;
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    char32_t value = 0;
    for (QChar digit : digits) {
        const int digitValue = DigitValue(digit, base);
        if (digitValue < 0)
            return std::nullopt;
        value = value * base + char32_t(digitValue);
        if (value > 0x10FFFF)
            return std::nullopt;
    }
    if (!isXmlCharacter(value))
        return std::nullopt;
    return value;
}

bool isReferenceNameCharacter(QChar c)
{
    return c == u'#' || DigitValue(c, 10) >= 0 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Walks the file's lines with a cursor (line, column), so that several
// records on one line and records spread over several lines read alike. The
// cursor only moves on, and every search goes through a ForwardSearch, so a
// line in which a mark never comes again is read in time linear in its size.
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
            const qsizetype at = Find(m_idOpen, m_column);
            if (at < 0) {
                nextLine();
                continue;
            }
            const IdTag tag = parseIdTag(at + kIdOpen.size());
            m_column = tag.end;
            records.append({Unescaped(tag.id), tag.selfClosing ? QString() : Unescaped(recordText())});
        }
        return records;
    }

private:
    QStringView currentLine() const { return m_lines[m_line]; }

    qsizetype Find(ForwardSearch &search, qsizetype from) { return search.From(currentLine(), from); }

    // The first of the searches' marks from the cursor on, as (index, search
    // number), or index -1.
    std::pair<qsizetype, int> firstOf(std::initializer_list<ForwardSearch *> searches)
    {
        std::pair<qsizetype, int> first{-1, -1};
        int number = 0;
        for (ForwardSearch *search : searches) {
            const qsizetype at = Find(*search, m_column);
            if (at >= 0 && (first.first < 0 || at < first.first))
                first = {at, number};
            ++number;
        }
        return first;
    }

    void nextLine()
    {
        ++m_line;
        m_column = 0;
        for (ForwardSearch *search :
             {&m_idOpen, &m_textOpen, &m_textClose, &m_recordClose, &m_tagEnd, &m_doubleQuote, &m_singleQuote})
            search->NewLine();
    }

    // Reads the identifier that follows "<string id=" at valueStart. A quoted
    // identifier ends at the first matching quote that a blank, ">" or "/>"
    // follows, so a further attribute or a self-closing tag is not taken into it.
    IdTag parseIdTag(qsizetype valueStart)
    {
        const QStringView line = currentLine();
        QString id;
        qsizetype pos = valueStart;
        if (pos < line.size() && (line[pos] == u'"' || line[pos] == u'\'')) {
            ForwardSearch &closingQuote = line[pos] == u'"' ? m_doubleQuote : m_singleQuote;
            const qsizetype start = pos + 1;
            const qsizetype close = Find(closingQuote, start);
            if (close >= 0) {
                id = line.mid(start, close - start).toString();
                pos = close + 1;
            } else {
                const qsizetype tagEnd = Find(m_tagEnd, start);
                pos = tagEnd >= 0 ? tagEnd : line.size();
                id = line.mid(start, pos - start).toString();
            }
        } else {
            while (pos < line.size() && !endsValue(line, pos))
                ++pos;
            id = line.mid(valueStart, pos - valueStart).toString();
        }
        const qsizetype tagEnd = Find(m_tagEnd, pos);
        if (tagEnd < 0)
            return {id, line.size(), false};
        return {id, tagEnd + 1, line[tagEnd - 1] == u'/'};
    }

    // From just after an identifier tag: the text of the record's "<text>"
    // element; empty when the record ends (or the next begins) before one.
    QString recordText()
    {
        enum { Text, RecordEnd, NextRecord };
        while (m_line < m_lines.size()) {
            const auto [at, marker] = firstOf({&m_textOpen, &m_recordClose, &m_idOpen});
            if (at < 0) {
                nextLine();
                continue;
            }
            if (marker != Text) {
                m_column = at;
                return {};
            }
            m_column = at + kTextOpen.size();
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
            const QStringView line = currentLine();
            const qsizetype close = Find(m_textClose, m_column);
            if (close >= 0) {
                parts.append(line.mid(m_column, close - m_column).toString());
                m_column = close + kTextClose.size();
                return parts.join(u'\n');
            }
            const qsizetype stop = firstOf({&m_recordClose, &m_idOpen}).first;
            if (stop >= 0) {
                parts.append(line.mid(m_column, stop - m_column).toString());
                m_column = stop;
                return parts.join(u'\n');
            }
            parts.append(line.mid(m_column).toString());
            nextLine();
        }
        return parts.join(u'\n');
    }

    QStringList m_lines;
    qsizetype m_line = 0;
    qsizetype m_column = 0;
    ForwardSearch m_idOpen{kIdOpen, findText};
    ForwardSearch m_textOpen{kTextOpen, findText};
    ForwardSearch m_textClose{kTextClose, findText};
    ForwardSearch m_recordClose{kRecordClose, findText};
    ForwardSearch m_tagEnd{u">", findText};
    ForwardSearch m_doubleQuote{u"\"", findClosingQuote};
    ForwardSearch m_singleQuote{u"'", findClosingQuote};
};

// The text escaped for where it stands, still as text.
QString escaped(QStringView text, XmlContext context)
{
    QByteArray utf8;
    AppendXmlEscaped(utf8, text.toUtf8(), context);
    return QString::fromUtf8(utf8);
}

QByteArray encoded(const QString &text)
{
    return CodePage::FromUnicode(text, CodePage::Unmappable::CharacterReference);
}

} // namespace

QString Unescaped(QStringView text)
{
    qsizetype ampersand = text.indexOf(u'&');
    if (ampersand < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (ampersand >= 0) {
        qsizetype end = ampersand + 1;
        while (end < text.size() && isReferenceNameCharacter(text[end]))
            ++end;
        if (end < text.size() && text[end] == u';') {
            if (const std::optional<char32_t> character =
                    referencedCharacter(text.mid(ampersand + 1, end - ampersand - 1))) {
                out += text.mid(copied, ampersand - copied);
                out += QStringView(QChar::fromUcs4(*character));
                copied = end + 1;
            }
        }
        ampersand = text.indexOf(u'&', end);
    }
    out += text.mid(copied);
    return out;
}

QList<TBioName> ReadBioNameRecords(const QByteArray &bytes)
{
    return BioNameReader(bytes).Records();
}

QByteArray WriteBioNameRecords(const QList<TBioName> &records)
{
    QList<QByteArray> lines;
    lines.reserve(records.size() * 3);
    for (const TBioName &record : records) {
        lines.append(encoded(QStringLiteral("<string id=\"") + escaped(record.Id, XmlContext::AttributeValue) +
                             QStringLiteral("\">")));
        lines.append(encoded(kTextOpen.toString() + escaped(record.Text, XmlContext::Text) + kTextClose.toString()));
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
